// Edits still pending when the user leaves a device, in the main window
// against two emulated 4-in/8-out processors (0x48:01 and 0x48:02) on one
// line, behind a pseudo-terminal or a loopback TCP server: an edit on each
// batched page, made right before each way of leaving (the toolbar's
// connect button, the program page's offline button, the disconnect action,
// the serial and TCP/IP actions), reaches the processor it was made on
// before the goodbye or before the link closes, and nothing of it reaches
// another processor; where another link was picked, the record is offline
// and a next edit goes out on neither link. A device removed from the list
// with an edit pending gets nothing, and neither does one added again at its
// address. The edits that go out on their own (the mutes after their pause,
// polarity, routing, the EQ dialog's mute and bypass-all) reach the device
// they were made on however fast the user picks another device, says goodbye
// or closes the link; an edit made while the device is offline is never
// sent, not even when it is connected at once. Settings live in a temporary
// folder; only 127.0.0.1 is ever dialled.
#include "appglobals.h"
#include "ccomctrl.h"
#include "cportbase.h"
#include "cglobaldata.h"
#include "editcheck.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formdelay.h"
#include "formeq.h"
#include "formgain.h"
#include "formgeq.h"
#include "formlimit.h"
#include "formmainview.h"
#include "formsetview.h"
#include "formtoolbutton.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "mainwindow.h"
#include "net_if.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

using namespace editcheck;

namespace {

// The ways of leaving a device with an edit pending.
enum Way {
    kToolbarButton,     // the toolbar's connect/disconnect button: a goodbye
    kProgramPage,       // the program page's "脱机" button: a goodbye
    kDisconnectAction,  // the disconnect action: the link closes
    kSerialUnchecked,   // the serial action unchecked: the port closes
    kTcpUnchecked,      // the TCP/IP action unchecked: the socket closes
    kSerialPicked,      // the serial action picked on the TCP/IP link: the socket closes
    kTcpPicked,         // the TCP/IP action picked on the serial line: the port closes
    kOtherPicked,       // the other device picked in the list
};

const char *wayname(int way)
{
    static const char *const names[] = {"toolbar button", "program page button", "disconnect action",
                                        "serial action unchecked", "TCP/IP action unchecked",
                                        "serial action picked", "TCP/IP action picked", "other device picked"};
    return names[way];
}

bool saysgoodbye(int way) { return way == kToolbarButton || way == kProgramPage; }
bool picksotherlink(int way) { return way == kSerialPicked || way == kTcpPicked; }

// The edits, one a batched page: its name for editcheck, and the channel
// the page shows when the edit is made.
struct Edit {
    const char *what;
    int channel;
};
constexpr Edit kEdits[] = {{"gain", 0}, {"delay", 0}, {"limiter", 0}, {"geq", 4}, {"peq", 0}, {"crossover", 4}};

// The edits that leave on their own, not in a batch: the page that holds the
// button (its page button), the button, the command and the channel.
struct Switch {
    const char *what;
    int page;
    const char *button;
    uint8_t cmd;
    int channel;
};
const Switch kSwitches[] = {
    {"gain page mute", 1, "btngainm", proto::kCmdGain, 0},
    {"overview mute", 0, "btninmute1", proto::kCmdGain, 0},
    {"overview polarity", 0, "btnlimitinon", proto::kCmdPhase, 4},
    {"overview routing", 0, "btnoutB", proto::kCmdRouting, 4},
    {"EQ dialog mute", 5, "btngainm", proto::kCmdGain, 0},
    {"EQ dialog bypass all", 5, "btneqbypassall", proto::kCmdEqBypass, 0},
};

// What a switch sets in a record, for its channel.
QList<int> switchedvalues(const CDeviceData &d, uint8_t cmd, int ch)
{
    switch (cmd) {
    case proto::kCmdPhase: return {d.phase[ch - proto::kInputs]};
    case proto::kCmdRouting: return {d.routing[ch - proto::kInputs]};
    case proto::kCmdEqBypass: return {d.flags[ch] & 0x01};
    default: return {d.gains[ch].mute};
    }
}

// Where the processor's requests hold the first frame of `cmd`; -1 when none.
int firstframe(const EmuProcessor &p, uint8_t cmd)
{
    for (int i = 0; i < p.requests.size(); ++i)
        if (uint8_t(p.requests.at(i).at(proto::kPosCmd)) == cmd)
            return i;
    return -1;
}

// Whether a change made on `page` still waits in one of its batches: a page's
// send timers run only then.
bool pending(const QWidget *page)
{
    const QList<QTimer *> timers = page->findChildren<QTimer *>(QStringLiteral("sendtimer"));
    return std::any_of(timers.cbegin(), timers.cend(), [](const QTimer *t) { return t->isActive(); });
}

bool loaded()
{
    return gdata->nosendgain + gdata->nosenddelay + gdata->nosendgeq + gdata->nosendpeq + gdata->nosendlimit == 0;
}

} // namespace

