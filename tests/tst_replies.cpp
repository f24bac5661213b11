// Reply reassembly and dispatch: every reply of a stream is dispatched once,
// with its fields, however the stream is cut into chunks.
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "hextext.h"
#include "linkfixture.h"
#include "replyrecorder.h"

#include <QRandomGenerator>
#include <QtTest>

class TestReplies : public QObject
{
    Q_OBJECT
private slots:
    void dispatch_data();
    void dispatch();
    void chunkings_data();
    void chunkings();
    void everysplitpoint();
    void garbageanddamage_data();
    void garbageanddamage();
    void damagenevertaken_data();
    void damagenevertaken();
    void everyinsertiondropped_data();
    void everyinsertiondropped();
    void oneshapeperlink_data();
    void oneshapeperlink();
    void shapeforgotten_data();
    void shapeforgotten();
    void cutshortthenanother();
    void cutshortthenanykind_data();
    void cutshortthenanykind();
    void headerindata_data();
    void headerindata();
    void nameinblock_data();
    void nameinblock();
    void strayheader_data();
    void strayheader();
    void unreadanysize_data();
    void unreadanysize();
    void reentrantchunk();
    void quietlinegivesup_data();
    void quietlinegivesup();
    void quiettimerrunsout();
    void hextext_data();
    void hextext();
    void checksum_data();
    void checksum();
};

static QByteArray rep(uint8_t cmd, const QByteArray &data, bool sum = false)
{
    return EmuLine::reply(0x48, 1, cmd, data, sum);
}

static QByteArray blockdata(int block, bool trailerinside)
{
    QByteArray d;
    d.append(char(0));
    d.append(char(block));
    for (int i = 0; i < 64; ++i)
        d.append(char(block * 3 + i));
    if (trailerinside)
        d.replace(2 + 10, 3, QByteArray::fromHex("112233"));
    return d;
}

// Block 0 of a program whose name holds a reply header: "DUfXYZ8" puts
// 44 55 66 58 59 5a 38 at data bytes 3..9, and the length byte 38 announces
// an end on the block's own trailer ("DUfXYZ9" behind a checksum byte).
static QByteArray namedblock(const QByteArray &name)
{
    QByteArray d = blockdata(0, false);
    d.replace(proto::kBlockRefSize + proto::kImgName, int(name.size()), name);
    return d;
}

// What a whole block reply makes the frame layer emit; written out, not
// taken from the assembler under test.
static QStringList blocklog(const QByteArray &data)
{
    QStringList log;
    if (data.at(1) == 0)
        log << QStringLiteral("loadcurprogramisready");
    log << "loadcurprogramdata(" + bytestohexstr(data) + ")" << QStringLiteral("loadcurprogram1to25isokflag");
    return log;
}

void TestReplies::dispatch_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("emitted");

    const QByteArray levels = QByteArray::fromHex("000102030405060708090a0b");
    QTest::newRow("discovery") << rep(0x01, {}) << QStringList{"findok(48,01)"};
    QTest::newRow("connect, seven data bytes")
        << rep(0x02, QByteArray::fromHex("01020304050607"))
        << QStringList{"connectok(4801020701020304050607)"};
    QTest::newRow("disconnect") << rep(0x03, {}) << QStringList{"connectok(48010300)"};
    QTest::newRow("meters") << rep(0x56, levels) << QStringList{"readlight(000102030405060708090a0b)"};
    QTest::newRow("mute read-back") << rep(0x57, levels) << QStringList{"muterevok(000102030405060708090a0b)"};
    QByteArray entry = QByteArray::fromHex("0301") + QByteArray("NAME                ");
    QTest::newRow("program name")
        << rep(0x64, entry)
        << QStringList{"readprogramname(" + bytestohexstr(entry) + ")", "loadname"};
    QTest::newRow("block 0 says ready first")
        << rep(0x61, blockdata(0, false))
        << QStringList{"loadcurprogramisready", "loadcurprogramdata(" + bytestohexstr(blockdata(0, false)) + ")",
                       "loadcurprogram1to25isokflag"};
    QTest::newRow("block 7")
        << rep(0x61, blockdata(7, false))
        << QStringList{"loadcurprogramdata(" + bytestohexstr(blockdata(7, false)) + ")", "loadcurprogram1to25isokflag"};
    QTest::newRow("block written")
        << rep(0x60, QByteArray::fromHex("0005"))
        << QStringList{"writeok(0005)", "loadwritecurprogram1to25isokflag"};
    QTest::newRow("recall") << rep(0x62, QByteArray::fromHex("03")) << QStringList{"loadcurprogramisready"};
    QTest::newRow("reset") << rep(0x65, {}) << QStringList{"loadcurprogramisready"};
    QTest::newRow("delete") << rep(0x66, QByteArray::fromHex("03")) << QStringList{"loadcurprogramisready"};
    QTest::newRow("save") << rep(0x63, {}) << QStringList{"loadcopy"};
    QTest::newRow("copy") << rep(0x55, {}) << QStringList{"loadcopy"};
    QTest::newRow("link") << rep(0x54, {}) << QStringList{"loadcopy"};
    QTest::newRow("lock accepted")
        << rep(0x10, QByteArray::fromHex("01")) << QStringList{"loadcurprogramisready", "lockreturn(true)"};
    QTest::newRow("lock refused")
        << rep(0x10, QByteArray::fromHex("00")) << QStringList{"loadcurprogramisready", "lockreturn(false)"};
    QTest::newRow("lock odd value")
        << rep(0x10, QByteArray::fromHex("02")) << QStringList{"loadcurprogramisready", "lockreturn(false)"};
    QTest::newRow("logo row") << rep(0x13, QByteArray::fromHex("0a")) << QStringList{"logreturn"};
    for (uint8_t ack : {0x50, 0x51, 0x30, 0x20, 0x21, 0x22, 0x23, 0x52, 0x53, 0x7f})
        QTest::newRow(qPrintable(QStringLiteral("no signal for %1").arg(ack, 2, 16)))
            << rep(ack, QByteArray::fromHex("10")) << QStringList{};
    // A reply whose data is stored or shown is taken only at its exact size.
    QTest::newRow("short meters reply is dropped")
        << rep(0x56, QByteArray::fromHex("0102")) << QStringList{};
    QTest::newRow("short mute read-back is dropped")
        << rep(0x57, QByteArray::fromHex("010100")) << QStringList{};
    QTest::newRow("short mute read-back with a checksum byte is dropped")
        << rep(0x57, QByteArray::fromHex("010100"), true) << QStringList{};
    QTest::newRow("short program name is dropped")
        << rep(0x64, QByteArray::fromHex("0501") + "AB") << QStringList{};
    QTest::newRow("short connect reply is dropped")
        << rep(0x02, QByteArray::fromHex("0001")) << QStringList{};
    QTest::newRow("long meters reply is dropped")
        << rep(0x56, QByteArray(13, '\1')) << QStringList{};
    QByteArray badsum = rep(0x56, levels, true);
    badsum[badsum.size() - 4] = char(badsum.at(badsum.size() - 4) ^ 1);
    QTest::newRow("a byte before the trailer that is not the checksum") << badsum << QStringList{};
    QTest::newRow("block written, no data") << rep(0x60, {}, true)
                                            << QStringList{"writeok()", "loadwritecurprogram1to25isokflag"};
    QTest::newRow("reply with a checksum byte")
        << rep(0x56, levels, true) << QStringList{"readlight(000102030405060708090a0b)"};
    // A block is stored whole or not at all.
    QTest::newRow("short block reply is dropped") << rep(0x61, blockdata(4, false).left(10)) << QStringList{};
    QTest::newRow("long block reply is dropped")
        << rep(0x61, blockdata(4, false) + QByteArray(2, '\7')) << QStringList{};
    // Header bytes in the data that start no reply a processor sends leave
    // the block whole, taken at once.
    QTest::newRow("block 0 of a program named DUfXYZ8")
        << rep(0x61, namedblock("DUfXYZ8")) << blocklog(namedblock("DUfXYZ8"));
    QTest::newRow("block 0 of a program named DUfXYZ9, checksum byte")
        << rep(0x61, namedblock("DUfXYZ9"), true) << blocklog(namedblock("DUfXYZ9"));
    // Nor do they when a reply of a processor's kind follows them but not at
    // a size that kind has: a block-write acknowledgement carries two bytes.
    QTest::newRow("block 0 of a program named DUfH1`8")
        << rep(0x61, namedblock("DUfH1`8")) << blocklog(namedblock("DUfH1`8"));
    QTest::newRow("block 0 of a program named DUfH1`9, checksum byte")
        << rep(0x61, namedblock("DUfH1`9"), true) << blocklog(namedblock("DUfH1`9"));
}

