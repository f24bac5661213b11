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
    stopflag.store(true);
    wait();
}

void ReceiveThread::run()
{
    while (!stopflag.load()) {
        msleep(kPollMs);
        switch (linkmode()) {
        case kLinkSerial:
            emit dataReceived(serialdevice->readall());
            break;
        case kLinkTcp:
#if PROCCTL_HAS_TCP
            if (net_if *link = tcplink())
                emit dataReceived(link->readdata());
#endif
            break;
        default:
            break;
        }
    }
    stopflag.store(false);
}
