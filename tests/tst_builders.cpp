// Command builders: exact frames, guards, write modes and the discovery sweep.
#include "commands.h"
#include "emu/emuline.h"
#include "linkfixture.h"

#include <QtTest>
#include <functional>

using Action = std::function<void(CDeviceData &, CGlobalData &)>;
// Test table columns store their values through Qt's meta-type system, so the function type is
// declared there before addColumn and QFETCH handle it. A row can then carry code to run, not just
// data.
Q_DECLARE_METATYPE(Action)

class TestBuilders : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
    void guards_data();
    void guards();
    void fixedlengthtexts_data();
    void fixedlengthtexts();
    void discoverysweep();
    void disconnectall();
    void droppedwithoutlink();
};

// Wraps hex text as the payload of a request to model 0x48, address 1, the same target as the
// frames spelled out by hand in frames_data. EmuLine does the framing, so the expectation does not
// come from the builder under test.
static QByteArray req(uint8_t cmd, const char *payload)
{
    return EmuLine::request(0x48, 1, cmd, hexbytes(payload));
}

// Each row pairs an action that prepares the device or page state and calls one builder with the
// exact frame that must result. The last column tells whether the frame leaves as one write (true)
// or byte by byte (false); frames() checks the number of write calls against it.
void TestBuilders::frames_data()
{
    QTest::addColumn<Action>("build");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("framemode");

    QTest::newRow("connect to 48:01")
        << Action([](CDeviceData &, CGlobalData &) { sendconnect(); })
        << hexbytes("11 22 33 48 01 02 00 03 44 55 66") << false;
    // Written out in full to pin the framing as well. Index 4 goes out as channel code 0x10, and
    // 400 = 0x0190 goes low byte first as 90 01. The byte before the tail, 0x76, equals the low
    // seven bits of 01+50+04+10+00+90+01 = 0xF6; the 0x03 of the connect row fits the same sum,
    // 01+02+00.
    QTest::newRow("output 1 at 0 dB, unmuted")
        << Action([](CDeviceData &d, CGlobalData &) { d.gains[4] = {0, 400}; sendgain(4); })
        << hexbytes("11 22 33 48 01 50 04 10 00 90 01 76 44 55 66") << false;
    QTest::newRow("output 1 at 0 dB, muted")
        << Action([](CDeviceData &d, CGlobalData &) { d.gains[4] = {1, 400}; sendgain(4); })
        << req(0x50, "10 01 90 01") << false;
    // 0x0174 is sent as 74 then 01, and the 0x80 of the first field is merged into that high byte:
    // 0x01 | 0x80 = 0x81. The flag therefore has no byte of its own in the frame.
    QTest::newRow("delay on at the top code")
        << Action([](CDeviceData &d, CGlobalData &) { d.delays[0] = {0x80, 0x07, 0x0174}; senddelay(0); })
        << req(0x51, "00 07 74 81") << false;
    // For this band the value from peqphase, 130 = 0x82, takes the place of the stored 300. The
    // last byte is 40 minus the stored one: 40 - 14 = 26 = 0x1a. Index 11 becomes channel code
    // 0x17.
    QTest::newRow("bypassed phase band of OUT8")
        << Action([](CDeviceData &d, CGlobalData &) {
               d.peq[11][3] = {0x85, 238, 300, 14};
               d.peqphase[11][3] = 130;
               sendpeqband(11, 3);
           })
        << req(0x20, "17 03 85 ee 00 82 00 1a") << false;
    // The counterpart of the phase band: here the stored 450 = 0x01c2 is sent as c2 01, and the
    // last byte is 40 - 40 = 0.
    QTest::newRow("peaking band sends its gain")
        << Action([](CDeviceData &d, CGlobalData &) { d.peq[0][8] = {0x00, 346, 450, 40}; sendpeqband(0, 8); })
        << req(0x20, "00 08 00 5a 01 c2 01 00") << false;
    // Bypass travels in the top bit of the value's high byte: 300 = 0x012c gives 2c, then 0x01 |
    // 0x80 = 0x81. Index 5 becomes 0x11 and band 30 becomes 0x1e.
    QTest::newRow("bypassed graphic band at 0 dB")
        << Action([](CDeviceData &d, CGlobalData &) { d.setgeqvalue(5, 30, 300, true); sendgeqband(5, 30); })
        << req(0x21, "11 1e 2c 81") << false;
    // Nothing is set here, so the expected bytes rest on what a fresh fixture's device holds;
    // changing those starting values changes this row. The crossover rows depend on them in the
    // same way.
    QTest::newRow("limiter of IN-B")
        << Action([](CDeviceData &d, CGlobalData &) { sendlimit(1); (void)d; })
        << req(0x30, "01 00 50 02 0a 01") << false;
    // The argument picks the equaliser, not the channel. With 0 the channel comes from peqchannel
    // (6, sent as 0x12) and the state from bit 0x01 of its flags; with 1, as in the next row, from
    // geqchannel and bit 0x10.
    QTest::newRow("parametric bypass of the EQ page's channel")
        << Action([](CDeviceData &d, CGlobalData &g) { g.peqchannel = 6; d.flags[6] = 0x01; sendeqbypass(0); })
        << req(0x22, "12 01") << false;
    QTest::newRow("graphic bypass of the graphic page's channel")
        << Action([](CDeviceData &d, CGlobalData &g) { g.geqchannel = 2; d.flags[2] = 0x10; sendeqbypass(1); })
        << req(0x22, "02 10") << false;
    QTest::newRow("low-pass of OUT1")
        << Action([](CDeviceData &, CGlobalData &) { sendcrossover(4, 1); })
        << req(0x23, "10 01 06 07 01") << false;
    QTest::newRow("high-pass of OUT2")
        << Action([](CDeviceData &, CGlobalData &) { sendcrossover(5, 0); })
        << req(0x23, "11 00 06 07 01") << false;
    // sendrouting counts outputs from 1 and reads routing[0] here, while sendphase below counts
    // from 0. Both calls name the first output, so both frames start with 0x10.
    QTest::newRow("routing of output 1")
        << Action([](CDeviceData &d, CGlobalData &) { d.routing[0] = 0x0a; sendrouting(1); })
        << req(0x53, "10 0a") << false;
    QTest::newRow("phase of output 1")
        << Action([](CDeviceData &d, CGlobalData &) { d.phase[0] = 1; sendphase(0); })
        << req(0x52, "10 01") << false;
    // The current settings are read with the same command as a stored program, with program number
    // 0: 00 19 here against 07 19 for block 25 of program 7.
    QTest::newRow("current block 25")
        << Action([](CDeviceData &, CGlobalData &) { sendreadcurblock(25); })
        << req(0x61, "00 19") << false;
    QTest::newRow("block 25 of program 7")
        << Action([](CDeviceData &, CGlobalData &) { sendreadprogramblock(7, 25); })
        << req(0x61, "07 19") << false;
    QTest::newRow("program name 40")
        << Action([](CDeviceData &, CGlobalData &) { sendreadprogramname(40); })
        << req(0x64, "28") << false;
    QTest::newRow("recall 3")
        << Action([](CDeviceData &, CGlobalData &) { sendloadprogram(3); }) << req(0x62, "03") << false;
    QTest::newRow("delete 30")
        << Action([](CDeviceData &, CGlobalData &) { senddeleteprogram(30); }) << req(0x66, "1e") << false;
    QTest::newRow("reset")
        << Action([](CDeviceData &, CGlobalData &) { sendresetprograms(); }) << req(0x65, "") << false;
    QTest::newRow("meters")
        << Action([](CDeviceData &, CGlobalData &) { sendreadlight(); }) << req(0x56, "") << false;
    QTest::newRow("disconnect")
        << Action([](CDeviceData &, CGlobalData &) { senddisconnect(); }) << req(0x03, "") << false;
    QTest::newRow("copy IN-C to OUT2")
        << Action([](CDeviceData &, CGlobalData &) { sendcopychannel(2, 5); }) << req(0x55, "02 11") << false;

    // Sixty-four different bytes, 0xC0 to 0xFF, so that a shifted or repeated copy shows up. The
    // action captures the array by value because it runs in frames(), after this function has
    // returned.
    QByteArray block;
    for (int i = 0; i < 64; ++i)
        block.append(char(0xC0 + (i % 64)));
    // Block 3 is taken from offset 3 * 64 = 192 of the upload buffer. The payload names the
    // program first (0c) and then the block (03), the reverse of the order of the call's
    // arguments.
    QTest::newRow("program block 3 of program 12, one write")
        << Action([block](CDeviceData &d, CGlobalData &) {
               for (int i = 0; i < 64; ++i)
                   d.uploadbuffer[3 * 64 + i] = uint8_t(block.at(i));
               sendprogramblock(3, 12);
           })
        << EmuLine::request(0x48, 1, 0x60, QByteArray::fromHex("0c03") + block) << true;

    QByteArray lastrow;
    for (int i = 0; i < 48; ++i)
        lastrow.append(char(i + 1));
    // The bitmap's 528 bytes are 11 rows of 48, so row 10 starts at 480 and holds 1 to 48. The
    // other rows are filled with 0xEE, which would appear in the frame if the wrong offset were
    // read.
    QTest::newRow("last logo row, one write")
        << Action([](CDeviceData &, CGlobalData &g) {
               for (int i = 0; i < 528; ++i)
                   g.logobitmap[i] = uint8_t(i < 480 ? 0xEE : i - 480 + 1);
               g.copylogtexts();
               sendlogentry(10);
           })
        << EmuLine::request(0x48, 1, 0x13, QByteArray(1, 0x0a) + lastrow) << true;
}

