// What each program does differently from the others in its shell, device
// list and command layer, checked against the values each build must have:
// labels and the model each label gives, the discovery sweep's requests and
// the read-out's block requests as they go out (timed on a test clock), the
// help file opened, the defaults and their image bytes, the main window's
// form, the page in front and the page buttons after a page is closed, the
// gain page's meter timer across page, device and link changes, the reply
// dispatch, and the signals and slots of the shell's classes. Compiled once
// per build; the expected values are written here, per build.
#include "appglobals.h"
#include "appstyle.h"
#include "buildconfig.h"
#include "ccomctrl.h"
#include "cdevicedata.h"
#include "cglobaldata.h"
#include "commands.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formchtool.h"
#include "formgain.h"
#include "formmainview.h"
#include "formtoolbutton.h"
#include "linkfixture.h"
#include "linkmode.h"
#include "mainwindow.h"
#include "memoryport.h"
#include "msgbox.h"
#include "protocol.h"
#include "replyrecorder.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "waitedrequest.h"

#include <QAction>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOptionComplex>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

#if defined(PROCCTL_VARIANT_full)
constexpr bool kFull = true;
#else
constexpr bool kFull = false;   // procctl-cfg and procctl-early
#endif

QStringList ownmethods(const QMetaObject &mo, QMetaMethod::MethodType type)
{
    QStringList out;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        if (mo.method(i).methodType() == type)
            out << QString::fromLatin1(mo.method(i).methodSignature());
    return out;
}

QStringList words(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The clock the program's waits read here: it moves kStep ms (or the step a
// test starts it with) at every read and stamps each frame the port has
// carried since the last read with the time it shows. The emulated
// processor answers within an event-loop pass, a few reads, so the times do
// not depend on how loaded the machine is.
struct TestClock {
    static constexpr int kStep = 10;
    static inline int now = 0;
    static inline int step = kStep;
    static inline const MemoryPort *port = nullptr;
    static inline QList<int> sentat;   // per frame of port->requests

    static void start(const MemoryPort *watched, int by = kStep)
    {
        now = 0;
        step = by;
        port = watched;
        sentat.clear();
        setdelaymsclock(&read);
    }
    static void stop()
    {
        setdelaymsclock(nullptr);
        port = nullptr;
    }
    static int read()
    {
        now += step;
        while (port && sentat.size() < port->requests.size())
            sentat.append(now);
        return now % 1000;
    }
};

// The (model, id) pairs of the sweep, in order.
QList<QPair<int, int>> sweeptargetlist()
{
    QList<QPair<int, int>> expected;
    if (kFull) {
        expected = {{0x48, 1}, {0x48, 1}, {0x48, 2}, {0x48, 2}};
        for (int a = 1; a <= 32; ++a)
            expected.append({0x48, a});
    } else {
        for (int a = 0; a <= 31; ++a)
            expected.append({0x48, a});
    }
    for (int model : {0x26, 0x24})
        for (int a = 0; a <= 31; ++a)
            expected.append({model, a});
    return expected;
}

// Takes the URLs the program asks the desktop to open.
struct UrlCatcher : QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Two processors (0x48:01 and 0x48:02) on one line and what the lock tests
// hold of the window over it: its page buttons and page windows, the gain
// page's meter timer and the title of every box shown.
struct LockingShell {
    EmuLine line;
    EmuProcessor one{0x48, 1};
    EmuProcessor two{0x48, 2};
    MemoryPort port{&line};
    QStringList titles;
    std::array<QPushButton *, 7> buttons{};
    std::array<QMdiSubWindow *, 7> subs{};
    QTimer *meters = nullptr;
    LockingShell()
    {
        line.addProcessor(&one);
        line.addProcessor(&two);
    }
};

// Counts the window-state changes of the pages it watches. A page whose
// state handling calls itself back changes state without end, deeper and
// deeper until the stack overflows; past `limit` changes since the last
// reset the watch ends the test at once, naming what led there.
class StateRunaway : public QObject
{
public:
    StateRunaway(std::function<QString()> story, int limit) : story(std::move(story)), limit(limit) {}
    void watch(QObject *page) { page->installEventFilter(this); }
    void reset() { changes = 0; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange && ++changes > limit)
            qFatal("the pages' window states run away (%d changes in one step) after:\n%s", changes,
                   qPrintable(story()));
        return false;
    }

private:
    std::function<QString()> story;
    int limit;
    int changes = 0;
};

// The editing pages within reach, which lock states 2 and 4 leave none of:
// those shown, and the page on top and the active one where they are one.
QStringList editingreach(MainWindow *window)
{
    QStringList out;
    const auto subs = shellfixture::pagesubwindows();
    for (int page = 1; page <= 5; ++page)
        if (!subs[page]->isHidden())
            out << QStringLiteral("page %1 shown").arg(page);
    for (int page : {shellfixture::pageontop(window), shellfixture::activepage(window)})
        if (page >= 1 && page <= 5)
            out << QStringLiteral("page %1 in front").arg(page);
    return out;
}

} // namespace

class TestBuildDiffs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void labels_data();
    void labels();
    void labelclick_data();
    void labelclick();
    void listlook();
    void addingkeepspagechannels();
    void sweeptargets();
    void sweeppacing();
    void readpacing_data();
    void readpacing();
    void metertimer();
    void helpfile();
    void defaults();
    void form();
    void pagearea();
    void pageclosed_data();
    void pageclosed();
    void windowbuttons_data();
    void windowbuttons();
    void windowmenus();
    void lockedpages_data();
    void lockedpages();
    void lockoverpage_data();
    void lockoverpage();
    void windowwalk_data();
    void windowwalk();
    void dispatch_data();
    void dispatch();
    void metaobjects_data();
    void metaobjects();

private:
    using PortGuard = QScopeGuard<std::function<void()>>;
    void makewindow();
    PortGuard windowonport(MemoryPort &port, QStringList &boxes);
    PortGuard offlinewindow();
    PortGuard lockingwindow(LockingShell &shell);
    void closepage(const QString &way, int page);
    bool lockbydialog(int level);
    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    // The window walk's rows, those walked to the end in this run, and how
    // often each action ran over them.
    int walkrows = 0;
    int walked = 0;
    QMap<QString, int> walkcounts;
};

void TestBuildDiffs::init()
{
    settings = new TempSettings;
}

void TestBuildDiffs::cleanup()
{
    delete window;   // takes the context record with it
    window = nullptr;
    while (!devicelist().isEmpty())
        removedevicedata(devicelist().first()->model, devicelist().first()->address);
    delete settings;
    settings = nullptr;
}

void TestBuildDiffs::makewindow()
{
    gdata = new CGlobalData;
    window = new MainWindow;
    comdlg = new DialogCom(window);
}

// A window on the serial link over `port`, its waits on the test clock and
// the texts of its boxes taken into `boxes`; the window is null when its
// start-up restore could not be stopped. The guard closes the window, which
// says goodbye on the port, and puts the program's own port back.
TestBuildDiffs::PortGuard TestBuildDiffs::windowonport(MemoryPort &port, QStringList &boxes)
{
    makewindow();
    CPortBase *own = comctrl().serialport;
    PortGuard restore([this, own]() {
        TestClock::stop();
        msgbox::sethandler(nullptr);
        delete window;
        window = nullptr;
        comctrl().setport(own);
        setlinkmode(kLinkNone);
    });
    if (!shellfixture::stoprestore(window)) {
        delete window;
        window = nullptr;
        return restore;
    }
    comctrl().setport(&port);
    port.opencom(QStringLiteral("mem"));
    comctrl().startthreads();
    setlinkmode(kLinkSerial);
    msgbox::sethandler([&boxes](const msgbox::Shown &b) {
        boxes << b.text;
        return QMessageBox::Ok;
    });
    TestClock::start(&port);
    return restore;
}

// A window shown with a device added by hand, offline; its boxes answered
// and its pages' reloads waiting on the test clock until the guard ends.
TestBuildDiffs::PortGuard TestBuildDiffs::offlinewindow()
{
    msgbox::sethandler([](const msgbox::Shown &) { return QMessageBox::Ok; });
    TestClock::start(nullptr);
    PortGuard restore([]() {
        msgbox::sethandler(nullptr);
        TestClock::stop();
    });
    makewindow();
    window->addnewbtns();
    window->show();
    return restore;
}

// The window on the serial link over the shell's port, as windowonport
// gives it, shown and active, a lock's question answered 是 and the title of
// every box taken into the shell; the shell's meter timer stays null when
// there is no window. Its waits pass four times as fast: what the tests on
// it check is where the pages stand, not when.
TestBuildDiffs::PortGuard TestBuildDiffs::lockingwindow(LockingShell &shell)
{
    QStringList &titles = shell.titles;
    PortGuard restore = windowonport(shell.port, titles);
    if (!window)
        return restore;
    TestClock::start(&shell.port, 4 * TestClock::kStep);
    msgbox::sethandler([&titles](const msgbox::Shown &b) {
        titles << b.title;
        return b.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    shell.buttons = shellfixture::pagebuttons(window);
    shell.subs = shellfixture::pagesubwindows();
    shell.meters = window->findChild<FormGain *>()->findChild<QTimer *>(QStringLiteral("metertimer"));
    window->show();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");
    return restore;
}

void TestBuildDiffs::labels_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("label");
    QTest::newRow("4-in/8-out, id 0") << 0x48 << 0 << (kFull ? "4IN8OUT:00" : "MQ48XT:00");
    QTest::newRow("2-in/6-out, id 0x1f") << 0x26 << 0x1f << (kFull ? "2IN6OUT:1f" : "MQ26XT:1f");
    QTest::newRow("2-in/4-out, id 0x0a") << 0x24 << 0x0a << (kFull ? "2IN4OUT:0a" : "MQ24XT:0a");
}

void TestBuildDiffs::labels()
{
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(QString, label);
    QCOMPARE(devicelabel(byte(model), byte(id)), label);
}

// The model a click reads from a label (0 = left as it was) and the id.
void TestBuildDiffs::labelclick_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::newRow("MQ26XT:1f") << "MQ26XT:1f" << (kFull ? 0 : 0x26) << 0x1f;
    QTest::newRow("MQ48XT:00") << "MQ48XT:00" << (kFull ? 0 : 0x48) << 0x00;
    QTest::newRow("MQ24XT:0a") << "MQ24XT:0a" << (kFull ? 0 : 0x24) << 0x0a;
    QTest::newRow("2IN6OUT:05") << "2IN6OUT:05" << (kFull ? 0x26 : 0) << 0x05;
    QTest::newRow("4IN8OUT:02") << "4IN8OUT:02" << (kFull ? 0x48 : 0) << 0x02;
    QTest::newRow("no model: XX99Y:07") << "XX99Y:07" << 0 << 0x07;
}

