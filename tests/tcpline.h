// A TCP server on 127.0.0.1 standing in for a processor's network port: the
// accepted connection carries the bytes between the program and the
// emulated line. Only loopback is ever listened on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class EmuLine;

class TcpLine : public QObject
{
    Q_OBJECT
public:
    explicit TcpLine(EmuLine *line, QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return server.serverPort(); }
    bool hasclient() const { return client && client->state() == QAbstractSocket::ConnectedState; }
    int accepted = 0;

    // The processor's end goes away at once, as a dead peer's does.
    void dropclient()
    {
        if (client)
            client->abort();
    }

    // A loopback port on which nothing listens.
    static quint16 closedport();

private:
    void accept();

    EmuLine *line;
    QTcpServer server;
    QPointer<QTcpSocket> client;
};
