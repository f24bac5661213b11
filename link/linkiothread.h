// A thread with an event loop that owns the Qt port and socket objects of one
// link and is the only thread that touches them. Other threads hand it work
// with call(), which runs the function there and waits for its result, so a
// port object is driven from one thread however many threads use the link.
// Objects made as children of owner() are destroyed in this thread when it
// stops (in the destructor, or stop()), after its last call.
#pragma once

#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QThread>

#include <type_traits>

class LinkIoThread : public QThread
{
public:
    explicit LinkIoThread(const QString &name);
    ~LinkIoThread() override;

    // Runs f in this thread and returns what it returns. Starts the thread
    // on first use. After stop(), or without a running event loop to serve
    // it (after the application object is gone), f does not run and the
    // result is a default value.
    template <typename F>
    auto call(F f) -> std::invoke_result_t<F>
    {
        using R = std::invoke_result_t<F>;
        if (QThread::currentThread() == this)
            return f();
        QObject *ctx = context();
        if constexpr (std::is_void_v<R>) {
            if (ctx)
                QMetaObject::invokeMethod(ctx, f, Qt::BlockingQueuedConnection);
        } else {
            R result{};
            if (ctx)
                QMetaObject::invokeMethod(ctx, f, Qt::BlockingQueuedConnection, &result);
            return result;
        }
    }

    // Parent for the objects this thread owns; use it inside a call only.
    QObject *owner() const { return ctx; }

    // Ends the event loop and waits; the owner's children die in the thread.
    void stop();

protected:
    void run() override;

private:
    // Starts the thread on first use; null once stopped.
    QObject *context();

private:
    QMutex startlock;
    QSemaphore ready;
    QObject *ctx = nullptr;   // set by run() before it releases `ready`
    bool stopped = false;
};