class TestGoodbyes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolbarbutton_data();
    void toolbarbutton() { editthenleave(); }
    void programpagebutton_data();
    void programpagebutton() { editthenleave(); }
    void disconnectaction_data();
    void disconnectaction() { editthenleave(); }
    void serialaction_data();
    void serialaction() { editthenleave(); }
    void tcpipaction_data();
    void tcpipaction() { editthenleave(); }
    void removedevice_data();
    void removedevice();
    void switchthenleave_data();
    void switchthenleave();
    void linkedmutethenpick_data();
    void linkedmutethenpick() { switchthenleave(); }
    void offlineeditthenconnect();

private:
    // The table of one test: every edit, left by each (way, on TCP/IP) of `ways`.
    static void rows(std::initializer_list<std::pair<int, bool>> ways);
    void editthenleave();
    void nextedit(QWidget *page, const QString &what, EmuProcessor &landed);
    // The window on the serial or TCP/IP link with both processors found,
    // the first one selected, connected and read.
    void connectfirst(bool tcp);
    QWidget *openpage(const QString &what);
    void edit(QWidget *page, const QString &what);
    void leave(int way);
    void addfirstbyhand();
    // Everything the window sent so far on the link has reached `p`: a meter
    // request of the test's own, sent last, has arrived (online or not).
    void settle(const EmuProcessor &p);
    QPushButton *button(QWidget *page, const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine serialline;
    EmuLine tcpline;
    // Each link's own two processors: what one link carried never shows at
    // the other's.
    EmuProcessor serial1{0x48, 1};
    EmuProcessor serial2{0x48, 2};
    EmuProcessor tcp1{0x48, 1};
    EmuProcessor tcp2{0x48, 2};
    PtyLine *pty = nullptr;
    TcpLine *server = nullptr;
};

void TestGoodbyes::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    serialline.addProcessor(&serial1);
    serialline.addProcessor(&serial2);
    tcpline.addProcessor(&tcp1);
    tcpline.addProcessor(&tcp2);
    pty = new PtyLine(&serialline, this);
    QVERIFY(pty->isvalid());
    server = new TcpLine(&tcpline, this);
    QVERIFY(server->listen());
}

void TestGoodbyes::init()
{
    settings = new TempSettings;
    for (EmuProcessor *p : {&serial1, &serial2, &tcp1, &tcp2}) {
        p->current = EmuProcessor::defaultImage();
        p->lockstate = 0;
        p->requests.clear();
        p->setMuteReadback(true);
    }
}

void TestGoodbyes::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

void TestGoodbyes::rows(std::initializer_list<std::pair<int, bool>> ways)
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("tcp");
    for (const auto &[way, tcp] : ways)
        for (const Edit &e : kEdits)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                         .arg(QLatin1String(e.what), QLatin1String(wayname(way)),
                                              QLatin1String(tcp ? "TCP/IP" : "serial"))))
                << QString::fromLatin1(e.what) << e.channel << way << tcp;
}

