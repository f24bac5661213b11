// Cuts a stream of received bytes into reply frames. A frame opens at the
// header 44 55 66 and is whole only when the trailer 11 22 33 stands right
// after the data its length byte announces (or after one byte there that is
// the frame's checksum), and only when it is one a processor can send: a
// processor's model, a command it replies with and, where the reply's data
// is read, a size that reply has (proto::replysizes); a reply whose data is
// not read comes at any size. Anything else is a damaged frame: its header
// is dropped and the stream is searched again from the byte behind it, so
// the replies that follow inside it are still found. So is a frame from
// inside which a whole reply a processor can send (by the same rule, so a
// padded one too) runs to or past its trailer (a cut-short reply run
// together with the next one), and a frame whose data is not read with such
// a reply anywhere inside (a stray header whose length reaches the trailer
// of a reply behind). Header bytes in a reply's data that start anything
// else, as in a program named "DUfXYZ8" or "DUfH1`8" (a block-write
// acknowledgement carries two bytes, not 56), leave the reply whole. So do
// those of a reply from an id above any the program addresses
// (proto::kLastId), as in a program named "DUfH1P8" (id 0x31). Data that
// holds a whole reply a processor can send from an id up to that, ending
// there (or anywhere, where the data is not read), cannot be told from
// replies run together, as in a program named "DUfH P8" (a gain
// acknowledgement of 56 bytes from id 0x20). Garbage before a header is
// dropped.
//
// The processors on a link send their replies in one shape, with the
// checksum byte or without. The first whole frame sets the shape; a frame of
// the other shape is then a damaged one (a byte added to a reply without the
// checksum byte can pass for one with it, a byte lost from one with it for
// one without) and is dropped. Only kShapeRun such frames in a row, with none
// of the set shape between, say that the first frame was the damaged one:
// the shape changes. clear() forgets the shape with the bytes.
#pragma once

#include <QByteArray>
#include <QList>

class ReplyAssembler
{
public:
    // Appends a chunk; returns the frames it completed, in order.
    QList<QByteArray> feed(const QByteArray &chunk);
    // The line has gone quiet with a frame still open: no more of it is
    // coming, so it is given up (and any open frame found behind it), and
    // the whole frames behind their headers are returned.
    QList<QByteArray> giveup();
    // A header has arrived and its frame is not complete yet.
    bool frameopen() const;
    void clear();

    enum class Shape { Unknown, Plain, Summed };
    Shape shape() const { return learned; }
    static constexpr int kShapeRun = 3;

private:
    enum class Step { Frame, Wait, Dropped };
    enum class Fit { Whole, Short, Broken };
    enum class Inner { Clean, Merged, Unknown };
    Step next(QByteArray &frame, bool quiet);
    Fit fit(int at, int &end, Shape &shape) const;
    Fit sendable(int at) const;
    Inner inner(int end, bool quiet) const;
    bool takes(Shape shape);
    unsigned char checksum(int at, int datalen) const;
    QList<QByteArray> drain(bool quiet);
    QByteArray pending;
    Shape learned = Shape::Unknown;
    int against = 0;   // whole frames of the other shape in a row
};
