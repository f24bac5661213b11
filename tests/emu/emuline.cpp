/*
 * Finds request frames in the PC's byte stream and turns the processors' replies into timed
 * writes, with optional disturbances on the way. Bytes enter through receive(), which cuts out
 * checked frames for dispatch(). That asks the addressed processors and passes their replies to
 * produce(), where the drop, damage, hold and merge settings act. What is left goes through
 * enqueue() into one queue, which a timer empties chunk by chunk through pump() and the send
 * signal. Replies released from a hold go straight to enqueue(), so the settings in produce() are
 * not applied to them twice.
 */
#include "emuline.h"

#include "emuprocessor.h"
#include "protocol.h"

#include <algorithm>
#include <utility>

using namespace proto;

namespace {

// The length is passed because these are plain byte arrays, not zero-terminated strings.
const QByteArray kReqHeadBytes(reinterpret_cast<const char *>(kReqHead), 3);
const QByteArray kReqTailBytes(reinterpret_cast<const char *>(kReqTail), 3);
const QByteArray kRepHeadBytes(reinterpret_cast<const char *>(kRepHead), 3);
const QByteArray kRepTailBytes(reinterpret_cast<const char *>(kRepTail), 3);

// Offset of the injected trailer inside a block's 64 data bytes.
constexpr int kInjectAt = 10;

// Layout is head, model, id, command, length, data, optional checksum, tail. The length byte
// counts the data alone, so adding a checksum does not change it.
QByteArray frame(const QByteArray &head, const QByteArray &tail, uint8_t model, uint8_t id,
                 uint8_t cmd, const QByteArray &data, bool withsum)
{
    Q_ASSERT(data.size() <= 255);
    QByteArray f = head;
    f.append(char(model));
    f.append(char(id));
    f.append(char(cmd));
    f.append(char(data.size()));
    f.append(data);
    if (withsum)
        f.append(char(EmuLine::checksum(id, cmd, data)));
    f.append(tail);
    return f;
}

} // namespace

// The timer is single-shot because schedule() arms it anew for the chunk at the front of the
// queue. The clock must run before the first enqueue(), which stamps due times from it.
EmuLine::EmuLine(QObject *parent) : QObject(parent)
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &EmuLine::pump);
    clock.start();
}

void EmuLine::addProcessor(EmuProcessor *processor)
{
    processors.append(processor);
}

// With id 1, command 0x61 and data 0, 40 the sum is 1 + 97 + 2 + 40 = 140, and masking to seven
// bits gives 12.
uint8_t EmuLine::checksum(uint8_t id, uint8_t cmd, const QByteArray &data)
{
    unsigned sum = id + cmd + unsigned(data.size());
    for (char c : data)
        sum += uint8_t(c);
    return uint8_t(sum & kChecksumMask);
}

int EmuLine::disguisedbyte(uint8_t id, uint8_t cmd, const QByteArray &data)
{
    if (data.isEmpty() || uint8_t(data.back()) > kChecksumMask)
        return -1;
    // Where the byte goes in does not change the sum: the announced data is
    // then all but the last byte, plus the added one, under the same length
    // byte, which counts one more than the length of the data without it.
    const int last = uint8_t(data.back());
    // The + 1 makes up for the length, since checksum() counts the shortened data. With id 1,
    // command 0x61 and data 0, 3, 20, rest is 1 + 97 + 2 + 3 + 1 = 104 and the result is (20 -
    // 104) & 0x7F = 44. Check: 1 + 97 + 3 + 3 + 44 = 148, which masks to 20, the last byte.
    const int rest = checksum(id, cmd, data.chopped(1)) + 1;
    return (last - rest) & kChecksumMask;
}

QByteArray EmuLine::request(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &payload)
{
    return frame(kReqHeadBytes, kReqTailBytes, model, id, cmd, payload, true);
}

QByteArray EmuLine::reply(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &data, bool checksum)
{
    return frame(kRepHeadBytes, kRepTailBytes, model, id, cmd, data, checksum);
}

