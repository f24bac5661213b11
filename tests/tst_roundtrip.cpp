// Encode and decode through the emulated processor: values set in a record
// and sent by the builders land in the processor's image, and reading that
// image back block by block decodes to the same values.
#include "commands.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linkfixture.h"

#include <QtTest>

// Runs the application's own send functions against an emulated line that init builds anew for
// each test row. Requests go out through the shared comctrl(), and the processor's replies come
// back as its signals, which handlers connected in init pass to the record in the fixture. Replies
// arrive only while the event loop runs, so the tests wait for the line to drain, or for the
// record's flags or a counter to fill, before they compare. Reading settings back goes through
// readcurrent, which needs a handler feeding the record it is given.
class TestRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void parametersroundtrip();
    void readoutunderfaults_data();
    void readoutunderfaults();
    void blockwrite();
    void onlyaddressedprocessoranswers();

private:
    // Reads the current settings into the working copy and decodes them;
    // asks again for missing blocks, as the connection does.
    bool readcurrent(CDeviceData &d);

    EmuLine *line = nullptr;
    EmuProcessor *proc = nullptr;
    LinkFixture *f = nullptr;
    // Connections made in init. The test object outlives each row, so they would stay in force
    // unless cleanup drops them by hand.
    QList<QMetaObject::Connection> conns;
};

void TestRoundTrip::init()
{
    line = new EmuLine;
    proc = new EmuProcessor(0x48, 1);
    line->addProcessor(proc);
    f = new LinkFixture(line);
    f->device.online = 1;
    CDeviceData *dev = &f->device;
    // The handlers hold a bare pointer to the fixture's device, so they must not outlast the
    // fixture.
    conns << connect(&comctrl(), &CComCtrl::loadcurprogramdata, this, [dev](const QString &s) { dev->parseprogramblock(s); });
    conns << connect(&comctrl(), &CComCtrl::writeok, this, [dev](const QString &s) { dev->setblockwritten(s); });
}

void TestRoundTrip::cleanup()
{
    // Handlers go first because they point into f->device. The objects then go in reverse order of
    // construction: the fixture was given the line, and the line was given the processor.
    for (const auto &c : conns)
        disconnect(c);
    conns.clear();
    delete f;
    delete line;
    delete proc;
}

bool TestRoundTrip::readcurrent(CDeviceData &d)
{
    // Flags left from an earlier read-out would make blocks count as received before their replies
    // came.
    std::fill(std::begin(d.blockreceived), std::end(d.blockreceived), byte(0));
    for (int b = 0; b < proto::kBlocks; ++b)
        sendreadcurblock(b);
    // Round 0 checks the first full set of requests, and each later round checks what the one
    // before asked again. A missing block thus gets ten more chances before the read-out fails.
    for (int round = 0; round < 11; ++round) {
        // What the processor will answer has come once its line is quiet,
        // however long a loaded machine takes to deliver it.
        if (!QTest::qWaitFor([this]() { return line->pending() == 0; }, 10000))
            return false;
        if (std::all_of(std::begin(d.blockreceived), std::end(d.blockreceived), [](byte x) { return x == 1; })) {
            // The finished blocks are stored as the working copy, images[1], before decoding;
            // readoutunderfaults compares that copy byte by byte.
            d.storeworking();
            d.decodeprogram();
            return true;
        }
        for (int b = 0; b < proto::kBlocks; ++b)
            if (!d.blockreceived[b])
                sendreadcurblock(b);
    }
    return false;
}

void TestRoundTrip::parametersroundtrip()
{
    CDeviceData &d = f->device;
    d.gains[6] = {0, 123};
    sendgain(6);
    // The code is split into a low byte and a high part: 0x0174 * 256 + 0x07 = 372 * 256 + 7 =
    // 95239, the value delaycode(3) must give back below.
    d.delays[3] = {0x80, 0x07, 0x0174};
    senddelay(3);
    d.limits[9].bytes[0] = 3;
    d.limits[9].bytes[1] = 44;
    d.limits[9].bytes[4] = 20;
    sendlimit(9);
    d.peq[11][3] = {0x85, 200, 300, 14};
    d.peqphase[11][3] = 177;
    sendpeqband(11, 3);
    d.peq[2][0] = {0x03, 17, 449, 39};
    sendpeqband(2, 0);
    d.setgeqvalue(4, 30, 12, true);
    sendgeqband(4, 30);
    // The bypass call is not passed channel 4, so the channel is chosen through the context
    // beforehand.
    f->context.geqchannel = 4;
    d.flags[4] = 0x11;
    sendeqbypass(1);
    d.lpf[7] = {12, 5};
    // Crossover channels count on from the four inputs: 11 stands for index 7 of lpf and hpf. The
    // second argument picks the filter, 1 for lpf and 0 for hpf.
    sendcrossover(11, 1);
    d.hpf[7] = {1, 397};
    sendcrossover(11, 0);
    d.phase[2] = 1;
    sendphase(2);
    d.routing[7] = 0x09;
    sendrouting(8);
    QTRY_COMPARE(line->pending(), 0);

    // A fresh record, so the values checked can only have come from the processor's image. The
    // handler from init still stands and feeds the same blocks to f->device as well.
    CDeviceData back;
    back.online = 1;
    f->context.curdevice = &back;
    auto c = connect(&comctrl(), &CComCtrl::loadcurprogramdata, this, [&back](const QString &s) { back.parseprogramblock(s); });
    const bool ok = readcurrent(back);
    disconnect(c);
    // Put back before QVERIFY, which returns from the test on failure and would leave the context
    // pointing at the local record.
    f->context.curdevice = &d;
    QVERIFY(ok);

    QCOMPARE(back.gains[6].gain, 123);
    QCOMPARE(back.gains[6].mute, byte(0));
    QCOMPARE(back.delaycode(3), 95239);
    QCOMPARE(back.delays[3].on, byte(0x80));
    QCOMPARE(back.limits[9].bytes[0], byte(3));
    QCOMPARE(back.limits[9].bytes[1], byte(44));
    QCOMPARE(back.limits[9].bytes[4], byte(20));
    QCOMPARE(back.peq[11][3].type, byte(0x85));
    QCOMPARE(back.peq[11][3].freq, 200);
    QCOMPARE(back.peqphase[11][3], 177);
    QCOMPARE(back.peq[11][3].q, 14);
    QCOMPARE(back.peq[2][0].type, byte(0x03));
    QCOMPARE(back.peq[2][0].freq, 17);
    QCOMPARE(back.peq[2][0].gain, 449);
    QCOMPARE(back.peq[2][0].q, 39);
    // The on flag passed to setgeqvalue comes back as the top bit, above the value 12.
    QCOMPARE(back.geq[4][30], 0x8000 | 12);
    QCOMPARE(back.flags[4], byte(0x11));
    QCOMPARE(back.lpf[7].slope, byte(12));
    QCOMPARE(back.lpf[7].freq, 5);
    QCOMPARE(back.hpf[7].slope, byte(1));
    QCOMPARE(back.hpf[7].freq, 397);
    QCOMPARE(back.phase[2], byte(1));
    QCOMPARE(back.routing[7], byte(0x09));
    // Routing byte 0x09 has bits 0 and 3 set, and each bit is a row of the matrix in column 7.
    QCOMPARE(back.matrix[0][7], byte(1));
    QCOMPARE(back.matrix[3][7], byte(1));
    // Nothing else moved.
    QCOMPARE(back.gains[5].gain, 400);
    QCOMPARE(back.peq[11][2].freq, 302);
}