void TestBuildDiffs::labelclick()
{
    QFETCH(QString, label);
    QFETCH(int, model);
    QFETCH(int, id);
    makewindow();
    gdata->curmodel = 0x77;   // no model: shows a click that leaves it alone
    gdata->eqjump = 3;        // IN-C, which the 2-input models lack
    gdata->geqjump = 12;      // OUT8
    gdata->slotused[4] = 1;
    gdata->setslotlabel(4, label);
    window->formchtool->refreshguibtns(FormChTool::kRedrawOnly);
    QSignalSpy picked(window->formchtool, &FormChTool::startgui);
    window->formchtool->on_btnleft48X_3_clicked();
    QCOMPARE(int(gdata->curmodel), model ? model : 0x77);
    QCOMPARE(int(gdata->curaddress), id);
    QCOMPARE(picked.size(), 1);
    // Only the full build moves the EQ pages off channels a 2-input model lacks.
    const bool moved = kFull && (model == 0x26 || model == 0x24);
    QCOMPARE(gdata->eqjump, moved ? 2 : 3);
    QCOMPARE(gdata->geqjump, moved ? 5 : 12);
}

void TestBuildDiffs::listlook()
{
    makewindow();
    for (int n : {0, 1}) {
        gdata->slotused[n] = 1;
        gdata->setslotlabel(n, devicelabel(0x48, byte(n + 1)));
    }
    gdata->slotfound[0] = 1;
    gdata->slotonline[1] = 1;   // a full-build mark; the earlier builds show none
    window->formchtool->refreshguibtns(FormChTool::kRedrawOnly);
    auto *found = window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft48X"));
    auto *other = window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft26X"));
    QVERIFY(found && other);
    QCOMPARE(found->styleSheet(), QStringLiteral("color:rgb(0,200,200);"));
    QCOMPARE(other->styleSheet(), kFull ? QStringLiteral("color: rgb(0, 255, 0);") : QStringLiteral("color:rgb(200,200,200);"));
    gdata->slotonline[1] = 0;
    window->formchtool->refreshguibtns(FormChTool::kRedrawOnly);
    QCOMPARE(other->styleSheet(), kFull ? QStringLiteral("color:rgb(0,0,200);") : QStringLiteral("color:rgb(200,200,200);"));
}

void TestBuildDiffs::addingkeepspagechannels()
{
    makewindow();
    gdata->eqjump = 7;
    gdata->geqjump = 9;
    window->addnewbtns26X();
    QCOMPARE(gdata->eqjump, kFull ? 1 : 7);
    QCOMPARE(gdata->geqjump, kFull ? 1 : 9);
    gdata->eqjump = 7;
    gdata->geqjump = 9;
    window->findcomok(0x24, 3);
    QCOMPARE(gdata->eqjump, kFull ? 1 : 7);
    QCOMPARE(gdata->geqjump, kFull ? 1 : 9);
    QCOMPARE(gdata->slotlabel(0), kFull ? QStringLiteral("2IN6OUT:01") : QStringLiteral("MQ26XT:01"));
    QCOMPARE(gdata->slotlabel(1), kFull ? QStringLiteral("2IN4OUT:03") : QStringLiteral("MQ24XT:03"));
}

void TestBuildDiffs::sweeptargets()
{
    const QList<FindTarget> t = findtargets();
    QList<QPair<int, int>> got;
    for (const FindTarget &f : t) {
        got.append({f.model, f.address});
        // The reply assembler takes no reply from inside a frame above it.
        QVERIFY(proto::addressedid(f.address));
    }
    QCOMPARE(got, sweeptargetlist());
    QCOMPARE(int(t.size()), kFull ? 100 : 96);
}

// The sweep as it goes out: every request 50 ms after the one before, and
// in the earlier builds the first one 50 ms after the sweep starts too.
void TestBuildDiffs::sweeppacing()
{
    LinkFixture f;
    TestClock::start(&f.port);
    auto stop = qScopeGuard(&TestClock::stop);
    sendfinddevice();
    TestClock::read();   // stamps the last request, as the wait after a sweep does
    QList<QPair<int, int>> got;
    for (const MemoryPort::Request &r : f.port.requests) {
        QCOMPARE(uint8_t(r.bytes.at(proto::kPosCmd)), uint8_t(proto::kCmdFind));
        got.append({uint8_t(r.bytes.at(proto::kPosModel)), uint8_t(r.bytes.at(proto::kPosId))});
    }
    QCOMPARE(got, sweeptargetlist());
    const QList<int> &at = TestClock::sentat;
    const int first = kFull ? 0 : 50;
    QVERIFY2(at.first() >= first && at.first() <= first + 3 * TestClock::kStep, qPrintable(QString::number(at.first())));
    for (int i = 1; i < at.size(); ++i) {
        const int gap = at.at(i) - at.at(i - 1);
        QVERIFY2(gap >= 50 && gap <= 50 + 3 * TestClock::kStep,
                 qPrintable(QStringLiteral("request %1: %2 ms after the one before").arg(i).arg(gap)));
    }
}

void TestBuildDiffs::readpacing_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("times");
    QTest::newRow("every block arrives") << -1 << 0;
    QTest::newRow("block 7 lost once") << 7 << 1;
    QTest::newRow("block 9 never arrives") << 9 << 1000;
}

// The read-out after connecting, as its block requests reach the processor.
// The earlier builds send the 26 requests 120 ms apart whatever comes back,
// then ask again, 120 ms apart and up to 11 times, for the lowest block
// still missing. The full build asks for each block once the one before has
// arrived, 120 ms after its request at the least; a block that does not come
// is asked again once its 3.5 s time-out has passed, up to 11 times in all.
void TestBuildDiffs::readpacing()
{
    QFETCH(int, lost);
    QFETCH(int, times);
    constexpr int kPause = 120;
    constexpr int kTimeout = 3500;
    constexpr int kRounds = 11;
    struct Asked {
        int block;
        bool aftertimeout;
    };
    QList<Asked> want;
    const int repeats = lost < 0 ? 0 : std::min(times, kRounds);
    for (int b = 0; b < proto::kBlocks; ++b) {
        want.append({b, false});
        if (kFull && b == lost) {
            want.append(QList<Asked>(repeats, Asked{b, true}));
            if (times > kRounds)
                break;
        }
    }
    if (!kFull)
        want.append(QList<Asked>(repeats, Asked{lost, false}));
    const bool complete = times <= kRounds;

    EmuLine line;
    EmuProcessor proc(0x48, 1);
    for (int i = 0; i < proto::kImageSize; ++i)
        proc.current[i] = char((i * 7) & 0x7F);
    line.addProcessor(&proc);
    MemoryPort port(&line);
    QStringList boxes;
    const auto restore = windowonport(port, boxes);
    QVERIFY(window);
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
    CDeviceData *d = gdata->curdevice;
    if (lost >= 0)
        line.dropBlock(lost, times);
    window->connectdevice();
    TestClock::read();   // stamps a frame that no wait followed

    QCOMPARE(d->online, byte(complete ? 1 : 0));
    QCOMPARE(boxes, complete ? QStringList() : QStringList{QString::fromUtf8("请再试一次")});
    if (complete)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize).toHex(),
                 proc.current.toHex());
    QList<int> blocks;
    QList<int> at;
    for (int i = 0; i < port.requests.size(); ++i) {
        const QByteArray &r = port.requests.at(i).bytes;
        if (uint8_t(r.at(proto::kPosCmd)) == proto::kCmdReadBlock) {
            blocks << uint8_t(r.at(proto::kPosData + 1));
            at << TestClock::sentat.at(i);
        }
    }
    QList<int> wantblocks;
    for (const Asked &a : want)
        wantblocks << a.block;
    QCOMPARE(blocks, wantblocks);
    for (int i = 1; i < at.size(); ++i) {
        const int gap = at.at(i) - at.at(i - 1);
        // Each wait of a time-out starts on a step of the clock of its own.
        const int least = want.at(i).aftertimeout ? kPause + kTimeout : kPause;
        const int most = want.at(i).aftertimeout ? least + WaitedRequest::kPollMs + 30 * TestClock::kStep
                                                 : least + 3 * TestClock::kStep;
        QVERIFY2(gap >= least && gap <= most,
                 qPrintable(QStringLiteral("request %1 (block %2): %3 ms after the one before, expected %4 to %5")
                                .arg(i).arg(blocks.at(i)).arg(gap).arg(least).arg(most)));
    }
}

