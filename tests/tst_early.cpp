// What the 2013-06 build reads from a program image and sends for a delay,
// against the later builds: whole words, the delay's three bytes as a plain
// step count, the limiter's byte 0 kept as read, every other decoded code held
// to its range.
#include "buildconfig.h"
#include "commands.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linkfixture.h"
#include "protocol.h"

#include <QtTest>
#include <functional>

using namespace proto;

using Read = std::function<int(const CDeviceData &)>;
Q_DECLARE_METATYPE(Read)

#if defined(PROCCTL_VARIANT_early)
constexpr bool kEarly = true;
#else
constexpr bool kEarly = false;
#endif

class TestEarly : public QObject
{
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void savedbyfullbuild();
    void defaultsdecodeunchanged();
    void delaypayload_data();
    void delaypayload();
    void reachesprocessor();
};

// One field of a decoded image: the bytes written at an offset of the
// built-in default image and what each build reads back.
void TestEarly::decoding_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Read>("read");
    QTest::addColumn<int>("full");
    QTest::addColumn<int>("early");

    const Read geq00 = [](const CDeviceData &d) { return d.geq[0][0]; };
    const Read gain0 = [](const CDeviceData &d) { return d.gains[0].gain; };
    const Read delay0 = [](const CDeviceData &d) { return d.delaycode(0); };
    const Read delayon0 = [](const CDeviceData &d) { return int(d.delays[0].on); };
    const Read delay11 = [](const CDeviceData &d) { return d.delaycode(11); };
    const Read peqfreq = [](const CDeviceData &d) { return d.peq[4][2].freq; };
    const Read peqgain = [](const CDeviceData &d) { return d.peq[4][2].gain; };
    const Read hpf = [](const CDeviceData &d) { return d.hpf[1].freq; };
    const Read lpf = [](const CDeviceData &d) { return d.lpf[7].freq; };
    const Read knee5 = [](const CDeviceData &d) { return int(d.limits[5].bytes[0]); };
    const Read threshold5 = [](const CDeviceData &d) { return int(d.limits[5].bytes[1]); };

    QTest::newRow("graphic band bypassed at 0 dB") << geqoffset(0, 0) << hexbytes("2c 81") << geq00 << 0x812C << 0x812C;
    QTest::newRow("gain word 0 dB") << gainoffset(0) + 1 << hexbytes("90 01") << gain0 << 400 << 400;
    // Taken whole the word is 33168, beyond the gain table: held at its top.
    QTest::newRow("gain word with the top bit") << gainoffset(0) + 1 << hexbytes("90 81") << gain0 << 400 << 520;
    QTest::newRow("delay at the top code") << delayoffset(0) << hexbytes("07 74 01") << delay0 << 95239 << 95239;
    QTest::newRow("delay at the top code, on") << delayoffset(0) << hexbytes("07 74 81") << delay0 << 95239 << 95239;
    QTest::newRow("on flag of a delay switched on") << delayoffset(0) << hexbytes("07 74 81") << delayon0 << 0x80 << 0x33;
    QTest::newRow("on flag of a delay switched off") << delayoffset(0) << hexbytes("07 74 01") << delayon0 << 0 << 0x33;
    // 100 steps switched on: the whole third byte makes it far too long.
    QTest::newRow("short delay switched on") << delayoffset(0) << hexbytes("64 00 80") << delay0 << 100 << 95239;
    QTest::newRow("delay of 4096 steps") << delayoffset(11) << hexbytes("00 10 00") << delay11 << 4096 << 4096;
    QTest::newRow("band frequency with the top bit") << peqoffset(4, 2) + 1 << hexbytes("05 80") << peqfreq << 5 << 398;
    QTest::newRow("band gain with the top bit") << peqoffset(4, 2) + 3 << hexbytes("2c 81") << peqgain << 300 << 450;
    QTest::newRow("band gain") << peqoffset(4, 2) + 3 << hexbytes("c2 01") << peqgain << 450 << 450;
    QTest::newRow("high-pass frequency with the top bit") << xoveroffset(1) + 1 << hexbytes("48 80") << hpf << 72 << 398;
    QTest::newRow("low-pass frequency") << xoveroffset(7) + 4 << hexbytes("07 01") << lpf << 263 << 263;
    QTest::newRow("limiter on") << limitoffset(5) << hexbytes("01") << knee5 << 1 << 1;
    QTest::newRow("limiter off") << limitoffset(5) << hexbytes("00") << knee5 << 0 << 0;
    // The 2013-06 build shows these off and keeps them as the processor holds them.
    QTest::newRow("soft knee saved by a later build") << limitoffset(5) << hexbytes("02") << knee5 << 2 << 2;
    QTest::newRow("limiter byte 5") << limitoffset(5) << hexbytes("05") << knee5 << 5 << 5;
    QTest::newRow("damaged knee byte") << limitoffset(5) << hexbytes("09") << knee5 << 6 << 9;
    QTest::newRow("damaged threshold byte") << limitoffset(5) + 1 << hexbytes("ff") << threshold5 << 80 << 80;
}

void TestEarly::decoding()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(Read, read);
    QFETCH(int, full);
    QFETCH(int, early);

    CDeviceData d;
    for (auto &e : d.delays)
        e.on = 0x33; // whatever an earlier decode left there
    d.images[1] = defaultimage();
    for (int i = 0; i < bytes.size(); ++i)
        d.images[1][offset + i] = byte(bytes[i]);
    d.decodeprogram();
    QCOMPARE(read(d), kEarly ? early : full);
}

