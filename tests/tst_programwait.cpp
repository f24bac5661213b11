// The waited request under a fake clock (a reply in the first try, in the
// last, never, late for one try), and the verified block read against an
// emulated processor: a block asked again until it comes, a late reply of one
// block that does not end the wait of the next, and a read that fails and
// leaves the working copy alone; the read on a fixed schedule of the builds
// that send each request once, on a fake clock.
#include "blockread.h"
#include "cglobaldata.h"
#include "commands.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linkfixture.h"
#include "profile.h"
#include "waitedrequest.h"

#include <QtTest>

#include <algorithm>
#include <memory>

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

// A clock for the scheduled reads, 5 ms a read: each block request handed to
// the port is stamped with the time and answered 10 ms later by its received
// flag, unless the processor loses it.
struct ScheduleClock {
    static constexpr int kStep = 5;
    static inline ScheduleClock *running = nullptr;

    LinkFixture *fx = nullptr;
    QList<int> lostonce;
    int lost = -1;       // never answered
    int switchat = -1;   // another device selected from then on
    int now = 0;
    int stamped = 0;
    QList<QPair<int, int>> sent;   // block, time
    QList<QPair<int, int>> due;    // block, time
    CDeviceData other;

    static int read() { return running->tick(); }
    int tick()
    {
        now += kStep;
        for (; stamped < fx->port.requests.size(); ++stamped) {
            const QByteArray &r = fx->port.requests[stamped].bytes;
            if (uint8_t(r.at(proto::kPosCmd)) != proto::kCmdReadBlock)
                continue;
            const int b = uint8_t(r.at(proto::kPosData + 1));
            sent.append({b, now});
            if (b != lost && !lostonce.removeOne(b))
                due.append({b, now + 10});
        }
        for (int i = 0; i < due.size();) {
            if (due[i].second <= now)
                fx->device.blockreceived[due.takeAt(i).first] = 1;
            else
                ++i;
        }
        if (switchat >= 0 && now >= switchat)
            fx->context.curdevice = &other;
        return now % 1000;
    }
};

QList<int> blocks(int from, int to)
{
    QList<int> out;
    for (int b = from; b <= to; ++b)
        out.append(b);
    return out;
}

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
    void scheduledread_data();
    void scheduledread();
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

    BlockReadTiming timing = blockread::waitedtiming(profile::settingsread);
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

void TestProgramWait::scheduledread_data()
{
    QTest::addColumn<QList<int>>("lostonce");
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("switchat");
    QTest::addColumn<bool>("block0");     // the caller asks for block 0 itself
    QTest::addColumn<int>("settle");
    QTest::addColumn<QList<int>>("requests");
    QTest::addColumn<bool>("complete");
    const QList<int> pass = blocks(0, 25);
    QTest::newRow("clean line") << QList<int>() << -1 << -1 << false << 0 << pass << true;
    // The re-requests ask for the lowest block still missing, one at a time.
    QTest::newRow("blocks 9 and 5 lost once") << QList<int>{9, 5} << -1 << -1 << false << 0 << pass + QList<int>{5, 9}
                                              << true;
    QTest::newRow("block 12 never answers") << QList<int>() << 12 << -1 << false << 0
                                            << pass + QList<int>(11, 12) << false;
    QTest::newRow("block 0 asked by the caller") << QList<int>{7} << -1 << -1 << true << 0 << pass + QList<int>{7}
                                                 << true;
    QTest::newRow("a settling pause before the re-requests") << QList<int>{3} << -1 << -1 << false << 200
                                                             << pass + QList<int>{3} << true;
    // Blocks 0..9 go out 120 ms apart; another device selected at 1150 ms
    // ends the read before block 10.
    QTest::newRow("another device selected") << QList<int>() << -1 << 1150 << false << 0 << blocks(0, 9) << false;
}

// The pass 120 ms apart, the re-requests 100 ms apart; the caller's steps
// come between them, and a partial read leaves the working copy alone.
void TestProgramWait::scheduledread()
{
    QFETCH(QList<int>, lostonce);
    QFETCH(int, lost);
    QFETCH(int, switchat);
    QFETCH(bool, block0);
    QFETCH(int, settle);
    QFETCH(QList<int>, requests);
    QFETCH(bool, complete);

    LinkFixture fx;
    CDeviceData *d = &fx.device;
    d->online = 1;
    ScheduleClock clock;
    clock.fx = &fx;
    clock.lostonce = lostonce;
    clock.lost = lost;
    clock.switchat = switchat;
    ScheduleClock::running = &clock;
    setdelaymsclock(&ScheduleClock::read);
    // Back on the real clock before the fixture goes, whatever fails.
    const std::unique_ptr<void, void (*)(void *)> realclock(&fx, [](void *) { setdelaymsclock(nullptr); });
    // Flags left over from an earlier read count for nothing.
    std::fill(std::begin(d->blockreceived), std::end(d->blockreceived), byte(1));
    d->images[0].fill(0x11);
    d->images[1].fill(0x22);

    QList<int> steps;   // the pass's blocks, then -1 for its end
    bool clearedfirst = false;
    blockread::ScheduleSteps hooks{{}, [&steps](int b) { steps << b; }, [&steps]() { steps << -1; }};
    if (block0)
        hooks.block0 = [d, &clearedfirst]() {
            clearedfirst = std::none_of(std::begin(d->blockreceived), std::end(d->blockreceived),
                                        [](byte f) { return f != 0; });
            sendreadprogramblock(0, 0);
            delayms(120);
            return true;
        };
    WaitedRequest wait;
    const bool ok = blockread::readcurrentscheduled(d, {120, 11, 100, settle}, wait, hooks);
    QCOMPARE(ok, complete);
    QList<int> asked;
    for (const auto &s : clock.sent)
        asked << s.first;
    QCOMPARE(asked, requests);
    if (block0)
        QVERIFY(clearedfirst);
    const int from = block0 ? 1 : 0;
    const int passed = std::min<int>(26, int(requests.size()));
    QCOMPARE(steps, blocks(from, passed - 1) << -1);
    for (int i = 1; i < clock.sent.size(); ++i) {
        const int gap = clock.sent[i].second - clock.sent[i - 1].second;
        const int pause = i < 26 ? 120 : i == 26 ? 120 + settle : 100;
        QVERIFY2(gap >= pause && gap <= pause + 2 * ScheduleClock::kStep,
                 qPrintable(QStringLiteral("request %1: %2 ms, expected %3").arg(i).arg(gap).arg(pause)));
    }
    QCOMPARE(d->images[1][0], byte(complete ? 0x11 : 0x22));
}

QTEST_GUILESS_MAIN(TestProgramWait)
#include "tst_programwait.moc"
