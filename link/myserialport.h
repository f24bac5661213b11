// The port object under the frame layer: the serial port and the two worker
// threads that serve whichever link is in use.
//
// Threads: MySerialPort lives in the GUI thread, where all its operations are
// called and OnReadThreadCom runs. The QSerialPort lives in the I/O thread of
// `comport` (SerialDevice) and is touched only there; the TCP socket lives in
// the I/O thread of the TCP link (net_if). SendThread (the writer) is a
// thread of its own, started by a hand-over, that hands each write to the
// owning I/O thread and waits for it: writes leave in order, one call each.
// ReceiveThread (the reader) has no thread: the owning I/O thread emits what
// arrives, when it arrives.
//
// Emits mycom_dataReceived (GUI thread) with every non-empty chunk the
// reader took, and linequiet behind them once the line has gone quiet; the
// reader's signals reach this object queued, and what a deleted reader took
// is dropped. linkchanged follows every open and close, linkdropped a port
// that failed on its own (already closed).
#pragma once

#include "cportbase.h"
#include "serialdevice.h"

class ReceiveThread;
class SendThread;

class MySerialPort : public CPortBase
{
    Q_OBJECT
public:
    explicit MySerialPort(QObject *parent = nullptr);
    ~MySerialPort() override;

    bool opencom(const QString &name) override;
    void closecom() override;
    bool isopen() const override;
    void applysettings(int baudrate, int databits, int parity, int stopbits, int flow,
                       int timeoutms) override;
    void createsendthread() override;
    void createreceivethread() override;
    // 2: serial link mode with the port closed; 3: no reader; 1: started.
    int startreceivethread() override;
    bool hasreader() const override { return receivethread != nullptr; }
    bool haswriter() const override { return sendthread != nullptr; }
    void deletethreads() override;
    void queuebytes(const QByteArray &bytes) override;
    void setframe(const QByteArray &bytes) override;

    // Test seam: sees the bytes of every write call on the serial port.
    void setwritetap(SerialDevice::WriteTap tap) { comport.setwritetap(std::move(tap)); }

public slots:
    void OnReadThreadCom(QByteArray chunk);

private:
    void deletereceivethread();
    void deletesendthread();
    void portfailed(int gen);

    SerialDevice comport;
    SendThread *sendthread = nullptr;
    bool sendthreadmade = false;
    bool hadsendthread = false;
    ReceiveThread *receivethread = nullptr;
    bool receivethreadmade = false;
    bool hadreceivethread = false;
    bool receivestarted = false;
    bool reopenpending = false;
    quint64 readers = 0;   // readers made so far: the current one's number
};
