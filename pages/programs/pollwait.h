// The fixed-length waits of the builds that send a request once and then
// look at its reply flag a fixed number of times: the poll, the re-request
// of missing blocks and the block write with its re-writes. Every pause is a
// delayms call, so replies are handled meanwhile and tests can speed the
// clock up. The pauses and counts are the caller's.
// GUI thread only.
#pragma once

#include <functional>

using byte = unsigned char;

namespace pollwait {

using Stop = std::function<bool()>;

// A pause and the progress value given after it (-1: none).
struct Step {
    int pause;
    int value;
};

// Clears `flag`, sends once, then at most `count` passes: wait `pause`, read
// the flag, `afterpass(i)` for pass i = 0, 1, ...; the passes end after the
// first that read the flag set. Returns the flag; false at once when stopped.
bool poll(byte &flag, const std::function<void()> &send, int pause, int count,
          const std::function<void(int)> &afterpass, const Stop &stop);

// While one of the 26 `flags` is clear, at most `rounds` times: `request`
// the lowest-numbered block still missing, wait `pause`. Returns true when
// all 26 are set.
bool rerequest(const byte *flags, const std::function<void(int)> &request, int pause, int rounds,
               const Stop &stop);

struct WriteSchedule {
    int spacing;            // between the writes of the pass
    int step;               // progress step b of the pass
    const Step *settle;     // after the pass
    int settlecount;
    int rewritepause;
    int rewrites;           // at most this many re-writes
    int rewritefirst;       // progress of the first re-write, then +1
    Step last;
};

// Clears the 26 `written` flags, writes every block once, settles, then
// writes the lowest unacknowledged block again, at most `rewrites` times.
// Succeeds only when all 26 are acknowledged, the last block too.
bool writeblocks(byte *written, const std::function<void(int)> &write, const WriteSchedule &schedule,
                 const std::function<void(int)> &progress, const Stop &stop);

// True when all 26 block flags are set.
bool allset(const byte *flags);
// The lowest-numbered clear flag of the 26, or -1.
int firstmissing(const byte *flags);

} // namespace pollwait
