// Hands received bytes on from inside a link's I/O thread as they arrive:
// each ready signal of the port or socket becomes one chunk for the sink, and
// once the line has been quiet kLineQuietMs after a chunk the sink hears so,
// behind that chunk. Lives in, and is used only in, the I/O thread that owns
// the device; nothing runs while nothing arrives. Without a sink the bytes
// wait in the device until one is set.
#pragma once

#include <QByteArray>

#include <functional>

class QIODevice;
class QObject;
class QTimer;

class LinkFeed
{
public:
    struct Sink {
        std::function<void(const QByteArray &)> data;
        std::function<void()> quiet;
    };

    // Replaces the sink and hands it what the device holds already. The
    // quiet timer is made as a child of `owner` on first use.
    void setsink(Sink s, QIODevice *device, QObject *owner);
    // The device has bytes (its ready signal).
    void take(QIODevice *device);

private:
    Sink sink;
    QTimer *quiettimer = nullptr;
};