void TestReplies::dispatch()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, emitted);
    LinkFixture f;
    ReplyRecorder r(comctrl());
    f.port.inject(reply);
    QCOMPARE(r.log, emitted);
    QVERIFY(!comctrl().frameopen());
}

// A stream of mixed replies, including a block whose data holds the trailer
// bytes, all with a checksum byte or all without.
static QList<QByteArray> mixedstream(bool sum)
{
    return {
        rep(0x01, {}, sum),
        rep(0x61, blockdata(0, true), sum),
        rep(0x56, QByteArray::fromHex("000102030405060708090a0b"), sum),
        rep(0x61, blockdata(25, true), sum),
        rep(0x60, QByteArray::fromHex("0019"), sum),
        rep(0x02, QByteArray::fromHex("00000100000000"), sum),
        rep(0x10, QByteArray::fromHex("01"), sum),
        rep(0x57, QByteArray(12, '\1'), sum),
    };
}

static QStringList expectedlog(const QList<QByteArray> &replies)
{
    LinkFixture f;
    ReplyRecorder r(comctrl());
    for (const QByteArray &reply : replies)
        f.port.inject(reply);
    // Data that holds a reply header is taken once the line is quiet.
    comctrl().linequiet();
    return r.log;
}

static QStringList feedchunks(const QByteArray &stream, const QList<int> &cuts)
{
    LinkFixture f;
    ReplyRecorder r(comctrl());
    int at = 0;
    for (int cut : cuts) {
        f.port.inject(stream.mid(at, cut - at));
        at = cut;
    }
    f.port.inject(stream.mid(at));
    return r.log;
}

// A stream in one chunk or a byte at a time, then a quiet line: what the
// frame layer emitted, and the shape it learned.
static QStringList feedquiet(const QByteArray &stream, bool bytewise, ReplyAssembler::Shape *shape = nullptr)
{
    LinkFixture f;
    ReplyRecorder r(comctrl());
    if (bytewise) {
        for (char c : stream)
            f.port.inject(QByteArray(1, c));
    } else {
        f.port.inject(stream);
    }
    comctrl().linequiet();
    if (shape)
        *shape = comctrl().replyshape();
    return r.log;
}

// Feeds a stream to an assembler of its own, in one chunk or a byte at a
// time, then gives up what is still open: the frames it returns, and the
// shape it learned.
static QList<QByteArray> assemble(const QByteArray &stream, bool bytewise, ReplyAssembler::Shape *shape = nullptr)
{
    ReplyAssembler assembler;
    QList<QByteArray> frames;
    if (bytewise) {
        for (char c : stream)
            frames << assembler.feed(QByteArray(1, c));
    } else {
        frames << assembler.feed(stream);
    }
    frames << assembler.giveup();
    if (shape)
        *shape = assembler.shape();
    return frames;
}

void TestReplies::chunkings_data()
{
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("sum");
    const struct {
        const char *name;
        int chunk;
    } chunkings[] = {{"one byte at a time", 1},
                     {"two bytes", 2},
                     {"three bytes: headers and trailers cut", 3},
                     {"40 bytes, as a 10 ms poll at 38400 baud", 40},
                     {"random sizes", 0},
                     {"whole stream in one chunk", 100000}};
    for (bool sum : {false, true})
        for (const auto &c : chunkings)
            QTest::addRow("%s%s", c.name, sum ? ", checksum bytes" : "") << c.chunk << sum;
}

void TestReplies::chunkings()
{
    QFETCH(int, chunk);
    QFETCH(bool, sum);
    const QList<QByteArray> replies = mixedstream(sum);
    const QByteArray stream = replies.join();
    const QStringList expected = expectedlog(replies);
    QCOMPARE(expected.size(), 13);

    QList<int> cuts;
    QRandomGenerator rng(7);
    for (int at = 0; at < stream.size();) {
        at += chunk ? chunk : 1 + int(rng.bounded(60));
        if (at < stream.size())
            cuts.append(at);
    }
    QCOMPARE(feedchunks(stream, cuts), expected);
}

