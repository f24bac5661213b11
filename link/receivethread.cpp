/*
 * Turns the bytes of the serial and TCP links into signals by giving each link a sink. The sinks
 * compare the link mode on every call, so a mode change needs no restart.
 */
#include "receivethread.h"

#include "buildconfig.h"
#include "linkmode.h"
#include "serialdevice.h"

#if PROCCTL_HAS_TCP
#include "net_if.h"
#endif

ReceiveThread::ReceiveThread(SerialDevice *serialdevice)
    : serialdevice(serialdevice)
{
    setObjectName(QStringLiteral("receive"));
}

ReceiveThread::~ReceiveThread()
{
    if (!running)
        return;
    // The sinks capture this, so the links must drop them before the object is gone.
    serialdevice->setsink({});
#if PROCCTL_HAS_TCP
    if (tcp)
        tcp->setsink({});
#endif
}

// Called in the link's I/O thread.
LinkFeed::Sink ReceiveThread::sinkfor(int mode)
{
    return {[this, mode](const QByteArray &chunk) {
                if (linkmode() == mode)
                    emit dataReceived(chunk);
            },
            [this, mode] {
                if (linkmode() == mode)
                    emit linequiet();
            }};
}

void ReceiveThread::start()
{
    if (!running) {
        serialdevice->setsink(sinkfor(kLinkSerial));
        running = true;
    }
#if PROCCTL_HAS_TCP
    net_if *link = tcplink();
    if (link != tcp) {
        // A link deleted since the last start reads as null here, so only a living one is told to
        // let go.
        if (tcp)
            tcp->setsink({});
        tcp = link;
        if (tcp)
            tcp->setsink(sinkfor(kLinkTcp));
    }
#endif
}
