// The serial link end to end: the frame layer's requests leave through the
// real port object and its worker threads to an emulated processor on a
// pseudo-terminal, and its replies come back as dispatched signals.
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linkmode.h"
#include "linkscript.h"
#include "linksettings.h"
#include "myserialport.h"
#include "portnames.h"
#include "ptyline.h"
#include "replywait.h"
#include "sendthread.h"
#include "serialsettings.h"
#include "tempsettings.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <atomic>

namespace {

// The clock delayms reads, moved on 10 ms at every read: the only reader
// while a close waits is that wait, so the time it has counted is known.
struct CloseClock {
    static constexpr int kStepMs = 10;
    static inline std::atomic<qint64> reads{0};
    static int read() { return int(reads.fetch_add(1) * kStepMs % 1000); }
    static qint64 now() { return reads.load() * kStepMs; }
};

// What the link does with the write calls of a test, counted from 1 (set
// before the requests are handed over, read in the port's I/O thread): call
// `stallat` takes nothing until the clock has passed the give-up, each of
// the first `slow` calls takes a second of the clock.
struct LinkPace {
    std::atomic<int> calls{0};
    std::atomic<int> stallat{0};
    std::atomic<int> slow{0};
    std::atomic<bool> overran{false};   // the clock stopped before a call was taken

    void reset(int stall, int slowcalls)
    {
        calls = 0;
        stallat = stall;
        slow = slowcalls;
        overran = false;
    }

    void onwrite()
    {
        const int n = ++calls;
        if (n == stallat)
            holdfor(SendThread::kFinishMs + 20 * CloseClock::kStepMs);
        else if (n <= slow)
            holdfor(1000);
    }

    // Until the clock has moved on `ms` (20 s at most: a close that does
    // not count on this clock).
    void holdfor(int ms)
    {
        const qint64 until = CloseClock::now() + ms;
        QElapsedTimer guard;
        guard.start();
        while (CloseClock::now() < until) {
            if (guard.elapsed() > 20000) {
                overran = true;
                return;
            }
            QThread::usleep(200);
        }
    }
};

} // namespace

class TestSerialLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void writesreachprocessorwholeandinorder_data() { addscriptrows(); }
    void writesreachprocessorwholeandinorder();
    void repliesdispatchedonceeach_data() { addfaultrows(); }
    void repliesdispatchedonceeach();
    void portscanskipsportthatdoesnotopen();
    void reopeningkeepsonereceivepath_data();
    void reopeningkeepsonereceivepath();
    void closingletshandedoverrequestsleave_data();
    void closingletshandedoverrequestsleave();
    void closegivesuponlyalinkthattakesnothing_data();
    void closegivesuponlyalinkthattakesnothing();
    void dialogofferspseudoterminalsafterthesystemports();
    void findcomtakesthefirstfreeport();
    void damagedblockisaskedagain();
    void lyinglengthonaquietline();
    void hangupclosesthelink();

private:
    MySerialPort *port() { return qobject_cast<MySerialPort *>(comctrl().serialport); }
    void closeport();
    QList<QByteArray> takewrites();

    TempSettings settings;
    EmuLine line;
    EmuProcessor processor{kTestModel, kTestId};
    PtyLine pty{&line};
    // A second line whose processor takes every request and answers none.
    EmuLine quietline;
    EmuProcessor quietprocessor{kTestModel, kTestId};
    PtyLine quietpty{&quietline};
    QString portname;
    QString quietname;

    QMutex writelock;
    QList<QByteArray> writes;
    LinkPace pace;
};

void TestSerialLink::initTestCase()
{
    QVERIFY(pty.isvalid() && quietpty.isvalid());
    QVERIFY(port());
    line.addProcessor(&processor);
    quietline.addProcessor(&quietprocessor);
    quietline.dropKind(proto::kCmdFind);

    // Offered the way a fixed port is: a value under the serial ports key.
    {
        auto stored = linksettings::openkey(linksettings::kSerialKey);
        stored->setValue(QStringLiteral("pty0"), pty.slavepath());
        stored->setValue(QStringLiteral("pty1"), quietpty.slavepath());
    }
    QStringList offered;
    for (int i = 0; i < comportcount(); ++i)
        offered.append(getcomfromreg(i, QStringLiteral("value")));
    QVERIFY(offered.contains(pty.slavepath()));
    QVERIFY(offered.contains(quietpty.slavepath()));
    portname = pty.slavepath();
    quietname = quietpty.slavepath();

    port()->setwritetap([this](const QByteArray &bytes) {
        {
            QMutexLocker locker(&writelock);
            writes.append(bytes);
        }
        pace.onwrite();
    });
    setlinkmode(kLinkSerial);
}

