// The main window end to end against emulated processors behind
// pseudo-terminals and a loopback server: restoring the last link, discovery
// (a processor that answers late is found only where it is reachable),
// connecting and reading the current settings, the device list's operations,
// the guard against overlapping operations, and shutdown. Settings live in a
// temporary folder; only 127.0.0.1 is ever dialled.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formchtool.h"
#include "formmainview.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "memoryport.h"
#include "msgbox.h"
#include "formgain.h"
#include "formdelay.h"
#include "formeq.h"
#include "formgeq.h"
#include "formlimit.h"
#include "formsetview.h"
#include "net_if.h"
#include "ptyline.h"
#include "tcpline.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QDir>
#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSlider>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <utility>

namespace {
// Looks at something as a timer is about to fire, before any of its slots
// runs: an event filter sees the timer's event before the timer does.
class FireWatch : public QObject
{
public:
    FireWatch(QTimer *timer, std::function<bool()> look) : timer(timer), look(std::move(look))
    {
        timer->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fired && watched == timer && event->type() == QEvent::Timer
            && static_cast<QTimerEvent *>(event)->timerId() == timer->timerId()) {
            fired = true;
            lookedtrue = look();
        }
        return false;
    }
    bool fired = false;
    bool lookedtrue = false;

private:
    QTimer *timer;
    std::function<bool()> look;
};

// Whether a signal has a receiver, from outside the sender.
struct SignalPeek : QObject {
    static bool connected(const QObject *o, const QMetaMethod &m)
    {
        bool (QObject::*const peek)(const QMetaMethod &) const = &SignalPeek::isSignalConnected;
        return (o->*peek)(m);
    }
};

// The texts of the message boxes shown since the test began; each is answered
// with its first button at once.
QStringList boxes;

// Strip numbers (1..12) and payloads of the frames of `cmd` a processor got.
QList<QByteArray> payloads(const EmuProcessor &p, uint8_t cmd)
{
    QList<QByteArray> out;
    for (const QByteArray &r : p.requests)
        if (uint8_t(r.at(proto::kPosCmd)) == cmd)
            out.append(r.mid(proto::kPosData, uint8_t(r.at(proto::kPosLen))));
    return out;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startuprestore_data();
    void startuprestore();
    void startuptimerwritescom();
    void linkpickedbeforerestore_data();
    void linkpickedbeforerestore();
    void discovery_data();
    void discovery();
    void lateanswer_data();
    void lateanswer();
    void connectandread_data();
    void connectandread();
    void incompletereadisnotshown();
    void connecttimeoutdisconnects();
    void lateconnectreply_data();
    void lateconnectreply();
    void busyguard();
    void closeduringwait();
    void tcpdiscoveryandconnect();
    void handadded();
    void deleteandclear();
    void unknownmodelandselection();
    void shutdownsendsdisconnects();
    void pagesnevercloses();
    void selectionafterlistchanges_data();
    void selectionafterlistchanges();
    void deviceswitchduringreload();
    void editsaroundreload_data();
    void editsaroundreload();
    void readoutsendsnothingelse();
    void closesendspendingedits_data();
    void closesendspendingedits();
    void menutitlesvisible();
    void wiring();
    void pagebuttons_data();
    void pagebuttons();
    void screenshot();

private:
    void makewindow();
    // A window on the serial link to line A with its 4-in/8-out processor
    // found and selected.
    void selectonline();

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine lineA;
    EmuLine lineB;
    EmuProcessor procA1{0x48, 1};
    EmuProcessor procA2{0x26, 5};
    EmuProcessor procB{0x24, 3};
    PtyLine *ptyA = nullptr;
    PtyLine *ptyB = nullptr;
};

void TestShell::initTestCase()
{
    shellfixture::catchbadwarnings();
    shellfixture::usefastclock();
    mapwindowsfonts();
    lineA.addProcessor(&procA1);
    lineA.addProcessor(&procA2);
    lineB.addProcessor(&procB);
    ptyA = new PtyLine(&lineA, this);
    ptyB = new PtyLine(&lineB, this);
    QVERIFY(ptyA->isvalid() && ptyB->isvalid());
}

void TestShell::init()
{
    settings = new TempSettings;
    for (EmuProcessor *p : {&procA1, &procA2, &procB}) {
        p->requests.clear();
        p->lockstate = 0;
    }
    lineA.resetFaults();
    lineB.resetFaults();
    shellfixture::badwarnings().clear();
    boxes.clear();
    msgbox::sethandler([](const msgbox::Shown &b) {
        boxes << b.text;
        return QMessageBox::Ok;
    });
}

void TestShell::cleanup()
{
    shellfixture::teardown(window);
    msgbox::sethandler(nullptr);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

void TestShell::makewindow()
{
    window = shellfixture::makewindow();
}

void TestShell::selectonline()
{
    makewindow();
    QVERIFY(shellfixture::openserial(window, ptyA));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
}

void TestShell::startuprestore_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("serialchecked");
    QTest::addColumn<bool>("tcpchecked");

    QTest::newRow("no flag: COM is written, nothing opens") << "" << "" << "脱机中" << 0 << false << false;
    QTest::newRow("COM: the first port that opens") << "COM" << "pty" << ":OK" << 1 << true << false;
    QTest::newRow("COM with no usable port") << "COM" << "missing" << "打开失败" << 0 << true << false;
    QTest::newRow("TCP to a loopback processor") << "TCP" << "server" << "网络正常" << 2 << false << true;
    QTest::newRow("TCP where nothing listens") << "TCP" << "closed" << "脱机中" << 0 << false << false;
    QTest::newRow("another text opens nothing") << "USB" << "" << "脱机中" << 0 << false << false;
}

void TestShell::startuprestore()
{
    QFETCH(QString, flag);
    QFETCH(QString, target);
    QFETCH(QString, status);
    QFETCH(int, mode);
    QFETCH(bool, serialchecked);
    QFETCH(bool, tcpchecked);

    TcpLine server(&lineA);
    auto tcp = linksettings::openkey(linksettings::kTcpKey);
    if (!flag.isEmpty())
        tcp->setValue(QLatin1String(linksettings::kTcpFlag), flag);
    // Only loopback: the stored address is always 127.0.0.1 here.
    tcp->setValue(QLatin1String(linksettings::kIp), QStringLiteral("127.0.0.1"));
    if (target == QLatin1String("server")) {
        QVERIFY(server.listen());
        tcp->setValue(QLatin1String(linksettings::kPort), int(server.port()));
    } else {
        tcp->setValue(QLatin1String(linksettings::kPort), int(TcpLine::closedport()));
    }
    if (target == QLatin1String("pty"))
        shellfixture::storeports({QDir::temp().filePath(QStringLiteral("procctl-no-such-port")), ptyA->slavepath()});
    else if (target == QLatin1String("missing"))
        shellfixture::storeports({QDir::temp().filePath(QStringLiteral("procctl-no-such-port"))});
    tcp.reset();

    makewindow();
    window->Time_set();
    QVERIFY(window->comshow->text().endsWith(status));
    QCOMPARE(int(gdata->connectmode), mode);
    QCOMPARE(linkmode(), mode);
    QCOMPARE(window->actionRS232->isChecked(), serialchecked);
    QCOMPARE(window->actionTCPIP->isChecked(), tcpchecked);
    QCOMPARE(bool(comctrl().comopened), target == QLatin1String("pty"));
    if (target == QLatin1String("pty"))
        QCOMPARE(window->comshow->text(), ptyA->slavepath() + QStringLiteral(":OK"));
    const QString stored = linksettings::openkey(linksettings::kTcpKey)->value(QLatin1String(linksettings::kTcpFlag)).toString();
    QCOMPARE(stored, flag.isEmpty() ? QStringLiteral("COM") : flag);
}