// Two replies cut at every point between their first and last byte.
void TestReplies::everysplitpoint()
{
    const QList<QByteArray> replies = {rep(0x61, blockdata(3, true)), rep(0x13, QByteArray::fromHex("02"))};
    const QByteArray stream = replies.join();
    const QStringList expected = expectedlog(replies);
    for (int cut = 1; cut < stream.size(); ++cut)
        QVERIFY2(feedchunks(stream, {cut}) == expected, qPrintable(QString::number(cut)));
}

void TestReplies::garbageanddamage_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("emitted");

    const QByteArray logo = rep(0x13, QByteArray::fromHex("01"));
    QTest::newRow("garbage before a header is dropped")
        << QByteArray::fromHex("00ff4455") + logo << QStringList{"logreturn"};
    QTest::newRow("open frame that never ends is dropped at its length")
        << QByteArray::fromHex("445566480161ff") + QByteArray(300, '\x5a') + logo << QStringList{"logreturn"};
    const QByteArray meters = rep(0x56, QByteArray(12, '\2'));
    const QString metertext = QStringLiteral("readlight(020202020202020202020202)");
    QTest::newRow("length too long: dropped, the reply behind it dispatched")
        << QByteArray::fromHex("4455664801560c0102112233") + meters << QStringList{metertext};
    QTest::newRow("length too short: dropped")
        << QByteArray::fromHex("445566480113000a0b112233") + logo << QStringList{"logreturn"};
    QByteArray lost = rep(0x61, blockdata(5, false));
    lost.remove(40, 1);
    QTest::newRow("block with one byte lost is dropped") << lost + logo << QStringList{"logreturn"};
    QByteArray lostinner = rep(0x61, blockdata(5, true));
    lostinner.remove(60, 1);
    QTest::newRow("block with a trailer inside and one byte lost is dropped")
        << lostinner + meters << QStringList{metertext};

    QTest::newRow("reply cut before its trailer is dropped")
        << meters.left(meters.size() - 3) + logo << QStringList{"logreturn"};
    QTest::newRow("reply cut inside its data is dropped")
        << meters.left(12) + meters << QStringList{metertext};
    QTest::newRow("reply cut after a checksum byte is dropped")
        << rep(0x56, QByteArray(12, '\2'), true).left(20) + logo << QStringList{"logreturn"};
}

void TestReplies::garbageanddamage()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, emitted);
    QCOMPARE(feedchunks(stream, {}), emitted);
    QList<int> cuts;
    for (int i = 1; i < stream.size(); ++i)
        cuts.append(i);
    QCOMPARE(feedchunks(stream, cuts), emitted);
}

// The replies whose data is stored or shown, as the processor sends them.
static QList<QByteArray> storedreplies(bool sum = false)
{
    return {
        rep(0x61, blockdata(7, false), sum),
        rep(0x61, blockdata(0, true), sum),
        rep(0x02, QByteArray::fromHex("00020000000900"), sum),
        rep(0x56, QByteArray::fromHex("00112233445566778899aabb"), sum),
        rep(0x57, QByteArray::fromHex("000100010001000100010001"), sum),
        rep(0x64, QByteArray::fromHex("0701") + QByteArray("CHURCH HALL 2       "), sum),
    };
}

// A damaged reply, then a good one: the damaged one is either dropped or
// dispatched exactly as sent; the good one behind it always arrives.
void TestReplies::damagenevertaken_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("damaged");
    const char *const kinds[] = {"block 7", "block 0 with a trailer inside", "connect", "meters", "mute read-back",
                                 "program name"};
    const QList<QByteArray> replies = storedreplies();
    for (int k = 0; k < replies.size(); ++k) {
        const QByteArray &r = replies.at(k);
        const int datalen = uint8_t(r.at(proto::kPosLen));
        for (int at = proto::kPosData; at <= proto::kPosData + datalen; ++at) {
            for (char extra : {'\x00', '\x5a', '\x11', '\x44'}) {
                QByteArray d = r;
                d.insert(at, extra);
                QTest::addRow("%s: byte %02x inserted at %d", kinds[k], uint8_t(extra), at) << r << d;
            }
        }
        for (int delta : {-1, 1}) {
            QByteArray d = r;
            d[proto::kPosLen] = char(datalen + delta);
            QTest::addRow("%s: length one too %s", kinds[k], delta < 0 ? "short" : "long") << r << d;
        }
    }
}

void TestReplies::damagenevertaken()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, damaged);
    const QByteArray good = rep(0x13, QByteArray::fromHex("05"));
    const QStringList sent = expectedlog({reply});
    for (bool bytewise : {false, true}) {
        const QStringList all = feedquiet(damaged + good, bytewise);
        QStringList log = all;
        QVERIFY2(!log.isEmpty() && log.takeLast() == QStringLiteral("logreturn"), qPrintable(all.join(' ')));
        QVERIFY2(log.isEmpty() || log == sent, qPrintable(log.join(' ')));
    }
}

// What an emulated processor sends that is stored or shown: the 26 blocks of
// its current settings, its connect reply, meters, mute read-back and a
// program name.
static QList<QByteArray> processorreplies(EmuProcessor &proc)
{
    using namespace proto;
    auto ask = [&proc](uint8_t cmd, const QByteArray &payload) {
        return proc.handle(EmuLine::request(proc.model, proc.id, cmd, payload)).value(0);
    };
    QList<QByteArray> out;
    for (int b = 0; b < kBlocks; ++b)
        out << ask(kCmdReadBlock, QByteArray::fromHex("00") + char(b));
    for (int i = 0; i < kChannels; ++i)
        proc.levels[i] = char(0x30 + 9 * i);
    proc.names[7] = QByteArray("CHURCH HALL 2       ");
    proc.exists[7] = true;
    out << ask(kCmdConnect, QByteArray::fromHex("00")) << ask(kCmdReadLight, QByteArray::fromHex("00"))
        << EmuLine::reply(proc.model, proc.id, kCmdMuteBack, proc.mutes(), proc.replychecksum())
        << ask(kCmdProgramName, QByteArray::fromHex("07"));
    return out;
}

// Every single byte added anywhere inside each of those replies (every
// position, every value) on a link that has had one good reply: nothing
// damaged is dispatched (the reply is dropped, or taken as sent), and a good
// reply behind it always is. For a processor without the checksum byte and
// one with it.
void TestReplies::everyinsertiondropped_data()
{
    QTest::addColumn<bool>("summed");
    QTest::addColumn<int>("seed");   // the current settings: -1 the default program
    QTest::newRow("no checksum byte, default program") << false << -1;
    QTest::newRow("no checksum byte, seven-bit settings") << false << 3;
    QTest::newRow("checksum byte, default program") << true << -1;
    QTest::newRow("checksum byte, seven-bit settings") << true << 3;
}