// The gain page's meter timer runs only while a meter request can go out:
// the shown device online and the gain page the page in front. Walked
// through one connect: opening pages, closing the gain page every way a
// page closes (the overview then in front) and closing a page over it (the
// gain page then in front), minimizing it or a page over it, showing
// another device, a gain sent while the timer stands, the gain page's
// button at lock states 2 and 4 (the page stays closed), a goodbye, a link
// that dies. While it runs, each tick sends the one meter request, at the
// build's interval, and the levels light the meters; no timer of the window
// ticks while it stands. Ticks and requests are counted over the whole
// walk, so a tick that found nothing to ask shows as one too many. While
// the device shown is offline (another one shown, a goodbye, the link
// dead), or is another online processor that never answers them, no meter
// shows a level.
void TestBuildDiffs::metertimer()
{
    EmuLine line;
    EmuProcessor one(0x48, 1);
    EmuProcessor two(0x48, 2);
    // Levels a meter shows lit.
    one.levels = QByteArray(12, char(30));
    line.addProcessor(&one);
    line.addProcessor(&two);
    MemoryPort port(&line);
    QStringList boxes;
    const auto restore = windowonport(port, boxes);
    QVERIFY(window);
    // Shown and active: the close key and the menu bar's buttons act on it.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *gain = window->findChild<FormGain *>();
    QVERIFY(gain);
    auto *timer = gain->findChild<QTimer *>(QStringLiteral("metertimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), kFull ? 100 : 300);
    QSignalSpy ticks(timer, &QTimer::timeout);
    // The meters that show a level, as the page draws one (level 0: 135
    // pixels of cover).
    auto lit = [gain]() {
        QStringList out;
        for (int i = 0; i < 12; ++i) {
            const QString name = i == 0 ? QStringLiteral("widgetlights") : QStringLiteral("widgetlights_%1").arg(i + 1);
            if (gain->findChild<QWidget *>(name)->height() != 135)
                out << name;
        }
        return out.join(QLatin1Char(' '));
    };
    auto sent = [&port](int cmd) {
        int n = 0;
        for (const MemoryPort::Request &r : port.requests)
            n += uint8_t(r.bytes.at(proto::kPosCmd)) == cmd ? 1 : 0;
        return n;
    };
    auto running = [this]() {
        QStringList out;
        for (QTimer *t : window->findChildren<QTimer *>())
            if (t->isActive())
                out << t->objectName();
        return out;
    };
    QVERIFY(running().isEmpty());   // nothing shown, nothing online
    QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    QVERIFY(running().isEmpty());
    window->connectdevice();
    QCOMPARE(gdata->curdevice->online, byte(1));

    auto click = [this](const char *name) {
        return [this, name]() { window->findChild<QPushButton *>(QLatin1String(name))->click(); };
    };
    auto show = [this](byte address, byte slot) {
        return [this, address, slot]() { QVERIFY(shellfixture::selectdevice(window, 0x48, address, slot)); };
    };
    auto jump = [this]() {
        window->findChild<FormMainView *>()->findChild<QPushButton *>(QStringLiteral("btnoutgain2"))->click();
    };
    // A gain change from the EQ page goes out on the gain page's batch.
    auto eqgainsent = [&, gain]() {
        const int before = sent(proto::kCmdGain);
        gain->messgeformpeq(5, 333);
        QTRY_COMPARE(sent(proto::kCmdGain), before + 1);
    };
    auto gainsent = [&]() {
        const int before = sent(proto::kCmdGain);
        gain->findChild<QPushButton *>(QStringLiteral("btnup_6"))->click();
        QTRY_COMPARE(sent(proto::kCmdGain), before + 1);
    };
    struct Step {
        QString what;
        std::function<void()> act;
        bool runs;
        bool lights = true;   // the shown device's levels light the meters
    };
    const QList<Step> before = {
        {"connected: the overview in front", [] {}, false},
        {"gain page", click("pushButton_2"), true},
        {"overview", click("pushButton"), false},
        {"gain page again", click("pushButton_2"), true},
        {"delay page", click("pushButton_3"), false},
        {"gain page from the overview's jump", jump, true},
        {"the toolbar's overview button", click("btnOpen"), false},
        {"gain page", click("pushButton_2"), true},
        {"program page", click("pushButton_7"), false},
        {"gain page", click("pushButton_2"), true},
        {"a gain sent", gainsent, true},
        {"an offline device shown", show(2, 1), false},
        {"the online device shown again", show(1, 0), true},
        // The area's own page switching, as Ctrl+Tab reaches it.
        {"the next page activated", [this]() {
             window->mdiArea->activateNextSubWindow();
             QVERIFY(shellfixture::pageontop(window) != 1);
         }, false},
        {"the gain page activated again", [this]() {
             window->mdiArea->activatePreviousSubWindow();
             QCOMPARE(shellfixture::pageontop(window), 1);
         }, true},
        // A minimized page is not in front: the page behind comes up, the
        // overview where it is shown, as behind a page closed.
        {"gain page minimized from the menu bar", [this]() {
             QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiMinButton));
             QCOMPARE(shellfixture::pageontop(window), 0);
         }, false},
        {"gain page", click("pushButton_2"), true},
        {"gain page restored", [this]() { QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiNormalButton)); }, true},
        {"the overview over it", click("pushButton"), false},
        {"the overview minimized over the restored gain page", [this]() {
             QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiMinButton));
             QCOMPARE(shellfixture::pageontop(window), 1);
         }, true},
    };
    // Each way a page closes, of the gain page and of a page over it: the
    // pages named brought up in turn, then the one in front closed; the
    // page named comes to the front. The delay page closes with the overview
    // closed before: a shown overview comes back in front of a closed page.
    auto closed = [this](const char *way, QList<int> pages, int next) {
        return [this, way, pages, next]() {
            for (int page : pages)
                shellfixture::pagebuttons(window)[page]->click();
            closepage(QLatin1String(way), pages.last());
            QCOMPARE(shellfixture::pageontop(window), next);
        };
    };
    QList<Step> closes;
    for (const char *way : {"close", "page", "close key", "menu bar"}) {
        const QString by = QStringLiteral(" closed (%1): the ").arg(QLatin1String(way));
        closes << Step{"gain page over the overview" + by + "overview in front", closed(way, {0, 1}, 0), false}
               << Step{"overview over the gain page" + by + "gain page in front", closed(way, {1, 0}, 1), true}
               << Step{"delay page over the gain page, no overview," + by + "gain page in front", closed(way, {2}, 1), true};
    }
    // The program page, still open behind, closed; then the gain page,
    // the last one shown.
    auto shut = [this](int page, int next) {
        return [this, page, next]() {
            closepage(QStringLiteral("close"), page);
            QCOMPARE(shellfixture::pageontop(window), next);
        };
    };
    closes << Step{"program page behind the gain page closed", shut(6, 1), true}
           << Step{"gain page, the last page shown, closed: none in front", shut(1, -1), false};
    const QList<Step> between = {
        {"EQ page", click("pushButton_6"), false},
        {"a gain from the EQ page sent", eqgainsent, false},
        {"gain page", click("pushButton_2"), true},
        {"goodbye answered", [this]() {
             window->connectdevice();
             QTRY_COMPARE(gdata->curdevice->online, byte(0));
         }, false},
        {"gain page offline", click("pushButton_2"), false},
    };
    // Connected at lock states 2 and 4: the gain page's button does not
    // bring it up. The overview stays in front, active, with the keyboard
    // (the click took it) and, in the full build, its button checked; the
    // earlier builds' button follows the click.
    QList<Step> locked;
    for (uint8_t lock : {2, 4}) {
        const QString at = QStringLiteral(" at lock state %1").arg(lock);
        locked << Step{"connected" + at, [this, &one, lock]() {
                           one.lockstate = lock;
                           window->connectdevice();
                           QCOMPARE(gdata->curdevice->online, byte(1));
                       }, false}
               << Step{"gain page's button" + at, [this]() {
                           QTest::mouseClick(window->pushButton_2, Qt::LeftButton);
                           QVERIFY(gdata->wingain->isHidden());
                           QCOMPARE(shellfixture::front(window), shellfixture::front(0, 0, kFull ? 0 : 1));
                           QVERIFY(gdata->winmain->isAncestorOf(QApplication::focusWidget()));
                       }, false}
               << Step{"goodbye answered" + at, [this, &one]() {
                           window->connectdevice();
                           QTRY_COMPARE(gdata->curdevice->online, byte(0));
                           one.lockstate = 0;
                       }, false};
    }
    // Two processors online, the second never answering its meter
    // requests: picked over the gain page lit by the first, it shows no
    // level.
    const QList<Step> after = {
        {"connected again", [this]() { window->connectdevice(); }, false},
        {"the second processor connected, its meters never answered", [&, this]() {
             line.holdReplies(0x48, 2, proto::kCmdReadLight);
             show(2, 1)();
             window->connectdevice();
             QCOMPARE(gdata->curdevice->online, byte(1));
         }, false},
        {"the first processor's gain page", [&]() {
             show(1, 0)();
             click("pushButton_2")();
         }, true},
        {"the second processor picked over it", show(2, 1), true, false},
        {"the first processor picked again", show(1, 0), true},
        {"the link dies", [this]() { window->linkdropped(); }, false},
    };
    for (const Step &step : before + closes + between + locked + after) {
        const QByteArray what = step.what.toUtf8();
        step.act();
        if (QTest::currentTestFailed())
            QFAIL(what.constData());
        QVERIFY2(timer->isActive() == step.runs, qPrintable(step.what + QStringLiteral(": ") + shellfixture::front(window)));
        // The levels of a device gone offline, or of one no longer shown,
        // are put out; the shown device's own light them again.
        if (!gdata->curdevice->online)
            QVERIFY2(lit().isEmpty(), qPrintable(step.what + QStringLiteral(": lit ") + lit()));
        if (!step.runs) {
            QVERIFY2(running().isEmpty(), qPrintable(step.what + QLatin1String(": ") + running().join(' ')));
            continue;
        }
        QCOMPARE(timer->interval(), kFull ? 100 : 300);
        // Each tick asks once, for the shown device, as the request always went.
        const qsizetype from = ticks.count();
        QTRY_VERIFY2(ticks.count() > from, what.constData());
        QCOMPARE(sent(proto::kCmdReadLight), int(ticks.count()));
        QCOMPARE(port.requests.last().bytes, EmuLine::request(0x48, gdata->curaddress, proto::kCmdReadLight, {}));
        if (step.lights)
            QTRY_VERIFY2(!lit().isEmpty(), what.constData());
        else
            QVERIFY2(lit().isEmpty(), qPrintable(step.what + QStringLiteral(": lit ") + lit()));
    }
    QCOMPARE(gdata->curdevice->online, byte(0));
    QCOMPARE(sent(proto::kCmdReadLight), int(ticks.count()));
    QCOMPARE(boxes, QStringList());
}

// Help opens the build's help file beside the program, when there is one.
void TestBuildDiffs::helpfile()
{
    const QDir here(QCoreApplication::applicationDirPath());
    // Both names lie beside this test (made empty if missing, never removed:
    // the suites of the three builds share the folder).
    for (const char *name : {"HELP.chm", "MQ48XT.chm"}) {
        QFile f(here.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::Append));
    }
    makewindow();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    auto unset = qScopeGuard([]() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    window->sethelp();
    const QString wanted = here.filePath(kFull ? QStringLiteral("HELP.chm") : QStringLiteral("MQ48XT.chm"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(wanted)});
}

void TestBuildDiffs::defaults()
{
    CDeviceData d;
    const QByteArray name(d.imagename, proto::kNameLen);
    QCOMPARE(name, (kFull ? QByteArray("MEMORY") : QByteArray("tovarelin")).leftJustified(proto::kNameLen, ' '));
    const QList<int> phases = kFull ? QList<int>{0, 0, 0, 0, 0, 0, 0, 0} : QList<int>{1, 0, 1, 0, 1, 0, 1, 0};
    for (int o = 0; o < proto::kOutputs; ++o) {
        QCOMPARE(int(d.phase[o]), phases.at(o));
        // The default image carries the same phases at bytes 1545..1552 ...
        QCOMPARE(int(d.images[1][1545 + o]), phases.at(o));
        QCOMPARE(int(defaultimage()[1545 + o]), phases.at(o));
    }
    // ... and its own name, in every build.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&defaultimage()[1]), proto::kNameLen),
             QByteArray("MEMORY").leftJustified(proto::kNameLen, ' '));
    QCOMPARE(int(defaultimage()[0]), 1);
    QCOMPARE(int(d.imageheader), 1);
}

