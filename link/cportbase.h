// What the frame layer needs of the port object below it: open and close a
// named serial port, set up the reader and writer threads, and hand requests
// to the writer. Chunks received by the reader come back, in the GUI thread,
// through mycom_dataReceived, and linequiet says, behind the last of them,
// that the line has been quiet kLineQuietMs since it arrived; linkchanged and
// linkdropped (GUI thread too) say that the stream starts afresh and that the
// port died.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class CPortBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool opencom(const QString &name) = 0;
    virtual void closecom() = 0;
    virtual bool isopen() const = 0;
    virtual void applysettings(int baudrate, int databits, int parity, int stopbits, int flow, int timeoutms) = 0;
    virtual void createreceivethread() = 0;
    virtual void createsendthread() = 0;
    virtual int startreceivethread() = 0;
    virtual bool hasreader() const = 0;
    virtual bool haswriter() const = 0;
    // Stops and deletes the reader, then the writer; the port stays open.
    virtual void deletethreads() = 0;
    // Byte mode: one write call per byte. Frame mode: one write for the frame.
    virtual void queuebytes(const QByteArray &bytes) = 0;
    virtual void setframe(const QByteArray &bytes) = 0;

signals:
    void mycom_dataReceived(QByteArray chunk);
    void linequiet();
    // The port was opened or closed: bytes that follow belong to a new stream.
    void linkchanged();
    // The open port failed on its own (the device is gone); it is closed.
    void linkdropped();
};