// Counting restarts with each call, so n is relative to the call and not to the life of the line.
void EmuLine::dropNth(int n)
{
    dropnth = n;
    produced = 0;
}

void EmuLine::dropKind(uint8_t cmd, int count)
{
    dropkinds[cmd] = count;
}

void EmuLine::loseRequestKind(uint8_t cmd)
{
    losekinds.append(cmd);
}

void EmuLine::dropBlock(int block, int times)
{
    dropblocks[block] = times;
}

void EmuLine::dropWriteAck(int block, int times)
{
    dropwriteacks[block] = times;
}

void EmuLine::setDelay(int ms)
{
    delayms = std::max(0, ms);
}

void EmuLine::setSplit(const QList<int> &sizes)
{
    split = sizes;
}

void EmuLine::setMerge(bool on)
{
    merge = on;
    // A waiting first half would otherwise stay held until merging is switched on again.
    if (!on && heldreplies > 0) {
        const QByteArray bytes = held;
        held.clear();
        enqueue(bytes, std::exchange(heldreplies, 0));
    }
}

void EmuLine::setTruncate(int bytes)
{
    truncate = std::max(0, bytes);
}

void EmuLine::setInjectTrailerInBlocks(bool on)
{
    inject = on;
}

void EmuLine::delayKind(uint8_t cmd, int ms)
{
    delaykinds[cmd] = std::max(0, ms);
}

void EmuLine::holdKind(uint8_t cmd, uint8_t until)
{
    holdkinds[cmd] = until;
}

void EmuLine::holdReplies(uint8_t model, uint8_t id, uint8_t cmd)
{
    if (!holdfrom.contains(Sender{model, id, cmd}))
        holdfrom.append({model, id, cmd});
}

// Released replies take the delay and split in force now, not those set when they were held.
void EmuLine::releaseHeld()
{
    holdfrom.clear();
    for (const QByteArray &r : std::exchange(heldfrom, {}))
        enqueue(r, 1);
}

void EmuLine::answerAlso(uint8_t cmd, EmuProcessor *from, uint8_t kind)
{
    alsofrom = from;
    alsocmd = cmd;
    alsokind = kind;
}

// Delay and split are cleared before setMerge(false), so a reply that it releases goes out at once
// and in one piece. Chunks already queued and replies already on a delayKind timer still go out,
// and the public counters other than the lost-request ones keep their values.
void EmuLine::resetFaults()
{
    holdfrom.clear();
    heldfrom.clear();
    answerAlso(0, nullptr);
    delaykinds.clear();
    holdkinds.clear();
    heldlate.clear();
    dropNth(0);
    dropkinds.clear();
    losekinds.clear();
    lostRequests = 0;
    lostOfKind.clear();
    dropblocks.clear();
    dropwriteacks.clear();
    setDelay(0);
    split.clear();
    setMerge(false);
    setTruncate(0);
    inject = false;
    losebytes.clear();
    insertbytes.clear();
}

void EmuLine::loseByteInBlock(int block, int at)
{
    // A block reply carries program, block and 64 bytes, 66 in total, so the last index is 65.
    // Inserting also allows 66, which is behind the last data byte.
    losebytes[block] = std::clamp(at, 0, kBlockSize + 1);
}

void EmuLine::insertByteInBlock(int block, int at, char value)
{
    insertbytes[block] = {std::clamp(at, 0, kBlockSize + 2), value};
}

void EmuLine::sendRaw(const QByteArray &bytes)
{
    enqueue(bytes, 0);
}

