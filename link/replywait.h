// Which replies answer a request that is still awaited, and from whom. A wait
// holds a Scope while it polls; every request the frame layer sends in that
// time makes its reply awaited until the scope ends: the same command, from
// the device asked, and for the requests that name what they ask (a block of
// a program, a block written, a program's name) the same program, block or
// name. The frame layer marks each reply it dispatches with its sender and
// whether it answers. A reply changes only its sender's record, and the slots
// that store data, raise a reply flag or take the connect state act only on
// an answer: a reply that comes after its wait ended, from another device, or
// for another block, changes nothing. A wait belongs to the link it was sent
// on and to the record it was sent for: when the link opens or closes
// (endlink()) every request awaited on it is ended, and a scope opened
// before makes nothing awaited any more; when a record is removed
// (forget()) the requests sent to its device are ended. GUI thread only.
#pragma once

#include <QByteArray>

#include <functional>

using byte = unsigned char;
class CDeviceData;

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

// The frame layer: the link opened, closed or dropped. No reply to a
// request sent before is an answer any more, whatever wait is still open.
void endlink();

// A record leaves the device list: nothing sent to its device is awaited.
void forget(byte model, byte id);

// The frame layer: a request handed to the link, with its payload (the
// length byte first).
void asked(byte model, byte id, byte command, const QByteArray &payload);

// The frame layer, for the time one reply is dispatched: who sent it, and
// whether it answers an awaited request (one awaited until answered is
// answered by it). `data` is the reply's data.
class Dispatch
{
public:
    Dispatch(byte model, byte id, byte command, const QByteArray &data);
    ~Dispatch();
    Dispatch(const Dispatch &) = delete;
    Dispatch &operator=(const Dispatch &) = delete;

private:
    struct Reply {
        bool open = false;
        bool answer = false;
        byte model = 0;
        byte id = 0;
    };
    Reply outer;
};

// The reply slots, while a reply is dispatched (all false or null outside):
// whether it answers a request still awaited from its sender;
bool answering();
// whether its sender is the device of `d` (its model and address);
bool from(const CDeviceData *d);
// the listed record of its sender (null when no listed device sent it);
CDeviceData *sender();
// that record while the reply answers, else null.
CDeviceData *answerer();

} // namespace replywait