void TestReplies::everyinsertiondropped()
{
    QFETCH(bool, summed);
    QFETCH(int, seed);
    EmuProcessor proc(0x48, 1);
    proc.setReplyChecksum(summed);
    // Bytes below 0x80 hold a checksum's value wherever they fall.
    if (seed >= 0)
        for (int i = 0; i < proto::kImageSize; ++i)
            proc.current[i] = char((i * 7 + seed) & 0x7F);
    const QList<QByteArray> replies = processorreplies(proc);
    QCOMPARE(replies.size(), proto::kBlocks + 4);
    const QByteArray good = EmuLine::reply(0x48, 1, proto::kCmdLogo, QByteArray::fromHex("05"), summed);
    const QStringList expected{QStringLiteral("logreturn")};
    // A byte that only stands in front of the header or behind the trailer
    // leaves the reply as sent.
    QList<QStringList> sent;
    for (const QByteArray &reply : replies)
        sent << expectedlog({reply}) + expected;

    LinkFixture f;
    ReplyRecorder r(comctrl());
    // The link's first reply, as discovery's would be.
    f.port.inject(EmuLine::reply(0x48, 1, proto::kCmdFind, {}, summed));
    QCOMPARE(r.log, QStringList{"findok(48,01)"});
    int cases = 0;
    int delivered = 0;
    QString first;
    QByteArray damaged;
    for (int k = 0; k < replies.size(); ++k) {
        const QByteArray &reply = replies.at(k);
        for (int at = 1; at < reply.size(); ++at) {
            for (int value = 0; value < 256; ++value) {
                damaged = reply;
                damaged.insert(at, char(value));
                r.log.clear();
                f.port.inject(damaged + good);
                comctrl().linequiet();
                ++cases;
                if (r.log == expected || r.log == sent.at(k))
                    continue;
                if (delivered++ == 0)
                    first = QStringLiteral("%1 with %2 added at %3: %4")
                                .arg(QString::fromLatin1(reply.toHex()))
                                .arg(value, 2, 16, QLatin1Char('0'))
                                .arg(at)
                                .arg(r.log.join(' '));
            }
        }
    }
    QVERIFY2(delivered == 0, qPrintable(QStringLiteral("%1 of %2 delivered; first: %3").arg(delivered).arg(cases).arg(first)));
    QVERIFY(cases > 500000);
    QCOMPARE(comctrl().replyshape(), summed ? ReplyAssembler::Shape::Summed : ReplyAssembler::Shape::Plain);
}

// The first whole reply sets the link's shape; a reply of the other shape is
// dropped, unless replies of that shape keep coming with none of the set one
// between.
void TestReplies::oneshapeperlink_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QStringList>("emitted");
    const QByteArray meters = QByteArray::fromHex("00112233445566778899aabb");
    const QString metertext = QStringLiteral("readlight(00112233445566778899aabb)");
    const QByteArray logo = QByteArray::fromHex("05");
    QTest::newRow("no checksum byte: one with it is dropped")
        << QList<QByteArray>{rep(0x13, logo), rep(0x56, meters, true), rep(0x13, logo)}
        << QStringList{"logreturn", "logreturn"};
    QTest::newRow("checksum byte: one without it is dropped")
        << QList<QByteArray>{rep(0x13, logo, true), rep(0x56, meters), rep(0x13, logo, true)}
        << QStringList{"logreturn", "logreturn"};
    QByteArray lost = rep(0x61, blockdata(6, false), true);
    lost.remove(proto::kPosData + 30, 1);
    QTest::newRow("checksum byte: a block with a data byte lost looks like one without")
        << QList<QByteArray>{rep(0x13, logo, true), lost, rep(0x13, logo, true)}
        << QStringList{"logreturn", "logreturn"};
    QTest::newRow("the first reply was the odd one: the third of the other shape in a row is taken")
        << QList<QByteArray>{rep(0x13, logo, true), rep(0x62, {}), rep(0x62, {}), rep(0x56, meters), rep(0x13, logo)}
        << QStringList{"logreturn", metertext, "logreturn"};
    QTest::newRow("a reply of the set shape between starts the count again")
        << QList<QByteArray>{rep(0x13, logo), rep(0x62, {}, true), rep(0x62, {}, true), rep(0x13, logo),
                             rep(0x62, {}, true), rep(0x62, {}, true), rep(0x13, logo)}
        << QStringList{"logreturn", "logreturn", "logreturn"};
    const QByteArray named = rep(0x61, namedblock("DUfXYZ9"), true);
    QTest::newRow("checksum byte: a block whose data holds a reply header, three times, does not change the shape")
        << QList<QByteArray>{rep(0x13, logo, true), named, named, named, rep(0x13, logo, true), rep(0x13, logo, true)}
        << QStringList{"logreturn"} + blocklog(namedblock("DUfXYZ9")) + blocklog(namedblock("DUfXYZ9"))
               + blocklog(namedblock("DUfXYZ9")) + QStringList{"logreturn", "logreturn"};
}

void TestReplies::oneshapeperlink()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QStringList, emitted);
    for (bool bytewise : {false, true})
        QCOMPARE(feedquiet(replies.join(), bytewise), emitted);
}

// A link opened, closed or of another mode may reach other processors: the
// shape is learned again.
void TestReplies::shapeforgotten_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("link closed and opened") << "reopen";
    QTest::newRow("port put under the frame layer anew") << "setport";
    QTest::newRow("link mode changed") << "mode";
}

void TestReplies::shapeforgotten()
{
    QFETCH(QString, change);
    LinkFixture f;
    ReplyRecorder r(comctrl());
    f.port.inject(rep(0x13, QByteArray::fromHex("01"), true));
    QCOMPARE(comctrl().replyshape(), ReplyAssembler::Shape::Summed);
    if (change == QLatin1String("reopen")) {
        comctrl().stopthreads();
        comctrl().startthreads();
    } else if (change == QLatin1String("setport")) {
        comctrl().setport(&f.port);
        comctrl().startthreads();
    } else {
        setlinkmode(kLinkTcp);
    }
    f.port.inject(rep(0x62, {}));
    QCOMPARE(r.log, (QStringList{"logreturn", "loadcurprogramisready"}));
    QCOMPARE(comctrl().replyshape(), ReplyAssembler::Shape::Plain);
}

