// The writer. Requests handed over by the frame layer (GUI thread) wait in
// one FIFO queue, each whole and tagged with its write mode; the thread,
// started by a hand-over, writes them in order and ends when the queue is
// empty. Byte mode makes one write call per byte, frame mode one write call
// for the whole frame. Which link it writes to is read from the link mode at
// each write: the serial port (through its I/O thread), the TCP link, or
// nothing. Emits nothing.
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QQueue>
#include <QThread>

#include <atomic>

class SerialDevice;

class SendThread : public QThread
{
public:
    explicit SendThread(SerialDevice *serialdevice);
    // Lets what was handed over leave, then ends. Once the link has taken
    // nothing for kFinishMs (no write call has returned with its bytes taken)
    // it is given up: the request under way still leaves whole, those behind
    // it are dropped. Counted on delayms's clock; GUI thread.
    ~SendThread() override;

    static constexpr int kFinishMs = 3000;

    void queuebytes(const QByteArray &bytes);
    void setframe(const QByteArray &bytes);

protected:
    void run() override;

private:
    struct Request {
        QByteArray bytes;
        bool framemode;
    };

    void handover(const QByteArray &bytes, bool framemode);
    // One write call, counted in `taken` when the link took the bytes.
    void put(const QByteArray &bytes);

    SerialDevice *serialdevice;
    QQueue<Request> requests;   // guarded by sendlock
    QMutex sendlock;
    bool running = false;       // guarded by sendlock; cleared as the loop ends
    std::atomic<bool> stopflag{false};   // checked between requests only
    std::atomic<quint64> taken{0};       // write calls the link has taken
};
