// The serial port as the worker threads and the GUI thread use it. It owns a
// QSerialPort that lives in its own I/O thread (LinkIoThread) and is touched
// only there; every operation below is handed to that thread and awaited, so
// each may be called from any thread. Received bytes go, in the I/O thread
// and as they arrive, to the sink the reader set (setsink); without one they
// wait in the port. A read or write error or a hang-up closes the port in
// its thread and calls the drop handler.
#pragma once

#include "linkfeed.h"
#include "linkiothread.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

class QSerialPort;

class SerialDevice
{
public:
    SerialDevice();
    ~SerialDevice();
    SerialDevice(const SerialDevice &) = delete;
    SerialDevice &operator=(const SerialDevice &) = delete;

    // Replaces the port object by a fresh one of that name (closing the old
    // one) and opens it for reading and writing, with the port's defaults.
    bool open(const QString &name);
    void close();
    bool isopen() const { return opened.load(); }

    // The six settings as indices of the serial-port dialog's lists (the
    // values of the serial library the program was first written for); an
    // index outside a list leaves that setting as it was.
    void applysettings(int baudrate, int databits, int parity, int stopbits, int flow, int timeoutms);

    // One write call on the port, pushed to the line at once; the number of
    // bytes taken, or -1 when the port is not open.
    qint64 write(const QByteArray &bytes);
    // Everything received and not yet read; empty when nothing (or closed).
    QByteArray readall();
    // Where received bytes go from now on (an empty sink: nowhere). Once
    // this returns, the old sink is not called any more.
    void setsink(LinkFeed::Sink sink);

    // Test seam: called in the I/O thread with the bytes of every write call
    // made on the open port. Set it before the link is used.
    using WriteTap = std::function<void(const QByteArray &)>;
    void setwritetap(WriteTap tap) { writetap = std::move(tap); }

    // Called in the I/O thread, with the open's number, when the port failed
    // on its own and was closed. Set it before the first open.
    using DropHandler = std::function<void(int)>;
    void setdrophandler(DropHandler handler) { drophandler = std::move(handler); }
    // Counts the opens, so that a late report of an old port is told apart.
    int generation() const { return opens.load(); }

private:
    void watch(QSerialPort *p, int gen);

    LinkIoThread io;
    QSerialPort *port = nullptr;   // child of io's owner; touched only in io
    LinkFeed feed;                 // touched only in io
    std::atomic<bool> opened{false};
    std::atomic<int> opens{0};
    WriteTap writetap;
    DropHandler drophandler;
};