void TestGoodbyes::toolbarbutton_data() { rows({{kToolbarButton, false}, {kToolbarButton, true}}); }
void TestGoodbyes::programpagebutton_data() { rows({{kProgramPage, false}, {kProgramPage, true}}); }
void TestGoodbyes::disconnectaction_data() { rows({{kDisconnectAction, false}, {kDisconnectAction, true}}); }
void TestGoodbyes::serialaction_data() { rows({{kSerialUnchecked, false}, {kSerialPicked, true}}); }
void TestGoodbyes::tcpipaction_data()
{
    rows({{kTcpUnchecked, true}});
    // Every batch is flushed on the way out as for the other ways: one edit
    // shows it, and the records left offline.
    QTest::newRow("gain, TCP/IP action picked, serial") << QStringLiteral("gain") << 0 << int(kTcpPicked) << false;
}

void TestGoodbyes::connectfirst(bool tcp)
{
    if (tcp) {
        QVERIFY(shellfixture::showwindowontcp(window, server));
        // On TCP/IP the data path starts with discovery, which also lists both.
        window->finddevice();
    } else {
        QVERIFY(shellfixture::showwindow(window));
        QVERIFY(shellfixture::openserial(window, pty));
        window->findcomok(0x48, 1);
        window->findcomok(0x48, 2);
    }
    QCOMPARE(gdata->slotlabel(0), QStringLiteral("4IN8OUT:01"));
    QCOMPARE(gdata->slotlabel(1), QStringLiteral("4IN8OUT:02"));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
    QVERIFY(shellfixture::connectselected(window));
    QTRY_VERIFY(loaded());
}

// The page of the edit opened by its button, on the edit's channel.
QWidget *TestGoodbyes::openpage(const QString &what)
{
    QWidget *page = nullptr;
    if (what == QLatin1String("gain"))
        page = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    else if (what == QLatin1String("delay"))
        page = shellfixture::showpage<FormDelay>(window, window->pushButton_3);
    else if (what == QLatin1String("geq"))
        page = shellfixture::showpage<FormGeq>(window, window->pushButton_4);
    else if (what == QLatin1String("limiter"))
        page = shellfixture::showpage<FormLimit>(window, window->pushButton_5);
    else
        page = shellfixture::showpage<FormEq>(window, window->pushButton_6);
    if (!page)
        return nullptr;
    const char *channelbutton = what == QLatin1String("geq")         ? "btngeqout1"
                                : what == QLatin1String("peq")       ? "btnina"
                                : what == QLatin1String("crossover") ? "btnout1"
                                                                     : nullptr;
    if (channelbutton)
        button(page, channelbutton)->click();
    if (!QTest::qWaitFor(loaded, shellfixture::kSetupDeadlineMs))
        return nullptr;
    return page;
}

// One change, as a click or a slider's step: one change counted.
void TestGoodbyes::edit(QWidget *page, const QString &what)
{
    auto step = [](QSlider *s) {
        QVERIFY(s);
        s->setValue(s->value() + (s->value() + 7 <= s->maximum() ? 7 : -7));
    };
    if (what == QLatin1String("limiter"))
        button(page, "btndelayinmiup_5")->click();
    else if (what == QLatin1String("crossover"))
        button(page, "btnupeqfreqhigh")->click();
    else if (what == QLatin1String("peq"))
        step(page->findChild<QSlider *>(QStringLiteral("sldreqgain")));
    else if (what == QLatin1String("geq"))
        step(page->findChild<QSlider *>(QStringLiteral("slidergeqgain_3")));
    else if (what == QLatin1String("gain"))
        step(page->findChild<QSlider *>(QStringLiteral("vlSliderGain")));
    else
        step(page->findChild<QSlider *>(QStringLiteral("sldrdelaymi")));
}

