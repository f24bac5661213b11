// The line that several emulated processors share, as the PC sees it: it
// parses the request byte stream, hands each good frame to the addressed
// processor and writes the replies back through `send`, shaped by fault
// knobs (drops, delays, split and merged writes, truncation).
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <cstdint>

class EmuProcessor;

class EmuLine : public QObject
{
    Q_OBJECT

public:
    explicit EmuLine(QObject *parent = nullptr);

    // Processors are not owned; they must outlive the line.
    void addProcessor(EmuProcessor *processor);

    // Frame builders for tests. Request checksum: (id + cmd + length +
    // payload) & 0x7F, model not summed; a reply gets the same byte only
    // when asked.
    static QByteArray request(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &payload);
    static QByteArray reply(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &data,
                            bool checksum = false);
    static uint8_t checksum(uint8_t id, uint8_t cmd, const QByteArray &data);
    // The byte that, added in front of any one data byte of a reply without
    // a checksum byte, makes the data's last byte read as a good checksum of
    // the shifted data: damage that only the shape of the replies before it
    // gives away. -1 when the last byte has its top bit set, as no checksum has.
    static int disguisedbyte(uint8_t id, uint8_t cmd, const QByteArray &data);

    // Fault knobs; each holds until changed or resetFaults().
    // Drop the n-th reply produced from now on (1-based); 0 switches it off.
    void dropNth(int n);
    // Drop every (count < 0) or the next `count` replies with this command.
    void dropKind(uint8_t cmd, int count = -1);
    // Lose every request with this command on its way to the processor,
    // which then neither sees nor answers it; `lostRequests` counts them.
    void loseRequestKind(uint8_t cmd);
    // Drop the 0x61 reply for this block the next `times` times.
    void dropBlock(int block, int times = 1);
    // Drop the 0x60 acknowledgement of this block the next `times` times
    // (every time when negative): a processor that never confirms a write.
    void dropWriteAck(int block, int times = -1);
    // Hold every reply this long before its first byte goes out.
    void setDelay(int ms);
    // Write each reply in parts of these sizes; the last part takes the
    // rest. Empty: one write per reply.
    void setSplit(const QList<int> &sizes);
    // Write two consecutive replies as one (the first waits for the second).
    // Switching it off releases a reply still waiting for its partner.
    void setMerge(bool on);
    // Cut this many bytes off the end of each reply.
    void setTruncate(int bytes);
    // Before a block read is answered, write 11 22 33 into the processor's
    // own image at bytes 10..12 of that block, so the reply carries the reply
    // trailer inside its data and the image stays the one the PC reads.
    void setInjectTrailerInBlocks(bool on);
    // Hold every reply with this command `ms` longer, without holding up the
    // replies behind it: a late answer that others overtake. 0 switches it off.
    void delayKind(uint8_t cmd, int ms);
    // Hold every reply with command `cmd` until a request with command
    // `until` arrives, then send it ahead of that request's own replies: an
    // answer so late that the PC has asked something else meanwhile. What is
    // still held when the faults are reset is lost.
    void holdKind(uint8_t cmd, uint8_t until);
    // Hold every reply with command `cmd` from the processor `model`:`id`
    // until releaseHeld(): an answer that comes only when the test lets it,
    // after whatever the user did meanwhile. The other processors' replies,
    // and this one's of other kinds, go out as usual.
    void holdReplies(uint8_t model, uint8_t id, uint8_t cmd);
    // Sends every reply held by holdReplies, in the order held, and holds no more.
    void releaseHeld();
    // Replies held by holdReplies, not yet released.
    int heldCount() const { return int(heldfrom.size()); }
    // When a request with command `cmd` reaches another processor, `from`
    // answers it too, as if it had been sent to it, right behind the replies
    // of the one asked: a reply of the same kind from a device nobody asked.
    // Only its replies with command `kind` go out (all of them when 0). Null
    // switches it off.
    void answerAlso(uint8_t cmd, EmuProcessor *from, uint8_t kind = 0);
    // Everything above back to a plain line; what holdKind or holdReplies
    // still holds is lost.
    void resetFaults();

    // Link faults: lose one data byte (at `at`, 0..65) of the next 0x61
    // reply for this block; put raw bytes on the wire as one write.
    void loseByteInBlock(int block, int at = 20);
    // Add one byte `value` in front of data byte `at` (0..66) of the next 0x61
    // reply for this block: line noise that the length byte does not count.
    void insertByteInBlock(int block, int at = 20, char value = '\x5a');
    void sendRaw(const QByteArray &bytes);

    // Writes queued or held back, not yet emitted (0 when the line is quiet).
    // Replies held by holdReplies are not counted: they wait for the test.
    int pending() const { return int(queue.size()) + (heldreplies > 0 ? 1 : 0); }

    int badFrames = 0;            // request frames dropped by the parser
    int repliesSent = 0;          // replies fully written
    int lostRequests = 0;         // requests lost by loseRequestKind
    QHash<uint8_t, int> lostOfKind;   // the same, by command
    QList<QByteArray> written;    // every chunk emitted, in order

public slots:
    // Bytes from the PC, in any chunking.
    void receive(const QByteArray &bytes);

signals:
    // One write of the line back to the PC.
    void send(QByteArray chunk);

private:
    struct Write
    {
        QByteArray chunk;
        qint64 due;     // on `clock`
        int replies;    // replies completed by this chunk
    };

    void dispatch(const QByteArray &frame);
    void produce(QByteArray reply);
    void enqueue(const QByteArray &bytes, int replies);
    void schedule();
    void pump();

    QList<EmuProcessor *> processors;
    QByteArray inbuf;

    QList<Write> queue;
    QTimer timer;
    QElapsedTimer clock;
    QByteArray held;
    int heldreplies = 0;

    int dropnth = 0;
    int produced = 0;
    QHash<uint8_t, int> dropkinds;
    QList<uint8_t> losekinds;
    QHash<int, int> dropblocks;
    QHash<int, int> dropwriteacks;
    int delayms = 0;
    QList<int> split;
    bool merge = false;
    int truncate = 0;
    bool inject = false;
    QHash<int, int> losebytes;   // block -> data byte to lose
    QHash<int, QPair<int, char>> insertbytes;   // block -> where, what
    QHash<uint8_t, int> delaykinds;
    QHash<uint8_t, uint8_t> holdkinds;   // held command -> releasing command
    QList<QPair<uint8_t, QByteArray>> heldlate;   // releasing command, reply
    struct Sender
    {
        uint8_t model, id, cmd;
        bool operator==(const Sender &o) const { return model == o.model && id == o.id && cmd == o.cmd; }
    };
    QList<Sender> holdfrom;        // whose replies of which kind holdReplies holds
    QList<QByteArray> heldfrom;    // held by holdReplies, in order
    EmuProcessor *alsofrom = nullptr;
    uint8_t alsocmd = 0;
    uint8_t alsokind = 0;
};
