#include "replywait.h"

#include <QList>

#include <algorithm>

namespace replywait {

namespace {

constexpr int kUntilAnswered = 0;

struct Awaited {
    byte model;
    byte id;
    byte command;
    int scope;   // the wait's serial, or kUntilAnswered

    bool sameas(const Awaited &o) const { return model == o.model && id == o.id && command == o.command; }
};

struct State {
    QList<Awaited> awaited;
    QList<int> scopes;   // open, innermost last
    int lastserial = kUntilAnswered;
    int unwaited = 0;    // depth of untilanswered() calls
    bool answering = false;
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

void asked(byte model, byte id, byte command)
{
    const State &s = state();
    if (s.unwaited > 0)
        add({model, id, command, kUntilAnswered});
    else if (!s.scopes.isEmpty())
        add({model, id, command, s.scopes.last()});
}

Dispatch::Dispatch(byte model, byte id, byte command)
    : outer(state().answering)
{
    State &s = state();
    const Awaited reply{model, id, command, kUntilAnswered};
    const bool awaited = std::any_of(s.awaited.cbegin(), s.awaited.cend(),
                                     [&reply](const Awaited &e) { return e.sameas(reply); });
    s.awaited.removeIf([&reply](const Awaited &e) { return e.scope == kUntilAnswered && e.sameas(reply); });
    s.answering = awaited;
}

Dispatch::~Dispatch()
{
    state().answering = outer;
}

bool answering()
{
    return state().answering;
}

} // namespace replywait