void TestShell::startuptimerwritescom()
{
    auto flag = [] { return linksettings::openkey(linksettings::kTcpKey)->value(QLatin1String(linksettings::kTcpFlag)); };
    window = shellfixture::makewindow(shellfixture::Restore::Running);
    QTimer *restore = shellfixture::restoretimer(window);
    QVERIFY(restore);
    QVERIFY(restore->isActive());
    QVERIFY(!flag().isValid());
    // The flag is looked at as the restore's 2.5 s timer is about to fire,
    // before its slot runs: however late a loaded machine gets there, it
    // must not have been written yet.
    FireWatch fire(restore, [&flag]() { return flag().isValid(); });
    QTRY_VERIFY_WITH_TIMEOUT(fire.fired, 10000);
    QVERIFY2(!fire.lookedtrue, "the flag was written before the restore timer fired");
    QCOMPARE(flag().toString(), QStringLiteral("COM"));
    QVERIFY(!comctrl().comopened);
    QCOMPARE(window->comshow->text(), QString::fromUtf8("脱机中"));
}

// The user picks a link within the first 2.5 s: the restore of the stored
// one is dropped, so it neither toggles the serial action (closing the port
// just opened), opens the stored port after a disconnect, nor dials the
// TCP/IP link again.
void TestShell::linkpickedbeforerestore_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("mode");

    QTest::newRow("serial opened stays open") << "serial" << 1;
    QTest::newRow("disconnect opens nothing") << "disconnect" << 0;
    QTest::newRow("TCP/IP dialled once") << "tcpip" << 2;
}

void TestShell::linkpickedbeforerestore()
{
    QFETCH(QString, action);
    QFETCH(int, mode);

    TcpLine server(&lineA);
    QVERIFY(server.listen());
    auto tcp = linksettings::openkey(linksettings::kTcpKey);
    // The stored link is the serial one, and the port to open is there.
    tcp->setValue(QLatin1String(linksettings::kTcpFlag), QStringLiteral("COM"));
    tcp->setValue(QLatin1String(linksettings::kIp), QStringLiteral("127.0.0.1"));
    tcp->setValue(QLatin1String(linksettings::kPort), int(server.port()));
    tcp.reset();
    shellfixture::storeports({ptyA->slavepath()});

    window = shellfixture::makewindow(shellfixture::Restore::Running);
    QTimer *restore = shellfixture::restoretimer(window);
    QVERIFY(restore);
    QVERIFY(restore->isActive());
    // Every dial of the TCP/IP link, the restore's too, changes the link at once.
    QSignalSpy dials(tcpdlg->tcplink, &net_if::linkchanged);

    if (action == QLatin1String("serial")) {
        window->actionRS232->trigger();
        QVERIFY(comctrl().comopened);
    } else if (action == QLatin1String("disconnect")) {
        window->actionNo_Cone->trigger();
    } else {
        QVERIFY(shellfixture::picktcpip(window));
        QVERIFY(tcpdlg->tcpconnected);
    }
    const qsizetype dialled = dials.count();
    // Had it been left, the restore would have run by the time the timer stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!restore->isActive(), 10000);
    QCOMPARE(int(gdata->connectmode), mode);
    QCOMPARE(bool(comctrl().comopened), mode != 0);
    if (mode == 1)
        QCOMPARE(window->comshow->text(), ptyA->slavepath() + QStringLiteral(":OK"));
    QCOMPARE(window->actionRS232->isChecked(), mode == 1);
    QCOMPARE(window->actionTCPIP->isChecked(), mode == 2);
    QCOMPARE(window->actionNo_Cone->isChecked(), mode == 0);
    QCOMPARE(dials.count(), dialled);
}

// The search ends on the first port where a processor answered while it
// listened, listing those that did there; with none it fails and leaves no
// port open. Each row's processors answer at once, so at any usual speed
// the row's own labels are listed.
void TestShell::discovery_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::newRow("two processors on one line") << QStringList{"A", "B"};
    QTest::newRow("a port that does not open, then a silent line, then one processor") << QStringList{"missing", "quiet", "B"};
    QTest::newRow("nothing answers") << QStringList{"quiet"};
}

void TestShell::discovery()
{
    QFETCH(QStringList, ports);

    struct Processor {
        const EmuProcessor *emu;
        const char *label;
    };
    // Each line's processors, in the order the sweep asks them.
    const QMap<QString, QList<Processor>> onport = {
        {QStringLiteral("A"), {{&procA1, "4IN8OUT:01"}, {&procA2, "2IN6OUT:05"}}},
        {QStringLiteral("B"), {{&procB, "2IN4OUT:03"}}},
    };
    EmuLine quiet;
    PtyLine quietpty(&quiet);
    QStringList names;
    for (const QString &p : ports) {
        if (p == QLatin1String("A"))
            names << ptyA->slavepath();
        else if (p == QLatin1String("B"))
            names << ptyB->slavepath();
        else if (p == QLatin1String("quiet"))
            names << quietpty.slavepath();
        else
            names << QDir::temp().filePath(QStringLiteral("procctl-no-such-port"));
    }
    shellfixture::storeports(names);
    makewindow();
    // Serial link mode, as a successful opening of the serial action leaves it.
    gdata->connectmode = kLinkSerial;
    setlinkmode(kLinkSerial);
    shellfixture::SearchWatch search;
    search.search(window);

    // What the search heard says where it ends and what it lists.
    QStringList expected;
    QString answered;
    int swept = 0;
    for (int i = 0; i < ports.size() && expected.isEmpty(); ++i) {
        if (ports.at(i) == QLatin1String("missing"))
            continue;
        ++swept;
        for (const Processor &p : onport.value(ports.at(i))) {
            // Every processor on a port swept was asked.
            QTRY_VERIFY_WITH_TIMEOUT(!payloads(*p.emu, proto::kCmdFind).isEmpty(), 10000);
            if (search.intime(p.emu->model, p.emu->id, names.at(i)))
                expected << QLatin1String(p.label);
        }
        if (!expected.isEmpty())
            answered = names.at(i);
    }
    shellfixture::checksearchlength(search, shellfixture::serialsearchms(swept, !expected.isEmpty()), swept);
    QStringList found;
    for (int n = 0; n < 13; ++n)
        if (gdata->slotused[n]) {
            found << gdata->slotlabel(n);
            QCOMPARE(gdata->slotfound[n], byte(1));
        }
    QCOMPARE(found, expected);
    QCOMPARE(int(devicelist().size()), int(expected.size()));
    if (answered.isEmpty()) {
        QCOMPARE(window->comshow->text(), QString::fromUtf8("打开失败"));
        QVERIFY(!window->actionRS232->isChecked());
        QVERIFY(window->actionNo_Cone->isChecked());
        QVERIFY(!comctrl().comopened);
    } else {
        QCOMPARE(window->comshow->text(), answered + QStringLiteral(":OK"));
        QVERIFY(window->actionRS232->isChecked());
        QVERIFY(comctrl().comopened);
        QCOMPARE(comctrl().getcomname(), answered);
    }
    QVERIFY(!window->busy());
}

