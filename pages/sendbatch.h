// The editing pages' send batching: changes are counted per channel, and on
// the page's timer a batch goes out once four are pending, else on every
// fifth tick while any is. Every channel changed in the batch goes out, in
// the order of its latest change, so an edit to one channel is not lost when
// another channel is edited before the tick.
#pragma once

#include <QList>

class SendBatch
{
public:
    static constexpr int kBurst = 4;
    static constexpr int kTrickleTicks = 5;

    // A change counted while the page's sending is suppressed (a load from
    // the record) names no channel: the processor already holds it, and the
    // count alone goes out for the current channel as before.
    void count(int ch, bool suppressed = false)
    {
        ++pending;
        if (suppressed)
            return;
        channels.removeAll(ch);
        channels.append(ch);
    }

    // One timer tick: the channels to send now, empty if none is due. The
    // page's current channel goes last when it is a channel (0..11) that no
    // change named, as the page's send always carried it.
    QList<int> tick(int current)
    {
        if (pending >= kBurst)
            return take(current);
        if (++ticks < kTrickleTicks)
            return {};
        ticks = 0;
        if (pending > 0)
            return take(current);
        return {};
    }

    // Everything pending at once, as when a page leaves the channel the
    // changes were made on.
    QList<int> takeall() { return take(-1); }

    int pendingcount() const { return pending; }
    int tickcount() const { return ticks; }
    const QList<int> &changed() const { return channels; }

private:
    QList<int> take(int current)
    {
        QList<int> out = channels;
        if (current >= 0 && current < 12 && !out.contains(current))
            out.append(current);
        pending = 0;
        channels.clear();
        return out;
    }

    int pending = 0;
    int ticks = 0;
    QList<int> channels;
};