// Hunt for the request head, wait for the whole frame its length byte
// announces, then check trailer and checksum. On a bad frame resume right
// after its head: the real next frame may start inside the bad one.
void EmuLine::receive(const QByteArray &bytes)
{
    inbuf.append(bytes);
    for (;;) {
        const int at = int(inbuf.indexOf(kReqHeadBytes));
        if (at < 0) {
            inbuf = inbuf.right(kReqHeadBytes.size() - 1);  // a head may be split
            return;
        }
        inbuf.remove(0, at);
        // The length byte lies just before kPosData, so it cannot be read until that many bytes
        // are here.
        if (inbuf.size() < kPosData)
            return;
        const int n = uint8_t(inbuf[kPosLen]);
        // A payload of 2 bytes makes a frame of 3 + 4 + 2 + 1 + 3 = 13 bytes.
        const int total = n + kRequestOverhead;
        if (inbuf.size() < total)
            return;
        const QByteArray f = inbuf.left(total);
        const bool tailok = f.right(kReqTailBytes.size()) == kReqTailBytes;
        const bool sumok = uint8_t(f[kPosData + n])
            == checksum(uint8_t(f[kPosId]), uint8_t(f[kPosCmd]), f.mid(kPosData, n));
        if (!tailok || !sumok) {
            ++badFrames;
            inbuf.remove(0, kReqHeadBytes.size());
            continue;
        }
        inbuf.remove(0, total);
        dispatch(f);
    }
}

// Only the processor with this model and id answers; the others on the
// line stay silent, as do all of them for an address nobody has.
void EmuLine::dispatch(const QByteArray &f)
{
    const uint8_t model = uint8_t(f[kPosModel]);
    const uint8_t id = uint8_t(f[kPosId]);
    // Late replies are released before the loss check and the address match, so even a request
    // that is then lost sets them free. The index stays put after takeAt() because the next entry
    // moves into its place.
    for (qsizetype i = 0; i < heldlate.size();) {
        if (heldlate.at(i).first == uint8_t(f[kPosCmd]))
            enqueue(heldlate.takeAt(i).second, 1);
        else
            ++i;
    }
    if (losekinds.contains(uint8_t(f[kPosCmd]))) {
        ++lostRequests;
        ++lostOfKind[uint8_t(f[kPosCmd])];
        return;
    }
    bool reached = false;
    // The loop does not stop at a match: two processors with the same address would both answer.
    for (EmuProcessor *p : std::as_const(processors)) {
        if (p->model != model || p->id != id)
            continue;
        reached = true;
        if (inject && uint8_t(f[kPosCmd]) == kCmdReadBlock && uint8_t(f[kPosLen]) >= 2) {
            QByteArray *img = p->image(uint8_t(f[kPosData]));
            const int block = uint8_t(f[kPosData + 1]);
            // For block 2 the bytes land at 64 * 2 + 10 = 138. This has to happen before handle(),
            // which reads the image for its reply.
            if (img && block < kBlocks)
                img->replace(kBlockSize * block + kInjectAt, kRepTailBytes.size(), kRepTailBytes);
        }
        const QList<QByteArray> replies = p->handle(f);
        for (const QByteArray &r : replies)
            produce(r);
    }
    const uint8_t cmd = uint8_t(f[kPosCmd]);
    // The address test keeps alsofrom from answering twice when it is itself the one asked. The
    // request is rebuilt so that alsofrom records it under its own address.
    if (reached && alsofrom && cmd == alsocmd && !(alsofrom->model == model && alsofrom->id == id)) {
        const QByteArray payload = f.mid(kPosData, uint8_t(f[kPosLen]));
        for (const QByteArray &r : alsofrom->handle(request(alsofrom->model, alsofrom->id, cmd, payload)))
            if (alsokind == 0 || uint8_t(r[kPosCmd]) == alsokind)
                produce(r);
    }
}