// A program as the full build saves it: delays switched on, knee types,
// graphic bands bypassed. The 2013-06 build keeps every knee byte as saved
// (its page shows all but 1 as off), reads every delay switched on at its
// top, and keeps the band bypasses.
void TestEarly::savedbyfullbuild()
{
    programimage img = defaultimage();
    for (int ch = 0; ch < kChannels; ++ch) {
        const int steps = 1000 * (ch + 1);
        const bool on = ch % 2 == 0;
        img[delayoffset(ch)] = byte(steps & 0xFF);
        img[delayoffset(ch) + 1] = byte(steps >> 8);
        img[delayoffset(ch) + 2] = on ? kDelayOn : 0;
        img[limitoffset(ch)] = byte(ch % 7);        // off, hard, soft knees 1..5
        img[geqoffset(ch, ch) + 1] |= 0x80;         // one band bypassed
    }
    CDeviceData d;
    d.images[1] = img;
    d.decodeprogram();
    for (int ch = 0; ch < kChannels; ++ch) {
        const int steps = 1000 * (ch + 1);
        const bool on = ch % 2 == 0;
        if (kEarly) {
            QCOMPARE(d.delaycode(ch), on ? 95239 : steps);
        } else {
            QCOMPARE(d.delaycode(ch), steps);
            QCOMPARE(int(d.delays[ch].on), on ? 0x80 : 0);
        }
        QCOMPARE(int(d.limits[ch].knee()), ch % 7);
        QCOMPARE(d.geq[ch][ch], 300 | kGeqBypassBit);
        QCOMPARE(d.limits[ch].threshold(), byte(80));
    }
}

// The built-in image has no word with its top bit set, so every build reads
// the same channel settings from it.
void TestEarly::defaultsdecodeunchanged()
{
    const CDeviceData d;
    for (int ch = 0; ch < kChannels; ++ch) {
        QCOMPARE(d.gains[ch].gain, 400);
        QCOMPARE(d.delaycode(ch), 0);
        QCOMPARE(d.geq[ch][30], 300);
        QCOMPARE(int(d.limits[ch].bytes[0]), 0);
        QCOMPARE(d.peq[ch][0].gain, 300);
    }
    QCOMPARE(d.hpf[0].freq, 72);
    QCOMPARE(d.lpf[1].freq, 398);
}

void TestEarly::delaypayload_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("on");
    QTest::addColumn<QByteArray>("full");
    QTest::addColumn<QByteArray>("early");

    QTest::newRow("OUT1 at the top, on") << 4 << 95239 << 0x80 << hexbytes("04 10 07 74 81") << hexbytes("04 10 07 74 01");
    QTest::newRow("OUT1 at the top, off") << 4 << 95239 << 0 << hexbytes("04 10 07 74 01") << hexbytes("04 10 07 74 01");
    QTest::newRow("OUT8 at 47620") << 11 << 47620 << 0 << hexbytes("04 17 04 ba 00") << hexbytes("04 17 04 ba 00");
    QTest::newRow("IN-A at 0") << 0 << 0 << 0 << hexbytes("04 00 00 00 00") << hexbytes("04 00 00 00 00");
    QTest::newRow("IN-D at 0, on") << 3 << 0 << 0x80 << hexbytes("04 03 00 00 80") << hexbytes("04 03 00 00 00");
}

void TestEarly::delaypayload()
{
    QFETCH(int, channel);
    QFETCH(int, steps);
    QFETCH(int, on);
    QFETCH(QByteArray, full);
    QFETCH(QByteArray, early);

    LinkFixture f;
    f.device.online = 1;
    f.device.delays[channel] = {byte(on), byte(steps & 0xFF), steps >> 8};
    senddelay(channel);
    const QByteArray payload = kEarly ? early : full;
    QCOMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests[0].bytes.toHex(' '), EmuLine::request(0x48, 1, kCmdDelay, payload.mid(1)).toHex(' '));
    if (kEarly && channel == 4)
        QCOMPARE(f.port.requests[0].bytes.toHex(' '), hexbytes("11 22 33 48 01 51 04 10 07 74 01 62 44 55 66").toHex(' '));
    QCOMPARE(f.context.cmdstring.left(2), QStringLiteral("04"));
    QCOMPARE(f.context.cmdstring, QString::fromLatin1(payload.toHex()));
}

// A delay and a limiter switch reach the emulated processor's settings in
// this build's layout and read back as they were sent.
void TestEarly::reachesprocessor()
{
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    line.addProcessor(&proc);
    LinkFixture f(&line);
    f.device.online = 1;
    f.device.delays[4] = {0x80, 0x07, 0x0174};
    senddelay(4);
    f.device.limits[9].knee() = 1;
    sendlimit(9);
    QTRY_COMPARE(proc.current.mid(delayoffset(4), kDelayRec).toHex(' '),
                 QByteArray(kEarly ? "07 74 01" : "07 74 81"));
    QTRY_COMPARE(int(byte(proc.current[limitoffset(9)])), 1);

    CDeviceData back;
    for (int i = 0; i < kImageSize; ++i)
        back.images[1][i] = byte(proc.current[i]);
    back.decodeprogram();
    QCOMPARE(back.delaycode(4), 95239);
    QCOMPARE(int(back.limits[9].knee()), 1);
    if (!kEarly)
        QCOMPARE(int(back.delays[4].on), 0x80);
}

QTEST_GUILESS_MAIN(TestEarly)
#include "tst_early.moc"
