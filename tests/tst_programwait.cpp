// The waited request under a fake clock (a reply in the first try, in the
// last, never, late for one try), and the verified block read against an
// emulated processor: a block asked again until it comes, a late reply of one
// block that does not end the wait of the next, and a read that fails and
// leaves the working copy alone.
#include "blockread.h"
#include "cglobaldata.h"
#include "commands.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linkfixture.h"
#include "waitedrequest.h"

#include <QtTest>

namespace {

// A clock that moves 1 ms every time delayms reads it; a reply "arrives"
// when it passes the time set for it.
struct FakeClock {
    static inline int now = 0;
    static inline int replyat = -1;
    static inline byte *flag = nullptr;
    static int read()
    {
        ++now;
        if (flag && replyat >= 0 && now >= replyat) {
            *flag = 1;
            replyat = -1;
        }
        return now % 1000;
    }
};

QByteArray image(const programimage &img) { return QByteArray(reinterpret_cast<const char *>(img.data()), proto::kImageSize); }

// An online record on a memory port to one emulated processor, its block
// replies stored as the main window stores them.
struct EmuLink {
    EmuLink()
    {
        line.addProcessor(&proc);
        f.device.online = 1;
        CDeviceData *d = &f.device;
        c = QObject::connect(&comctrl(), &CComCtrl::loadcurprogramdata, [d](const QString &s) { d->parseprogramblock(s); });
    }
    ~EmuLink() { QObject::disconnect(c); }
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    LinkFixture f{&line};
    QMetaObject::Connection c;
};

} // namespace

class TestProgramWait : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void waited_data();
    void waited();
    void stopends();
    void blockreadunderfaults_data();
    void blockreadunderfaults();
    void failedreadkeepsrecord();
};

void TestProgramWait::cleanup()
{
    setdelaymsclock(nullptr);
    FakeClock::flag = nullptr;
}

void TestProgramWait::waited_data()
{
    QTest::addColumn<int>("replyafter");   // ms after the first send; -1 never
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("minelapsed");
    QTest::addColumn<int>("maxelapsed");
    // d = 100, T = 2000, N = 3: a try lasts d + T (+ one poll at most).
    QTest::newRow("reply within the pre-delay") << 50 << true << 1 << 100 << 110;
    QTest::newRow("reply at the third poll") << 500 << true << 1 << 550 << 560;
    QTest::newRow("reply in the last try") << 2 * 2200 + 300 << true << 3 << 4700 << 4860;
    QTest::newRow("never") << -1 << false << 3 << 3 * 2100 << 3 * 2260;
    // Late for the first try: it lands in the second try's pre-delay and
    // ends that try at its first look.
    QTest::newRow("late for the first try") << 2200 + 50 << true << 2 << 2200 << 2360;
}

void TestProgramWait::waited()
{
    QFETCH(int, replyafter);
    QFETCH(bool, result);
    QFETCH(int, sends);
    QFETCH(int, minelapsed);
    QFETCH(int, maxelapsed);

    byte flag = 1;   // left over from an earlier request: cleared first
    FakeClock::now = 0;
    FakeClock::flag = &flag;
    FakeClock::replyat = -1;
    setdelaymsclock(&FakeClock::read);
    int sent = 0;
    QList<int> tries;
    WaitedRequest wait;
    const bool ok = wait.run(
        flag,
        [&]() {
            if (sent++ == 0 && replyafter >= 0)
                FakeClock::replyat = FakeClock::now + replyafter;
        },
        {100, 2000, 3}, [&tries](int t) { tries << t; });
    QCOMPARE(ok, result);
    QCOMPARE(sent, sends);
    QCOMPARE(tries.size(), sends);
    QCOMPARE(tries.last(), sends);
    QVERIFY2(FakeClock::now >= minelapsed && FakeClock::now <= maxelapsed, qPrintable(QString::number(FakeClock::now)));
}

void TestProgramWait::stopends()
{
    byte flag = 0;
    FakeClock::now = 0;
    setdelaymsclock(&FakeClock::read);
    int sent = 0;
    WaitedRequest wait([]() { return FakeClock::now > 500; });
    QVERIFY(!wait.run(flag, [&sent]() { ++sent; }, {100, 15000, 4}));
    QVERIFY(FakeClock::now < 800);
    QVERIFY(wait.stopped());
    // Once stopped, nothing more goes out.
    QVERIFY(!wait.run(flag, [&sent]() { ++sent; }, {100, 2000, 3}));
    QCOMPARE(sent, 1);
}

void TestProgramWait::blockreadunderfaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("clean line") << "none";
    QTest::newRow("block 7 dropped twice") << "drop7";
    QTest::newRow("every reply later than a try") << "late";
}

void TestProgramWait::blockreadunderfaults()
{
    QFETCH(QString, fault);
    EmuLink link;
    EmuLine &line = link.line;
    EmuProcessor &proc = link.proc;
    CDeviceData *d = &link.f.device;
    for (int i = 0; i < proto::kImageSize; ++i)
        proc.current[i] = char((i * 13) & 0x7F);

    BlockReadTiming timing = blockread::kCurrentSettings;
    if (fault == QLatin1String("drop7")) {
        line.dropBlock(7, 2);
        timing = {{20, 300, 3}, {20, 300, 3}};
    } else if (fault == QLatin1String("late")) {
        // Each reply comes after its try timed out, during the next one, and
        // its twin arrives while the next block waits.
        line.setDelay(250);
        timing = {{20, 150, 4}, {20, 150, 4}};
    }
    QList<int> done;
    WaitedRequest wait;
    QVERIFY(blockread::readcurrentsettings(d, wait, [&done](int b) { done << b; }, timing));
    QCOMPARE(image(d->images[1]).toHex(), proc.current.toHex());
    QCOMPARE(done.size(), proto::kBlocks);
    CDeviceData decoded;
    decoded.images[1] = d->images[1];
    decoded.decodeprogram();
    QCOMPARE(d->peq[2][3].freq, decoded.peq[2][3].freq);
    int reads = 0;
    for (const QByteArray &r : proc.requests)
        reads += uint8_t(r.at(proto::kPosCmd)) == proto::kCmdReadBlock ? 1 : 0;
    if (fault == QLatin1String("none"))
        QCOMPARE(reads, proto::kBlocks);
    else if (fault == QLatin1String("drop7"))
        QCOMPARE(reads, proto::kBlocks + 2);
    else   // late replies were asked again; a stalled wait may still take one in time
        QVERIFY2(reads > proto::kBlocks, qPrintable(QString::number(reads)));
    QTRY_COMPARE(line.pending(), 0);
}

// A block that never comes: the read fails at that block, and the working
// copy and the decoded values are what they were.
void TestProgramWait::failedreadkeepsrecord()
{
    EmuLink link;
    EmuLine &line = link.line;
    EmuProcessor &proc = link.proc;
    CDeviceData *d = &link.f.device;
    for (int i = 0; i < proto::kImageSize; ++i)
        proc.current[i] = char((i * 3) & 0x7F);
    line.dropBlock(12, 100);
    const programimage before = d->images[1];
    const int gain = d->gains[4].gain;
    QList<int> done;
    WaitedRequest wait;
    QVERIFY(!blockread::readimage(d, 0, {{20, 300, 3}, {20, 300, 3}}, wait, [&done](int b) { done << b; }));
    QVERIFY(d->images[1] == before);
    QCOMPARE(d->gains[4].gain, gain);
    QCOMPARE(done.last(), 12);
    QTRY_COMPARE(line.pending(), 0);
}

QTEST_GUILESS_MAIN(TestProgramWait)
#include "tst_programwait.moc"