void TestShell::lateanswer_data() { shellfixture::lateanswerrows(); }

// A processor listed by the search is reachable on the port it answered on.
void TestShell::lateanswer()
{
    QFETCH(int, lateby);
    QFETCH(int, ports);
    makewindow();
    gdata->connectmode = kLinkSerial;
    setlinkmode(kLinkSerial);
    shellfixture::findlateanswer(window, lateby, ports);
}

void TestShell::connectandread_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("dropblock");
    QTest::newRow("unlocked, block 7 dropped once and asked again") << 0 << true;
    QTest::newRow("lock state 1") << 1 << false;
    QTest::newRow("lock state 2: only the overview") << 2 << false;
    QTest::newRow("lock state 4") << 4 << false;
}

void TestShell::connectandread()
{
    QFETCH(int, lock);
    QFETCH(bool, dropblock);

    for (int i = 0; i < proto::kImageSize; ++i)
        procA1.current[i] = char((i * 11) & 0x7F);
    procA1.lockstate = uint8_t(lock);
    procA1.curprogram = 7;
    selectonline();
    CDeviceData *d = finddevicedata(0x48, 1);
    QVERIFY(d && gdata->curdevice == d);
    if (dropblock)
        lineA.dropBlock(7);
    // The gain page in front before the connect, which brings the overview
    // to the front while it holds the pages.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->pushButton_2->click();
    QCOMPARE(shellfixture::front(window), shellfixture::front(1, 1, 1));

    QVERIFY(shellfixture::connectanswered(window));

    QCOMPARE(d->online, byte(1));
    QCOMPARE(int(d->lockstate), lock);
    QCOMPARE(d->curprogram, byte(7));
    QCOMPARE(gdata->slotonline[0], byte(1));
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize).toHex(),
             procA1.current.toHex());
    CDeviceData decoded;
    decoded.images[1] = d->images[1];
    decoded.decodeprogram();
    QCOMPARE(d->gains[7].gain, decoded.gains[7].gain);
    QCOMPARE(d->peq[3][2].freq, decoded.peq[3][2].freq);
    int blockreads = 0;
    for (const QByteArray &r : procA1.requests)
        blockreads += uint8_t(r.at(proto::kPosCmd)) == proto::kCmdReadBlock ? 1 : 0;
    // Every block once, the dropped one again; a loaded machine may ask for
    // a late block once more.
    QVERIFY2(blockreads >= (dropblock ? 27 : 26) && blockreads <= 26 + 11, qPrintable(QString::number(blockreads)));
    QVERIFY(!window->busy());
    QCOMPARE(shellfixture::front(window), shellfixture::front(0, 0, 0));
    // One click on the gain page's button brings it, the lock permitting
    // (refused, the overview's button stays checked: the page in front's).
    window->pushButton_2->click();
    const int opened = lock != 2 && lock != 4 ? 1 : 0;
    QCOMPARE(shellfixture::front(window), shellfixture::front(opened, opened, opened));

    // Disconnecting: the reply takes the record offline.
    window->connectdevice();
    QTRY_COMPARE_WITH_TIMEOUT(d->online, byte(0), 10000);
    QCOMPARE(gdata->slotonline[0], byte(0));
    QCOMPARE(window->comshow->text(), QString::fromUtf8("脱机"));
}

// Blocks still missing after the re-requests: the user is told, the record
// keeps the data it had, and the device is not online.
void TestShell::incompletereadisnotshown()
{
    selectonline();
    CDeviceData *d = gdata->curdevice;
    const programimage before = d->images[1];
    lineA.dropBlock(9, 100);
    QVERIFY(shellfixture::connectanswered(window));
    QCOMPARE(boxes, QStringList{QString::fromUtf8("请再试一次")});
    QVERIFY(d->images[1] == before);
    QCOMPARE(d->name, QStringLiteral("PC Init Data"));
    QCOMPARE(d->online, byte(0));
    QCOMPARE(gdata->slotonline[0], byte(0));
}

