#include "sendthread.h"

#include "buildconfig.h"
#include "cglobaldata.h"
#include "linkmode.h"
#include "serialdevice.h"

#if PROCCTL_HAS_TCP
#include "net_if.h"
#endif

SendThread::SendThread(SerialDevice *serialdevice)
    : serialdevice(serialdevice)
{
    setObjectName(QStringLiteral("send"));
}

// A request cut off on the line (the goodbye as the window closes) would
// make the processor take the bytes of the next open as the rest of it. A
// link that goes on taking bytes is waited for however long that takes.
SendThread::~SendThread()
{
    quint64 seen = taken.load();
    DelayClock idle;
    while (!wait(QDeadlineTimer(DelayClock::pollms(kFinishMs)))) {
        if (const quint64 now = taken.load(); now != seen) {
            seen = now;
            idle.restart();
        } else if (idle.elapsed() >= kFinishMs) {
            stopflag.store(true);
        }
    }
}

void SendThread::queuebytes(const QByteArray &bytes)
{
    handover(bytes, false);
}

void SendThread::setframe(const QByteArray &bytes)
{
    handover(bytes, true);
}

// The loop decides to end under the lock, so a hand-over either finds it
// running and is taken by it, or finds it ended and starts it again.
void SendThread::handover(const QByteArray &bytes, bool framemode)
{
    QMutexLocker locker(&sendlock);
    requests.enqueue({bytes, framemode});
    if (!running) {
        running = true;
        // A loop that has just ended may still be leaving run(); start()
        // would do nothing until it has.
        wait();
        start();
    }
}

void SendThread::run()
{
    for (;;) {
        Request request;
        {
            QMutexLocker locker(&sendlock);
            if (stopflag.load() || requests.isEmpty()) {
                running = false;
                stopflag.store(false);
                return;
            }
            request = requests.dequeue();
        }
        // A request once begun leaves whole, also when the link is given up
        // meanwhile.
        if (request.framemode) {
            put(request.bytes);
            continue;
        }
        for (qsizetype i = 0; i < request.bytes.size(); ++i)
            put(request.bytes.mid(i, 1));
    }
}

void SendThread::put(const QByteArray &bytes)
{
    bool took = false;
    switch (linkmode()) {
    case kLinkSerial:
        took = serialdevice->write(bytes) == bytes.size();
        break;
    case kLinkTcp:
#if PROCCTL_HAS_TCP
        if (net_if *link = tcplink())
            took = link->senddata(bytes.constData(), bytes.size());
#endif
        break;
    default:
        break;   // no link: the request is consumed
    }
    if (took)
        ++taken;
}