void TestRoundTrip::readoutunderfaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("clean line") << "";
    QTest::newRow("trailer bytes inside block data") << "inject";
    QTest::newRow("block 7 dropped once") << "drop7";
    QTest::newRow("replies split into small writes") << "split";
    QTest::newRow("replies merged in pairs") << "merge";
    QTest::newRow("replies carry a checksum") << "checksum";
}

void TestRoundTrip::readoutunderfaults()
{
    QFETCH(QString, fault);
    // A recognisable image in the processor.
    for (int i = 0; i < proto::kImageSize; ++i)
        proc->current[i] = char((i * 7) & 0x7F);
    if (fault == QLatin1String("inject"))
        line->setInjectTrailerInBlocks(true);
    else if (fault == QLatin1String("drop7"))
        line->dropBlock(7);
    else if (fault == QLatin1String("split"))
        line->setSplit({1, 2, 5, 3});
    else if (fault == QLatin1String("merge"))
        line->setMerge(true);
    else if (fault == QLatin1String("checksum"))
        proc->setReplyChecksum(true);

    CDeviceData &d = f->device;
    QVERIFY(readcurrent(d));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d.images[1].data()), proto::kImageSize).toHex(),
             proc->current.toHex());
    // The dropped block was asked again; on a loaded machine a slow block may
    // rightly be asked again too, so only the lower bound is exact.
    if (fault == QLatin1String("drop7"))
        QVERIFY2(proc->requests.size() >= 27, qPrintable(QString::number(proc->requests.size())));
}

void TestRoundTrip::blockwrite()
{
    CDeviceData &d = f->device;
    // Covers values with the high bit set too: i = 51 gives 255, and i = 52 wraps to 4.
    for (int i = 0; i < proto::kImageSize; ++i)
        d.images[1][i] = byte((i * 5) & 0xFF);
    d.copyworkingtoupload();
    for (int b = 0; b < proto::kBlocks; ++b)
        sendprogramblock(b, 12);
    // A block's flag is set by the writeok handler, so all flags at 1 means the processor has
    // acknowledged the whole program.
    QTRY_VERIFY(std::all_of(std::begin(d.blockwritten), std::end(d.blockwritten), [](byte x) { return x == 1; }));
    QCOMPARE(proc->programs[12].toHex(),
             QByteArray(reinterpret_cast<const char *>(d.uploadbuffer.data()), proto::kImageSize).toHex());
}

void TestRoundTrip::onlyaddressedprocessoranswers()
{
    EmuProcessor other(0x26, 1);
    line->addProcessor(&other);
    int found = 0;
    auto c = connect(&comctrl(), &CComCtrl::findok, this, [&found](byte m, byte id) {
        QCOMPARE(id, byte(1));
        // The weights keep the two models apart in one number: a single reply from 0x26 gives
        // 0x100, a further one from 0x48 would make it 0x101, and a second from 0x26 would make it
        // 0x200.
        found += m == 0x48 ? 1 : 0x100;
    });
    // The connect goes to the model selected at the moment of the call, so the selection can be
    // switched back right after it.
    f->context.curmodel = 0x26;
    sendconnect();
    f->context.curmodel = 0x48;
    comctrl().sendcmd(0x26, 1, proto::kCmdFind, QStringLiteral("00"));
    comctrl().sendcmd(0x48, 2, proto::kCmdFind, QStringLiteral("00"));
    QTRY_COMPARE(found, 0x100);
    // Every reply the line was to write has gone out.
    QTRY_COMPARE(line->pending(), 0);
    // Checked again once the line is quiet, since the first check passes as soon as one reply is
    // in and would miss a later extra one.
    QCOMPARE(found, 0x100);
    // The connect and the first find. The last find names id 2, which neither processor has, so it
    // shows up in neither list.
    QCOMPARE(other.requests.size(), 2);
    QCOMPARE(proc->requests.size(), 0);
    disconnect(c);
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
