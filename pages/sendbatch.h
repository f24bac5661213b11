// The pages' send batching and reload rule, one helper for every page.
//
// Edits: the page calls count(ch) for every change the user makes and, on its
// send timer, tick(current, suppressed), then sends the channels returned. A
// batch goes out once four changes are pending, else on every fifth tick
// while any is. Every channel changed in the batch goes out, in the order of
// its latest change, so an edit to one channel is not lost when another
// channel is edited before the tick.
//
// Reloads: while the page sets its widgets from the record it holds a
// SendBatch::Reload. The slots that run because a widget changed then see
// loading() and only display: they count nothing, send nothing and change no
// record (count() ignores them anyway).
//
// Suppressed sending: while the page's suppress flag is up (its own reload's
// wait, or the main window refreshing every page) tick() returns nothing and
// keeps what is pending. An edit the user made meanwhile, and a change that
// would have gone out at once but was refused (hold()), go out on the first
// tick after the flag drops.
#pragma once

#include <QList>

class SendBatch
{
public:
    static constexpr int kBurst = 4;
    static constexpr int kTrickleTicks = 5;

    // Held for the time the page sets its widgets from the record.
    class Reload
    {
    public:
        explicit Reload(SendBatch &b) : batch(b) { ++batch.loads; }
        ~Reload() { --batch.loads; }
        Reload(const Reload &) = delete;
        Reload &operator=(const Reload &) = delete;

    private:
        SendBatch &batch;
    };

    // True while a Reload is held: a widget change is the record's, not the user's.
    bool loading() const { return loads > 0; }

    // A change the user made to channel ch (0..11).
    void count(int ch)
    {
        if (loading())
            return;
        ++pending;
        channels.removeAll(ch);
        channels.append(ch);
    }

    // A change of ch that goes out at once but was refused because sending
    // is suppressed: it leaves with the first tick after the flag drops.
    void hold(int ch)
    {
        if (loading())
            return;
        count(ch);
        flushdue = true;
    }

    // One timer tick: the channels to send now, empty if none is due. The
    // page's current channel goes last when it is a channel (0..11) that no
    // change named, as the page's send always carried it.
    QList<int> tick(int current, bool suppressed)
    {
        if (suppressed) {
            if (pending > 0)
                flushdue = true;
            return {};
        }
        if (pending > 0 && (flushdue || pending >= kBurst))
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
        ticks = 0;
        flushdue = false;
        channels.clear();
        return out;
    }

    int pending = 0;
    int ticks = 0;
    int loads = 0;
    bool flushdue = false;
    QList<int> channels;
};
