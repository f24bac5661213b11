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
    // Writes what was handed over, then ends; a link that takes none of it
    // for kFinishMs is given up at the next check (after a write call).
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
    void put(const QByteArray &bytes);

    SerialDevice *serialdevice;
    QQueue<Request> requests;   // guarded by sendlock
    QMutex sendlock;
    bool running = false;       // guarded by sendlock; cleared as the loop ends
    std::atomic<bool> stopflag{false};
};