void TestBuilders::frames()
{
    QFETCH(Action, build);
    QFETCH(QByteArray, frame);
    QFETCH(bool, framemode);
    LinkFixture f;
    // Several builders, gain and delay among them, send nothing while the device is offline, as
    // the guards table lays down.
    f.device.online = 1;
    build(f.device, f.context);
    QCOMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests[0].bytes.toHex(' '), frame.toHex(' '));
    QCOMPARE(f.port.requests[0].framemode, framemode);
    // A frame outside frame mode is written one byte per call, so the 11-byte connect frame takes
    // 11 writes; a block or logo frame takes a single one.
    QCOMPARE(f.port.writecalls, framemode ? 1 : int(frame.size()));
}

// Expands each builder into three rows (online, offline, all page flags raised) and adds a fourth
// for builders that have a flag of their own. The 26 builders, five of them flagged, give 78 + 5
// rows, and the control row at the end makes 84.
void TestBuilders::guards_data()
{
    QTest::addColumn<Action>("build");
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("suppress");
    QTest::addColumn<int>("requests");

    struct Builder {
        const char *name;
        Action build;
        int requests;        // what it sends when nothing holds it back
        bool needsonline;
        // Must point to a string, never be null: the loop below reads its first character to tell
        // whether there is a flag.
        const char *flag;    // the page flag that holds it back, or none
    };
    const QList<Builder> builders = {
        {"discovery", [](CDeviceData &, CGlobalData &) { sendfinddevice(); }, 100, false, ""},
        {"connect", [](CDeviceData &, CGlobalData &) { sendconnect(); }, 1, false, ""},
        {"disconnect", [](CDeviceData &, CGlobalData &) { senddisconnect(); }, 1, false, ""},
        {"disconnect all",
         [](CDeviceData &, CGlobalData &) {
             // The record asked for here is the one the single expected disconnect goes to. It is
             // removed again inside the action, so that rows run later do not find it.
             getdevicedata(0x26, 7);
             senddisconnectall();
             removedevicedata(0x26, 7);
         },
         1, false, ""},
        {"meters", [](CDeviceData &, CGlobalData &) { sendreadlight(); }, 1, false, ""},
        {"program name", [](CDeviceData &, CGlobalData &) { sendreadprogramname(40); }, 1, false, ""},
        {"recall", [](CDeviceData &, CGlobalData &) { sendloadprogram(3); }, 1, false, ""},
        {"delete", [](CDeviceData &, CGlobalData &) { senddeleteprogram(30); }, 1, false, ""},
        {"reset", [](CDeviceData &, CGlobalData &) { sendresetprograms(); }, 1, false, ""},
        {"program block read", [](CDeviceData &, CGlobalData &) { sendreadprogramblock(7, 25); }, 1, false, ""},
        {"current block read", [](CDeviceData &, CGlobalData &) { sendreadcurblock(0); }, 1, false, ""},
        {"block write", [](CDeviceData &, CGlobalData &) { sendprogramblock(3, 12); }, 1, false, ""},
        {"logo row", [](CDeviceData &, CGlobalData &) { sendlogentry(10); }, 1, false, ""},
        {"lock", [](CDeviceData &, CGlobalData &) { senddevicelock(1, QString()); }, 1, false, ""},
        {"link", [](CDeviceData &, CGlobalData &) { sendlink(QString()); }, 1, false, ""},
        {"save", [](CDeviceData &, CGlobalData &) { sendsaveprogram(1, QString()); }, 1, true, ""},
        {"copy", [](CDeviceData &, CGlobalData &) { sendcopychannel(0, 1); }, 1, true, ""},
        {"gain", [](CDeviceData &, CGlobalData &) { sendgain(0); }, 1, true, "nosendgain"},
        {"delay", [](CDeviceData &, CGlobalData &) { senddelay(0); }, 1, true, "nosenddelay"},
        {"limit", [](CDeviceData &, CGlobalData &) { sendlimit(0); }, 1, true, "nosendlimit"},
        {"peq band", [](CDeviceData &, CGlobalData &) { sendpeqband(0, 0); }, 1, true, "nosendpeq"},
        {"eq bypass", [](CDeviceData &, CGlobalData &) { sendeqbypass(0); }, 1, true, ""},
        {"geq band", [](CDeviceData &, CGlobalData &) { sendgeqband(0, 0); }, 1, true, "nosendgeq"},
        {"crossover", [](CDeviceData &, CGlobalData &) { sendcrossover(4, 0); }, 1, true, ""},
        {"phase", [](CDeviceData &, CGlobalData &) { sendphase(0); }, 1, true, ""},
        {"routing", [](CDeviceData &, CGlobalData &) { sendrouting(1); }, 1, true, ""},
    };
    for (const Builder &b : builders) {
        const bool held = *b.flag != 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 online").arg(QLatin1String(b.name))))
            << b.build << true << "" << b.requests;
        QTest::newRow(qPrintable(QStringLiteral("%1 offline").arg(QLatin1String(b.name))))
            << b.build << false << "" << (b.needsonline ? 0 : b.requests);
        // Only builders with a flag of their own fall silent here. The others must still send,
        // which shows that they do not look at any of the five flags.
        QTest::newRow(qPrintable(QStringLiteral("%1 with every page's flag up").arg(QLatin1String(b.name))))
            << b.build << true << "all" << (held ? 0 : b.requests);
        if (held)
            QTest::newRow(qPrintable(QStringLiteral("%1 held by its own flag").arg(QLatin1String(b.name))))
                << b.build << true << b.flag << 0;
    }
    // Control case: a raised flag holds back its own builder only, so a gain still goes out while
    // the delay page's flag is up.
    const Action gain([](CDeviceData &, CGlobalData &) { sendgain(0); });
    QTest::newRow("gain not held by another page's flag") << gain << true << "nosenddelay" << 1;
}