// The user's way of leaving, as the user takes it.
void TestGoodbyes::leave(int way)
{
    switch (way) {
    case kToolbarButton:
        QCOMPARE(window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnExcel"))->toolTip(),
                 QStringLiteral("Disonnect Device"));
        window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnExcel"))->click();
        break;
    case kProgramPage: {
        // Pressed as where the program page stands open beside the edited one.
        QPushButton *offline = window->findChild<FormSetView *>()->findChild<QPushButton *>(QStringLiteral("btnconnect"));
        QCOMPARE(offline->text(), QString::fromUtf8("脱机"));
        offline->click();
        break;
    }
    case kDisconnectAction:
        window->actionNo_Cone->trigger();
        break;
    case kSerialUnchecked:
        QVERIFY(window->actionRS232->isChecked());
        window->actionRS232->trigger();
        break;
    case kTcpUnchecked:
        QVERIFY(window->actionTCPIP->isChecked());
        window->actionTCPIP->trigger();
        break;
    case kSerialPicked:
        QVERIFY(!window->actionRS232->isChecked());
        window->actionRS232->trigger();
        break;
    case kOtherPicked:
        window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft26X"))->click();
        QCOMPARE(gdata->curdevice, finddevicedata(0x48, 2));
        break;
    case kTcpPicked: {
        // The TCP/IP dialog asks for the address (the loopback server's,
        // stored before the window was made) and dials it.
        QVERIFY(!window->actionTCPIP->isChecked());
        QVERIFY(shellfixture::picktcpip(window));
        QVERIFY(tcpdlg->tcpconnected);
        break;
    }
    }
}

// An edit on the first device's page, then at once the way of leaving: the
// edit's frame, with the first record's value for that channel, reaches the
// first processor before the goodbye, or before its link closed; no other
// processor gets any of it, and nothing stays pending to go out later.
void TestGoodbyes::editthenleave()
{
    QFETCH(QString, what);
    QFETCH(int, channel);
    QFETCH(int, way);
    QFETCH(bool, tcp);
    EmuProcessor &proc = tcp ? tcp1 : serial1;
    if (way == kTcpPicked)
        shellfixture::storetcp(server->port());
    connectfirst(tcp);
    if (QTest::currentTestFailed())
        return;
    if (way == kSerialPicked) {
        // The serial line the user switches to is listed.
        QVERIFY(shellfixture::settleport(pty));
    }
    QWidget *page = openpage(what);
    QVERIFY(page);
    CDeviceData *first = gdata->curdevice;
    QCOMPARE(first, finddevicedata(0x48, 1));
    const auto before = std::make_unique<CDeviceData>(*first);
    for (EmuProcessor *p : {&serial1, &serial2, &tcp1, &tcp2})
        p->requests.clear();

    const uint8_t cmd = commandof(what);
    edit(page, what);
    if (QTest::currentTestFailed())
        return;
    // Still in the page's batch: what follows tests the way of leaving.
    QVERIFY(pending(page));
    if (what == QLatin1String("limiter"))
        QCOMPARE(static_cast<FormLimit *>(page)->pendingcount(), 1);
    QCOMPARE(payloads(proc, cmd).size(), 0);
    leave(way);
    if (QTest::currentTestFailed())
        return;
    const bool stillpending = pending(page);

    if (saysgoodbye(way)) {
        QTRY_VERIFY_WITH_TIMEOUT(firstframe(proc, proto::kCmdDisconnect) >= 0, 5000);
        // The goodbye's reply takes the record offline.
        QTRY_COMPARE_WITH_TIMEOUT(first->online, byte(0), 5000);
    } else {
        // Closed (or closing) as the action returns: whatever reaches the
        // processor from now on was written before.
        if (tcp)
            QVERIFY(tcpdlg->tcplink->state() != QAbstractSocket::ConnectedState);
        else
            QVERIFY(!comctrl().serialport->isopen());
        if (way == kSerialPicked)
            QVERIFY(comctrl().comopened && gdata->connectmode == kLinkSerial);
        else if (way == kTcpPicked)
            QVERIFY(comctrl().comopened && gdata->connectmode == kLinkTcp);
        else
            QVERIFY(!comctrl().comopened);
        // Its link gone, the record is not left online for edits to go nowhere.
        QCOMPARE(first->online, byte(0));
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!payloads(proc, cmd).isEmpty(), "the edit never reached the processor", 5000);
    if (saysgoodbye(way))
        QVERIFY2(firstframe(proc, cmd) < firstframe(proc, proto::kCmdDisconnect), "the edit came after the goodbye");
    QCOMPARE(payloads(proc, cmd).size(), 1);

    const QByteArray sent = payloads(proc, cmd).first();
    const int ch = channelofcode(uint8_t(sent.at(0)));
    const int band = sent.size() > 1 ? uint8_t(sent.at(1)) : 0;
    QCOMPARE(ch, channel);
    const QList<int> edited = editedvalues(*first, what, ch, band);
    QVERIFY(edited != editedvalues(*before, what, ch, band));
    QCOMPARE(editedvalues(*decoded(proc), what, ch, band), edited);
    for (const EmuProcessor *other : {&serial1, &serial2, &tcp1, &tcp2})
        if (other != &proc)
            QCOMPARE(payloads(*other, cmd).size(), 0);
    QVERIFY2(!stillpending, "the edit was still pending once the device was left");
    if (picksotherlink(way))
        nextedit(page, what, tcp ? serial1 : tcp1);
}

