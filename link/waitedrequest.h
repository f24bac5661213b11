// A request that expects a reply: send it, wait the pre-delay, then look at
// the reply flag every 150 ms until it is set or the try has waited its
// time-out, and try again up to the given count. Every wait goes through
// delayms, so the tests' clock seam speeds it up. GUI thread only; the waits
// process events, so the reply slots raise the flag meanwhile, for the
// replies to what the run sent while it runs (replywait.h).
#pragma once

#include <functional>

using byte = unsigned char;

struct WaitTiming {
    int predelay;   // ms from sending to the first look at the flag
    int timeout;    // ms a try polls after its pre-delay
    int tries;
};

class WaitedRequest
{
public:
    using Stop = std::function<bool()>;
    static constexpr int kPollMs = 150;

    // `stop` is asked at every poll; once it answers true, this and every
    // later run return false at once, sending nothing more.
    explicit WaitedRequest(Stop stop = {});

    // Clears `flag` once, before the first try, so a reply that comes late
    // for one try ends the next one. `aftertry` gets the 1-based try number.
    // Returns the flag.
    bool run(byte &flag, const std::function<void()> &send, const WaitTiming &timing,
             const std::function<void(int)> &aftertry = {});

    bool stopped();

private:
    Stop stop;
    bool wasstopped = false;
};
