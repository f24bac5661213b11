/*
 * Bridges an emulated line to a loopback TCP socket: chunks the line sends go to the current
 * client, and the client's bytes go back into the line.
 */
#include "tcpline.h"

#include "emu/emuline.h"

TcpLine::TcpLine(EmuLine *line, QObject *parent)
    : QObject(parent), line(line)
{
    connect(&server, &QTcpServer::newConnection, this, &TcpLine::accept);
    connect(line, &EmuLine::send, this, [this](const QByteArray &chunk) {
        // Chunks sent while no client is connected are dropped, not queued.
        if (client) {
            client->write(chunk);
            client->flush();
        }
    });
}

bool TcpLine::listen()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

// Binds a system-chosen port and releases it, so nothing reserves it afterwards; 0 means the bind
// failed.
quint16 TcpLine::closedport()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The newest connection is the processor's one peer; an older one is dropped.
void TcpLine::accept()
{
    while (QTcpSocket *socket = server.nextPendingConnection()) {
        ++accepted;
        if (client)
            client->deleteLater();
        client = socket;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A replaced socket lives until its deferred deletion, so its late data is ignored
            // here.
            if (socket == client)
                line->receive(socket->readAll());
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