void TestBuildDiffs::form()
{
    makewindow();
    QCOMPARE(window->windowTitle(), kFull ? QString() : QStringLiteral("VR-MQ48XT-GUI"));
    QCOMPARE(window->actionMQ85XT->text(), QString::fromUtf8(kFull ? "添加 4IN8OUT" : "添加 MQ48XT"));
    QCOMPARE(window->actionMQ26XT->text(), QString::fromUtf8(kFull ? "添加 2IN6OUT" : "添加 MQ26XT"));
    QCOMPARE(window->actionMQ24XT->text(), QString::fromUtf8(kFull ? "添加 2IN4OUT" : "添加 MQ24XT"));
#ifdef PROCCTL_VARIANT_early
    QCOMPARE(window->actionNo_Cone->text(), QString::fromUtf8("断开串口"));   // the 2013-06 wording
#else
    QCOMPARE(window->actionNo_Cone->text(), QString::fromUtf8(kFull ? "断开连接" : "断口串口"));
#endif
    for (const char *removed : {"actionDelete", "actionClear_ALL", "actionTCPIP"})
        QCOMPARE(window->findChild<QAction *>(QLatin1String(removed)) != nullptr, kFull);
    auto names = [](QMenu *m) {
        QStringList out;
        for (QAction *a : m->actions())
            out << a->objectName();
        return out;
    };
    QCOMPARE(names(window->menuFile), kFull ? words("actionMQ85XT actionMQ26XT actionMQ24XT actionDelete actionClear_ALL")
                                            : words("actionMQ85XT actionMQ26XT actionMQ24XT"));
    QCOMPARE(names(window->menuEdit), kFull ? words("actionRS232 actionTCPIP actionNo_Cone") : words("actionRS232 actionNo_Cone"));
    QCOMPARE(names(window->menuView), words("actionFind_Online"));
    QCOMPARE(names(window->menuHelp), words("actionHelp actionAbout"));
    QVERIFY(window->actionRS232->isCheckable() && !window->actionRS232->isChecked());
    QVERIFY(window->actionNo_Cone->isCheckable() && !window->actionNo_Cone->isChecked());
    // The earlier builds show no logo there, whatever the application's style gives the corner.
    QCOMPARE(window->widgetlog->styleSheet(), kFull ? QStringLiteral("background-image: url(:/back/skin/MQ.png);") : QString());
    QCOMPARE(window->widgetlog->isHidden(), !kFull);
    QCOMPARE(window->widgetlog->size(), QSize(37, 37));
}

// The full build hides the pages until a device is picked; the earlier ones
// never hide them nor disable the page buttons.
void TestBuildDiffs::pagearea()
{
    makewindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->mdiArea->isHidden(), kFull);
    QCOMPARE(window->pushButton_3->isEnabled(), !kFull);
    // The area held and let go, as a discovery does: a hidden area shows no
    // page, and the menu bar no page's buttons.
    window->mdiArea->setEnabled(false);
    window->mdiArea->setEnabled(true);
    if (kFull)
        QCOMPARE(shellfixture::menubarowner(window), QStringLiteral("icon -1, buttons -1, title \"\""));
    window->startgui();
    QVERIFY(!window->mdiArea->isHidden());
    QVERIFY(window->pushButton_3->isEnabled());
    // The overview, maximized, in front.
    QVERIFY2(shellfixture::menubarowner(window).startsWith(QLatin1String("icon 0, buttons 0,")), qPrintable(shellfixture::menubarowner(window)));
}

// Closes a page of the shown window in one of the ways the rows of
// pageclosed name; the platform's close key and the menu bar's button close
// the page in front, which it must be.
void TestBuildDiffs::closepage(const QString &way, int page)
{
    QMdiSubWindow *const sub = shellfixture::pagesubwindows()[page];
    if (way == QLatin1String("close") || (way == QLatin1String("page") && page == 0)) {
        // The overview has no close handling of its own: its window's.
        sub->close();
    } else if (way == QLatin1String("page")) {
        sub->widget()->close();
    } else if (way == QLatin1String("close key")) {
        QVERIFY(shellfixture::pressclosekey());
    } else {
        QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiCloseButton));
    }
}

void TestBuildDiffs::pageclosed_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the window's own close") << "close";
    QTest::newRow("the platform's close key") << "close key";
    QTest::newRow("the close button the maximized page puts in the menu bar") << "menu bar";
    QTest::newRow("the page's own close handling") << "page";
}

// Each page in turn brought up by its button, then its window closed (or
// the page itself, which hides its window as closing it does): the
// page behind it is in front, on top and active at once (the overview
// behind an editing page, the gain page behind the overview); another page
// brought up leaves the closed one closed, and the closed page's button
// brings it back at the first click. Then a page closed over another one
// brought up after the overview: the overview, shown, is in front; the
// overview closed behind the page in front and that page closed: the
// overview stays closed. Then all closed, and the overview brought back by
// the toolbar's button. The checked page button names the page in front,
// none when none is shown; the earlier builds' buttons follow only their
// clicks.
void TestBuildDiffs::pageclosed()
{
    QFETCH(QString, way);
    const auto restore = offlinewindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto buttons = shellfixture::pagebuttons(window);
    const auto subs = shellfixture::pagesubwindows();
    auto close = [this, &way](int page) { closepage(way, page); };
    static const char *const names[] = {"overview", "gain", "delay", "graphic EQ", "limiter", "parametric EQ", "program page"};
    QStringList seen;
    QStringList expected;
    for (int page = 0; page < 7; ++page) {
        const int behind = page == 0 ? 1 : 0;
        const QString name = QLatin1String(names[page]);
        buttons[behind]->click();
        buttons[page]->click();
        seen << name + QStringLiteral(" shown: ") + shellfixture::front(window);
        expected << name + QStringLiteral(" shown: ") + shellfixture::front(page, page, page);
        close(page);
        seen << name + QStringLiteral(" closed: ") + (subs[page]->isHidden() ? QString() : QStringLiteral("still shown, "))
                    + shellfixture::front(window);
        expected << name + QStringLiteral(" closed: ") + shellfixture::front(behind, behind, PROCCTL_PAGE_REPORTS ? behind : page);
        // An editing page other than the one in front.
        const int other = page <= 1 ? 2 : 1;
        buttons[other]->click();
        const QString then = name + QStringLiteral(" closed, then ") + QLatin1String(names[other]) + QStringLiteral(": ");
        seen << then + (subs[page]->isHidden() ? QString() : QStringLiteral("closed page shown again, ")) + shellfixture::front(window);
        expected << then + shellfixture::front(other, other, other);
        buttons[page]->click();
        seen << name + QStringLiteral(" again: ") + shellfixture::front(window);
        expected << name + QStringLiteral(" again: ") + shellfixture::front(page, page, page);
    }
    // The program page closed over the gain page, brought up after the
    // overview: the overview, shown, comes to the front.
    close(6);
    seen << QStringLiteral("program page closed over the gain page: ") + shellfixture::front(window);
    expected << QStringLiteral("program page closed over the gain page: ")
                    + shellfixture::front(0, 0, PROCCTL_PAGE_REPORTS ? 0 : 6);
    // The overview closed behind the program page (only its window's close
    // reaches a page not in front), then the program page: the overview
    // stays closed, the gain page comes to the front.
    buttons[6]->click();
    closepage(QStringLiteral("close"), 0);
    close(6);
    seen << QStringLiteral("program page closed, the overview closed behind it: ") + shellfixture::front(window);
    expected << QStringLiteral("program page closed, the overview closed behind it: ")
                    + shellfixture::front(1, 1, PROCCTL_PAGE_REPORTS ? 1 : 6);
    // Closed one by one, the page in front each time, until none is shown:
    // none is on top or active, and no button names a page shown.
    for (int n = 0; n < 7 && shellfixture::activepage(window) >= 0; ++n)
        close(shellfixture::activepage(window));
    seen << QStringLiteral("all closed: ") + shellfixture::front(window);
    expected << QStringLiteral("all closed: ") + shellfixture::front(-1, -1, PROCCTL_PAGE_REPORTS ? -1 : 6);
    // The toolbar's overview button brings the overview back as its page button does.
    window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnOpen"))->click();
    seen << QStringLiteral("toolbar's overview button: ") + shellfixture::front(window);
    expected << QStringLiteral("toolbar's overview button: ") + shellfixture::front(0, 0, PROCCTL_PAGE_REPORTS ? 0 : 6);
    QCOMPARE(seen, expected);
}

void TestBuildDiffs::windowbuttons_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the close button the maximized page puts in the menu bar") << "menu bar";
    QTest::newRow("the platform's close key") << "close key";
}

// The menu bar's window buttons and the window's title are those of the
// page in front, and only while it is maximized; with no page shown there
// are none. One page is maximized at a time: the one in front. A closed page
// comes back only through its button; a page minimized leaves the front,
// and the page behind comes up as behind a closed one. Walked through the
// orders that once left the buttons of a page closed long before, or of
// one behind a restored page, in the menu bar.
void TestBuildDiffs::windowbuttons()
{
    QFETCH(QString, way);
    const auto restore = offlinewindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto buttons = shellfixture::pagebuttons(window);
    const auto subs = shellfixture::pagesubwindows();
    const QString base = kFull ? QString() : QStringLiteral("VR-MQ48XT-GUI");
    // The earlier builds' checked button follows their clicks only: none
    // at first.
    int clicked = -1;
    // Each act says whether it could be done: a button the menu bar does
    // not show cannot be pressed.
    auto open = [&](int page) {
        buttons[page]->click();
        clicked = page;
        return true;
    };
    auto press = [this](QStyle::SubControl button) { return shellfixture::pressmenubarbutton(window, button); };
    auto closefront = [&]() {
        return way == QLatin1String("menu bar") ? press(QStyle::SC_MdiCloseButton) : shellfixture::pressclosekey();
    };
    // Closed pages keep no window state, wherever they stood.
    auto state = [this]() {
        QStringList kept;
        for (int p : shellfixture::closedwithstate())
            kept << QString::number(p);
        return shellfixture::front(window) + QStringLiteral("; ") + shellfixture::menubarowner(window)
               + QStringLiteral("; maximized: ") + shellfixture::maximizedpages()
               + QStringLiteral("; closed with a state: ") + kept.join(QLatin1Char(' '));
    };
    // Page p in front, maximized or not; -1: none shown.
    auto want = [&](int p, bool maximized) {
        const QString title = !maximized ? base
                              : base.isEmpty() ? subs[p]->windowTitle()
                                               : QStringLiteral("%1 - [%2]").arg(base, subs[p]->windowTitle());
        const int owner = maximized ? p : -1;
        return shellfixture::front(p, p, PROCCTL_PAGE_REPORTS ? p : clicked)
               + QStringLiteral("; icon %1, buttons %1, title \"%2\"").arg(owner).arg(title)
               + QStringLiteral("; maximized: ") + (maximized ? QString::number(p) : QString())
               + QStringLiteral("; closed with a state: ");
    };
    struct Step {
        QString what;
        std::function<bool()> act;
        int front;
        bool maximized;
    };
    const QList<Step> steps = {
        {"at start", [] { return true; }, 0, true},
        {"gain page", [&] { return open(1); }, 1, true},
        {"gain page closed", closefront, 0, true},
        {"limiter page", [&] { return open(4); }, 4, true},
        {"graphic EQ page", [&] { return open(3); }, 3, true},
        {"graphic EQ page closed: the overview", closefront, 0, true},
        {"the overview closed: the limiter page", closefront, 4, true},
        {"the limiter page closed: none", closefront, -1, false},
        {"the overview by the toolbar's button", [this] {
             window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnOpen"))->click();
             return true;
         }, 0, true},
        {"gain page", [&] { return open(1); }, 1, true},
        {"gain page restored", [&] { return press(QStyle::SC_MdiNormalButton); }, 1, false},
        {"the overview over it", [&] { return open(0); }, 0, true},
        {"the overview minimized: the gain page", [&] { return press(QStyle::SC_MdiMinButton); }, 1, true},
        {"gain page restored again", [&] { return press(QStyle::SC_MdiNormalButton); }, 1, false},
        {"gain page closed by its own window: the overview", [&] { return subs[1]->close() || true; }, 0, true},
        {"delay page", [&] { return open(2); }, 2, true},
        {"delay page minimized: the overview", [&] { return press(QStyle::SC_MdiMinButton); }, 0, true},
        // Closed while minimized, behind the page in front: it stays closed
        // as other pages come and go.
        {"the minimized delay page closed by its own window: the overview", [&] { return subs[2]->close() || true; }, 0, true},
        {"limiter page: the delay page stays closed", [&] { return open(4); }, 4, true},
        {"limiter page closed: the overview, the delay page still closed", closefront, 0, true},
        {"delay page again", [&] { return open(2); }, 2, true},
        {"program page", [&] { return open(6); }, 6, true},
        {"Ctrl+Tab: the delay page", [] { return shellfixture::pressctrltab(); }, 2, true},
        {"Ctrl+Shift+Tab: the program page", [] { return shellfixture::pressctrltab(true); }, 6, true},
        {"program page closed: the overview", closefront, 0, true},
        {"the overview closed: the delay page", closefront, 2, true},
        {"the delay page closed: none", closefront, -1, false},
    };
    QStringList seen;
    QStringList expected;
    for (const Step &step : steps) {
        const bool done = step.act();
        seen << step.what + QLatin1String(done ? ": " : " (could not be done): ") + state();
        expected << step.what + QStringLiteral(": ") + want(step.front, step.maximized);
    }
    QCOMPARE(seen, expected);
}