void TestShell::connecttimeoutdisconnects()
{
    selectonline();
    lineA.dropKind(proto::kCmdConnect);
    window->connectdevice();
    auto commands = [this]() {
        QByteArray cmds;
        for (const QByteArray &r : procA1.requests)
            cmds.append(r.at(proto::kPosCmd));
        return cmds;
    };
    // The previous window's goodbye may still arrive first.
    QTRY_VERIFY_WITH_TIMEOUT(commands().endsWith(QByteArray::fromHex("0203")), 10000);
    QCOMPARE(gdata->curdevice->online, byte(0));
    QCOMPARE(gdata->slotonline[0], byte(0));
    QVERIFY(window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft48X"))->isEnabled());
}

void TestShell::lateconnectreply_data()
{
    QTest::addColumn<int>("releasedby");   // the request that lets the held connect replies out; 0: none held
    QTest::addColumn<bool>("otherfirst");  // the 2-in/6-out processor is connected (and given up on) first
    QTest::addColumn<bool>("connects");
    QTest::newRow("reply in time: connects and reads") << 0 << false << true;
    QTest::newRow("reply after the wait gave up, goodbye reply lost") << int(proto::kCmdDisconnect) << false << false;
    QTest::newRow("another processor's late reply during this one's wait") << int(proto::kCmdConnect) << true << false;
}

// A connect reply counts only while the connect waits for it, from the
// device asked: one that comes later leaves the device offline, nothing is
// read, and an edit sends nothing from the unread record.
void TestShell::lateconnectreply()
{
    QFETCH(int, releasedby);
    QFETCH(bool, otherfirst);
    QFETCH(bool, connects);
    // Earlier tests leave other images behind; the gain step needs room above.
    procA1.current = QByteArray(reinterpret_cast<const char *>(defaultimage().data()), proto::kImageSize);
    selectonline();
    CDeviceData *d = gdata->curdevice;
    if (releasedby) {
        lineA.holdKind(proto::kCmdConnect, uint8_t(releasedby));
        if (releasedby == proto::kCmdDisconnect)
            lineA.dropKind(proto::kCmdDisconnect);
    }
    if (otherfirst) {
        QVERIFY(shellfixture::selectdevice(window, 0x26, 5, 1));
        window->connectdevice();
        QCOMPARE(gdata->curdevice->online, byte(0));
        QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    }
    QSignalSpy replies(&comctrl(), &CComCtrl::connectok);
    if (releasedby)
        window->connectdevice();
    else
        QVERIFY(shellfixture::connectselected(window));
    // The connect reply has been dispatched, in time or late.
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(replies.cbegin(), replies.cend(), [](const QList<QVariant> &r) {
        return r.at(0).toString().mid(4, 2) == QLatin1String("02");
    }), 10000);
    QVERIFY(!window->busy());
    QCOMPARE(d->online, byte(connects));
    QCOMPARE(gdata->slotonline[0], byte(connects));
    QCOMPARE(window->comshow->text(), QString::fromUtf8(connects ? "在线..." : "脱机"));
    const int blockreads = int(payloads(procA1, proto::kCmdReadBlock).size());
    QVERIFY2(connects ? blockreads >= proto::kBlocks : blockreads == 0, qPrintable(QString::number(blockreads)));

    // An edit on the gain page: once its batch has left, a request sent
    // behind it shows what reached the processor before.
    auto *sendtimer = gainview->findChild<QTimer *>(QStringLiteral("sendtimer"));
    QVERIFY(sendtimer);
    gainview->findChild<QPushButton *>(QStringLiteral("btnup_6"))->click();
    QVERIFY(sendtimer->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!sendtimer->isActive(), 10000);
    comctrl().sendcmd(0x48, 1, proto::kCmdProgramName, QStringLiteral("0101"));
    QTRY_VERIFY_WITH_TIMEOUT(!payloads(procA1, proto::kCmdProgramName).isEmpty(), 10000);
    QCOMPARE(int(payloads(procA1, proto::kCmdGain).size()), connects ? 1 : 0);
}

// While a connection waits, nothing can start another operation.
void TestShell::busyguard()
{
    selectonline();
    lineA.setDelay(150);
    bool checked = false;
    QTimer::singleShot(100, this, [&]() {
        QVERIFY(window->busy());
        QVERIFY(!window->actionFind_Online->isEnabled());
        QVERIFY(!window->actionClear_ALL->isEnabled());
        QVERIFY(!window->formtoolbutton->isEnabled());
        QVERIFY(!window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft48X"))->isEnabled());
        window->connectdevice();   // refused: no second connect request
        window->finddevice();
        lineA.resetFaults();
        checked = true;
    });
    window->connectdevice();
    QVERIFY(checked);
    int connects = 0;
    for (const QByteArray &r : procA1.requests)
        connects += uint8_t(r.at(proto::kPosCmd)) == proto::kCmdConnect ? 1 : 0;
    QCOMPARE(connects, 1);
    QVERIFY(window->actionFind_Online->isEnabled());
    QVERIFY(window->formtoolbutton->isEnabled());
}

// Closing the window while a read-out waits ends the wait: nothing breaks,
// and no block is asked for after it. The close comes 400 ms in, before any
// of the read-out's later pauses ends however slow the machine, so a
// read-out that went on would ask for every block.
void TestShell::closeduringwait()
{
    selectonline();
    window->show();
    QTimer::singleShot(400, window, &QWidget::close);
    window->connectdevice();
    QVERIFY(!window->busy());
    QVERIFY(!window->isVisible());
    // A request sent behind the read-out's: once it is in, so is all before it.
    comctrl().sendcmd(0x48, 1, proto::kCmdProgramName, QStringLiteral("0101"));
    QTRY_VERIFY_WITH_TIMEOUT(!payloads(procA1, proto::kCmdProgramName).isEmpty(), 10000);
    const int blockreads = int(payloads(procA1, proto::kCmdReadBlock).size());
    QVERIFY2(blockreads < proto::kBlocks, qPrintable(QString::number(blockreads)));
}

void TestShell::tcpdiscoveryandconnect()
{
    TcpLine server(&lineA);
    QVERIFY(server.listen());
    shellfixture::storetcp(server.port());
    makewindow();
    window->Time_set();
    QCOMPARE(gdata->connectmode, byte(kLinkTcp));
    shellfixture::SearchWatch search;
    search.search(window);
    shellfixture::checksearchlength(search, shellfixture::tcpsearchms(), 0);
    // Listed: those whose answers came while the search listened.
    QStringList expected;
    if (search.intime(0x48, 1))
        expected << "4IN8OUT:01";
    if (search.intime(0x26, 5))
        expected << "2IN6OUT:05";
    QStringList found;
    for (int n = 0; n < 13; ++n)
        if (gdata->slotused[n])
            found << gdata->slotlabel(n);
    QCOMPARE(found, expected);
    QVERIFY(window->actionTCPIP->isChecked());
    QVERIFY(!window->actionNo_Cone->isChecked());

    // Connecting and reading work over the same link.
    for (int i = 0; i < proto::kImageSize; ++i)
        procA1.current[i] = char((i * 3) & 0x7F);
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
    QVERIFY(shellfixture::connectselected(window));
    CDeviceData *d = finddevicedata(0x48, 1);
    QCOMPARE(d->online, byte(1));
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize).toHex(),
             procA1.current.toHex());

    // The link dropped: discovery says so and sends nothing. What was sent
    // before may still be on its way, so only discovery frames count.
    tcpdlg->tcplink->disconnecttcp();
    const int finds = int(payloads(procA1, proto::kCmdFind).size());
    window->finddevice();
    QCOMPARE(window->comshow->text(), QStringLiteral("Can't Find"));
    QVERIFY(window->actionNo_Cone->isChecked());
    QTest::qWait(200);
    QCOMPARE(int(payloads(procA1, proto::kCmdFind).size()), finds);
}

void TestShell::handadded()
{
    makewindow();
    QSignalSpy started(window->formchtool, &FormChTool::startgui);
    window->addnewbtns();
    window->addnewbtns();
    window->addnewbtns24X();
    QCOMPARE(gdata->slotlabel(0), QStringLiteral("4IN8OUT:01"));
    QCOMPARE(gdata->slotlabel(1), QStringLiteral("4IN8OUT:02"));
    QCOMPARE(gdata->slotlabel(2), QStringLiteral("2IN4OUT:01"));
    QCOMPARE(int(started.count()), 3);
    QCOMPARE(gdata->curslot, byte(2));
    QCOMPARE(gdata->curdevice, finddevicedata(0x24, 1));
    QVERIFY(!window->mdiArea->isHidden());

    // All thirteen slots used: nothing more is added.
    for (int i = 0; i < 12; ++i)
        window->addnewbtns26X();
    QCOMPARE(int(devicelist().size()), 13);
}

