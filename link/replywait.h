// Which replies answer a request that is still awaited. A wait holds a
// Scope while it polls; every request the frame layer sends meanwhile makes
// its reply (the same command, from the device asked) awaited until the
// scope ends. The frame layer marks each reply it dispatches as an answer or
// not, and the reply slots that raise a reply flag or take the connect state
// act only on an answer: a reply that comes after its wait ended, or from
// another device, changes nothing. GUI thread only.
#pragma once

#include <functional>

using byte = unsigned char;

namespace replywait {

// Held by a wait for the time it sends and polls.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

private:
    int serial;
};

// Sends, through `send`, requests whose replies are wanted although nothing
// polls for them: each stays awaited until its reply comes, or until a wait
// for the same reply from that device ends without it.
void untilanswered(const std::function<void()> &send);

// The frame layer: a request handed to the link.
void asked(byte model, byte id, byte command);

// The frame layer, for the time one reply is dispatched: whether it answers
// an awaited request (one awaited until answered is answered by it).
class Dispatch
{
public:
    Dispatch(byte model, byte id, byte command);
    ~Dispatch();
    Dispatch(const Dispatch &) = delete;
    Dispatch &operator=(const Dispatch &) = delete;

private:
    bool outer;
};

// The reply slots: true while the reply being dispatched is an answer;
// false outside a dispatch.
bool answering();

} // namespace replywait