void TestSerialLink::init()
{
    processor.requests.clear();
    line.resetFaults();
    line.repliesSent = 0;
    pty.discardinput();
    takewrites();
    setcomportlist({portname});
    setcomportname(portname);
    QVERIFY(comctrl().opencom());
}

void TestSerialLink::cleanup()
{
    // Replies still on their way would reach the next test.
    QTRY_COMPARE_WITH_TIMEOUT(line.pending(), 0, 5000);
    closeport();
}

void TestSerialLink::cleanupTestCase()
{
    setlinkmode(kLinkNone);
}

void TestSerialLink::closeport()
{
    port()->closecom();
    comctrl().comopened = 0;
    comctrl().comname.clear();
}

QList<QByteArray> TestSerialLink::takewrites()
{
    QMutexLocker locker(&writelock);
    return std::exchange(writes, {});
}

void TestSerialLink::writesreachprocessorwholeandinorder()
{
    QFETCH(Script, script);
    sendscript(script);
    QTRY_COMPARE_WITH_TIMEOUT(processor.requests, expectedframes(script), 5000);
    QCOMPARE(line.badFrames, 0);
    // One write call per byte in byte mode, one per frame in frame mode.
    QCOMPARE(takewrites(), expectedwrites(script));
}

void TestSerialLink::repliesdispatchedonceeach()
{
    applyfaults(line);
    namesdispatchedonceeach(line);
}

// Of three ports the second does not open: the scan skips it and finds the
// processor on the third. The requests are sent as a sweep sends them, each
// port's waiting for their answers on that port.
void TestSerialLink::portscanskipsportthatdoesnotopen()
{
    closeport();
    const QString gone = settings.dir.filePath(QStringLiteral("ttyGONE"));
    setcomportlist({quietname, gone, portname});
    QSignalSpy refreshed(&comctrl(), &CComCtrl::refreshcomdlg);
    QSignalSpy found(&comctrl(), &CComCtrl::findok);
    quietprocessor.requests.clear();
    comctrl().findanswered = 0;

    QCOMPARE(comctrl().findfirstcom(), quietname);
    QVERIFY(comctrl().opencom());
    {
        const replywait::Scope sweep;
        comctrl().sendcmd(kTestModel, kTestId, proto::kCmdFind, QStringLiteral("00"));
        QTRY_COMPARE_WITH_TIMEOUT(quietprocessor.requests.size(), 1, 5000);
        QCOMPARE(comctrl().findanswered, byte(0));
    }
    closeport();

    QCOMPARE(comctrl().findnextcom(), portname);
    QCOMPARE(comctrl().comindex, 2);
    QVERIFY(comctrl().opencom());
    const replywait::Scope sweep;
    comctrl().sendcmd(kTestModel, kTestId, proto::kCmdFind, QStringLiteral("00"));
    QTRY_VERIFY_WITH_TIMEOUT(comctrl().findanswered == 1, 5000);
    QCOMPARE(comctrl().getcomname(), portname);
    QCOMPARE(refreshed.count(), 2);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).value<byte>(), kTestModel);
    QCOMPARE(found.at(0).at(1).value<byte>(), kTestId);
}

void TestSerialLink::reopeningkeepsonereceivepath_data()
{
    QTest::addColumn<bool>("throughframelayer");
    QTest::newRow("port object closed and opened") << false;
    QTest::newRow("frame layer opens after the close") << true;
}

void TestSerialLink::reopeningkeepsonereceivepath()
{
    QFETCH(bool, throughframelayer);
    QSignalSpy connected(&comctrl(), &CComCtrl::connectok);
    for (int round = 1; round <= 3; ++round) {
        port()->closecom();
        QVERIFY(!port()->hasreader() && !port()->haswriter());
        if (throughframelayer)
            QVERIFY(comctrl().opencom());
        else
            QVERIFY(port()->opencom(portname));
        // The threads that ran at the close are back, the reader running.
        QVERIFY(port()->hasreader() && port()->haswriter());
        // A second request after the first reply: a doubled receive path
        // would have dispatched the first reply twice by then.
        for (int ask = 1; ask <= 2; ++ask) {
            comctrl().sendcmd(kTestModel, kTestId, proto::kCmdConnect, QStringLiteral("00"));
            QTRY_COMPARE_WITH_TIMEOUT(int(connected.count()), 2 * (round - 1) + ask, 5000);
        }
    }
    QCOMPARE(int(connected.count()), 6);
}