// On the link picked, the record left offline: an edit on it goes out on
// neither link. A request sent behind it reaches `landed`, the processor at
// its address on that link, after anything the edit would have sent.
void TestGoodbyes::nextedit(QWidget *page, const QString &what, EmuProcessor &landed)
{
    const uint8_t cmd = commandof(what);
    for (EmuProcessor *p : {&serial1, &serial2, &tcp1, &tcp2})
        p->requests.clear();
    edit(page, what);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!pending(page));
    settle(landed);
    for (const EmuProcessor *p : {&serial1, &serial2, &tcp1, &tcp2})
        QCOMPARE(payloads(*p, cmd).size(), 0);
}

void TestGoodbyes::removedevice_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << "delete";
    QTest::newRow("cleared") << "clear";
}

// The first processor's device added by hand behind the listed second one,
// and picked in the list (adding by hand picks the first slot).
void TestGoodbyes::addfirstbyhand()
{
    window->actionMQ85XT->trigger();
    QCOMPARE(gdata->slotlabel(1), QStringLiteral("4IN8OUT:01"));
    window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft26X"))->click();
    QCOMPARE(gdata->curdevice, finddevicedata(0x48, 1));
}

// A device added by hand, offline, with a gain edit pending, removed from the
// list by the delete or the clear action: nothing is sent, and once the
// device is added again at that address and connected, its next edit goes
// out alone, without the old one.
void TestGoodbyes::removedevice()
{
    QFETCH(QString, how);
    QVERIFY(shellfixture::showwindow(window));
    QVERIFY(shellfixture::openserial(window, pty));
    // The second processor found and connected: it stays in the list.
    window->findcomok(0x48, 2);
    QVERIFY(shellfixture::selectdevice(window, 0x48, 2));
    QVERIFY(shellfixture::connectselected(window));
    addfirstbyhand();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(gdata->curdevice->online, byte(0));
    auto *gain = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    QVERIFY(gain);
    QTRY_VERIFY(loaded());
    serial1.requests.clear();
    serial2.requests.clear();

    edit(gain, QStringLiteral("gain"));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(pending(gain));
    if (how == QLatin1String("delete"))
        window->actionDelete->trigger();
    else
        window->actionClear_ALL->trigger();
    QVERIFY(!hasdevicedata(0x48, 1));
    QVERIFY(hasdevicedata(0x48, 2));
    const bool stillpending = pending(gain);

    // Added again at once, at the same address, and connected.
    addfirstbyhand();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(shellfixture::connectselected(window));
    QTRY_VERIFY(loaded());
    gain = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    QVERIFY(gain);
    QSlider *second = gain->findChild<QSlider *>(QStringLiteral("vlSliderGain_2"));
    QVERIFY(second);
    second->setValue(second->value() + (second->value() + 7 <= second->maximum() ? 7 : -7));
    QTRY_VERIFY_WITH_TIMEOUT(!payloads(serial1, proto::kCmdGain).isEmpty(), 5000);
    QCOMPARE(channelsof(serial1, proto::kCmdGain), QList<int>{1});
    QCOMPARE(payloads(serial2, proto::kCmdGain).size(), 0);
    QVERIFY2(!stillpending, "the edit of the removed device was still pending");
}

