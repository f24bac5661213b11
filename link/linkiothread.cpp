#include "linkiothread.h"

LinkIoThread::LinkIoThread(const QString &name)
{
    setObjectName(name);
}

LinkIoThread::~LinkIoThread()
{
    stop();
}

QObject *LinkIoThread::context()
{
    QMutexLocker locker(&startlock);
    if (stopped)
        return nullptr;
    if (!ctx) {
        QThread::start();
        ready.acquire();
    }
    return ctx;
}

void LinkIoThread::run()
{
    QObject owner;
    ctx = &owner;
    ready.release();
    exec();
    // The owner's children (ports, sockets) are destroyed here, in the
    // thread they belong to. Calls still queued are dropped with the
    // thread's posted events, which releases their waiting callers.
}

void LinkIoThread::stop()
{
    QMutexLocker locker(&startlock);
    stopped = true;
    if (ctx) {
        quit();
        wait();
        ctx = nullptr;
    }
}