// Each page's window menu, and the button that opens it at the menu bar's
// left while the page is maximized: every page offers the same items, none
// that keeps a page over the others, and shows the button with an icon, as
// the overview does.
void TestBuildDiffs::windowmenus()
{
    const auto restore = offlinewindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const auto buttons = shellfixture::pagebuttons(window);
    const auto subs = shellfixture::pagesubwindows();
    // The window-menu button the menu bar shows for the page, as drawn; a
    // null image when it shows another page's or none.
    auto menubutton = [&](int page) {
        QWidget *icon = window->Ui_MainWindow::menuBar->cornerWidget(Qt::TopLeftCorner);
        const bool own = icon && icon->isVisible() && icon == subs[page]->maximizedSystemMenuIconWidget();
        return own ? icon->grab().toImage() : QImage();
    };
    buttons[0]->click();
    const QImage overview = menubutton(0);
    QVERIFY2(!overview.isNull(), "the overview shows no window-menu button");
    // An icon drawn on it, not its background alone.
    QSet<QRgb> colours;
    for (int y = 0; y < overview.height(); ++y)
        for (int x = 0; x < overview.width(); ++x)
            colours << overview.pixel(x, y);
    QVERIFY2(colours.size() > 1, "the overview's window-menu button shows no icon");
    QStringList seen;
    QStringList expected;
    for (int page = 0; page < 7; ++page) {
        buttons[page]->click();
        QStringList items;
        for (QAction *a : subs[page]->systemMenu()->actions())
            if (!a->isSeparator())
                items << a->text().remove(QLatin1Char('&'));
        const QImage button = menubutton(page);
        seen << QStringLiteral("page %1: %2; %3").arg(page).arg(items.join(QStringLiteral(", ")),
                                                             QLatin1String(button.isNull()            ? "no window-menu button"
                                                                           : button == overview ? "the overview's window-menu button"
                                                                                                : "another window-menu button"));
        expected << QStringLiteral("page %1: Restore, Move, Size, Minimize, Maximize, Close; the overview's window-menu button").arg(page);
    }
    QCOMPARE(seen, expected);
}

void TestBuildDiffs::lockedpages_data()
{
    QTest::addColumn<int>("lock");
    QTest::newRow("lock state 2") << 2;
    QTest::newRow("lock state 4") << 4;
}

// Under lock states 2 and 4 only the overview and the program page can be
// shown: the editing pages opened while the processor was open close when
// it comes back locked, and no road brings one back, to the front or
// active (the page buttons, the overview's jumps, Ctrl+Tab either way, the
// overview or the program page closed or minimized over them, another
// device picked and the locked one picked again); the gain page's meters
// stand. The keyboard is in the page in front after the connect, as the
// keys above need. Connected open again, the gain page opens by its button.
void TestBuildDiffs::lockedpages()
{
    QFETCH(int, lock);
    EmuLine line;
    EmuProcessor one(0x48, 1);
    line.addProcessor(&one);
    MemoryPort port(&line);
    QStringList boxes;
    const auto restore = windowonport(port, boxes);
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *timer = window->findChild<FormGain *>()->findChild<QTimer *>(QStringLiteral("metertimer"));
    QVERIFY(timer);
    const auto buttons = shellfixture::pagebuttons(window);
    const auto subs = shellfixture::pagesubwindows();
    QPushButton *connect = window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnExcel"));
    QVERIFY(connect);
    // Processor one found, a device added by hand beside it, one picked.
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    window->addnewbtns();
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    auto connected = [&](uint8_t state) {
        one.lockstate = state;
        QTest::mouseClick(connect, Qt::LeftButton);
        QTRY_COMPARE(gdata->curdevice->online, byte(1));
        QCOMPARE(gdata->curdevice->lockstate, byte(state));
    };
    auto goodbye = [&]() {
        QTest::mouseClick(connect, Qt::LeftButton);
        QTRY_COMPARE(gdata->curdevice->online, byte(0));
    };
    connected(0);
    for (int page : {1, 2, 3, 4, 5, 6, 0})
        buttons[page]->click();
    QCOMPARE(shellfixture::pageontop(window), 0);
    goodbye();
    connected(uint8_t(lock));

    // The editing pages shown, and the page in front and the active one
    // where it is not the overview or the program page, or none.
    auto forbidden = [&]() {
        QStringList out = editingreach(window);
        if (timer->isActive())
            out << QStringLiteral("meters asked");
        // The keys reach the page in front (a click on a refused button took
        // them), and in the full build its button is the one checked.
        const int front = shellfixture::pageontop(window);
        if (front >= 0 && !subs[front]->isAncestorOf(QApplication::focusWidget()))
            out << QStringLiteral("the keyboard off the page in front");
        if (kFull && shellfixture::checkedpage(window) != front)
            out << QStringLiteral("button %1 checked").arg(shellfixture::checkedpage(window));
        return out.join(QStringLiteral(", "));
    };
    // Each step with what went wrong, if anything.
    QStringList seen;
    QStringList expected;
    auto note = [&](const QString &what, const QString &wrong) {
        seen << what + QStringLiteral(": ") + wrong;
        expected << what + QStringLiteral(": ");
    };
    auto check = [&](const QString &what) { note(what, forbidden()); };
    check(QStringLiteral("connected"));
    note(QStringLiteral("the keyboard after the connect"),
         window->mdiArea->isAncestorOf(QApplication::focusWidget()) ? QString() : QStringLiteral("outside the page area"));
    // The overview in front, the program page behind it.
    auto overviewfront = [&]() {
        buttons[6]->click();
        buttons[0]->click();
    };
    for (int page = 1; page <= 5; ++page) {
        QTest::mouseClick(buttons[page], Qt::LeftButton);
        check(QStringLiteral("page button %1").arg(page));
    }
    QTest::mouseClick(window->findChild<FormMainView *>()->findChild<QPushButton *>(QStringLiteral("btnoutgain2")), Qt::LeftButton);
    check(QStringLiteral("the overview's jump to the gain page"));
    for (bool back : {false, true}) {
        overviewfront();
        for (int n = 0; n < 3; ++n) {
            QVERIFY(shellfixture::pressctrltab(back));
            check(QLatin1String(back ? "Ctrl+Shift+Tab " : "Ctrl+Tab ") + QString::number(n + 1));
        }
    }
    overviewfront();
    QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiMinButton));
    check(QStringLiteral("the overview minimized"));
    overviewfront();
    QVERIFY(shellfixture::pressmenubarbutton(window, QStyle::SC_MdiNormalButton));
    check(QStringLiteral("the overview restored"));
    overviewfront();
    QVERIFY(shellfixture::pressclosekey());
    check(QStringLiteral("the overview closed"));
    QVERIFY(shellfixture::pressclosekey());
    check(QStringLiteral("the program page closed"));
    for (int page = 1; page <= 5; ++page) {
        QTest::mouseClick(buttons[page], Qt::LeftButton);
        check(QStringLiteral("page button %1, no page shown").arg(page));
    }
    // The device added by hand is open: its pages open, and close again
    // when the locked processor is picked.
    QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
    buttons[1]->click();
    buttons[2]->click();
    note(QStringLiteral("the open device picked, its gain and delay pages opened"),
         subs[1]->isHidden() || subs[2]->isHidden() ? QStringLiteral("not shown") : QString());
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    check(QStringLiteral("the locked processor picked again"));

    QCOMPARE(seen, expected);

    goodbye();
    connected(0);
    buttons[1]->click();
    QCOMPARE(shellfixture::pageontop(window), 1);
    QVERIFY(timer->isActive());
    QCOMPARE(boxes, QStringList());
}

void TestBuildDiffs::lockoverpage_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("overviewclosed");
    static const char *const names[] = {"", "gain", "delay", "graphic EQ", "limiter", "parametric EQ"};
    static const char *const roads[] = {"locked through the lock dialog", "picked, online", "picked, said goodbye to"};
    for (const char *road : roads)
        for (int lock : {2, 4})
            for (int page = 1; page <= 5; ++page)
                QTest::addRow("%s over the %s page, lock %d", road, names[page], lock) << QString::fromLatin1(road) << page << lock << false;
    // The overview closed before the page was opened: each road and lock
    // once, the pages in turn.
    int page = 0;
    for (const char *road : roads)
        for (int lock : {2, 4}) {
            page = page % 5 + 1;
            QTest::addRow("%s over the %s page, lock %d, the overview closed", road, names[page], lock)
                << QString::fromLatin1(road) << page << lock << true;
        }
}

// The toolbar's lock dialog with the password "ab": level `level` (1 to 4)
// chosen, 加锁 pressed (the question answered 是 by the box handler), or for
// level 0 解锁 pressed. A dialog the processor's refusal leaves open is left
// by 退出. False when no dialog came.
bool TestBuildDiffs::lockbydialog(int level)
{
    bool acted = false;
    QTimer::singleShot(0, window, [&acted, level]() {
        auto *dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        static const char *const levels[] = {"rbcopya", "rbcopyb", "rbcopyc", "rbcopyd"};
        dlg->findChild<QLineEdit *>(QStringLiteral("Editname"))->setText(QStringLiteral("ab"));
        if (level > 0)
            dlg->findChild<QAbstractButton *>(QLatin1String(levels[level - 1]))->click();
        dlg->findChild<QAbstractButton *>(QLatin1String(level > 0 ? "pushButton_2" : "pushButton"))->click();
        if (dlg->isVisible())
            dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_3"))->click();
        acted = true;
    });
    QTest::mouseClick(window->formtoolbutton->findChild<QPushButton *>(QStringLiteral("btnLock")), Qt::LeftButton);
    // The window active again, as the desktop makes it once the dialog is
    // gone (the offscreen platform leaves that to the program).
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) && acted;
}