// The sweep's pauses run twenty times faster here; their count stays.
static QElapsedTimer fastbase;
// Returns a millisecond count that wraps at 1000, the range the delay routine's clock works in. A
// 50 ms pause then lasts about 2.5 ms, and the sweep's 99 pauses about a quarter of a second.
// fastbase has to be started before the first read.
static int fastclock() { return int((fastbase.elapsed() * 20) % 1000); }

void TestBuilders::guards()
{
    QFETCH(Action, build);
    QFETCH(bool, online);
    QFETCH(QString, suppress);
    QFETCH(int, requests);
    LinkFixture f;
    f.device.online = online ? 1 : 0;
    CGlobalData &g = f.context;
    const bool all = suppress == QLatin1String("all");
    g.nosendgain = all || suppress == QLatin1String("nosendgain");
    g.nosenddelay = all || suppress == QLatin1String("nosenddelay");
    g.nosendlimit = all || suppress == QLatin1String("nosendlimit");
    g.nosendpeq = all || suppress == QLatin1String("nosendpeq");
    g.nosendgeq = all || suppress == QLatin1String("nosendgeq");
    // A marker value: a builder that is held back must leave the command text alone as well as the
    // line, which the last check verifies.
    g.cmdstring = QStringLiteral("untouched");
    fastbase.start();
    setdelaymsclock(fastclock);
    build(f.device, f.context);
    // The normal clock is put back before the comparisons, because a failing QCOMPARE returns at
    // once and would leave the fast clock in place for the tests that follow.
    setdelaymsclock(nullptr);
    QCOMPARE(int(f.port.requests.size()), requests);
    if (requests == 0)
        QCOMPARE(g.cmdstring, QStringLiteral("untouched"));
}