void TestSerialLink::closingletshandedoverrequestsleave_data()
{
    QTest::addColumn<bool>("framemode");
    QTest::newRow("byte mode") << false;
    QTest::newRow("frame mode") << true;
}

// The goodbyes of a closing window are handed over just before the port
// closes: they reach the processor whole, and the line opened next carries
// the next request (a goodbye cut off before its length byte would have it
// take a model byte as the length and swallow what follows).
void TestSerialLink::closingletshandedoverrequestsleave()
{
    QFETCH(bool, framemode);
    QSignalSpy connected(&comctrl(), &CComCtrl::connectok);
    for (int round = 1; round <= 3; ++round) {
        processor.requests.clear();
        for (uint8_t id : {kTestId, uint8_t(kTestId + 1)}) {
            if (framemode)
                comctrl().sendframe(kTestModel, id, proto::kCmdDisconnect, QStringLiteral("00"));
            else
                comctrl().sendcmd(kTestModel, id, proto::kCmdDisconnect, QStringLiteral("00"));
        }
        closeport();
        const QList<QByteArray> goodbyes{EmuLine::request(kTestModel, kTestId, proto::kCmdDisconnect, QByteArray())};
        QTRY_COMPARE_WITH_TIMEOUT(processor.requests, goodbyes, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(line.pending(), 0, 5000);
        QVERIFY(comctrl().opencom());
        comctrl().sendcmd(kTestModel, kTestId, proto::kCmdConnect, QStringLiteral("00"));
        // Only connect replies count: a goodbye's may come in after the reopen.
        QTRY_COMPARE_WITH_TIMEOUT(std::count_if(connected.cbegin(), connected.cend(), [](const QList<QVariant> &r) {
            return r.at(0).toString().mid(4, 2) == QLatin1String("02");
        }), qsizetype(round), 5000);
    }
    QCOMPARE(line.badFrames, 0);
}

void TestSerialLink::closegivesuponlyalinkthattakesnothing_data()
{
    QTest::addColumn<bool>("framemode");
    QTest::addColumn<int>("stallat");
    QTest::addColumn<int>("slow");
    QTest::addColumn<bool>("secondleaves");
    QTest::newRow("byte mode, stalled in the first request: it leaves whole, the second not at all")
        << false << 6 << 0 << false;
    QTest::newRow("frame mode, stalled on the first frame: it leaves, the second does not")
        << true << 1 << 0 << false;
    QTest::newRow("byte mode, a second per byte for four bytes: both leave")
        << false << 0 << 4 << true;
}

// Two requests handed over, then the port closed at once, with a link that
// stops taking or takes slowly: the close gives up only after 3 s in which
// nothing was taken, and what leaves is whole requests.
void TestSerialLink::closegivesuponlyalinkthattakesnothing()
{
    QFETCH(bool, framemode);
    QFETCH(int, stallat);
    QFETCH(int, slow);
    QFETCH(bool, secondleaves);
    setdelaymsclock(&CloseClock::read);
    pace.reset(stallat, slow);
    const auto restore = qScopeGuard([this]() {
        pace.reset(0, 0);
        setdelaymsclock(nullptr);
    });
    // The writer alone: a reader's removal at the close would wait on the
    // I/O thread that a held write call keeps busy.
    port()->deletethreads();
    port()->createsendthread();
    const Script first{{framemode, proto::kCmdDisconnect, {}}};
    const Script both = first + Script{{framemode, proto::kCmdConnect, {}}};
    sendscript(both);
    const qint64 closedat = CloseClock::now();
    closeport();
    const qint64 counted = CloseClock::now() - closedat;
    QVERIFY2(!pace.overran, "the close did not count on delayms's clock");

    const Script sent = secondleaves ? both : first;
    QCOMPARE(takewrites(), expectedwrites(sent));
    QTRY_COMPARE_WITH_TIMEOUT(processor.requests, expectedframes(sent), 5000);
    QCOMPARE(line.badFrames, 0);
    if (stallat)
        QVERIFY2(counted >= SendThread::kFinishMs, qPrintable(QString::number(counted)));
    else
        QVERIFY2(counted >= slow * 1000, qPrintable(QString::number(counted)));
}

void TestSerialLink::dialogofferspseudoterminalsafterthesystemports()
{
    combaudrate = comdatabits = comparity = comstopbits = comflow = comtimeout = -1;
    DialogCom dialog;
    const QStringList list = getcomportlist();
    QVERIFY(list.size() >= 2);
    QCOMPARE(list.mid(list.size() - 2), (QStringList{portname, quietname}));
    QCOMPARE(getcomportname(), list.first());
    auto *names = dialog.findChild<QComboBox *>(QStringLiteral("portNameComboBox"));
    QCOMPARE(names->count(), list.size());
    QCOMPARE(names->currentIndex(), 0);
    QCOMPARE(combaudrate, 15);
    QCOMPARE(comdatabits, 3);
    QCOMPARE(comparity, 0);
    QCOMPARE(comstopbits, 0);
    QCOMPARE(comflow, 0);
    QCOMPARE(comtimeout, 10);
    QVERIFY(!dialog.findChild<QComboBox *>(QStringLiteral("baudRateComboBox"))->isEnabled());

    // The frame layer's scan found the last port: the dialog shows it.
    setcomportname(quietname);
    dialog.refreshcomdlg();
    QCOMPARE(names->currentText(), quietname);
}

// The frame layer holds the processor's port open, so the probe passes over
// it to the next free one and closes that again; the link keeps working.
void TestSerialLink::findcomtakesthefirstfreeport()
{
    const QString gone = settings.dir.filePath(QStringLiteral("ttyGONE"));
    DialogCom dialog;
    setcomportlist({gone, portname, quietname});
    setcomportname(gone);
    dialog.on_m_btn_open_clicked();
    QCOMPARE(getcomportname(), quietname);

    MySerialPort again;
    QVERIFY(again.opencom(quietname));
    again.closecom();

    QSignalSpy connected(&comctrl(), &CComCtrl::connectok);
    comctrl().sendcmd(kTestModel, kTestId, proto::kCmdConnect, QStringLiteral("00"));
    QTRY_COMPARE_WITH_TIMEOUT(int(connected.count()), 1, 5000);
}

void TestSerialLink::damagedblockisaskedagain()
{
    lostbyteisaskedagain(line, processor.current, processor.requests, 7);
}

void TestSerialLink::lyinglengthonaquietline()
{
    lyinglengthgivenup(line, "445566480156400102112233");
}

// The far end goes away in the middle of a block reply: the link closes
// itself without spinning, and a new line reads the whole image.
void TestSerialLink::hangupclosesthelink()
{
    closeport();
    EmuLine gone;
    EmuProcessor goneprocessor{kTestModel, kTestId};
    gone.addProcessor(&goneprocessor);
    auto *far = new PtyLine(&gone);
    setcomportname(far->slavepath());
    QVERIFY(comctrl().opencom());
    QSignalSpy dropped(&comctrl(), &CComCtrl::linkdropped);

    gone.setTruncate(60);
    comctrl().sendcmd(kTestModel, kTestId, proto::kCmdReadBlock, QStringLiteral("020003"));
    QTRY_COMPARE_WITH_TIMEOUT(gone.repliesSent, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(comctrl().frameopen(), 5000);

    const qint64 cpu0 = cputimems();
    QElapsedTimer wall;
    wall.start();
    far->hangup();
    QTRY_COMPARE_WITH_TIMEOUT(int(dropped.count()), 1, 5000);
    QTest::qWait(int(std::max<qint64>(0, 1000 - wall.elapsed())));
    const qint64 cpu = cputimems() - cpu0;
    QVERIFY2(cpu < 500, qPrintable(QStringLiteral("%1 ms of processor time in %2 ms").arg(cpu).arg(wall.elapsed())));
    QCOMPARE(comctrl().comopened, byte(0));
    QVERIFY(!port()->isopen());
    QVERIFY(!port()->hasreader() && !port()->haswriter());
    QVERIFY(!comctrl().frameopen());
    // Requests go nowhere now, and nothing breaks.
    comctrl().sendcmd(kTestModel, kTestId, proto::kCmdConnect, QStringLiteral("00"));
    delete far;

    // The next open of a line works as the first did.
    setcomportname(portname);
    QVERIFY(comctrl().opencom());
    CDeviceData d;
    QVERIFY(readout(d));
    QCOMPARE(imagebytes(d).toHex(), processor.current.toHex());
    QCOMPARE(int(dropped.count()), 1);
}

QTEST_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