void TestShell::deleteandclear()
{
    makewindow();
    window->addnewbtns();
    window->addnewbtns();
    window->addnewbtns();
    // Delete slot 1 of three: slot 2 moves down with its flags.
    gdata->slotfound[2] = 1;
    gdata->curslot = 1;
    gdata->curmodel = 0x48;
    gdata->curaddress = 2;
    window->startgui();
    window->DeleteSelect();
    QCOMPARE(gdata->slotlabel(1), QStringLiteral("4IN8OUT:03"));
    QCOMPARE(gdata->slotfound[1], byte(1));
    QCOMPARE(gdata->slotused[2], byte(0));
    QVERIFY(!hasdevicedata(0x48, 2));
    // The selected record is gone: the pages show the offline record.
    QCOMPARE(gdata->curdevice, window->defaultdevice());

    // A found slot is not deleted one by one.
    gdata->curslot = 1;
    window->DeleteSelect();
    QVERIFY(hasdevicedata(0x48, 3));

    // Clearing keeps only the online device, moved to slot 0.
    window->addnewbtns();
    gdata->slotonline[2] = 1;
    const QString online = gdata->slotlabel(2);
    window->ClearAllDevice();
    QCOMPARE(gdata->slotlabel(0), online);
    QCOMPARE(gdata->slotonline[0], byte(1));
    for (int n = 1; n < 13; ++n)
        QCOMPARE(gdata->slotused[n], byte(0));
    QCOMPARE(int(devicelist().size()), 1);
    QVERIFY(!window->pushButton->isEnabled());
}

void TestShell::unknownmodelandselection()
{
    makewindow();
    window->findcomok(0x99, 4);
    QVERIFY(devicelist().isEmpty());
    QCOMPARE(gdata->slotused[0], byte(0));
    // A selection that names no listed device shows the offline record.
    gdata->curmodel = 0x48;
    gdata->curaddress = 9;
    window->startgui();
    QCOMPARE(gdata->curdevice, window->defaultdevice());
    // A discovery answer for a listed device only marks it found.
    window->addnewbtns();
    window->findcomok(0x48, 1);
    QCOMPARE(gdata->slotfound[0], byte(1));
    QCOMPARE(int(devicelist().size()), 1);
}

void TestShell::shutdownsendsdisconnects()
{
    makewindow();
    MemoryPort recorder;
    CPortBase *port = comctrl().serialport;
    comctrl().setport(&recorder);
    recorder.opencom(QStringLiteral("mem"));
    comctrl().startthreads();
    setlinkmode(kLinkSerial);
    window->addnewbtns();
    window->addnewbtns26X();
    window->addnewbtns24X();
    int sentbeforepages = -1;
    connect(mainview, &QObject::destroyed, this, [&]() { sentbeforepages = int(recorder.requests.size()); });
    QElapsedTimer t;
    t.start();
    delete window;
    window = nullptr;
    comctrl().setport(port);
    QCOMPARE(sentbeforepages, 3);
    QCOMPARE(recorder.requests.at(0).bytes, EmuLine::request(0x48, 1, proto::kCmdDisconnect, {}));
    QCOMPARE(recorder.requests.at(1).bytes, EmuLine::request(0x26, 1, proto::kCmdDisconnect, {}));
    QCOMPARE(recorder.requests.at(2).bytes, EmuLine::request(0x24, 1, proto::kCmdDisconnect, {}));
    QVERIFY(t.elapsed() >= 150);
    QVERIFY(!gdata);
}

// Closing a page's sub-window only hides it: its page button brings it back,
// and a disconnect reply afterwards still reaches every page.
void TestShell::pagesnevercloses()
{
    makewindow();
    window->addnewbtns();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QPushButton *const buttons[] = {window->pushButton, window->pushButton_2, window->pushButton_3, window->pushButton_4,
                                    window->pushButton_5, window->pushButton_6, window->pushButton_7};
    QMdiSubWindow *const subs[] = {gdata->winmain, gdata->wingain, gdata->windelay, gdata->wingeq,
                                   gdata->winlimit, gdata->wineq, gdata->winset};
    QList<QPointer<QWidget>> pages;
    for (QMdiSubWindow *w : subs)
        pages << QPointer<QWidget>(w->widget());
    for (int i = 0; i < 7; ++i) {
        buttons[i]->click();
        QTRY_VERIFY(subs[i]->isVisible());
        if (i % 2)
            subs[i]->close();
        else
            window->mdiArea->closeActiveSubWindow();
        QApplication::processEvents();
        QVERIFY(!subs[i]->isVisible());
    }
    window->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    QCOMPARE(window->mdiArea->subWindowList().size(), 7);
    for (int i = 0; i < 7; ++i) {
        QVERIFY(pages[i]);
        buttons[i]->click();
        QTRY_VERIFY(subs[i]->isVisible());
        QCOMPARE(subs[i]->widget(), pages[i].data());
    }
    window->connectok(QStringLiteral("000003"));
    QCOMPARE(gdata->curdevice->online, byte(0));
}

void TestShell::selectionafterlistchanges_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("clear, then connect: the cleared processor is not asked") << "clear";
    QTest::newRow("delete, then connect: nothing is asked") << "delete";
    QTest::newRow("online in slot 1, clear, disconnect: slot 0 goes offline") << "online";
}

// The selection and the slots' online flags follow the records whatever the
// list went through.
void TestShell::selectionafterlistchanges()
{
    QFETCH(QString, what);
    selectonline();
    CDeviceData *offline = window->defaultdevice();
    if (what == QLatin1String("clear")) {
        window->ClearAllDevice();
    } else if (what == QLatin1String("delete")) {
        gdata->slotfound[0] = 0;
        window->DeleteSelect();
        QVERIFY(devicelist().isEmpty());
    } else {
        window->findcomok(0x26, 5);
        QCOMPARE(gdata->slotlabel(1), QStringLiteral("2IN6OUT:05"));
        window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft26X"))->click();
        QCOMPARE(gdata->curslot, byte(1));
        QVERIFY(shellfixture::connectanswered(window));
        CDeviceData *d = finddevicedata(0x26, 5);
        QCOMPARE(d->online, byte(1));
        QCOMPARE(gdata->slotonline[1], byte(1));
        window->ClearAllDevice();
        QCOMPARE(gdata->slotlabel(0), QStringLiteral("2IN6OUT:05"));
        QCOMPARE(gdata->curslot, byte(0));
        QCOMPARE(gdata->curdevice, d);
        QCOMPARE(gdata->slotonline[0], byte(1));
        QCOMPARE(gdata->slotonline[1], byte(0));
        window->connectdevice();
        QTRY_COMPARE_WITH_TIMEOUT(d->online, byte(0), 10000);
        QCOMPARE(gdata->slotonline[0], byte(0));
        // Offline again, the device can be cleared.
        window->ClearAllDevice();
        QVERIFY(devicelist().isEmpty());
    }
    QCOMPARE(gdata->curdevice, offline);
    QVERIFY(gdata->curslot >= 13);
    QVERIFY(!finddevicedata(gdata->curmodel, gdata->curaddress));
    procA1.requests.clear();
    window->connectdevice();
    QCOMPARE(payloads(procA1, proto::kCmdConnect).size(), 0);
    QCOMPARE(offline->online, byte(0));
    QVERIFY(offline->name != QStringLiteral("Online Data"));
    for (int n = 0; n < 13; ++n)
        QCOMPARE(gdata->slotonline[n], byte(0));
}