// Texts of a fixed size go out at exactly that size, whatever the caller passed.
void TestBuilders::fixedlengthtexts_data()
{
    QTest::addColumn<Action>("build");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("short password padded to 8")
        << Action([](CDeviceData &, CGlobalData &) { senddevicelock(2, QStringLiteral("313233")); })
        << req(0x10, "02 31 32 33 00 00 00 00 00");
    QTest::newRow("long password cut to 8")
        << Action([](CDeviceData &, CGlobalData &) { senddevicelock(1, QStringLiteral("3132333435363738393a")); })
        << req(0x10, "01 31 32 33 34 35 36 37 38");
    QTest::newRow("short name padded with blanks")
        << Action([](CDeviceData &, CGlobalData &) { sendsaveprogram(5, QStringLiteral("4142")); })
        << req(0x63, "05 41 42 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20");
    QTest::newRow("link masks cut to 12")
        << Action([](CDeviceData &, CGlobalData &) {
               sendlink(QStringLiteral("0f0f0f0f030c0000000000000000ff"));
           })
        << req(0x54, "0f 0f 0f 0f 03 0c 00 00 00 00 00 00");
}

void TestBuilders::fixedlengthtexts()
{
    QFETCH(Action, build);
    QFETCH(QByteArray, frame);
    LinkFixture f;
    f.device.online = 1;
    build(f.device, f.context);
    QCOMPARE(f.port.requests.size(), 1);
    const QByteArray sentframe = f.port.requests[0].bytes;
    QCOMPARE(sentframe.toHex(' '), frame.toHex(' '));
    // Byte 6 counts the payload. The other 11 bytes are three of head, model, address, command,
    // the count itself, one check byte and three of tail. A lock frame has 1 + 8 payload bytes and
    // so is 20 long.
    QCOMPARE(int(uint8_t(sentframe.at(6))) + 11, int(sentframe.size()));
}

