// The one TCP link to a processor: a client socket carrying the same byte
// frames as the serial line, unchanged. The QTcpSocket lives in the link's
// own I/O thread (LinkIoThread) and is touched only there; connect,
// disconnect and state (GUI thread), senddata (writer), readdata and setsink
// hand their work to it under the link's I/O lock and wait for the result.
// Received bytes go, in the I/O thread and as they arrive, to the sink the
// reader set; without one they wait in the socket for readdata.
// The socket's disconnected and error signals reach the two slots in the GUI
// thread, which write a debug line. Emits linkchanged (GUI thread) when a
// connect or disconnect begins a new stream, and linkdropped when the peer
// or the network ended the connection without being asked to.
#pragma once

#include "linkfeed.h"
#include "linkiothread.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QMutex>
#include <QObject>

class QTcpSocket;

class net_if : public QObject
{
    Q_OBJECT
public:
    explicit net_if(QObject *parent = nullptr);
    ~net_if() override;

    // True when the connection stands within `wait` milliseconds; a failed
    // attempt leaves the socket unconnected.
    bool connecttcp(quint16 port, const QHostAddress &address, QIODevice::OpenMode mode, int wait);
    bool disconnecttcp();
    // True when the socket took every byte; false when it is unconnected.
    bool senddata(const char *data, qint64 length);
    // Everything received and not yet read (possibly nothing).
    QByteArray readdata();
    // Where received bytes go from now on (an empty sink: nowhere). Once
    // this returns, the old sink is not called any more.
    void setsink(LinkFeed::Sink sink);
    QAbstractSocket::SocketState state();
    // Requests leave without waiting to be gathered (Nagle's algorithm off).
    bool lowdelay();

signals:
    void linkchanged();
    void linkdropped();

private slots:
    void tcp_diconnected();
    void tcp_error(QAbstractSocket::SocketError err);

private:
    LinkIoThread io;
    QTcpSocket *tcpsocket = nullptr;   // child of io's owner; touched only in io
    bool closeasked = false;           // touched only in io
    LinkFeed feed;                     // touched only in io
    QMutex iolock;
};

// The link the worker threads use in TCP link mode: the TCP/IP settings
// dialog's, set while that dialog exists.
net_if *tcplink();
void settcplink(net_if *link);