// A device picked while the pages reload for another: every page ends
// showing the one picked last.
void TestShell::deviceswitchduringreload()
{
    makewindow();
    window->addnewbtns();
    window->addnewbtns24X();
    CDeviceData *small = finddevicedata(0x24, 1);
    for (int ch = 0; ch < 12; ++ch)
        small->gains[ch].gain = 300 + ch;
    QPushButton *first = window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft48X"));
    QPushButton *second = window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft26X"));
    bool switched = false;
    // The second device is picked inside the first device's reload wait.
    QTimer::singleShot(0, window, [&]() {
        switched = true;
        second->click();
    });
    first->click();
    QVERIFY(switched);
    QCOMPARE(gdata->curdevice, small);
    for (const char *strip : {"widgetgain3", "widgetdelay3", "widgetgain11", "widgetdelay12"})
        QVERIFY2(window->findChild<QWidget *>(QLatin1String(strip))->isHidden(), strip);
    for (const char *strip : {"widgetgain2", "widgetdelay2", "widgetgain8", "widgetdelay8"})
        QVERIFY2(!window->findChild<QWidget *>(QLatin1String(strip))->isHidden(), strip);
    QCOMPARE(window->findChild<QSlider *>(QStringLiteral("vlSliderGain_2"))->value(), 301);
    QCOMPARE(gdata->nosendgain + gdata->nosenddelay, 0);
}

void TestShell::editsaroundreload_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("during");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("overview mute during a reload") << "btninmute1_3" << true << QByteArray::fromHex("01019001");
    QTest::newRow("gain mute during a reload") << "btngainm_3" << true << QByteArray::fromHex("02019001");
    QTest::newRow("gain step during a reload") << "btnup_6" << true << QByteArray::fromHex("11009101");
    QTest::newRow("gain step just before a reload") << "btnup_6" << false << QByteArray::fromHex("11009101");
    QTest::newRow("delay step just before a reload") << "btndelaymiup_2" << false << QByteArray::fromHex("01010000");
}

// An edit made during or just before a reload reaches the processor once.
void TestShell::editsaroundreload()
{
    QFETCH(QString, button);
    QFETCH(bool, during);
    QFETCH(QByteArray, payload);
    // Earlier tests leave other images behind; this one starts from the default.
    procA1.current = QByteArray(reinterpret_cast<const char *>(defaultimage().data()), proto::kImageSize);
    for (int ch = 0; ch < 12; ++ch) {
        procA1.current[proto::gainoffset(ch)] = 0;
        procA1.current[proto::gainoffset(ch) + 1] = char(0x90);
        procA1.current[proto::gainoffset(ch) + 2] = 0x01;
        for (int k = 0; k < proto::kDelayRec; ++k)
            procA1.current[proto::delayoffset(ch) + k] = 0;
    }
    selectonline();
    QVERIFY(shellfixture::connectanswered(window));
    QCOMPARE(gdata->curdevice->online, byte(1));
    const uint8_t cmd = button.startsWith(QLatin1String("btndelay")) ? proto::kCmdDelay : proto::kCmdGain;
    QTRY_VERIFY(!procA1.requests.isEmpty() && uint8_t(procA1.requests.last().at(proto::kPosCmd)) == proto::kCmdReadBlock);
    auto *b = window->findChild<QPushButton *>(button);
    QVERIFY(b);
    if (during)
        QTimer::singleShot(0, window, [b]() { b->click(); });
    else
        b->click();
    window->startgui();
    QTRY_COMPARE_WITH_TIMEOUT(payloads(procA1, cmd).size(), 1, 10000);
    QCOMPARE(payloads(procA1, cmd).first().toHex(), payload.toHex());
}

// A read-out sends the connect and the block reads, nothing else, and a
// click on the overview meanwhile is not taken.
void TestShell::readoutsendsnothingelse()
{
    // Channel 2 sounding as read, whatever an earlier test left there.
    procA1.current[proto::gainoffset(1)] = 0;
    selectonline();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool clicked = false;
    QTimer::singleShot(300, window, [&]() {
        QVERIFY(window->busy());
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btninmute1_3")), Qt::LeftButton);
        QTest::keyClick(window->findChild<QPushButton *>(QStringLiteral("btninmute1_3")), Qt::Key_Space);
        clicked = true;
    });
    window->connectdevice();
    QVERIFY(clicked);
    QCOMPARE(gdata->curdevice->gains[1].mute, byte(0));
    // Afterwards, too: give a stray frame the time it took before.
    QTest::qWait(1000);
    // From the connect on (the previous window's goodbye may come first),
    // each run of one command once.
    QByteArray cmds;
    for (const QByteArray &r : procA1.requests)
        if ((!cmds.isEmpty() || uint8_t(r.at(proto::kPosCmd)) == proto::kCmdConnect) && !cmds.endsWith(r.at(proto::kPosCmd)))
            cmds.append(r.at(proto::kPosCmd));
    QCOMPARE(cmds.toHex(), QByteArray::fromHex("0261").toHex());
}

// With the fonts the program maps, the menu bar holds all four titles (no
// extension button), pages maximized or not, and the device captions fit.
void TestShell::closesendspendingedits_data()
{
    using namespace proto;
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("channelbutton");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("otherselected");
    QTest::newRow("gain page") << "gain" << "" << "vlSliderGain" << int(kCmdGain) << 0 << false;
    QTest::newRow("delay page") << "delay" << "" << "sldrdelaymi" << int(kCmdDelay) << 0 << false;
    QTest::newRow("limiter page") << "limit" << "" << "btndelayinmiup_5" << int(kCmdLimit) << 0 << false;
    QTest::newRow("graphic EQ page") << "geq" << "btngeqout1" << "slidergeqgain_3" << int(kCmdGeqBand) << 4 << false;
    QTest::newRow("EQ dialog gain") << "eq" << "btnina" << "vlSliderGain" << int(kCmdGain) << 0 << false;
    QTest::newRow("EQ dialog delay") << "eq" << "btnina" << "btndelaymiup" << int(kCmdDelay) << 0 << false;
    QTest::newRow("EQ band strip") << "eq" << "btnina" << "sldreqgain" << int(kCmdPeqBand) << 0 << false;
    QTest::newRow("crossover") << "eq" << "btnout1" << "btnupeqfreqhigh" << int(kCmdCrossover) << 4 << false;
    QTest::newRow("gain page, another device selected since")
        << "gain" << "" << "vlSliderGain" << int(kCmdGain) << 0 << true;
}

