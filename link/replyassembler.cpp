#include "replyassembler.h"

#include "protocol.h"

using namespace proto;

static const QByteArray kHead(reinterpret_cast<const char *>(kRepHead), 3);
static const QByteArray kTail(reinterpret_cast<const char *>(kRepTail), 3);

static bool tailat(const QByteArray &b, int at)
{
    return at + 3 <= b.size() && b.mid(at, 3) == kTail;
}

static bool headat(const QByteArray &b, int at)
{
    return at + 3 <= b.size() && b.mid(at, 3) == kHead;
}

QList<QByteArray> ReplyAssembler::feed(const QByteArray &chunk)
{
    pending.append(chunk);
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
    const int head = pending.indexOf(kHead);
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
    auto dropto = [&](int at) {
        pending.remove(0, at);
        return Step::Dropped;
    };
    // The trailer stands right after the data, or after one checksum byte.
    // A header there instead means this reply was cut short.
    if (tailat(pending, plain))
        return take(plain + 3);
    if (pending.size() < plain + 3)
        return Step::Wait;
    if (headat(pending, plain))
        return dropto(plain);
    if (tailat(pending, plain + 1))
        return take(plain + 4);
    if (pending.size() < plain + 4)
        return Step::Wait;
    if (headat(pending, plain + 1))
        return dropto(plain + 1);

    // The length does not match: end at the first trailer after the data
    // begins, unless the next reply's header comes first.
    const int tail = pending.indexOf(kTail, kPosData);
    const int nexthead = pending.indexOf(kHead, kPosData);
    if (nexthead >= 0 && (tail < 0 || nexthead < tail))
        return dropto(nexthead);
    if (tail >= 0)
        return take(tail + 3);
    if (pending.size() > kMaxReplySize) {
        // No reply is this long: drop its header and hunt again behind it.
        return dropto(int(sizeof kRepHead));
    }
    return Step::Wait;
}