// A lock state that forbids the page in front: set through the lock dialog
// from that page, or met when the locked processor (still online, or said
// goodbye to: its record keeps the state) is picked over that page, opened
// for another device; the page maximized and active, the overview shown
// behind it or closed. The forbidden pages close, the overview (closed too)
// comes up in front, active and holding the keyboard, no closed page keeps
// a window state, and nothing runs away: the window's pages change state a
// bounded number of times.
void TestBuildDiffs::lockoverpage()
{
    QFETCH(QString, road);
    QFETCH(int, page);
    QFETCH(int, lock);
    QFETCH(bool, overviewclosed);
    LockingShell s;
    const auto restore = lockingwindow(s);
    QVERIFY(s.meters && window->isActiveWindow());
    const QString what = QStringLiteral("%1 over page %2, lock %3%4").arg(road).arg(page).arg(lock).arg(QLatin1String(overviewclosed ? ", the overview closed" : ""));
    StateRunaway runaway([&what]() { return what; }, 400);
    for (QMdiSubWindow *sub : s.subs)
        runaway.watch(sub);
    QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    const bool bydialog = road.contains(QLatin1String("dialog"));
    s.one.lockstate = bydialog ? 0 : uint8_t(lock);
    window->connectdevice();
    QCOMPARE(gdata->curdevice->online, byte(1));
    QCOMPARE(int(gdata->curdevice->lockstate), int(s.one.lockstate));
    // The page opened, the overview closed first where it is to be, by the
    // menu bar's close.
    auto openpage = [&]() {
        if (overviewclosed) {
            s.buttons[0]->click();
            shellfixture::pressmenubarbutton(window, QStyle::SC_MdiCloseButton);
        }
        s.buttons[page]->click();
    };
    // The page in front, maximized and active, and the overview.
    auto premise = [&]() {
        return QStringLiteral("on top %1, active %2, maximized %3, overview %4")
            .arg(shellfixture::pageontop(window))
            .arg(shellfixture::activepage(window))
            .arg(shellfixture::maximizedpages(), QLatin1String(s.subs[0]->isHidden() ? "closed" : "shown"));
    };
    const QString before = QStringLiteral("on top %1, active %1, maximized %1, overview %2").arg(page).arg(QLatin1String(overviewclosed ? "closed" : "shown"));
    if (bydialog) {
        openpage();
        QCOMPARE(premise(), before);
        runaway.reset();
        QVERIFY(lockbydialog(lock));
        QCOMPARE(int(s.one.lockstate), lock);
        QVERIFY2(s.titles.contains(QStringLiteral("加锁成功")), qPrintable(s.titles.join(QLatin1Char(','))));
        QTRY_COMPARE(int(gdata->curdevice->lockstate), lock);
    } else {
        if (road.contains(QLatin1String("goodbye"))) {
            window->connectdevice();
            QTRY_COMPARE(gdata->curdevice->online, byte(0));
            QCOMPARE(int(gdata->curdevice->lockstate), lock);
        }
        QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
        s.buttons[0]->click();
        openpage();
        QCOMPARE(premise(), before);
        runaway.reset();
        QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    }
    QStringList wrong = editingreach(window);
    for (int p : shellfixture::closedwithstate())
        wrong << QStringLiteral("page %1 closed, state %2").arg(p).arg(int(s.subs[p]->windowState()));
    if (s.meters->isActive())
        wrong << QStringLiteral("meters asked");
    // The window's keyboard (where it goes when the window is active again
    // after the dialog) is the overview's.
    QWidget *keys = window->focusWidget();
    if (keys != s.subs[0] && !s.subs[0]->isAncestorOf(keys))
        wrong << QStringLiteral("the keyboard outside the overview: ") + (keys ? QLatin1String(keys->metaObject()->className()) + QLatin1Char(' ') + keys->objectName() : QStringLiteral("none"));
    QCOMPARE(wrong.join(QStringLiteral(", ")), QString());
    // The earlier builds' checked button follows their clicks only.
    QCOMPARE(shellfixture::front(window), shellfixture::front(0, 0, PROCCTL_PAGE_REPORTS ? 0 : page));
    QCOMPARE(shellfixture::maximizedpages(), QStringLiteral("0"));
}

void TestBuildDiffs::windowwalk_data()
{
    QTest::addColumn<quint32>("seed");
    QList<quint32> seeds = {3u, 16u, 2026u};
    // By hand, the walk over other seeds: PROCCTL_WALK_SEEDS=first:count.
    const QList<QByteArray> other = qgetenv("PROCCTL_WALK_SEEDS").split(':');
    if (other.size() == 2) {
        seeds.clear();
        for (quint32 seed = other[0].toUInt(), end = seed + other[1].toUInt(); seed < end; ++seed)
            seeds << seed;
    }
    for (quint32 seed : seeds)
        QTest::addRow("seed %u", seed) << seed;
    walkrows = int(seeds.size());
    walked = 0;
    walkcounts.clear();
}