void EmuLine::produce(QByteArray r)
{
    // Counted before any drop, so dropped replies use up a number too.
    ++produced;
    if (dropnth > 0 && produced == dropnth)
        return;

    const uint8_t cmd = uint8_t(r[kPosCmd]);
    auto kind = dropkinds.find(cmd);
    // A count of 2 drops two replies and then rests at 0; a negative count is not lowered and
    // drops without end.
    if (kind != dropkinds.end() && kind.value() != 0) {
        if (kind.value() > 0)
            --kind.value();
        return;
    }
    if (cmd == kCmdReadBlock && r.size() > kPosData + 1) {
        auto block = dropblocks.find(uint8_t(r[kPosData + 1]));
        if (block != dropblocks.end() && block.value() > 0) {
            --block.value();
            return;
        }
    }

    // The damage is done to the finished frame, so its length byte still announces the original
    // size. Each entry is erased after one use.
    if (cmd == kCmdReadBlock && r.size() > kPosData + 1) {
        auto lose = losebytes.find(uint8_t(r[kPosData + 1]));
        if (lose != losebytes.end()) {
            r.remove(kPosData + lose.value(), 1);
            losebytes.erase(lose);
        }
        auto insert = insertbytes.find(uint8_t(r[kPosData + 1]));
        if (insert != insertbytes.end()) {
            r.insert(kPosData + insert.value().first, insert.value().second);
            insertbytes.erase(insert);
        }
    }
    if (cmd == kCmdWriteBlock && r.size() > kPosData + 1) {
        auto block = dropwriteacks.find(uint8_t(r[kPosData + 1]));
        if (block != dropwriteacks.end() && block.value() != 0) {
            if (block.value() > 0)
                --block.value();
            return;
        }
    }

    r.chop(std::min(truncate, int(r.size())));
    // Truncation may have cut the header away, so the size is checked before model and id are
    // read; cmd was read earlier for the same reason. The first hold that matches takes the reply:
    // holdReplies, then holdKind, then delayKind.
    if (r.size() > kPosCmd && holdfrom.contains(Sender{uint8_t(r[kPosModel]), uint8_t(r[kPosId]), cmd})) {
        heldfrom.append(r);
        return;
    }
    if (const auto hold = holdkinds.constFind(cmd); hold != holdkinds.cend()) {
        heldlate.append({hold.value(), r});
        return;
    }
    if (const int late = delaykinds.value(cmd); late > 0) {
        QTimer::singleShot(late, this, [this, r]() { enqueue(r, 1); });
        return;
    }
    // The first reply only waits; the second is sent behind it in one write that counts as 2 in
    // repliesSent.
    int replies = 1;
    if (merge) {
        if (heldreplies == 0) {
            held = r;
            heldreplies = 1;
            return;
        }
        r.prepend(held);
        held.clear();
        replies += std::exchange(heldreplies, 0);
    }
    enqueue(r, replies);
}

void EmuLine::enqueue(const QByteArray &bytes, int replies)
{
    if (bytes.isEmpty())
        return;  // truncated to nothing: nothing goes on the wire
    const qint64 due = clock.elapsed() + delayms;
    int pos = 0;
    for (int size : std::as_const(split)) {
        // Sizes 3 and 5 cut 20 bytes into 3, 5 and 12. Stopping at >= keeps the last chunk from
        // being empty, and only that chunk carries the reply count. Sizes below 1 are taken as 1.
        if (pos + std::max(1, size) >= bytes.size())
            break;
        queue.append({bytes.mid(pos, std::max(1, size)), due, 0});
        pos += std::max(1, size);
    }
    queue.append({bytes.mid(pos), due, replies});
    schedule();
}

// Replies leave in order; each write goes out on its own timer event, so
// nothing is ever written from inside receive().
void EmuLine::schedule()
{
    // An active timer is already set for the front chunk. Later chunks wait behind it even if they
    // are due sooner, which keeps the order.
    if (timer.isActive() || queue.isEmpty())
        return;
    timer.start(int(std::max<qint64>(0, queue.front().due - clock.elapsed())));
}

void EmuLine::pump()
{
    if (queue.isEmpty())
        return;
    // The chunk is taken off and counted before the signal, because a connected slot may call
    // receive() and append to the queue, and should see counters that include this chunk.
    const Write w = queue.takeFirst();
    written.append(w.chunk);
    repliesSent += w.replies;
    emit send(w.chunk);
    schedule();
}
