// Request scripts and reply faults shared by the end-to-end link tests: what
// the frame layer is asked to send, what the processor must then receive,
// and the write calls that must carry it.
#pragma once

#include "ccomctrl.h"
#include "cdevicedata.h"
#include "emu/emuline.h"
#include "hextext.h"
#include "protocol.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <ctime>

struct Sent {
    bool frame;        // sendframe (one write) or sendcmd (a write per byte)
    quint8 cmd;
    QByteArray data;   // payload after the length byte
};
using Script = QList<Sent>;
Q_DECLARE_METATYPE(Script)

constexpr quint8 kTestModel = proto::kModel48;
constexpr quint8 kTestId = 1;

inline Sent bytes(quint8 cmd, const char *hexdata)
{
    return {false, cmd, QByteArray::fromHex(hexdata)};
}

inline Sent blockwrite(int block)
{
    QByteArray d;
    d.append(char(1)).append(char(block));
    for (int i = 0; i < proto::kBlockSize; ++i)
        d.append(char(block * 7 + i));
    return {true, proto::kCmdWriteBlock, d};
}

inline Sent logorow(int row)
{
    QByteArray d(1, char(row));
    for (int i = 0; i < proto::kLogoRowSize; ++i)
        d.append(char(0xA0 + i));
    return {true, proto::kCmdLogo, d};
}

inline void addscriptrows()
{
    using namespace proto;
    QTest::addColumn<Script>("script");
    QTest::newRow("byte-mode requests back to back")
        << Script{bytes(kCmdGain, "10009001"), bytes(kCmdGain, "11000000"), bytes(kCmdConnect, ""),
                  bytes(kCmdDelay, "10100000")};
    QTest::newRow("block write queued right behind another")
        << Script{blockwrite(0), blockwrite(1), blockwrite(2)};
    QTest::newRow("frames and byte-mode requests interleaved")
        << Script{bytes(kCmdGain, "10009001"), blockwrite(3), bytes(kCmdReadLight, ""), logorow(0),
                  logorow(1), bytes(kCmdConnect, "")};
}

inline void sendscript(const Script &script)
{
    for (const Sent &s : script) {
        const QString payload = hex2(int(s.data.size())) + bytestohexstr(s.data);
        if (s.frame)
            comctrl().sendframe(kTestModel, kTestId, s.cmd, payload);
        else
            comctrl().sendcmd(kTestModel, kTestId, s.cmd, payload);
    }
}

inline QList<QByteArray> expectedframes(const Script &script)
{
    QList<QByteArray> frames;
    for (const Sent &s : script)
        frames.append(EmuLine::request(kTestModel, kTestId, s.cmd, s.data));
    return frames;
}

inline QList<QByteArray> expectedwrites(const Script &script)
{
    QList<QByteArray> writes;
    for (const Sent &s : script) {
        const QByteArray f = EmuLine::request(kTestModel, kTestId, s.cmd, s.data);
        if (s.frame) {
            writes.append(f);
        } else {
            for (char c : f)
                writes.append(QByteArray(1, c));
        }
    }
    return writes;
}

// Reply shaping: how the processor's replies come back over the wire.
inline void addfaultrows()
{
    QTest::addColumn<QList<int>>("split");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<int>("delay");
    QTest::newRow("one write per reply") << QList<int>{} << false << 0;
    QTest::newRow("split in three") << QList<int>{4, 9} << false << 0;
    QTest::newRow("split byte by byte") << QList<int>(40, 1) << false << 0;
    QTest::newRow("merged in pairs") << QList<int>{} << true << 0;
    QTest::newRow("merged and split") << QList<int>{5, 30} << true << 0;
    QTest::newRow("held back 30 ms") << QList<int>{} << false << 30;
}

inline void applyfaults(EmuLine &line)
{
    QFETCH(QList<int>, split);
    QFETCH(bool, merge);
    QFETCH(int, delay);
    line.resetFaults();
    line.setSplit(split);
    line.setMerge(merge);
    line.setDelay(delay);
}

// Asks for program names 1..count; each reply carries its program number,
// so the dispatched replies show both their number and their order.
constexpr int kNameRequests = 6;

inline void asknames()
{
    for (int n = 1; n <= kNameRequests; ++n)
        comctrl().sendcmd(kTestModel, kTestId, proto::kCmdProgramName, QStringLiteral("01") + hex2(n));
}

// Asks for the names and checks that each reply is dispatched once, in order.
inline void namesdispatchedonceeach(EmuLine &line)
{
    QSignalSpy names(&comctrl(), &CComCtrl::readprogramname);
    asknames();
    QTRY_COMPARE_WITH_TIMEOUT(line.repliesSent, kNameRequests, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(int(names.count()), kNameRequests, 2000);
    for (int n = 1; n <= kNameRequests; ++n)
        QCOMPARE(names.at(n - 1).at(0).toString().left(2), hex2(n));
}

// Reads the current settings block by block into `d`, asking again for the
// blocks that did not come whole, as the read-out does. True when the image
// is complete.
inline bool readout(CDeviceData &d, int rounds = 5)
{
    using namespace proto;
    std::fill(std::begin(d.blockreceived), std::end(d.blockreceived), byte(0));
    auto missing = [&d] { return int(std::count(std::begin(d.blockreceived), std::end(d.blockreceived), byte(0))); };
    const auto c = QObject::connect(&comctrl(), &CComCtrl::loadcurprogramdata,
                                    [&d](const QString &text) { d.parseprogramblock(text); });
    for (int round = 0; round < rounds && missing() > 0; ++round) {
        for (int b = 0; b < kBlocks; ++b)
            if (!d.blockreceived[b])
                comctrl().sendcmd(kTestModel, kTestId, kCmdReadBlock, QStringLiteral("0200") + hex2(b));
        if (QTest::qWaitFor([&] { return missing() == 0; }, 3000))
            break;
    }
    QObject::disconnect(c);
    return missing() == 0;
}

inline QByteArray imagebytes(const CDeviceData &d)
{
    return QByteArray(reinterpret_cast<const char *>(d.images[0].data()), proto::kImageSize);
}

// Processor time this process (all its threads) has used so far, in ms.
inline qint64 cputimems()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

// A processor whose line loses one data byte of `block`: the block is not
// stored, it is asked for again, and the image read is the processor's.
inline void lostbyteisaskedagain(EmuLine &line, QByteArray &image, const QList<QByteArray> &requests, int block)
{
    for (int i = 0; i < proto::kImageSize; ++i)
        image[i] = char((i * 13 + block) & 0xFF);
    line.loseByteInBlock(block);
    CDeviceData d;
    QVERIFY(readout(d));
    QCOMPARE(imagebytes(d).toHex(), image.toHex());
    int asked = 0;
    for (const QByteArray &r : requests)
        asked += uint8_t(r[proto::kPosCmd]) == proto::kCmdReadBlock && uint8_t(r[proto::kPosData + 1]) == block;
    QCOMPARE(asked, 2);
}

// A reply whose length byte lies, then a good one, then nothing: the good
// one is dispatched once the line has been quiet.
inline void lyinglengthgivenup(EmuLine &line, const char *lyinghex)
{
    QSignalSpy logo(&comctrl(), &CComCtrl::logreturn);
    line.sendRaw(QByteArray::fromHex(lyinghex)
                 + EmuLine::reply(kTestModel, kTestId, proto::kCmdLogo, QByteArray(1, '\1')));
    QTRY_COMPARE_WITH_TIMEOUT(int(logo.count()), 1, 5000);
    QVERIFY(!comctrl().frameopen());
}