void TestGoodbyes::settle(const EmuProcessor &p)
{
    const auto asked = [&p]() { return payloads(p, proto::kCmdReadLight).size(); };
    const auto before = asked();
    comctrl().sendcmd(p.model, p.id, proto::kCmdReadLight, QStringLiteral("00"));
    QTRY_VERIFY_WITH_TIMEOUT(asked() > before, 5000);
}

void TestGoodbyes::switchthenleave_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("linked");
    for (int way : {kOtherPicked, kToolbarButton, kDisconnectAction})
        for (int e = 0; e < int(std::size(kSwitches)); ++e)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(kSwitches[e].what), QLatin1String(wayname(way)))))
                << e << way << false;
}

// The mutes again, IN-A..IN-D linked on the first device only.
void TestGoodbyes::linkedmutethenpick_data()
{
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("linked");
    for (int e = 0; e < int(std::size(kSwitches)); ++e)
        if (kSwitches[e].cmd == proto::kCmdGain && kSwitches[e].page != 5)
            QTest::newRow(kSwitches[e].what) << e << int(kOtherPicked) << true;
}

// A switch clicked on the first device, and the way of leaving taken while
// the click is still handled (a mute's pause) or right after it: the switch's
// frame, with the record's value, reaches the first processor once, before
// the goodbye, and nothing of it the second one (online beside it where the
// user picks it). After the goodbye the overview is in front, its page
// button checked, and the page's own button brings the page back. Where the
// first device's inputs are linked, the mute's linked channels follow in its
// record, whatever device is shown when the pause ends, and show muted when
// it is shown again.
void TestGoodbyes::switchthenleave()
{
    QFETCH(int, edit);
    QFETCH(int, way);
    QFETCH(bool, linked);
    const Switch &sw = kSwitches[edit];
    connectfirst(false);
    if (QTest::currentTestFailed())
        return;
    if (way == kOtherPicked) {
        QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
        QVERIFY(shellfixture::connectselected(window));
        QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
        QTRY_VERIFY(loaded());
    }
    QPushButton *const pagebuttons[] = {window->pushButton, window->pushButton_2, window->pushButton_3, window->pushButton_4,
                                        window->pushButton_5, window->pushButton_6, window->pushButton_7};
    QWidget *page = sw.page == 0   ? static_cast<QWidget *>(shellfixture::showpage<FormMainView>(window, window->pushButton))
                    : sw.page == 1 ? static_cast<QWidget *>(shellfixture::showpage<FormGain>(window, window->pushButton_2))
                                   : static_cast<QWidget *>(shellfixture::showpage<FormEq>(window, window->pushButton_6));
    QVERIFY(page);
    if (sw.page == 5)
        button(page, "btnina")->click();
    QVERIFY(QTest::qWaitFor(loaded, shellfixture::kSetupDeadlineMs));
    CDeviceData *first = gdata->curdevice;
    QCOMPARE(first, finddevicedata(0x48, 1));
    if (linked) {
        for (int ch = 0; ch < proto::kInputs; ++ch)
            first->links[ch] = 0x0f;
        gdata->inputlinked = 1;
        // The processor's read-back would give the linked channels as it
        // holds them: here only the record speaks for them.
        serial1.setMuteReadback(false);
    }
    const auto before = std::make_unique<CDeviceData>(*first);
    QPushButton *clicked = button(page, sw.button);
    QVERIFY(clicked);
    for (EmuProcessor *p : {&serial1, &serial2})
        p->requests.clear();

    auto left = std::make_shared<bool>(false);
    QTimer::singleShot(0, this, [this, way, left]() {
        leave(way);
        *left = true;
    });
    clicked->click();
    QTRY_VERIFY(*left);
    if (QTest::currentTestFailed())
        return;

    if (saysgoodbye(way)) {
        QTRY_VERIFY_WITH_TIMEOUT(firstframe(serial1, proto::kCmdDisconnect) >= 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(first->online, byte(0), 5000);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!payloads(serial1, sw.cmd).isEmpty(), "the edit never reached the processor", 5000);
    if (saysgoodbye(way))
        QVERIFY2(firstframe(serial1, sw.cmd) < firstframe(serial1, proto::kCmdDisconnect), "the edit came after the goodbye");
    if (way == kOtherPicked)
        settle(serial2);
    QCOMPARE(payloads(serial1, sw.cmd).size(), 1);
    QCOMPARE(channelofcode(uint8_t(payloads(serial1, sw.cmd).first().at(0))), sw.channel);
    const QList<int> switched = switchedvalues(*first, sw.cmd, sw.channel);
    QVERIFY(switched != switchedvalues(*before, sw.cmd, sw.channel));
    QCOMPARE(switchedvalues(*decoded(serial1), sw.cmd, sw.channel), switched);
    QCOMPARE(payloads(serial2, sw.cmd).size(), 0);

    if (linked) {
        for (int ch = 1; ch < proto::kInputs; ++ch)
            QCOMPARE(first->gains[ch].mute, first->gains[sw.channel].mute);
        QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
        QTRY_VERIFY(loaded());
        const char *const followers[2][3] = {{"btninmute1_3", "btninmute1_4", "btninmute1_5"},
                                             {"btngainm_2", "btngainm_3", "btngainm_4"}};
        const char *const skins[2][2] = {{"inmenudef", "inmuteon"}, {"gainm0", "gainm1"}};
        const QLatin1String shown(skins[sw.page][first->gains[sw.channel].mute ? 1 : 0]);
        for (const char *name : followers[sw.page])
            QVERIFY2(button(page, name)->styleSheet().contains(shown), name);
    }

    if (way == kToolbarButton) {
        QTRY_VERIFY(gdata->winmain->isVisible() && window->mdiArea->activeSubWindow() == gdata->winmain);
        for (int k = 0; k < 7; ++k)
            QCOMPARE(pagebuttons[k]->isChecked(), k == 0);
        if (sw.page != 0) {
            QMdiSubWindow *const shown = sw.page == 1 ? gdata->wingain : gdata->wineq;
            pagebuttons[sw.page]->click();
            QTRY_COMPARE(window->mdiArea->activeSubWindow(), shown);
            QVERIFY(pagebuttons[sw.page]->isChecked());
        }
    }
}

// Edits made while the device is offline, a gain step (batched) and a mute
// (after its pause) on IN-A, then at once the device connected: nothing of
// them reaches the processor, and the read-out shows its own values.
void TestGoodbyes::offlineeditthenconnect()
{
    QVERIFY(shellfixture::showwindow(window));
    QVERIFY(shellfixture::openserial(window, pty));
    window->findcomok(0x48, 1);
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
    QCOMPARE(gdata->curdevice->online, byte(0));
    auto *gain = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    QVERIFY(gain);
    QTRY_VERIFY(loaded());
    const auto before = std::make_unique<CDeviceData>(*gdata->curdevice);
    serial1.requests.clear();

    edit(gain, QStringLiteral("gain"));
    button(gain, "btngainm")->click();
    QVERIFY(editedvalues(*gdata->curdevice, QStringLiteral("gain"), 0, 0)
            != editedvalues(*before, QStringLiteral("gain"), 0, 0));
    QVERIFY(shellfixture::connectselected(window));
    QTRY_VERIFY(loaded());
    settle(serial1);
    QCOMPARE(payloads(serial1, proto::kCmdGain).size(), 0);
    QCOMPARE(editedvalues(*gdata->curdevice, QStringLiteral("gain"), 0, 0),
             editedvalues(*decoded(serial1), QStringLiteral("gain"), 0, 0));
    QVERIFY2(!pending(gain), "an edit made offline still waits to go out");
}

QTEST_MAIN(TestGoodbyes)
#include "tst_goodbyes.moc"