// A reply cut short at every point and the next reply sent right behind it,
// with no quiet time between: the cut one is never dispatched, the next one
// always is.
void TestReplies::cutshortthenanother()
{
    QList<QByteArray> replies = storedreplies();
    replies << rep(0x03, {}) << rep(0x13, QByteArray::fromHex("05")) << rep(0x60, QByteArray::fromHex("0003"))
            << rep(0x56, QByteArray(12, '\x07'), true);
    int cases = 0;
    for (const QByteArray &cut : std::as_const(replies)) {
        for (const QByteArray &next : std::as_const(replies)) {
            const QStringList expected = expectedlog({next});
            for (int at = 1; at < cut.size(); ++at) {
                LinkFixture f;
                ReplyRecorder r(comctrl());
                f.port.inject(cut.left(at) + next);
                comctrl().linequiet();
                QVERIFY2(r.log == expected, qPrintable(QStringLiteral("%1 cut at %2, then %3: %4")
                                                           .arg(QString::fromLatin1(cut.toHex()))
                                                           .arg(at)
                                                           .arg(QString::fromLatin1(next.toHex()))
                                                           .arg(r.log.join(' '))));
                ++cases;
            }
        }
    }
    QVERIFY(cases > 1000);
}

// Every kind of reply a processor sends, as the emulated processor sends it,
// for an acknowledgement that may carry it echoing its whole request (long
// ones with the trailer bytes in their data), and padded beyond any size its
// kind is known to have where its data is not read: right behind a reply cut
// short at every point, on either link shape, fed at once or a byte at a
// time, the cut one is never dispatched and this one always is (and sets the
// shape).
void TestReplies::cutshortthenanykind_data()
{
    using namespace proto;
    QTest::addColumn<QByteArray>("next");
    QTest::addColumn<bool>("sum");
    struct Kind {
        const char *name;
        uint8_t cmd;
        QByteArray payload;
    };
    const Kind kinds[] = {
        {"discovery", kCmdFind, {}},
        {"connect", kCmdConnect, {}},
        {"disconnect", kCmdDisconnect, {}},
        {"meters", kCmdReadLight, {}},
        {"program name", kCmdProgramName, hexbytes("07")},
        {"block", kCmdReadBlock, hexbytes("0005")},
        {"block written", kCmdWriteBlock, blockdata(5, true)},
        {"recall", kCmdRecall, hexbytes("1f")},
        {"delete", kCmdDelete, hexbytes("03")},
        {"reset", kCmdReset, {}},
        {"save", kCmdSave, hexbytes("05") + QByteArray("STAGE LEFT          ")},
        {"channel copy", kCmdCopyChannel, hexbytes("0001")},
        {"link", kCmdLink, hexbytes("030304080707070810204080")},
        {"lock", kCmdLock, hexbytes("82") + QByteArray("secret  ")},
        {"logo row", kCmdLogo, hexbytes("03") + blockdata(3, true).left(kLogoRowSize)},
        {"gain changing a mute", kCmdGain, hexbytes("10009001")},
        {"delay", kCmdDelay, hexbytes("00077481")},
        {"limiter", kCmdLimit, hexbytes("170102030405")},
        {"parametric band", kCmdPeqBand, hexbytes("170385ee0082001a")},
        {"graphic band", kCmdGeqBand, hexbytes("021e2c81")},
        {"EQ bypass", kCmdEqBypass, hexbytes("1111")},
        {"crossover", kCmdCrossover, hexbytes("1000074800")},
        {"phase", kCmdPhase, hexbytes("1201")},
        {"routing", kCmdRouting, hexbytes("100a")},
    };
    for (bool sum : {false, true}) {
        const char *shape = sum ? ", checksum byte" : "";
        for (const Kind &k : kinds) {
            EmuProcessor proc(kModel48, 1);
            proc.setReplyChecksum(sum);
            // Long replies hold the trailer bytes, where a cut reply's end can land.
            proc.current.replace(kBlockSize * 5, kBlockSize, blockdata(5, true).mid(kBlockRefSize));
            const QList<QByteArray> out = proc.handle(EmuLine::request(kModel48, 1, k.cmd, k.payload));
            QVERIFY2(!out.isEmpty(), k.name);
            for (const QByteArray &reply : out)
                QTest::addRow("%s: reply %02x%s", k.name, uint8_t(reply.at(kPosCmd)), shape) << reply << sum;
            const int echoed = uint8_t(out.first().at(kPosLen));
            if (k.payload.size() > echoed && replysizes(k.cmd).least == 0
                && k.payload.size() <= replysizes(k.cmd).most)
                QTest::addRow("%s: acknowledgement echoing its request%s", k.name, shape)
                    << EmuLine::reply(kModel48, 1, k.cmd, k.payload, sum) << sum;
            if (!replysizes(k.cmd).read) {
                // From a processor that pads it past every size its kind is
                // known to have.
                EmuProcessor padder(kModel48, 1);
                padder.setReplyChecksum(sum);
                padder.setPadding(replysizes(k.cmd).most + 1);
                const QByteArray padded = padder.handle(EmuLine::request(kModel48, 1, k.cmd, k.payload)).value(0);
                QVERIFY(uint8_t(padded.at(kPosLen)) > replysizes(k.cmd).most);
                QTest::addRow("%s: padded reply%s", k.name, shape) << padded << sum;
            }
        }
        for (uint8_t model : {kModel26, kModel24}) {
            EmuProcessor proc(model, 31);
            proc.setReplyChecksum(sum);
            for (uint8_t cmd : {kCmdConnect, kCmdReadLight})
                QTest::addRow("model %02x: reply %02x%s", model, cmd, shape)
                    << proc.handle(EmuLine::request(model, 31, cmd, {})).value(0) << sum;
        }
    }
}

