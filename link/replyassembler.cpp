#include "replyassembler.h"

#include "protocol.h"

using namespace proto;

static const QByteArray kHead(reinterpret_cast<const char *>(kRepHead), 3);
static const QByteArray kTail(reinterpret_cast<const char *>(kRepTail), 3);

static bool tailat(const QByteArray &b, int at)
{
    return at + 3 <= b.size() && b.mid(at, 3) == kTail;
}

QList<QByteArray> ReplyAssembler::feed(const QByteArray &chunk)
{
    pending.append(chunk);
    return drain();
}

QList<QByteArray> ReplyAssembler::giveup()
{
    QList<QByteArray> frames = drain();
    while (frameopen()) {
        pending.remove(0, kHead.size());
        frames.append(drain());
    }
    return frames;
}

bool ReplyAssembler::frameopen() const
{
    return pending.startsWith(kHead);
}

QList<QByteArray> ReplyAssembler::drain()
{
    QList<QByteArray> frames;
    for (;;) {
        QByteArray frame;
        const Step s = next(frame);
        if (s == Step::Frame)
            frames.append(frame);
        else if (s == Step::Wait)
            break;
    }
    return frames;
}

ReplyAssembler::Step ReplyAssembler::next(QByteArray &frame)
{
    const int head = int(pending.indexOf(kHead));
    if (head < 0) {
        // Keep a partial header (44 or 44 55) that the next chunk may finish.
        int keep = 0;
        if (pending.endsWith(kHead.left(2)))
            keep = 2;
        else if (pending.endsWith(kHead.left(1)))
            keep = 1;
        pending = pending.right(keep);
        return Step::Wait;
    }
    if (head > 0)
        pending.remove(0, head);
    if (pending.size() <= kPosLen)
        return Step::Wait;

    const int datalen = static_cast<unsigned char>(pending.at(kPosLen));
    const int plain = kPosData + datalen;   // trailer right after the data
    auto take = [&](int end) {
        frame = pending.left(end);
        pending.remove(0, end);
        return Step::Frame;
    };
    if (tailat(pending, plain))
        return take(plain + 3);
    if (pending.size() < plain + 3)
        return Step::Wait;
    if (tailat(pending, plain + 1))
        return take(plain + 4);
    if (pending.size() < plain + 4)
        return Step::Wait;
    // The length byte lies, or a byte was lost: the frame cannot be read.
    pending.remove(0, kHead.size());
    return Step::Dropped;
}
