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
    return drain(false);
}

QList<QByteArray> ReplyAssembler::giveup()
{
    QList<QByteArray> frames = drain(true);
    while (frameopen()) {
        pending.remove(0, kHead.size());
        frames.append(drain(true));
    }
    return frames;
}

bool ReplyAssembler::frameopen() const
{
    return pending.startsWith(kHead);
}

void ReplyAssembler::clear()
{
    pending.clear();
    learned = Shape::Unknown;
    against = 0;
}

QList<QByteArray> ReplyAssembler::drain(bool quiet)
{
    QList<QByteArray> frames;
    for (;;) {
        QByteArray frame;
        const Step s = next(frame, quiet);
        if (s == Step::Frame)
            frames.append(frame);
        else if (s == Step::Wait)
            break;
    }
    return frames;
}

ReplyAssembler::Step ReplyAssembler::next(QByteArray &frame, bool quiet)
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

    int end = 0;
    Shape shape = Shape::Unknown;
    Fit f = fit(0, end, shape);
    // A whole frame that no processor can send is a header standing where
    // none belongs (a reply cut short, a header in data), whose length
    // happens to reach a trailer: the replies inside are still to be read.
    if (f == Fit::Whole && sendable(0) != Fit::Whole)
        f = Fit::Broken;
    if (f == Fit::Whole) {
        const Inner in = inner(end, quiet);
        if (in == Inner::Unknown)
            return Step::Wait;
        if (in == Inner::Merged)
            f = Fit::Broken;
    }
    if (f == Fit::Short)
        return Step::Wait;
    if (f == Fit::Broken || !takes(shape)) {
        // The length byte lies, a byte was lost or added, or two replies run
        // together: the frame cannot be read.
        pending.remove(0, kHead.size());
        return Step::Dropped;
    }
    frame = pending.left(end);
    pending.remove(0, end);
    return Step::Frame;
}

// A frame is whole only with its trailer right after its announced data, or
// one byte later when that byte is the frame's checksum.
ReplyAssembler::Fit ReplyAssembler::fit(int at, int &end, Shape &shape) const
{
    if (pending.size() <= at + kPosLen)
        return Fit::Short;
    const int datalen = static_cast<unsigned char>(pending.at(at + kPosLen));
    const int plain = at + kPosData + datalen;
    if (tailat(pending, plain)) {
        end = plain + 3;
        shape = Shape::Plain;
        return Fit::Whole;
    }
    if (pending.size() < plain + 3)
        return Fit::Short;
    if (static_cast<unsigned char>(pending.at(plain)) != checksum(at, datalen))
        return Fit::Broken;
    if (pending.size() < plain + 4)
        return Fit::Short;
    if (!tailat(pending, plain + 1))
        return Fit::Broken;
    end = plain + 4;
    shape = Shape::Summed;
    return Fit::Whole;
}

// A byte added in front of a reply's last data byte turns it, about once in
// 128 values, into a good checksum byte: only the shape the link's replies
// have had tells the two apart.
bool ReplyAssembler::takes(Shape shape)
{
    if (learned == Shape::Unknown || shape == learned) {
        learned = shape;
        against = 0;
        return true;
    }
    if (++against < kShapeRun)
        return false;
    learned = shape;
    against = 0;
    return true;
}

// A reply cut short, with the next reply sent right behind it, can look
// whole: its announced end lands on a trailer of the next one (its own, or
// 11 22 33 inside its data). The next reply's header then stands inside, and
// from there a whole reply a processor can send, by the same rule as this
// frame (a reply whose data is not read at any size, so a padded one too),
// runs to or past this trailer. Real data can hold the header bytes too (a
// program's name): what follows them there is no reply a processor sends, or
// it does not end so. A frame of a kind whose data is not read has no size of
// its own to give such a merge away, and its announced end may land on the
// trailer of any reply behind (a damaged one among them): a whole reply a
// processor can send anywhere inside it gives it away. Only a heading with
// an id the program addresses counts: no processor it talks to sends any
// other, and every letter, digit and sign of a program's name stands above
// them. Where that needs the bytes behind, it is told once they are in (or
// the line has gone quiet).
ReplyAssembler::Inner ReplyAssembler::inner(int end, bool quiet) const
{
    const bool anywhere = !replysizes(static_cast<unsigned char>(pending.at(kPosCmd))).read;
    for (int at = int(pending.indexOf(kHead, kHead.size())); at >= 0 && at < end - 3;
         at = int(pending.indexOf(kHead, at + 1))) {
        Fit f = sendable(at);
        if (f == Fit::Whole && !addressedid(static_cast<unsigned char>(pending.at(at + kPosId))))
            continue;
        if (f == Fit::Whole) {
            // A reply of either shape inside gives a merge away.
            int innerend = 0;
            Shape shape = Shape::Unknown;
            f = fit(at, innerend, shape);
            if (f == Fit::Whole && (anywhere || innerend >= end))
                return Inner::Merged;
        }
        if (f == Fit::Short && !quiet)
            return Inner::Unknown;
    }
    return Inner::Clean;
}

// Whether the frame at `at` can be a processor's reply by its heading: a
// processor's model, a command it replies with and, where its data is read,
// a size that reply has. Short while those bytes are still to come, Broken
// when it cannot.
ReplyAssembler::Fit ReplyAssembler::sendable(int at) const
{
    auto byte = [this](int i) { return static_cast<unsigned char>(pending.at(i)); };
    if (pending.size() <= at + kPosModel)
        return Fit::Short;
    if (!processormodel(byte(at + kPosModel)))
        return Fit::Broken;
    if (pending.size() <= at + kPosCmd)
        return Fit::Short;
    const ReplySizes sizes = replysizes(byte(at + kPosCmd));
    if (sizes.most < 0)
        return Fit::Broken;
    if (!sizes.read)
        return Fit::Whole;
    if (pending.size() <= at + kPosLen)
        return Fit::Short;
    return sizes.takes(byte(at + kPosLen)) ? Fit::Whole : Fit::Broken;
}

unsigned char ReplyAssembler::checksum(int at, int datalen) const
{
    unsigned sum = 0;
    for (int i = at + kPosId; i < at + kPosData + datalen; ++i)   // the model is not summed
        sum += static_cast<unsigned char>(pending.at(i));
    return static_cast<unsigned char>(sum & kChecksumMask);
}
