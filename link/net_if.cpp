#include "net_if.h"

#include "diagnostics.h"

#include <QMetaEnum>
#include <QTcpSocket>

#include <atomic>

static std::atomic<net_if *> g_tcplink{nullptr};

net_if *tcplink() { return g_tcplink.load(); }
void settcplink(net_if *link) { g_tcplink.store(link); }

// The time an orderly close may take before it is left to finish alone.
static constexpr int kDisconnectWaitMs = 10;
// The pause between dropping an old connection and dialling again.
static constexpr int kReconnectPauseMs = 10;

net_if::net_if(QObject *parent)
    : QObject(parent), io(QStringLiteral("tcp-io"))
{
    io.call([this] {
        tcpsocket = new QTcpSocket(io.owner());
        // Queued to this object in the GUI thread: the slots never run while
        // a locked operation waits for the socket. Whether the close was
        // asked for is read here, in the socket's thread, as it happens.
        connect(tcpsocket, &QTcpSocket::disconnected, tcpsocket, [this] {
            const bool asked = closeasked;
            QMetaObject::invokeMethod(this, [this, asked] {
                tcp_diconnected();
                if (!asked)
                    emit linkdropped();
            }, Qt::QueuedConnection);
        });
        connect(tcpsocket, &QTcpSocket::errorOccurred, this, &net_if::tcp_error);
        connect(tcpsocket, &QTcpSocket::readyRead, tcpsocket, [this] { feed.take(tcpsocket); });
    });
}

net_if::~net_if()
{
    disconnecttcp();
    io.stop();
}

bool net_if::connecttcp(quint16 port, const QHostAddress &address, QIODevice::OpenMode mode, int wait)
{
    QMutexLocker locker(&iolock);
    io.call([this] {
        closeasked = true;
        tcpsocket->abort();
    });
    emit linkchanged();
    QThread::msleep(kReconnectPauseMs);
    return io.call([=] {
        tcpsocket->connectToHost(address, port, mode);
        if (tcpsocket->waitForConnected(wait)) {
            closeasked = false;
            tcpsocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            qCDebug(lclink) << "TCP Connected" << " local address:" << tcpsocket->localAddress().toString()
                     << " local port:" << tcpsocket->localPort()
                     << " Peer address" << tcpsocket->peerAddress().toString()
                     << " Peer Port" << tcpsocket->peerPort();
            return true;
        }
        qCDebug(lclink) << "TCP Fail to connect, error:" << tcpsocket->errorString();
        tcpsocket->abort();
        return false;
    });
}

bool net_if::disconnecttcp()
{
    QMutexLocker locker(&iolock);
    const bool done = io.call([this] {
        if (!tcpsocket)
            return true;
        closeasked = true;
        tcpsocket->disconnectFromHost();
        return tcpsocket->state() == QAbstractSocket::UnconnectedState
            || tcpsocket->waitForDisconnected(kDisconnectWaitMs);
    });
    if (done)
        qCDebug(lclink) << "Disconnected!";
    else
        qCDebug(lclink) << "Disconnected error!";
    emit linkchanged();
    return done;
}

// Bytes that arrived before this send stay for the next readdata: a reply is
// never lost because a request went out before it was polled.
bool net_if::senddata(const char *data, qint64 length)
{
    QMutexLocker locker(&iolock);
    return io.call([=] {
        if (!tcpsocket || tcpsocket->state() == QAbstractSocket::UnconnectedState)
            return false;
        const qint64 n = tcpsocket->write(data, length);
        tcpsocket->flush();
        return n == length;
    });
}

QByteArray net_if::readdata()
{
    QMutexLocker locker(&iolock);
    // What arrived before the peer closed is still handed out.
    return io.call([this] {
        return tcpsocket && tcpsocket->isReadable() ? tcpsocket->readAll() : QByteArray();
    });
}

void net_if::setsink(LinkFeed::Sink sink)
{
    QMutexLocker locker(&iolock);
    io.call([this, &sink] { feed.setsink(std::move(sink), tcpsocket, io.owner()); });
}

QAbstractSocket::SocketState net_if::state()
{
    QMutexLocker locker(&iolock);
    return io.call([this] {
        return tcpsocket ? tcpsocket->state() : QAbstractSocket::UnconnectedState;
    });
}

bool net_if::lowdelay()
{
    QMutexLocker locker(&iolock);
    return io.call([this] {
        return tcpsocket && tcpsocket->socketOption(QAbstractSocket::LowDelayOption).toInt() == 1;
    });
}

void net_if::tcp_diconnected()
{
    qCDebug(lclink) << "$$$$$$$$$$$$$$$$$$tcp disconnect$$$$$$$$$$$$$$$$$$$$$$";
}

void net_if::tcp_error(QAbstractSocket::SocketError err)
{
    qCDebug(lclink) << "tcp error signal:" << QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(err);
}
