// Cuts a stream of received bytes into reply frames. A frame opens at the
// header 44 55 66 and ends at the trailer 11 22 33 that follows the data its
// length byte announces (one checksum byte may stand before the trailer);
// when none stands there, at the first trailer after the data begins.
// Garbage before a header is dropped, and a frame that stays open beyond the
// longest possible reply is dropped too.
#pragma once

#include <QByteArray>
#include <QList>

class ReplyAssembler
{
public:
    // Appends a chunk; returns the frames it completed, in order.
    QList<QByteArray> feed(const QByteArray &chunk);
    bool frameopen() const { return !pending.isEmpty(); }
    void clear() { pending.clear(); }

private:
    enum class Step { Frame, Wait, Dropped };
    Step next(QByteArray &frame);
    QByteArray pending;
};
