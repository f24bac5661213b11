// Frame layer and image codec throughput.
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "cportbase.h"
#include "linkmode.h"
#include "protocol.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Wraps the data as a frame from the processor: six header bytes, one length byte, the data and
// three closing bytes, so ten bytes more than the data. The two data bytes 00 05 give a length
// byte of 2 and a frame of 12 bytes.
QByteArray reply(uint8_t cmd, const QByteArray &data)
{
    QByteArray f = QByteArray::fromHex("445566480100");
    // Overwrites one of the six header bytes, so kPosCmd has to lie within them.
    f[proto::kPosCmd] = char(cmd);
    // The length has a single byte, so data beyond 255 bytes would be announced with a wrong
    // count.
    f.append(char(data.size()));
    f.append(data);
    f.append(QByteArray::fromHex("112233"));
    return f;
}

// Each round adds five replies with 66, 12, 2, 22 and 4 data bytes, 156 bytes with their framing;
// 200 rounds make 31200 bytes.
QByteArray mixedstream(int rounds)
{
    QByteArray block(66, '\0');
    for (int i = 0; i < 66; ++i)
        block[i] = char(i * 13);
    // Replaces the 13 that the pattern put here; the write-block reply below has the same second
    // byte.
    block[1] = 5;
    QByteArray s;
    for (int r = 0; r < rounds; ++r) {
        s += reply(proto::kCmdReadBlock, block);
        s += reply(proto::kCmdReadLight, QByteArray(12, '\x22'));
        s += reply(proto::kCmdWriteBlock, QByteArray::fromHex("0005"));
        s += reply(proto::kCmdProgramName, QByteArray(22, ' '));
        s += reply(proto::kCmdGain, QByteArray::fromHex("10009001"));
    }
    return s;
}

void BM_ReassembleAndDispatch(benchmark::State &state)
{
    const QByteArray stream = mixedstream(200);
    // A fixed seed cuts the stream at the same places in every run, which keeps results
    // comparable.
    std::mt19937 rng(1);
    QList<QByteArray> chunks;
    for (int at = 0; at < stream.size();) {
        // Chunks of 1 to 48 bytes are shorter than the 76-byte block replies, so frames have to be
        // put together across calls. The last chunk is clipped by mid() to what is left.
        const int n = 1 + int(rng() % 48);
        chunks.append(stream.mid(at, n));
        at += n;
    }
    CComCtrl &c = comctrl();
    long replies = 0;
    auto conn = QObject::connect(&c, &CComCtrl::loadcurprogram1to25isokflag, [&replies]() { ++replies; });
    // The chunks cover the stream to its last byte, so each pass begins again at the start of a
    // frame.
    for (auto _ : state)
        for (const QByteArray &chunk : chunks)
            c.dataReceived(chunk);
    // The lambda refers to a local variable while the controller is shared with the other
    // benchmark, so the connection has to end before this function returns.
    QObject::disconnect(conn);
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    benchmark::DoNotOptimize(replies);
}
BENCHMARK(BM_ReassembleAndDispatch);

void BM_DecodeImage(benchmark::State &state)
{
    CDeviceData d;
    std::mt19937 rng(2);
    // Bytes over the whole range 0 to 255, the same in every run because of the fixed seed.
    for (auto &b : d.images[1])
        b = byte(rng());
    for (auto _ : state) {
        d.decodeprogram();
        // Handing over one decoded value keeps the compiler from dropping the decoding as having
        // no effect.
        benchmark::DoNotOptimize(d.peq[11][8].freq);
    }
}
BENCHMARK(BM_DecodeImage);

// A port that takes requests and drops them.
class NullPort : public CPortBase
{
public:
    // Opening succeeds and the port reports itself open with both reader and writer present,
    // although no thread is ever started; what is queued is only counted in bytes.
    bool opencom(const QString &) override { return true; }
    void closecom() override {}
    bool isopen() const override { return true; }
    void applysettings(int, int, int, int, int, int) override {}
    void createreceivethread() override {}
    void createsendthread() override {}
    int startreceivethread() override { return 1; }
    bool hasreader() const override { return true; }
    bool haswriter() const override { return true; }
    void deletethreads() override {}
    void queuebytes(const QByteArray &b) override { bytes += b.size(); }
    void setframe(const QByteArray &b) override { bytes += b.size(); }
    long bytes = 0;
};

// Encoding a whole image for the device: the 26 block-write requests.
void BM_EncodeImageBlocks(benchmark::State &state)
{
    CGlobalData g;
    CDeviceData d;
    // The global record and the port set below are locals of this function, so both pointers are
    // taken back before it returns.
    gdata = &g;
    g.curdevice = &d;
    NullPort port;
    comctrl().setport(&port);
    setlinkmode(kLinkSerial);
    // Fills the upload copy once, outside the timed loop, so that only building and queuing the
    // requests is measured.
    d.copyworkingtoupload();
    for (auto _ : state)
        for (int b = 0; b < proto::kBlocks; ++b)
            sendprogramblock(b, 1);
    comctrl().setport(nullptr);
    gdata = nullptr;
    // Counts the image's own bytes, kImageSize for each pass over all blocks, without the framing
    // around them.
    state.SetBytesProcessed(int64_t(state.iterations()) * proto::kImageSize);
}
BENCHMARK(BM_EncodeImageBlocks);

} // namespace

BENCHMARK_MAIN();
