// The reader. While started, each chunk the link in use receives is emitted
// through dataReceived from inside that link's I/O thread (the serial port's
// or the TCP link's) as the port or socket signals it, and linequiet follows
// once the line has been quiet kLineQuietMs after a chunk. Both cross to the
// GUI thread queued, in the order they were emitted. It has no thread or
// timer of its own: nothing runs while nothing arrives. Made, started and
// deleted in the GUI thread; once deleted it emits nothing more.
#pragma once

#include "linkfeed.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

class SerialDevice;
class net_if;

class ReceiveThread : public QObject
{
    Q_OBJECT
public:
    explicit ReceiveThread(SerialDevice *serialdevice);
    ~ReceiveThread() override;

    // Takes the serial port's bytes and the TCP link's; each is handed on
    // only while its link mode is the one in use. Starting again picks up a
    // TCP link made since.
    void start();
    bool isRunning() const { return running; }

signals:
    void dataReceived(QByteArray chunk);
    void linequiet();

private:
    LinkFeed::Sink sinkfor(int mode);

    SerialDevice *serialdevice;
    bool running = false;
    QPointer<net_if> tcp;   // stays null in the builds without a TCP/IP link
};
