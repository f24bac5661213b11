// The reader. Every 10 ms it takes what the link in use has received (the
// serial port through its I/O thread, or the TCP link) and emits it as one
// chunk, possibly empty, through dataReceived; the signal crosses to the GUI
// thread queued. Runs from startreceivethread until it is deleted.
#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>

class SerialDevice;

class ReceiveThread : public QThread
{
    Q_OBJECT
public:
    explicit ReceiveThread(SerialDevice *serialdevice);
    // Stops within one poll and waits.
    ~ReceiveThread() override;

    static constexpr int kPollMs = 10;

signals:
    void dataReceived(QByteArray chunk);

protected:
    void run() override;

private:
    SerialDevice *serialdevice;
    std::atomic<bool> stopflag{false};
};
