// The pages' send batching and reload rule, one helper for every page.
//
// Edits: the page binds its send timer and its sender once, then calls
// count(key) for every change the user makes and, on each timer tick,
// tick(suppressed). A batch goes out once four changes are pending, else on
// every fifth tick while any is. Every key changed in the batch goes out, in
// the order of its latest change, and only those: a channel nobody edited is
// never sent.
//
// Idle: the timer is started by the first pending change and stopped when
// nothing is pending, so a page with nothing to send wakes nobody.
//
// Devices: a pending change belongs to the device record it was made on.
// It goes out to that device, from that record, whatever device is selected
// when it leaves; every batch's pending changes go out before the main
// window switches device, and before any goodbye: a disconnect, the link
// closing, the window closing (sendallpending(), saygoodbye()). A change
// that goes out on its own after a pause (afterpause()) is pending here for
// the time of the pause, so the same holds for it. A change made while its
// record is offline is the record's alone: it is never sent, not even once
// the device is connected (forget(); the read-out then shows the
// processor's values).
//
// Reloads: while the page sets its widgets from the record it holds a
// SendBatch::Reload. The slots that run because a widget changed then see
// loading() and only display: they count nothing, send nothing and change no
// record (count() ignores them anyway).
//
// Suppressed sending: while the page's suppress flag is up (its own reload's
// wait, or the main window refreshing every page) tick() sends nothing and
// keeps what is pending. An edit the user made meanwhile, and a change that
// would have gone out at once but was refused (hold()), go out on the first
// tick after the flag drops.
#pragma once

#include "cdevicedata.h"
#include "cglobaldata.h"
#include "commands.h"
#include "replywait.h"

#include <QList>
#include <QTimer>
#include <array>
#include <functional>

class SendBatch
{
public:
    static constexpr int kBurst = 4;
    static constexpr int kTrickleTicks = 5;

    // Sends the keys due, from gdata->curdevice to (curmodel, curaddress).
    using Sender = std::function<void(const QList<int> &keys)>;

    SendBatch() { batches().append(this); }
    ~SendBatch() { batches().removeAll(this); }
    SendBatch(const SendBatch &) = delete;
    SendBatch &operator=(const SendBatch &) = delete;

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

    // The page's send timer (runs only while a change is pending) and what
    // sends its keys.
    void bind(QTimer *t, Sender s)
    {
        timer = t;
        sender = std::move(s);
    }

    // True while a Reload is held: a widget change is the record's, not the user's.
    bool loading() const { return loads > 0; }

    // A change the user made to key (a channel, or a channel's band or filter)
    // of the selected device.
    void count(int key)
    {
        if (loading())
            return;
        const Device here = Device::selected();
        if (pending > 0 && !(device == here))
            sendforeign();
        device = here;
        ++pending;
        keys.removeAll(key);
        keys.append(key);
        if (timer && !timer->isActive()) {
            ticks = 0;
            timer->start();
        }
    }

    // A change of key that goes out at once but was refused because sending
    // is suppressed: it leaves with the first tick after the flag drops.
    void hold(int key)
    {
        if (loading())
            return;
        count(key);
        flushdue = true;
    }

    // One timer tick: sends what is due.
    void tick(bool suppressed)
    {
        if (pending == 0) {
            stop();
            return;
        }
        if (!(device == Device::selected())) {
            sendforeign();
            return;
        }
        if (suppressed) {
            flushdue = true;
            return;
        }
        if (flushdue || pending >= kBurst || ++ticks >= kTrickleTicks)
            send(take());
    }

    // A change of key that goes out at once after a pause of `ms` (a mute):
    // owed to its device from now on, so a pick of another device, a goodbye
    // or a link change during the pause sends it first; after the pause it
    // goes out, or with the first tick once `suppress` is down.
    void afterpause(int key, int ms, const byte &suppress)
    {
        count(key);
        delayms(ms);
        sendnow(suppress != 0);
    }

    // Everything pending at once, as when a page leaves the channel the
    // changes were made on; while suppressed it leaves with the next tick.
    void sendnow(bool suppressed)
    {
        if (pending == 0)
            return;
        if (!(device == Device::selected()))
            sendforeign();
        else if (suppressed)
            flushdue = true;
        else
            send(take());
    }