// A seeded walk of what a user does with the window: page buttons, the menu
// bar's window buttons, the close key, Ctrl+Tab either way, a restored
// page's own minimize, a minimized page's restore, the overview's jumps,
// the toolbar's overview button, a connect at lock state 0, 2 or 4, a lock
// set or lifted through the lock dialog, a goodbye, another device picked.
// After every step: no closed page keeps a window state; at lock states 2
// and 4 no editing page is shown, on top or active; at most one page is
// maximized; while the area takes input the active page is the page in
// front, or a minimized page Ctrl+Tab activated (see `wrongs`); the meters
// are asked exactly while the gain page is in front and its device online;
// in the full build the checked page button is the page in front's, none
// with none. A failure prints the steps that led to it. The walk counts
// the steps each action took, and once every row has walked, fails naming
// the actions that never ran over the rows.
void TestBuildDiffs::windowwalk()
{
    QFETCH(quint32, seed);
    constexpr int kSteps = 50;
    LockingShell s;
    const auto restore = lockingwindow(s);
    QVERIFY(s.meters && window->isActiveWindow());
    QMdiArea *area = window->mdiArea;
    auto toolbar = [this](const char *name) { return window->formtoolbutton->findChild<QPushButton *>(QLatin1String(name)); };
    auto *overview = window->findChild<FormMainView *>();

    // Two processors found, a device added by hand beside them (0x48:03).
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1, 0));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 2, 1));
    window->addnewbtns();
    struct Device {
        byte address;
        EmuProcessor *processor;
        const char *button;   // its button in the device list
    };
    const Device devices[] = {{1, &s.one, "btnleft48X"}, {2, &s.two, "btnleft26X"}, {3, nullptr, "btnleft26X_2"}};
    QVERIFY(finddevicedata(0x48, 3));
    auto shown = [&]() -> const Device * {
        for (const Device &d : devices)
            if (gdata->curdevice == finddevicedata(0x48, d.address))
                return &d;
        return nullptr;
    };

    QStringList story;
    auto told = [&story]() { return story.join(QLatin1Char('\n')); };
    StateRunaway runaway(told, 400);
    for (QMdiSubWindow *sub : s.subs)
        runaway.watch(sub);
    // The steps, the pages a title-bar step clicks among those it can, the
    // lock states a connect meets and the levels the dialog sets are all
    // drawn from the seed.
    QRandomGenerator pick(seed);
    // The steps taken.
    int step = 0;

    // What the area shows: the page on top, none while the area is hidden.
    auto ontop = [&]() { return area->isVisible() ? shellfixture::pageontop(window) : -1; };
    // The pages restored or minimized whose button the user sees.
    auto pageswith = [&](bool minimized, QStyle::SubControl button) {
        QList<QMdiSubWindow *> out;
        for (QMdiSubWindow *sub : s.subs)
            if (!sub->isHidden() && !sub->isMaximized() && sub->isMinimized() == minimized
                && shellfixture::seestitlebarbutton(sub, button))
                out << sub;
        return out;
    };
    auto restoredpages = [&]() { return pageswith(false, QStyle::SC_TitleBarMinButton); };
    auto minimizedpages = [&]() { return pageswith(true, QStyle::SC_TitleBarNormalButton); };
    auto online = []() { return gdata->curdevice->online != 0; };
    auto unless = [](bool ok, const char *wrong) { return ok ? QString() : QLatin1String(wrong); };

    struct Action {
        QString what;
        // Whether the user can take the step now: its button seen and
        // enabled, a widget for its key.
        std::function<bool()> can;
        // Takes it; what went wrong, if anything.
        std::function<QString()> act;
        // When it cannot, the step that brings it nearer, or none: a page
        // restored, so that its own minimize is seen, the pages in front
        // minimized, so that a minimized page's restore is, the overview
        // brought up for its jumps, a processor picked, connected and
        // unlocked for a lock.
        std::function<const Action *()> setup = {};
    };
    // The user's steps in four kinds, each as likely as another: the page
    // buttons; the window buttons and keys; the overview's jumps and the
    // toolbar's overview button; the devices, their links and locks.
    QList<Action> actions[4];
    auto named = [&actions](const char *what) -> const Action * {
        for (const QList<Action> &kind : actions)
            for (const Action &a : kind)
                if (a.what == QLatin1String(what))
                    return &a;
        return nullptr;
    };
    static const char *const pagenames[] = {"overview", "gain", "delay", "graphic EQ", "limiter", "parametric EQ", "program page"};
    for (int p = 0; p < 7; ++p)
        actions[0] << Action{QStringLiteral("the %1 button").arg(QLatin1String(pagenames[p])),
                          [&, p]() { return s.buttons[p]->isVisible() && s.buttons[p]->isEnabled(); },
                          [&, p]() {
                              QTest::mouseClick(s.buttons[p], Qt::LeftButton);
                              return QString();
                          }};
    // The page whose window buttons the menu bar shows, and the one that
    // holds the keyboard: the pages the menu bar's buttons and the close key
    // act on, which must then be minimized, restored or closed.
    auto menubarpage = [&]() -> QMdiSubWindow * {
        QWidget *controls = window->Ui_MainWindow::menuBar->cornerWidget(Qt::TopRightCorner);
        for (QMdiSubWindow *sub : s.subs)
            if (controls && controls->isVisible() && controls == sub->maximizedButtonsWidget())
                return sub;
        return nullptr;
    };
    auto keyspage = [&]() -> QMdiSubWindow * {
        for (QMdiSubWindow *sub : s.subs)
            if (sub->isAncestorOf(QApplication::focusWidget()))
                return sub;
        return nullptr;
    };
    auto closed = [](QMdiSubWindow *sub) { return sub->isHidden(); };
    auto minimized = [](QMdiSubWindow *sub) { return !sub->isHidden() && sub->isMinimized(); };
    auto restored = [](QMdiSubWindow *sub) {
        return !sub->isHidden() && !(sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    };
    struct BarButton {
        const char *what;
        QStyle::SubControl button;
        std::function<bool(QMdiSubWindow *)> done;
    };
    const BarButton barbuttons[] = {{"minimize", QStyle::SC_MdiMinButton, minimized},
                                    {"restore", QStyle::SC_MdiNormalButton, restored},
                                    {"close", QStyle::SC_MdiCloseButton, closed}};
    for (const BarButton &b : barbuttons)
        actions[1] << Action{QStringLiteral("the menu bar's %1").arg(QLatin1String(b.what)), [&]() { return menubarpage() != nullptr; },
                             [&, b]() {
                                 QMdiSubWindow *sub = menubarpage();
                                 shellfixture::pressmenubarbutton(window, b.button);
                                 return unless(b.done(sub), "the page of the menu bar's buttons did not follow them");
                             }};
    auto keyboard = []() { return QApplication::focusWidget() != nullptr; };
    // One of the pages given, drawn.
    auto oneof = [&pick](const QList<QMdiSubWindow *> &subs) { return subs.at(int(pick.bounded(quint32(subs.size())))); };
    actions[1] << Action{QStringLiteral("the close key"), keyboard,
                         [&]() {
                             QMdiSubWindow *sub = keyspage();
                             shellfixture::pressclosekey();
                             return unless(!sub || closed(sub), "the page holding the keyboard did not close");
                         }}
            << Action{QStringLiteral("Ctrl+Tab"), keyboard, [&]() { return unless(shellfixture::pressctrltab(), "no keyboard"); }}
            << Action{QStringLiteral("Ctrl+Shift+Tab"), keyboard, [&]() { return unless(shellfixture::pressctrltab(true), "no keyboard"); }}
            << Action{QStringLiteral("a restored page's own minimize"), [&]() { return !restoredpages().isEmpty(); },
                      [&]() {
                          QMdiSubWindow *sub = oneof(restoredpages());
                          story.last() += QStringLiteral(" (the %1)").arg(QLatin1String(pagenames[shellfixture::pageof(sub)]));
                          shellfixture::presstitlebarbutton(sub, QStyle::SC_TitleBarMinButton);
                          return unless(minimized(sub), "the page did not follow its own minimize");
                      },
                      [&]() { return menubarpage() ? named("the menu bar's restore") : nullptr; }}
            << Action{QStringLiteral("a minimized page's restore"), [&]() { return !minimizedpages().isEmpty(); },
                      [&]() {
                          QMdiSubWindow *sub = oneof(minimizedpages());
                          story.last() += QStringLiteral(" (the %1)").arg(QLatin1String(pagenames[shellfixture::pageof(sub)]));
                          shellfixture::presstitlebarbutton(sub, QStyle::SC_TitleBarNormalButton);
                          return unless(!sub->isHidden() && !sub->isMinimized(), "the page did not follow its own restore");
                      },
                      // A page in front, maximized or restored, covers the
                      // minimized pages' title bars at the foot of the area.
                      [&]() -> const Action * {
                          if (menubarpage())
                              return named("the menu bar's minimize");
                          if (!restoredpages().isEmpty())
                              return named("a restored page's own minimize");
                          return nullptr;
                      }};
    static const char *const jumps[] = {"btningain1", "btnindelay1", "btngeq", "btninlimit", "btneq1"};
    for (int j = 0; j < 5; ++j)
        actions[2] << Action{QStringLiteral("the overview's jump to the %1 page").arg(QLatin1String(pagenames[j + 1])),
                          [&, j]() {
                              QWidget *b = overview->findChild<QPushButton *>(QLatin1String(jumps[j]));
                              return ontop() == 0 && b->isVisible() && b->isEnabled();
                          },
                          [&, j]() {
                              QTest::mouseClick(overview->findChild<QPushButton *>(QLatin1String(jumps[j])), Qt::LeftButton);
                              return QString();
                          },
                          // Not while the lock's cover over the overview
                          // disables the jump.
                          [&, j]() -> const Action * {
                              QWidget *b = overview->findChild<QPushButton *>(QLatin1String(jumps[j]));
                              return ontop() != 0 && b->isVisibleTo(overview) && b->isEnabled() ? named("the toolbar's overview button") : nullptr;
                          }};
    actions[2] << Action{QStringLiteral("the toolbar's overview button"), [&]() { return toolbar("btnOpen")->isEnabled(); },
                      [&]() {
                          QTest::mouseClick(toolbar("btnOpen"), Qt::LeftButton);
                          return QString();
                      }};
    // A processor picked, for a step that needs one shown (the device added
    // by hand has none): the two by turns.
    auto processorpick = [&]() { return named(step % 2 ? "0x48:1 picked" : "0x48:2 picked"); };
    // A connect's lock state and a lock's level are each one action, so
    // that a connect or a lock comes no more often than another step.
    actions[3] << Action{QStringLiteral("connected"), [&]() { return shown() && shown()->processor && !online(); },
                      [&]() {
                          static const uint8_t locks[] = {0, 2, 4};
                          EmuProcessor *p = shown()->processor;
                          p->lockstate = locks[pick.bounded(3)];
                          p->password = QByteArray("ab").leftJustified(proto::kPasswordLen, ' ');
                          story.last() += QStringLiteral(" at lock state %1").arg(p->lockstate);
                          QTest::mouseClick(toolbar("btnExcel"), Qt::LeftButton);
                          return unless(online(), "the connect failed");
                      },
                      [&]() { return online() ? named("goodbye") : processorpick(); }}
            << Action{QStringLiteral("locked through the lock dialog"), [&]() { return online() && gdata->curdevice->lockstate == 0; },
                      [&]() {
                          const int level = 1 + int(pick.bounded(4));
                          story.last() += QStringLiteral(" at level %1").arg(level);
                          if (!lockbydialog(level))
                              return QStringLiteral("no lock dialog");
                          return unless(QTest::qWaitFor([level]() { return gdata->curdevice->lockstate == level; }), "the lock not set");
                      },
                      [&]() { return online() ? named("unlocked through the lock dialog") : named("connected"); }};
    actions[3] << Action{QStringLiteral("unlocked through the lock dialog"),
                      [&]() { return online() && gdata->curdevice->lockstate != 0; },
                      [&]() {
                          if (!lockbydialog(0))
                              return QStringLiteral("no lock dialog");
                          return unless(QTest::qWaitFor([]() { return gdata->curdevice->lockstate == 0; }), "the lock not lifted");
                      },
                      [&]() { return online() ? named("locked through the lock dialog") : named("connected"); }}
            << Action{QStringLiteral("goodbye"), online,
                      [&]() {
                          QTest::mouseClick(toolbar("btnExcel"), Qt::LeftButton);
                          return unless(QTest::qWaitFor([&]() { return !online(); }), "no goodbye");
                      },
                      [&]() { return named("connected"); }};
    for (const Device &d : devices)
        actions[3] << Action{QStringLiteral("0x48:%1 picked").arg(d.address),
                          [&, at = &d]() {
                              auto *b = window->formchtool->findChild<QPushButton *>(QLatin1String(at->button));
                              return shown() != at && b->isVisible() && b->isEnabled();
                          },
                          [&, at = &d]() {
                              QTest::mouseClick(window->formchtool->findChild<QPushButton *>(QLatin1String(at->button)), Qt::LeftButton);
                              return QString();
                          }};
    const Action *const tabs[] = {named("Ctrl+Tab"), named("Ctrl+Shift+Tab")};
    for (const QList<Action> &kind : actions)
        for (const Action &a : kind)
            walkcounts[a.what] += 0;

    // The active page is the page in front, the one the close key, Ctrl+Tab
    // and the menu bar's buttons act on, but for Qt's way with Ctrl+Tab:
    // from a page in front that is not maximized, the area activates the
    // minimized pages too, in their turn (from a maximized one it maximizes
    // the page it activates). Such a page may stay active, and minimized,
    // until a step activates another; none but Ctrl+Tab makes a minimized
    // page active, and no page is maximized while one is.
    QMdiSubWindow *tabbedto = nullptr;
    auto followtabs = [&](const Action *step) {
        QMdiSubWindow *active = area->activeSubWindow();
        const bool tab = std::find(std::begin(tabs), std::end(tabs), step) != std::end(tabs);
        if (!active || !minimized(active) || (!tab && active != tabbedto))
            tabbedto = nullptr;
        else if (tab)
            tabbedto = active;
    };

    // What breaks a rule now, if anything.
    auto wrongs = [&]() {
        QStringList out;
        for (int p : shellfixture::closedwithstate())
            out << QStringLiteral("the %1 closed, but %2").arg(QLatin1String(pagenames[p]),
                                                               QLatin1String(s.subs[p]->isMaximized() ? "maximized" : "minimized"));
        const int front = ontop();
        const int active = shellfixture::activepage(window);
        const int lock = gdata->curdevice->lockstate;
        if (lock == 2 || lock == 4)
            for (const QString &reach : editingreach(window))
                out << reach + QStringLiteral(" at lock state %1").arg(lock);
        const QString maximized = shellfixture::maximizedpages();
        if (maximized.contains(QLatin1Char(' ')))
            out << QStringLiteral("maximized: ") + maximized;
        const bool tabbed = tabbedto && area->activeSubWindow() == tabbedto && maximized.isEmpty();
        if (area->isVisible() && area->isEnabled() && active != front && !tabbed)
            out << QStringLiteral("in front %1, active %2%3")
                       .arg(front)
                       .arg(active)
                       .arg(QLatin1String(active >= 0 && minimized(s.subs[active]) ? " (minimized)" : ""));
        if (s.meters->isActive() != (front == 1 && online()))
            out << QStringLiteral("meters %1").arg(QLatin1String(s.meters->isActive() ? "asked" : "not asked"));
        if (kFull && shellfixture::checkedpage(window) != front)
            out << QStringLiteral("button %1 checked, page %2 in front").arg(shellfixture::checkedpage(window)).arg(front);
        return out.join(QStringLiteral("; "));
    };

    // Takes step a, counts it and checks the rules; false when the step or
    // a rule failed, every step so far printed first (a failure's message
    // holds about 1 KB).
    auto take = [&](const Action *a, const QString &why) {
        story << QStringLiteral("%1. %2").arg(++step).arg(a->what);
        runaway.reset();
        QString wrong = a->act();
        story.last() += why;
        if (wrong.isEmpty()) {
            ++walkcounts[a->what];
            followtabs(a);
            wrong = wrongs();
        }
        if (wrong.isEmpty())
            return true;
        qWarning("seed %u, step %d: %s, after the steps:\n%s", seed, step, qPrintable(wrong), qPrintable(told()));
        QTest::qFail(qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(wrong)), __FILE__, __LINE__);
        return false;
    };

    // The step the user takes first on the way to action a: a itself when
    // the user can take it, else the first of its set-up's that the user
    // can; none when its set-up leads nowhere.
    std::function<const Action *(const Action *, int)> first = [&](const Action *a, int depth) -> const Action * {
        if (a->can())
            return a;
        const Action *before = a->setup && depth < 4 ? a->setup() : nullptr;
        return before ? first(before, depth + 1) : nullptr;
    };
    auto within = [&](const Action *a) { return first(a, 0); };

    QCOMPARE(wrongs(), QString());
    while (step < kSteps) {
        QList<QList<const Action *>> open;
        for (const QList<Action> &kind : actions) {
            QList<const Action *> can;
            for (const Action &a : kind)
                if (within(&a))
                    can << &a;
            if (!can.isEmpty())
                open << can;
        }
        QVERIFY(!open.isEmpty());
        const QList<const Action *> &kind = open.at(int(pick.bounded(quint32(open.size()))));
        const Action *a = kind.at(int(pick.bounded(quint32(kind.size()))));
        // The steps that bring it within reach first, each a step of the
        // walk; a page can be minimized only so often before none is left.
        for (int n = 0; !a->can() && step < kSteps; ++n) {
            const Action *before = within(a);
            if (n == 16) {
                qWarning("seed %u, the set-up of %s does not end, after the steps:\n%s", seed, qPrintable(a->what), qPrintable(told()));
                QFAIL("a set-up that does not end");
            }
            if (!before)
                break;
            if (!take(before, QStringLiteral(", for ") + a->what))
                return;
        }
        if (step == kSteps)
            break;
        if (!a->can()) {
            // Not counted: its button out of sight after its set-up, as the
            // restored graphic EQ page's own minimize is, past the window's
            // edge.
            story << QStringLiteral("   %1: out of reach, not clicked").arg(a->what);
            continue;
        }
        if (!take(a, QString()))
            return;
    }

    // Once every row has walked: the counts over the rows, and the actions
    // that never ran.
    if (++walked < walkrows)
        return;
    QStringList counts;
    QStringList never;
    for (const QList<Action> &kind : actions)
        for (const Action &a : kind) {
            counts << QStringLiteral("%1: %2").arg(a.what).arg(walkcounts.value(a.what));
            if (walkcounts.value(a.what) == 0)
                never << a.what;
        }
    qInfo("the walk's counts over its %d seeds:\n%s", walkrows, qPrintable(counts.join(QLatin1Char('\n'))));
    QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("never ran over the %1 seeds: ").arg(walkrows) + never.join(QStringLiteral(", "))));
}