// An edit, then the window closed before the page's batch has left: the edit
// reaches the processor it was made on before the goodbye, whatever device
// is selected by then.
void TestShell::closesendspendingedits()
{
    QFETCH(QString, page);
    QFETCH(QString, channelbutton);
    QFETCH(QString, control);
    QFETCH(int, cmd);
    QFETCH(int, channel);
    QFETCH(bool, otherselected);
    selectonline();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(shellfixture::connectanswered(window));
    QCOMPARE(gdata->curdevice->online, byte(1));
    if (otherselected)
        window->findcomok(procA2.model, procA2.id);

    const QMap<QString, QPair<QPushButton *, QWidget *>> pages{
        {"gain", {window->pushButton_2, window->findChild<FormGain *>()}},
        {"delay", {window->pushButton_3, window->findChild<FormDelay *>()}},
        {"geq", {window->pushButton_4, window->findChild<FormGeq *>()}},
        {"limit", {window->pushButton_5, window->findChild<FormLimit *>()}},
        {"eq", {window->pushButton_6, window->findChild<FormEq *>()}},
    };
    QWidget *shown = pages.value(page).second;
    QVERIFY(shown);
    const auto loaded = []() {
        return gdata->nosendgain + gdata->nosenddelay + gdata->nosendgeq + gdata->nosendpeq + gdata->nosendlimit == 0;
    };
    pages.value(page).first->click();
    QTRY_VERIFY(shown->isVisible());
    QTRY_VERIFY(loaded());
    if (!channelbutton.isEmpty()) {
        shown->findChild<QPushButton *>(channelbutton)->click();
        QTRY_VERIFY(loaded());
    }

    procA1.requests.clear();
    procA2.requests.clear();
    if (auto *slider = shown->findChild<QSlider *>(control)) {
        slider->setValue(slider->value() + (slider->value() + 7 <= slider->maximum() ? 7 : -7));
    } else {
        QVERIFY(shown->findChild<QPushButton *>(control));
        shown->findChild<QPushButton *>(control)->click();
    }
    if (otherselected) {
        // As a click in the device list leaves it before the pages follow.
        gdata->curmodel = procA2.model;
        gdata->curaddress = procA2.id;
    }
    QVERIFY(payloads(procA1, uint8_t(cmd)).isEmpty());
    shellfixture::teardown(window);

    const auto goodbye = [](const EmuProcessor &p) {
        for (int i = 0; i < p.requests.size(); ++i)
            if (uint8_t(p.requests.at(i).at(proto::kPosCmd)) == proto::kCmdDisconnect)
                return i;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(goodbye(procA1) >= 0, 5000);
    int edit = -1;
    for (int i = 0; i < procA1.requests.size(); ++i)
        if (uint8_t(procA1.requests.at(i).at(proto::kPosCmd)) == cmd)
            edit = i;
    QVERIFY2(edit >= 0, "the edit never reached the processor");
    QVERIFY2(edit < goodbye(procA1), "the edit came after the goodbye");
    QCOMPARE(payloads(procA1, uint8_t(cmd)).size(), 1);
    QCOMPARE(int(uint8_t(payloads(procA1, uint8_t(cmd)).first().at(0))), int(proto::channelcode(channel)));
    if (otherselected) {
        QTRY_VERIFY_WITH_TIMEOUT(goodbye(procA2) >= 0, 5000);
        QCOMPARE(payloads(procA2, uint8_t(cmd)).size(), 0);
    }
}

void TestShell::menutitlesvisible()
{
    makewindow();
    QVERIFY(applystylesheet(window));
    window->addnewbtns();
    window->addnewbtns26X();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(QFontInfo(window->Ui_MainWindow::menuBar->font()).family(), QStringLiteral("Liberation Sans"));
    for (bool maximized : {true, false}) {
        if (!maximized)
            gdata->winmain->showNormal();
        QApplication::processEvents();
        auto *ext = window->Ui_MainWindow::menuBar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(ext);
        QTRY_VERIFY(!ext->isVisible());
        for (QMenu *m : {window->menuFile, window->menuView, window->menuEdit, window->menuHelp}) {
            const QRect r = window->Ui_MainWindow::menuBar->actionGeometry(m->menuAction());
            QVERIFY2(r.isValid() && window->Ui_MainWindow::menuBar->rect().contains(r), qPrintable(m->title()));
        }
    }
    for (QPushButton *b : window->formchtool->findChildren<QPushButton *>()) {
        if (b->isHidden())
            continue;
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(), qPrintable(b->text()));
    }
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("menubar.png"));
    QVERIFY(window->grab().save(path));
}