void TestReplies::cutshortthenanykind()
{
    QFETCH(QByteArray, next);
    QFETCH(bool, sum);
    QVERIFY(!next.isEmpty());
    const QStringList expected = expectedlog({next});
    const ReplyAssembler::Shape shape = sum ? ReplyAssembler::Shape::Summed : ReplyAssembler::Shape::Plain;
    int cases = 0;
    for (const QByteArray &cut : storedreplies(sum)) {
        for (int at = 1; at < cut.size(); ++at) {
            for (bool bytewise : {false, true}) {
                ReplyAssembler::Shape learned = ReplyAssembler::Shape::Unknown;
                const QStringList log = feedquiet(cut.left(at) + next, bytewise, &learned);
                QVERIFY2(log == expected && learned == shape,
                         qPrintable(QStringLiteral("%1 cut at %2%3: %4")
                                        .arg(QString::fromLatin1(cut.toHex()))
                                        .arg(at)
                                        .arg(bytewise ? ", a byte at a time" : "")
                                        .arg(log.join(' '))));
            }
            ++cases;
        }
    }
    QVERIFY(cases > 200);
}

// A block whose data holds the reply header at any data byte, followed by
// what no processor sends (an unknown model as in a program named
// "DUfXYZ8", a processor's model with no reply command, the block command at
// a size no block has) and a length byte that announces an end on the
// block's own trailer or on the next reply's: the block is taken whole, then
// the next.
void TestReplies::headerindata_data()
{
    QTest::addColumn<bool>("sum");
    QTest::addColumn<QByteArray>("heading");   // model, id, command behind the header
    QTest::addColumn<bool>("pastend");         // the length reaches the next reply's trailer
    const struct {
        const char *name;
        QByteArray heading;
        bool pastend;
    } cases[] = {
        {"unknown model, ending on the block's trailer", "XYZ", false},
        {"unknown model, ending on the next reply's trailer", "XYZ", true},
        {"unknown model, a reply command and a size it has, ending on the block's trailer", "XY`", false},
        {"unknown model, a reply command and a size it has, ending on the next reply's trailer", "XY`", true},
        {"a processor's model, no reply command, ending on the block's trailer", "H1Z", false},
        {"a processor's model, no reply command, ending on the next reply's trailer", "H1Z", true},
        {"a processor's model, the block command at a size no block has", QByteArray::fromHex("480161"), false},
    };
    for (bool sum : {false, true})
        for (const auto &c : cases)
            QTest::addRow("%s%s", c.name, sum ? ", checksum bytes" : "") << sum << c.heading << c.pastend;
}

void TestReplies::headerindata()
{
    using namespace proto;
    QFETCH(bool, sum);
    QFETCH(QByteArray, heading);
    QFETCH(bool, pastend);
    const QByteArray next = rep(kCmdLogo, QByteArray::fromHex("05"), sum);
    const int blockframe = kFrameOverhead + kBlockReplySize + (sum ? 1 : 0);
    const int trailer = (pastend ? blockframe + int(next.size()) : blockframe) - 3;
    for (int at = 0; at + 3 <= kBlockReplySize; ++at) {
        // The inner frame's data would start behind its own length byte.
        QByteArray inner = QByteArray::fromHex(kRepHeadText) + heading;
        inner.append(char(trailer - (kPosData + at + kPosData)));
        QByteArray data = blockdata(0, false);
        const int fits = std::min(int(inner.size()), kBlockReplySize - at);
        data.replace(at, fits, inner.left(fits));
        const QStringList expected = blocklog(data) << QStringLiteral("logreturn");
        for (bool bytewise : {false, true}) {
            const QStringList log = feedquiet(rep(kCmdReadBlock, data, sum) + next, bytewise);
            QVERIFY2(log == expected, qPrintable(QStringLiteral("header at data byte %1%2: %3")
                                                     .arg(at)
                                                     .arg(bytewise ? ", a byte at a time" : "")
                                                     .arg(log.join(' '))));
        }
    }
}

// Block 0 of a program whose name holds "DUf", a processor's model letter,
// an id character, the letter of a reply whose data is not read and the
// length that ends that reply on the block's trailer, behind a connect reply
// that sets the link's shape and with a logo reply behind: an id character
// from "!" on is above any id the program addresses, so the block is taken
// whole. A space or a control character there is an id the program
// addresses (0x20, 0x01): that block cannot be told from a reply cut short
// with a padded acknowledgement behind, and is refused.
void TestReplies::nameinblock_data()
{
    using namespace proto;
    QTest::addColumn<bool>("sum");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("taken");
    const struct {
        const char *heading;   // model, id, command
        bool taken;
    } cases[] = {
        {"H1P", true},    // a gain acknowledgement from id 0x31
        {"&!Q", true},    // model 26, the lowest sign, a delay acknowledgement
        {"$~0", true},    // model 24, the highest sign, a limiter acknowledgement
        {"HAb", true},    // a recall's ready reply
        {"&zc", true},    // a store's reply
        {"$9T", true},    // a link acknowledgement
        {"H P", false},   // id 0x20
        {"$\x01Q", false},  // id 1
    };
    // The inner reply's data starts behind its length byte and, on the link
    // with the checksum byte, takes that byte in too.
    const int innerdata = kBlockRefSize + kImgName + kPosData;
    for (bool sum : {false, true}) {
        for (const auto &c : cases) {
            const QByteArray name = "DUf" + QByteArray(c.heading) + char(kBlockReplySize - innerdata + (sum ? 1 : 0));
            QByteArray shown;
            for (char ch : name)
                shown += uint8_t(ch) < 0x20 ? "\\x" + QByteArray::number(uint8_t(ch), 16).rightJustified(2, '0') : QByteArray(1, ch);
            QTest::addRow("%s%s", shown.constData(), sum ? ", checksum byte" : "") << sum << name << c.taken;
        }
    }
}

void TestReplies::nameinblock()
{
    using namespace proto;
    QFETCH(bool, sum);
    QFETCH(QByteArray, name);
    QFETCH(bool, taken);
    QVERIFY(name.size() <= kNameLen);
    const QByteArray connect = hexbytes("00000100000000");
    const QByteArray data = namedblock(name);
    const QByteArray stream = rep(kCmdConnect, connect, sum) + rep(kCmdReadBlock, data, sum)
                              + rep(kCmdLogo, hexbytes("05"), sum);
    QStringList expected{"connectok(48010207" + bytestohexstr(connect) + ")"};
    if (taken)
        expected << blocklog(data);
    expected << QStringLiteral("logreturn");
    for (bool bytewise : {false, true}) {
        ReplyAssembler::Shape shape = ReplyAssembler::Shape::Unknown;
        const QStringList log = feedquiet(stream, bytewise, &shape);
        QVERIFY2(log == expected, qPrintable((bytewise ? QStringLiteral("a byte at a time: ") : QString()) + log.join(' ')));
        QCOMPARE(shape, sum ? ReplyAssembler::Shape::Summed : ReplyAssembler::Shape::Plain);
    }
}