void TestBuilders::discoverysweep()
{
    LinkFixture f;
    // Left over from an earlier answer on purpose: the sweep has to clear it when it starts.
    comctrl().findanswered = 1;
    // No fast clock is installed in this test, so the pauses are real and the sweep takes about
    // five seconds. The limit checked at the end is 4900 ms, one pause less than the nominal 4950.
    QElapsedTimer t;
    t.start();
    sendfinddevice();
    QCOMPARE(comctrl().findanswered, byte(0));
    QCOMPARE(f.port.requests.size(), 100);
    const QList<FindTarget> targets = findtargets();
    QCOMPARE(targets.size(), 100);
    // Addresses 1 and 2 of model 0x48 are tried twice each before the full sweep: 4 + 32 + 2 * 32
    // = 100 requests. Model 0x48 counts its addresses from 1 to 32, the other two from 0 to 31.
    QList<QPair<int, int>> expected = {{0x48, 1}, {0x48, 1}, {0x48, 2}, {0x48, 2}};
    for (int a = 1; a <= 32; ++a)
        expected.append({0x48, a});
    for (int model : {0x26, 0x24})
        for (int a = 0; a <= 31; ++a)
            expected.append({model, a});
    for (int i = 0; i < 100; ++i) {
        const auto &e = expected[i];
        QCOMPARE(f.port.requests[i].bytes.toHex(), EmuLine::request(uint8_t(e.first), uint8_t(e.second), 0x01, {}).toHex());
    }
    // 99 pauses of 50 ms between the requests.
    QVERIFY2(t.elapsed() >= 99 * 50 - 50, qPrintable(QString::number(t.elapsed())));
}

// Each known device gets a disconnect addressed to its own model and address. Both records are
// removed at the end because they outlive the fixture's use here and would add requests to later
// tests.
void TestBuilders::disconnectall()
{
    LinkFixture f;
    getdevicedata(0x26, 7);
    getdevicedata(0x48, 2);
    senddisconnectall();
    QCOMPARE(f.port.requests.size(), 2);
    QCOMPARE(f.port.requests[0].bytes.toHex(), EmuLine::request(0x26, 7, 0x03, {}).toHex());
    QCOMPARE(f.port.requests[1].bytes.toHex(), EmuLine::request(0x48, 2, 0x03, {}).toHex());
    removedevicedata(0x26, 7);
    removedevicedata(0x48, 2);
}

// Serial link chosen but the port closed, or no writer: requests vanish.
void TestBuilders::droppedwithoutlink()
{
    LinkFixture f;
    f.port.open = false;
    sendconnect();
    QCOMPARE(f.port.requests.size(), 0);
    // Over TCP the closed serial port no longer matters and the request goes through. The recorded
    // count is cumulative, so it has to stay at 1 after stopthreads has taken the writer away.
    setlinkmode(kLinkTcp);
    sendconnect();
    QCOMPARE(f.port.requests.size(), 1);
    comctrl().stopthreads();
    sendconnect();
    QCOMPARE(f.port.requests.size(), 1);
}

QTEST_GUILESS_MAIN(TestBuilders)
#include "tst_builders.moc"