void TestBuildDiffs::dispatch_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("emitted");
    const QByteArray entry = QByteArray::fromHex("0301") + QByteArray("NAME                ");
    QByteArray block0 = QByteArray::fromHex("0000") + QByteArray(64, '\5');
    QByteArray block7 = QByteArray::fromHex("0007") + QByteArray(64, '\5');
    const QString hex0 = QString::fromLatin1(block0.toHex().toUpper());
    const QString hex7 = QString::fromLatin1(block7.toHex().toUpper());
    QStringList name = {"readprogramname(" + QString::fromLatin1(entry.toHex().toUpper()) + ")"};
    QStringList b0 = {"loadcurprogramisready", "loadcurprogramdata(" + hex0 + ")"};
    QStringList b7 = {"loadcurprogramdata(" + hex7 + ")"};
    QStringList write = {"writeok(0005)"};
    if (kFull) {
        name << "loadname";
        b0 << "loadcurprogram1to25isokflag";
        b7 << "loadcurprogram1to25isokflag";
        write << "loadwritecurprogram1to25isokflag";
    }
    QTest::newRow("0x64 program name") << 0x64 << entry << name;
    QTest::newRow("0x61 block 0") << 0x61 << block0 << b0;
    QTest::newRow("0x61 block 7") << 0x61 << block7 << b7;
    QTest::newRow("0x60 write acknowledged") << 0x60 << QByteArray::fromHex("0005") << write;
    QTest::newRow("0x10 lock accepted") << 0x10 << QByteArray::fromHex("01") << QStringList{"loadcurprogramisready", "lockreturn(true)"};
    QTest::newRow("0x10 lock refused") << 0x10 << QByteArray::fromHex("02") << QStringList{"loadcurprogramisready", "lockreturn(false)"};
    QTest::newRow("0x54 link acknowledged") << 0x54 << QByteArray() << QStringList{"loadcopy"};
    QTest::newRow("0x20 band acknowledged: nothing") << 0x20 << QByteArray() << QStringList{};
}

void TestBuildDiffs::dispatch()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QStringList, emitted);
    LinkFixture f;
    ReplyRecorder r(comctrl());
    QByteArray frame = QByteArray::fromHex("445566") + char(0x48) + char(1) + char(cmd) + char(data.size()) + data
                       + QByteArray::fromHex("112233");
    comctrl().parseframe(QString::fromLatin1(frame.toHex().toUpper()));
    QCOMPARE(r.log, emitted);
}

void TestBuildDiffs::metaobjects_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QStringList>("signalsgot");
    QTest::addColumn<QStringList>("slotsgot");
    QTest::addColumn<QStringList>("signalswanted");
    QTest::addColumn<QStringList>("slotswanted");

    const auto &mw = MainWindow::staticMetaObject;
    QStringList mwsignals = words("updatemainview(int) updategainview(int) updatedelayview(int) updategeqview(int) "
                                  "updatepeqview(int) updatelimitview(int) updateguibtns(int) updatesetview() refprogram() "
                                  "updatemainlock() updategainlock() updatedelaylock() updategeqlock() updatelimitlock() "
                                  "updatepeqlock()");
    QStringList mwslots = words("startgui() finddevice() findcomok(byte,byte) readprogramname(QString) "
                                "loadcurprogramdata(QString) loadcurprogramisready() loadcopy() writeok(QString) "
                                "muterevok(QString) connectdevice() connectok(QString) cutconnect() lockreturn(bool) "
                                "logreturn() on_pushButton_clicked() on_pushButton_2_clicked() on_pushButton_3_clicked() "
                                "on_pushButton_4_clicked() on_pushButton_5_clicked() on_pushButton_6_clicked() "
                                "on_pushButton_7_clicked() set232() addnewbtns() addnewbtns26X() addnewbtns24X() "
                                "addautofind(byte,byte) setabout() sethelp() linkdropped()");
    if (kFull) {
        mwsignals.insert(mwsignals.indexOf("refprogram()"), "updatebuttonEn(int)");
        mwsignals << "readconnectsetting()" << "pushButton_ok()";
        mwslots = words("setButtonView(int) ClearAllDevice() DeleteSelect()") + mwslots;
        mwslots.insert(mwslots.indexOf("writeok(QString)"), "loadname()");
        const int at = mwslots.indexOf("lockreturn(bool)");
        mwslots.insert(at, "loadwritecurprogram1to25isokflag()");
        mwslots.insert(at, "loadcurprogram1to25isokflag()");
        mwslots.insert(mwslots.indexOf("addnewbtns()"), "settcpip()");
        mwslots.insert(mwslots.indexOf("linkdropped()"), "Time_set()");
        mwslots.insert(mwslots.indexOf("Time_set()"), "writeRegd(QString)");
        mwslots.insert(mwslots.indexOf("writeRegd(QString)"), "readTCPsetting()");
    }
    QTest::newRow("MainWindow") << "MainWindow" << ownmethods(mw, QMetaMethod::Signal) << ownmethods(mw, QMetaMethod::Slot)
                                << mwsignals << mwslots;

    // The frame layer's signals; its slots are its own receive path.
    const auto &cc = CComCtrl::staticMetaObject;
    QStringList ccsignals = words("refreshcomdlg() findok(byte,byte) connectok(QString) readprogramname(QString) "
                                  "loadcurprogramdata(QString) loadcurprogramisready() loadcopy() lockreturn(bool) "
                                  "writeok(QString) muterevok(QString) logreturn() readlight(QString) linkdropped()");
    if (kFull) {
        ccsignals.insert(ccsignals.indexOf("lockreturn(bool)"), "loadname()");
        ccsignals.insert(ccsignals.indexOf("writeok(QString)"), "loadwritecurprogram1to25isokflag()");
        ccsignals.insert(ccsignals.indexOf("loadwritecurprogram1to25isokflag()"), "loadcurprogram1to25isokflag()");
    }
    QStringList ccslots = ownmethods(cc, QMetaMethod::Slot);
    QVERIFY(ccslots.contains("dataReceived(QByteArray)"));
    QTest::newRow("CComCtrl") << "CComCtrl" << ownmethods(cc, QMetaMethod::Signal) << QStringList{} << ccsignals << QStringList{};

    const auto &ct = FormChTool::staticMetaObject;
    QStringList ctslots = words("refreshguibtns(int) on_btnleft48X_clicked() on_btnleft26X_clicked() "
                                "on_btnleft26X_2_clicked() on_btnleft48X_2_clicked() on_btnleft48X_3_clicked() "
                                "on_btnleft48X_4_clicked() on_btnleft48X_5_clicked() on_btnleft48X_6_clicked() "
                                "on_btnleft48X_7_clicked() on_btnleft48X_8_clicked() on_btnleft48X_9_clicked() "
                                "on_btnleft48X_10_clicked() on_btnleft48X_11_clicked()");
    if (kFull)
        ctslots.insert(1, "setbuttonEn(int)");
    QTest::newRow("FormChTool") << "FormChTool" << ownmethods(ct, QMetaMethod::Signal) << ownmethods(ct, QMetaMethod::Slot)
                                << words("startgui()") << ctslots;

    const auto &tb = FormToolButton::staticMetaObject;
    QStringList tbsignals = words("connectcom() updataallviews() refprogram()");
    if (kFull)
        tbsignals << "sChangeButtonview(int)";
    QTest::newRow("FormToolButton") << "FormToolButton" << ownmethods(tb, QMetaMethod::Signal) << ownmethods(tb, QMetaMethod::Slot)
                                    << tbsignals
                                    << words("on_btnOpen_clicked() on_btnHelp_clicked() on_btnSet_clicked() "
                                             "on_btnExcel_clicked() on_btnDownload_clicked() on_btnSave_clicked() "
                                             "on_btnLock_clicked()");

    const auto &mv = FormMainView::staticMetaObject;
    QStringList mvsignals = words("updategaindlg() updatedelaydlg() updategeqdlg() updatelimitdlg() updateeqdlg()");
    if (kFull)
        mvsignals << "sChangeButtonview(int)";
    QTest::newRow("FormMainView signals") << "FormMainView" << ownmethods(mv, QMetaMethod::Signal) << QStringList{}
                                          << mvsignals << QStringList{};
}

void TestBuildDiffs::metaobjects()
{
    QFETCH(QStringList, signalsgot);
    QFETCH(QStringList, slotsgot);
    QFETCH(QStringList, signalswanted);
    QFETCH(QStringList, slotswanted);
    QCOMPARE(signalsgot, signalswanted);
    QCOMPARE(slotsgot, slotswanted);
}

QTEST_MAIN(TestBuildDiffs)
#include "tst_builddiffs.moc"
