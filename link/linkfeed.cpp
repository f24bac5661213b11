#include "linkfeed.h"

#include "protocol.h"

#include <QIODevice>
#include <QTimer>

void LinkFeed::setsink(Sink s, QIODevice *device, QObject *owner)
{
    sink = std::move(s);
    if (!quiettimer) {
        quiettimer = new QTimer(owner);
        quiettimer->setSingleShot(true);
        quiettimer->setInterval(proto::kLineQuietMs);
        QObject::connect(quiettimer, &QTimer::timeout, quiettimer, [this] {
            if (sink.quiet)
                sink.quiet();
        });
    }
    quiettimer->stop();
    take(device);
}

void LinkFeed::take(QIODevice *device)
{
    if (!sink.data || !device || !device->isOpen())
        return;
    const QByteArray chunk = device->readAll();
    if (chunk.isEmpty())
        return;
    sink.data(chunk);
    // Timed here, where the bytes arrived: a busy GUI thread does not make
    // the line look quiet.
    quiettimer->start();
}
