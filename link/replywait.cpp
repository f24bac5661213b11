#include "replywait.h"

#include "cdevicedata.h"
#include "protocol.h"

#include <QList>

#include <algorithm>

using namespace proto;

namespace replywait {

namespace {

constexpr int kUntilAnswered = 0;

// What a request names of what it asks, and its reply repeats at the start of
// its data: program and block of a block read or write, the program of a name.
QByteArray keyof(byte command, const QByteArray &data)
{
    switch (command) {
    case kCmdReadBlock:
    case kCmdWriteBlock:
        return data.left(2);
    case kCmdProgramName:
        return data.left(1);
    default:
        return {};
    }
}

struct Awaited {
    byte model;
    byte id;
    byte command;
    QByteArray key;
    int scope;   // the wait's serial, or kUntilAnswered

    bool sameas(const Awaited &o) const
    {
        return model == o.model && id == o.id && command == o.command && key == o.key;
    }
};

struct State {
    QList<Awaited> awaited;
    QList<int> scopes;   // open, innermost last
    QList<int> stale;    // open, but begun on a link since closed
    int lastserial = kUntilAnswered;
    int unwaited = 0;    // depth of untilanswered() calls
    bool dispatching = false;
    bool answer = false;
    byte model = 0;      // the sender of the reply being dispatched
    byte id = 0;
};

State &state()
{
    static State s;
    return s;
}

void add(const Awaited &a)
{
    QList<Awaited> &list = state().awaited;
    const bool known = std::any_of(list.cbegin(), list.cend(),
                                   [&a](const Awaited &e) { return e.sameas(a) && e.scope == a.scope; });
    if (!known)
        list.append(a);
}

} // namespace

Scope::Scope()
    : serial(++state().lastserial)
{
    state().scopes.append(serial);
}

// The wait is over: what it asked is no longer awaited, nor is the same
// reply that an earlier request wanted until answered.
Scope::~Scope()
{
    State &s = state();
    s.scopes.removeAll(serial);
    s.stale.removeAll(serial);
    QList<Awaited> ended;
    for (const Awaited &e : std::as_const(s.awaited))
        if (e.scope == serial)
            ended.append(e);
    s.awaited.removeIf([this, &ended](const Awaited &e) {
        return e.scope == serial
            || (e.scope == kUntilAnswered
                && std::any_of(ended.cbegin(), ended.cend(), [&e](const Awaited &x) { return x.sameas(e); }));
    });
}

void untilanswered(const std::function<void()> &send)
{
    ++state().unwaited;
    send();
    --state().unwaited;
}

void endlink()
{
    State &s = state();
    s.awaited.clear();
    s.stale = s.scopes;
}

void forget(byte model, byte id)
{
    state().awaited.removeIf([model, id](const Awaited &e) { return e.model == model && e.id == id; });
}

void asked(byte model, byte id, byte command, const QByteArray &payload)
{
    State &s = state();
    // A connect and a goodbye undo each other: asking a device for one ends
    // the wait for the other's reply from it, so a late one changes nothing.
    if (command == kCmdConnect || command == kCmdDisconnect) {
        const byte undone = command == kCmdConnect ? kCmdDisconnect : kCmdConnect;
        s.awaited.removeIf([model, id, undone](const Awaited &e) {
            return e.model == model && e.id == id && e.command == undone;
        });
    }
    const Awaited a{model, id, command, keyof(command, payload.mid(1)), kUntilAnswered};
    if (s.unwaited > 0)
        add(a);
    else if (!s.scopes.isEmpty() && !s.stale.contains(s.scopes.last()))
        add({a.model, a.id, a.command, a.key, s.scopes.last()});
}

Dispatch::Dispatch(byte model, byte id, byte command, const QByteArray &data)
{
    State &s = state();
    outer = {s.dispatching, s.answer, s.model, s.id};
    const Awaited reply{model, id, command, keyof(command, data), kUntilAnswered};
    const bool awaited = std::any_of(s.awaited.cbegin(), s.awaited.cend(),
                                     [&reply](const Awaited &e) { return e.sameas(reply); });
    s.awaited.removeIf([&reply](const Awaited &e) { return e.scope == kUntilAnswered && e.sameas(reply); });
    s.dispatching = true;
    s.answer = awaited;
    s.model = model;
    s.id = id;
}

Dispatch::~Dispatch()
{
    State &s = state();
    s.dispatching = outer.open;
    s.answer = outer.answer;
    s.model = outer.model;
    s.id = outer.id;
}

bool answering()
{
    return state().answer;
}

bool from(const CDeviceData *d)
{
    const State &s = state();
    return s.dispatching && d && d->model == s.model && d->address == s.id;
}

CDeviceData *sender()
{
    const State &s = state();
    return s.dispatching ? finddevicedata(s.model, s.id) : nullptr;
}

CDeviceData *answerer()
{
    return answering() ? sender() : nullptr;
}

} // namespace replywait