// An acknowledgement of model 26, and a reply of no processor's model.
static const QByteArray kStrayAck = QByteArray::fromHex("445566260a5000112233");
static const QByteArray kStrayDamaged = QByteArray::fromHex("445566c7016600112233");

// A header that opens no frame a processor can send (a reply cut short
// after its id, so that the next header gives it command and length; an
// unknown model; a command no processor replies with; a kind at a size it
// never has), or one of a kind whose data is not read, with whole replies
// behind it and a damaged reply whose trailer lands where its length says:
// only its header is dropped, and every whole reply inside comes out, in
// order, at their usual sizes or padded.
void TestReplies::strayheader_data()
{
    using namespace proto;
    QTest::addColumn<QByteArray>("stray");
    QTest::addColumn<QList<QByteArray>>("inside");   // whole replies behind it
    const QList<QByteArray> acks(8, kStrayAck);
    // Acknowledgements and a recall's ready reply from a processor that pads
    // them beyond the sizes their kinds are known to have.
    EmuProcessor padder(kModel26, 0x0a);
    padder.setPadding(5);
    QList<QByteArray> padded;
    for (const auto &[cmd, payload] : {std::pair{kCmdGain, hexbytes("10009001")}, {kCmdDelay, hexbytes("00077481")},
                                       {kCmdRecall, hexbytes("1f")}}) {
        padded << padder.handle(EmuLine::request(kModel26, 0x0a, cmd, payload)).value(0);
        QVERIFY(uint8_t(padded.last().at(kPosLen)) > replysizes(cmd).most);
    }
    const struct {
        const char *name;
        const char *heading;   // model, id, command; the length is made to reach the damaged reply's trailer
        QList<QByteArray> inside;
    } cases[] = {
        {"unknown model", "c70150", acks},
        {"a command no processor replies with", "48017f", acks},
        {"meters at a size they never have", "480156", acks},
        {"a block-write acknowledgement at a size it never has", "480160", acks.mid(0, 5)},
        {"a block at a size it never has", "480161", acks},
        // A reply whose data is not read comes at any size: the replies
        // inside give it away, at its known sizes and beyond.
        {"a logo reply", "480113", acks.mid(0, 4)},
        {"a discovery reply", "480101", acks},
        {"a gain acknowledgement", "480150", acks},
        {"a lock verdict", "260a10", acks.mid(0, 1)},
        {"a discovery reply, padded replies behind", "480101", padded},
        {"a gain acknowledgement, padded replies behind", "480150", padded},
        {"a lock verdict, padded replies behind", "260a10", padded},
    };
    QTest::newRow("a reply cut short after its id") << hexbytes("4455662601") << acks;
    for (const auto &c : cases) {
        QByteArray stray = QByteArray::fromHex(kRepHeadText) + QByteArray::fromHex(c.heading);
        stray.append(char(c.inside.join().size() + kStrayDamaged.size() - 3));
        QTest::newRow(c.name) << stray << c.inside;
    }
}

void TestReplies::strayheader()
{
    QFETCH(QByteArray, stray);
    QFETCH(QList<QByteArray>, inside);
    const QByteArray intact = EmuLine::reply(proto::kModel26, 1, proto::kCmdReadLight, QByteArray(12, '\3'), false);
    const QByteArray stream = intact + stray + inside.join() + kStrayDamaged;
    const QList<QByteArray> expected = QList<QByteArray>{intact} + inside;
    for (bool bytewise : {false, true}) {
        ReplyAssembler::Shape shape = ReplyAssembler::Shape::Unknown;
        const QList<QByteArray> frames = assemble(stream, bytewise, &shape);
        QStringList got;
        for (const QByteArray &frame : std::as_const(frames))
            got << QString::fromLatin1(frame.toHex());
        QVERIFY2(frames == expected, qPrintable(got.join(' ')));
        QCOMPARE(shape, ReplyAssembler::Shape::Plain);
    }
}

// A reply of a kind whose data is not read, at a size other than what its
// request carried, after a connect reply: taken whole and dispatched as its
// kind. Header bytes in its data that open no reply at a size its kind is
// known to have leave it whole.
void TestReplies::unreadanysize_data()
{
    using namespace proto;
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QStringList>("emitted");
    const QByteArray pad(8, '\x5a');
    const QStringList ready{"loadcurprogramisready"};
    const QStringList copied{"loadcopy"};
    const struct {
        const char *name;
        uint8_t cmd;
        QByteArray data;
        QStringList emitted;
    } cases[] = {
        {"discovery, one byte", kCmdFind, hexbytes("00"), {"findok(48,01)"}},
        {"discovery, 255 bytes", kCmdFind, QByteArray(255, '\x5a'), {"findok(48,01)"}},
        {"goodbye, one byte", kCmdDisconnect, hexbytes("00"), {"connectok(48010301)"}},
        {"reset, two bytes", kCmdReset, hexbytes("0000"), ready},
        {"recall, echo and padding", kCmdRecall, hexbytes("03") + pad, ready},
        {"delete, two bytes", kCmdDelete, hexbytes("0300"), ready},
        {"store, echo and a byte", kCmdSave, hexbytes("05") + QByteArray("STAGE LEFT          ") + '\0', copied},
        {"store, echoing a name that holds a header", kCmdSave, hexbytes("05") + QByteArray("DUfH1P8 DUfXYZ8     "),
         copied},
        {"channel copy, three bytes", kCmdCopyChannel, hexbytes("000100"), copied},
        {"link, thirteen bytes", kCmdLink, QByteArray(13, '\x0f'), copied},
        {"lock accepted, ten bytes", kCmdLock, hexbytes("01") + pad + '\0', {"loadcurprogramisready", "lockreturn(true)"}},
        {"lock refused, ten bytes", kCmdLock, hexbytes("00") + pad + '\0', {"loadcurprogramisready", "lockreturn(false)"}},
        {"logo row, fifty bytes", kCmdLogo, QByteArray(50, '\x5a'), {"logreturn"}},
        {"gain, five bytes", kCmdGain, hexbytes("1000900100"), {}},
        {"delay, padded", kCmdDelay, hexbytes("00077481") + pad, {}},
        {"limiter, padded", kCmdLimit, hexbytes("170102030405") + pad, {}},
        {"parametric band, padded", kCmdPeqBand, hexbytes("170385ee0082001a") + pad, {}},
        {"graphic band, padded", kCmdGeqBand, hexbytes("021e2c81") + pad, {}},
        {"EQ bypass, padded", kCmdEqBypass, hexbytes("1111") + pad, {}},
        {"crossover, padded", kCmdCrossover, hexbytes("1000074800") + pad, {}},
        {"phase, padded", kCmdPhase, hexbytes("1201") + pad, {}},
        {"routing, padded", kCmdRouting, hexbytes("100a") + pad, {}},
    };
    for (const auto &c : cases) {
        QVERIFY(!replysizes(c.cmd).read);
        QVERIFY(c.data.size() > replysizes(c.cmd).most || c.data.contains(QByteArray::fromHex(kRepHeadText)));
        QTest::newRow(c.name) << c.data << int(c.cmd) << c.emitted;
    }
}