// The constructor's connections: each signal is connected and each slot
// exists. One window serves every row: nothing here changes it.
void TestShell::wiring()
{
    struct Wire {
        const char *sender, *signal, *receiver, *slot;
    };
    static const Wire wires[] = {
        {"com", "findok(byte,byte)", "window", "findcomok(byte,byte)"},
        {"com", "connectok(QString)", "window", "connectok(QString)"},
        {"com", "readprogramname(QString)", "window", "readprogramname(QString)"},
        {"com", "loadcurprogramdata(QString)", "window", "loadcurprogramdata(QString)"},
        {"com", "loadcurprogramisready()", "window", "loadcurprogramisready()"},
        {"com", "loadcopy()", "window", "loadcopy()"},
        {"com", "writeok(QString)", "window", "writeok(QString)"},
        {"com", "loadname()", "window", "loadname()"},
        {"com", "muterevok(QString)", "window", "muterevok(QString)"},
        {"com", "loadcurprogram1to25isokflag()", "window", "loadcurprogram1to25isokflag()"},
        {"com", "loadwritecurprogram1to25isokflag()", "window", "loadwritecurprogram1to25isokflag()"},
        {"com", "lockreturn(bool)", "window", "lockreturn(bool)"},
        {"com", "logreturn()", "window", "logreturn()"},
        {"actionNo_Cone", "triggered()", "window", "cutconnect()"},
        {"actionRS232", "triggered()", "window", "set232()"},
        {"actionTCPIP", "triggered()", "window", "settcpip()"},
        {"actionAbout", "triggered()", "window", "setabout()"},
        {"actionHelp", "triggered()", "window", "sethelp()"},
        {"actionMQ85XT", "triggered()", "window", "addnewbtns()"},
        {"actionMQ26XT", "triggered()", "window", "addnewbtns26X()"},
        {"actionMQ24XT", "triggered()", "window", "addnewbtns24X()"},
        {"actionClear_ALL", "triggered()", "window", "ClearAllDevice()"},
        {"actionDelete", "triggered()", "window", "DeleteSelect()"},
        {"actionFind_Online", "triggered()", "window", "finddevice()"},
        {"window", "updateguibtns(int)", "formchtool", "refreshguibtns(int)"},
        {"formchtool", "startgui()", "window", "startgui()"},
        {"window", "updatebuttonEn(int)", "formchtool", "setbuttonEn(int)"},
        {"timer", "timeout()", "window", "Time_set()"},
        {"window", "readconnectsetting()", "window", "readTCPsetting()"},
        {"formtoolbutton", "connectcom()", "window", "connectdevice()"},
        {"formtoolbutton", "updataallviews()", "window", "startgui()"},
        {"formtoolbutton", "refprogram()", "set", "on_btn_ref1_clicked()"},
        {"main", "updategaindlg()", "gain", "updategain()"},
        {"gain", "upmetubtns()", "main", "updatemetubtn()"},
        {"gain", "updategainvalues(int)", "main", "updategainvalues(int)"},
        {"com", "readlight(QString)", "gain", "readlight(QString)"},
        {"main", "updatedelaydlg()", "delay", "updatedelay()"},
        {"delay", "updatedelayvalues(int)", "main", "updatedelayvalues(int)"},
        {"main", "updategeqdlg()", "geq", "updategeq()"},
        {"geq", "geqbypassalltomain()", "main", "updategeqbypass()"},
        {"main", "updatelimitdlg()", "limit", "updatelimit()"},
        {"limit", "updatelimitvalues(int)", "main", "updatelimitvalues(int)"},
        {"main", "updateeqdlg()", "eq", "updateeq()"},
        {"eq", "peqbypassalltomain()", "main", "updatepeqbypass()"},
        {"set", "updataallviews()", "window", "startgui()"},
        {"main", "sChangeButtonview(int)", "window", "setButtonView(int)"},
        {"formtoolbutton", "sChangeButtonview(int)", "window", "setButtonView(int)"},
        {"window", "updatemainview(int)", "main", "updatemainview(int)"},
        {"window", "updatemainlock()", "main", "updatemainlock()"},
        {"window", "updatedelaylock()", "delay", "updatedelaylock()"},
        {"window", "updategeqlock()", "geq", "updategeqlock()"},
        {"window", "updatelimitlock()", "limit", "updatelimitlock()"},
        {"window", "updatepeqlock()", "eq", "updatepeqlock()"},
        {"window", "updategainlock()", "gain", "updategainlock()"},
        {"window", "updategainview(int)", "gain", "updategainview(int)"},
        {"window", "updatedelayview(int)", "delay", "updatedelayview(int)"},
        {"window", "updategeqview(int)", "geq", "updategeqview(int)"},
        {"window", "updatepeqview(int)", "eq", "updatepeqview(int)"},
        {"window", "updatelimitview(int)", "limit", "updatelimitview(int)"},
        {"window", "updatesetview()", "set", "refreshdata()"},
        {"window", "refprogram()", "set", "on_btn_ref1_clicked()"},
        {"eq", "sendtogainview(int,int)", "gain", "messgeformpeq(int,int)"},
        {"eq", "sendtodelayview(int,int)", "delay", "messgeformpeq(int,int)"},
    };
    makewindow();
    auto object = [this](const QString &name) -> QObject * {
        const QMap<QString, QObject *> named = {
            {"com", &comctrl()}, {"window", window}, {"formchtool", window->formchtool},
            {"formtoolbutton", window->formtoolbutton}, {"main", mainview}, {"gain", gainview}, {"delay", delayview},
            {"geq", geqview}, {"eq", eqview}, {"limit", limitview}, {"set", setview}};
        if (named.contains(name))
            return named.value(name);
        return window->findChild<QAction *>(name);
    };
    for (const Wire &w : wires) {
        const QString row = QStringLiteral("%1 %2 -> %3 %4").arg(w.sender, w.signal, w.receiver, w.slot);
        QObject *to = object(QLatin1String(w.receiver));
        QVERIFY2(to, qPrintable(row));
        QVERIFY2(to->metaObject()->indexOfSlot(w.slot) >= 0, qPrintable(row));
        QList<QObject *> from;
        if (qstrcmp(w.sender, "timer") == 0)
            for (QTimer *t : window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
                from << t;
        else
            from << object(QLatin1String(w.sender));
        QVERIFY2(!from.isEmpty() && from.first(), qPrintable(row));
        bool connected = false;
        for (QObject *o : from) {
            const int index = o->metaObject()->indexOfSignal(w.signal);
            QVERIFY2(index >= 0, qPrintable(row));
            connected = connected || SignalPeek::connected(o, o->metaObject()->method(index));
        }
        QVERIFY2(connected, qPrintable(row));
    }
}

void TestShell::pagebuttons_data()
{
    QTest::addColumn<int>("lock");
    QTest::newRow("unlocked: every page opens") << 0;
    QTest::newRow("lock 1: every page opens") << 1;
    QTest::newRow("lock 2: only the overview and the program page") << 2;
    QTest::newRow("lock 4: only the overview and the program page") << 4;
}

// The page buttons open their pages, the lock permitting; offline the
// program page's button also says why the list is not refreshed.
void TestShell::pagebuttons()
{
    QFETCH(int, lock);
    makewindow();
    window->addnewbtns();
    gdata->curdevice->lockstate = byte(lock);
    QPushButton *const buttons[] = {window->pushButton, window->pushButton_2, window->pushButton_3, window->pushButton_4,
                                    window->pushButton_5, window->pushButton_6, window->pushButton_7};
    QMdiSubWindow *const subs[] = {gdata->winmain, gdata->wingain, gdata->windelay, gdata->wingeq,
                                   gdata->winlimit, gdata->wineq, gdata->winset};
    for (int i = 0; i < 7; ++i) {
        for (int k = 1; k < 6; ++k)
            subs[k]->hide();
        buttons[i]->click();
        const bool opens = i == 0 || i == 6 || (lock != 2 && lock != 4);
        QCOMPARE(subs[i]->isVisibleTo(window->mdiArea), opens);
        QCOMPARE(gdata->gainpageshown, byte(i == 1 ? 1 : 0));
    }
    QCOMPARE(boxes, QStringList{QString::fromUtf8("不能更新程式列表\n请先联机")});
}

// Dressed as at start-up; the look is checked by eye on the PNG.
void TestShell::screenshot()
{
    makewindow();
    QVERIFY(applystylesheet(window));
    window->addnewbtns();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("mainwindow.png"));
    QVERIFY(window->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