    // Every page's changes go out at once to the device they were made on.
    // When another device is being selected (curmodel and curaddress name it,
    // curdevice is still the old record): those not made on it, before the
    // pages show it. Before a goodbye: all of them, the selected device's and
    // those held while sending is suppressed too.
    enum class Why { switching, leaving };
    static void sendallpending(Why why = Why::switching)
    {
        for (SendBatch *b : QList<SendBatch *>(batches()))
            if (b->pending > 0 && (why == Why::leaving || !(b->device == Device::selected())))
                b->sendforeign();
    }

    // What is pending for a record is dropped: one about to be taken out of
    // the device list (nothing is sent from a record that is gone), or one
    // coming online (what was made offline is the record's alone).
    static void forget(const CDeviceData *record)
    {
        for (SendBatch *b : QList<SendBatch *>(batches()))
            if (record && b->pending > 0 && b->device.record == record)
                b->take();
    }

    // Leaving the selected device: what is pending goes out first, then the
    // goodbye, whose reply is awaited until it comes.
    static void saygoodbye()
    {
        sendallpending(Why::leaving);
        replywait::untilanswered(senddisconnect);
    }

    int pendingcount() const { return pending; }
    int tickcount() const { return ticks; }
    const QList<int> &changed() const { return keys; }

private:
    // A device as the builders address it: its record and (model, address).
    struct Device {
        CDeviceData *record = nullptr;
        byte model = 0;
        byte address = 0;
        static Device selected() { return {gdata->curdevice, gdata->curmodel, gdata->curaddress}; }
        bool operator==(const Device &o) const
        {
            return record == o.record && model == o.model && address == o.address;
        }
    };

    // Points the builders at the batch's device for one synchronous send. The
    // suppress flags belong to the selected device's reloads, not to this one.
    class Aimed
    {
    public:
        explicit Aimed(const Device &d) : was(Device::selected())
        {
            for (int i = 0; i < kFlags; ++i) {
                savedflags[i] = *flags()[i];
                *flags()[i] = 0;
            }
            gdata->curdevice = d.record;
            gdata->curmodel = d.model;
            gdata->curaddress = d.address;
        }
        ~Aimed()
        {
            gdata->curdevice = was.record;
            gdata->curmodel = was.model;
            gdata->curaddress = was.address;
            for (int i = 0; i < kFlags; ++i)
                *flags()[i] = savedflags[i];
        }
        Aimed(const Aimed &) = delete;
        Aimed &operator=(const Aimed &) = delete;

    private:
        static constexpr int kFlags = 5;
        static std::array<byte *, kFlags> flags()
        {
            return {&gdata->nosendgain, &gdata->nosenddelay, &gdata->nosendgeq, &gdata->nosendpeq,
                    &gdata->nosendlimit};
        }
        Device was;
        byte savedflags[kFlags] = {};
    };

    static QList<SendBatch *> &batches()
    {
        static QList<SendBatch *> all;
        return all;
    }

    // What is pending goes to the device it was made on, at once; a record
    // removed from the device list meanwhile takes nothing.
    void sendforeign()
    {
        const Device to = device;
        const QList<int> due = take();
        if (!to.record || finddevicedata(to.model, to.address) != to.record)
            return;
        const Aimed aimed(to);
        send(due);
    }

    void send(const QList<int> &due)
    {
        if (sender && !due.isEmpty())
            sender(due);
    }

    QList<int> take()
    {
        const QList<int> out = keys;
        pending = 0;
        flushdue = false;
        keys.clear();
        stop();
        return out;
    }

    // A timer two batches share runs while either holds a change.
    void stop()
    {
        ticks = 0;
        if (!timer)
            return;
        for (const SendBatch *b : batches())
            if (b->timer == timer && b->pending > 0)
                return;
        timer->stop();
    }

    QTimer *timer = nullptr;
    Sender sender;
    Device device;
    int pending = 0;
    int ticks = 0;
    int loads = 0;
    bool flushdue = false;
    QList<int> keys;
};