void TestReplies::unreadanysize()
{
    QFETCH(QByteArray, data);
    QFETCH(int, cmd);
    QFETCH(QStringList, emitted);
    const QByteArray connect = QByteArray::fromHex("00000100000000");
    for (bool sum : {false, true}) {
        const QList<QByteArray> replies{rep(proto::kCmdConnect, connect, sum), rep(uint8_t(cmd), data, sum)};
        const QByteArray stream = replies.join();
        for (bool bytewise : {false, true})
            QCOMPARE(assemble(stream, bytewise), replies);
        const QStringList expected = QStringList{"connectok(48010207" + bytestohexstr(connect) + ")"} + emitted;
        QCOMPARE(feedquiet(stream, false), expected);
    }
}

// A receiver that waits (and so takes the next chunk) while a reply is being
// dispatched: replies stay whole and in order.
void TestReplies::reentrantchunk()
{
    LinkFixture f;
    ReplyRecorder r(comctrl());
    const QByteArray second = rep(0x13, QByteArray::fromHex("01"));
    bool once = false;
    auto c = QObject::connect(&comctrl(), &CComCtrl::findok, [&]() {
        if (once)
            return;
        once = true;
        f.port.inject(second);
    });
    f.port.inject(rep(0x01, {}) + rep(0x62, {}));
    QObject::disconnect(c);
    QCOMPARE(r.log, (QStringList{"findok(48,01)", "loadcurprogramisready", "logreturn"}));
}

// A reply whose length byte announces more than it carries, with only a
// short good reply behind it: nothing more is coming, and once the line has
// been quiet the good reply is dispatched.
void TestReplies::quietlinegivesup_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("emitted");
    const QByteArray logo = rep(0x13, QByteArray::fromHex("01"));
    QTest::newRow("lying length before a good reply")
        << QByteArray::fromHex("445566480156400102112233") + logo << QStringList{"logreturn"};
    QTest::newRow("two lying replies before a good one")
        << QByteArray::fromHex("4455664801564001") + QByteArray::fromHex("445566480157300102") + logo
        << QStringList{"logreturn"};
    QTest::newRow("block cut short before a good reply")
        << rep(0x61, blockdata(9, false)).left(50) + logo << QStringList{"logreturn"};
    QTest::newRow("a lone header") << QByteArray::fromHex("445566") << QStringList{};
    QTest::newRow("a reply cut inside its length field, then a good one")
        << QByteArray::fromHex("445566480161") + rep(0x56, QByteArray(12, '\2'))
        << QStringList{"readlight(020202020202020202020202)"};
}

void TestReplies::quietlinegivesup()
{
    QFETCH(QByteArray, stream);
    QFETCH(QStringList, emitted);
    LinkFixture f;
    ReplyRecorder r(comctrl());
    f.port.inject(stream);
    QVERIFY(comctrl().frameopen());
    QVERIFY(r.log.isEmpty());
    comctrl().linequiet();
    QCOMPARE(r.log, emitted);
    QVERIFY(!comctrl().frameopen());
    // What comes next is read as usual.
    f.port.inject(rep(0x62, {}));
    QCOMPARE(r.log.last(), QStringLiteral("loadcurprogramisready"));
}

// The frame layer's own timer gives the open frame up; a chunk that keeps
// coming keeps it open.
void TestReplies::quiettimerrunsout()
{
    LinkFixture f;
    ReplyRecorder r(comctrl());
    const QByteArray lying = QByteArray::fromHex("445566480156400102112233");
    f.port.inject(lying + rep(0x13, QByteArray::fromHex("01")));
    QVERIFY(r.log.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(r.log, QStringList{"logreturn"}, 5000);
    QVERIFY(!comctrl().frameopen());

    // Opening the link again forgets a reply that was cut short.
    f.port.inject(lying);
    QVERIFY(comctrl().frameopen());
    comctrl().stopthreads();
    QVERIFY(!comctrl().frameopen());
    comctrl().startthreads();
    f.port.inject(rep(0x62, {}));
    QCOMPARE(r.log.last(), QStringLiteral("loadcurprogramisready"));
}

void TestReplies::hextext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << "0410" << QByteArray::fromHex("0410");
    QTest::newRow("blanks before pairs") << "  04  10" << QByteArray::fromHex("0410");
    QTest::newRow("upper case") << "ABcd" << QByteArray::fromHex("abcd");
    QTest::newRow("odd digit ignored") << "123" << QByteArray::fromHex("12");
    QTest::newRow("stops at a non-digit pair") << "01zz02" << QByteArray::fromHex("01");
    QTest::newRow("first pair bad") << "g1" << QByteArray();
    QTest::newRow("empty") << "" << QByteArray();
}

void TestReplies::hextext()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(hexstrtobytes(text), bytes);
    QCOMPARE(hexstrtobytes(bytestohexstr(bytes)), bytes);
    QCOMPARE(bytestohexstr(QByteArray::fromHex("00ff0a")), QStringLiteral("00ff0a"));
}

void TestReplies::checksum_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("sum");
    QTest::newRow("connect") << "010200" << "03";
    QTest::newRow("gain") << "01500410009001" << "76";
    QTest::newRow("blanks do not count") << "0150  04  10009001" << "76";
    QTest::newRow("wraps at 256") << "ffff02" << "00";
}

void TestReplies::checksum()
{
    QFETCH(QString, body);
    QFETCH(QString, sum);
    QCOMPARE(CComCtrl::makesum(body), sum);
}

QTEST_GUILESS_MAIN(TestReplies)
#include "tst_replies.moc"
