// What the tests of the whole main window share: the window with its three
// dialogs made as main makes them, the one serial connect set-up (and its
// TCP/IP counterpart), a page opened by its button, which page is in front
// (on top, active, its button checked), the tear-down that leaves
// no device and no link behind (a failed set-up too), a faster clock for the
// program's waits, a catcher for warnings that mean a broken form or
// style sheet, one for boxes where a suite expects none, a search with what
// it observed (its replies against its end, its length against its pauses),
// and the search for a processor that answers late.
#pragma once

#include "appglobals.h"
#include "appstyle.h"
#include "buildconfig.h"
#include "ccomctrl.h"
#include "commands.h"
#if PROCCTL_HAS_CONFIGFILE
#include "cconfigfile.h"
#endif
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#if PROCCTL_HAS_TCP
#include "forsettcpip.h"
#endif
#include "linkmode.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "profile.h"
#include "protocol.h"
#include "ptyline.h"
#if PROCCTL_HAS_TCP
#include "tcpline.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringList>
#include <QStyleOptionComplex>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <utility>

namespace shellfixture {

// The window's start-up restore of the last link (its 2.5 s timer), or
// nullptr in a build without one.
inline QTimer *restoretimer(MainWindow *window)
{
    for (QTimer *t : window->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
        if (t->interval() == 2500)
            return t;
    return nullptr;
}

// Stops the window's start-up restore of the last link. Started in the
// constructor, its 2.5 s may end while a slow or loaded test still sets up
// or sweeps: the link it opens again would end the waits begun on the link
// the test opened, and a serial port it opens would be closed by the test's
// own serial action. False when the build has such a timer and it is not found.
inline bool stoprestore(MainWindow *window)
{
    QTimer *restore = restoretimer(window);
    if (restore)
        restore->stop();
    return restore || !PROCCTL_LINK_RESTORE;
}

// Whether a new window's start-up restore of the last link is left to run:
// only the suites that test the restore itself let it.
enum class Restore { Stopped, Running };

inline MainWindow *makewindow(Restore restore = Restore::Stopped)
{
    // The fonts the program maps at start-up, so renders show its texts.
    mapwindowsfonts();
    gdata = new CGlobalData;
    auto *window = new MainWindow;
    if (restore == Restore::Stopped)
        stoprestore(window);
    aboutdlg = new DialogAbout(window);
    comdlg = new DialogCom(window);
#if PROCCTL_HAS_TCP
    tcpdlg = new forsettcpip(window);
#endif
    return window;
}

// Whether the last window torn down said goodbye on an open link: only then
// can a stale reply be on its way.
inline bool &goodbyesent()
{
    static bool sent = false;
    return sent;
}

// The boxes shown since the last tear-down in a suite that catches them,
// each as "title: text".
inline QStringList &strayboxes()
{
    static QStringList list;
    return list;
}

// From initTestCase of a suite that expects no box: each box is recorded
// and answered Ok (no question takes it for yes) instead of waiting in its
// modal loop until the entry's time limit. The connect set-up stops at the
// first one and the tear-down fails the test, naming them.
inline void catchboxes()
{
    msgbox::sethandler([](const msgbox::Shown &b) {
        strayboxes().append(QStringLiteral("\"%1: %2\"").arg(b.title, b.text));
        return QMessageBox::Ok;
    });
}

inline QString boxesnamed(const QStringList &boxes = strayboxes())
{
    return QStringLiteral("box shown: ") + boxes.join(QStringLiteral(", "));
}

inline void teardown(MainWindow *&window)
{
    if (window)
        goodbyesent() = comctrl().comopened && !devicelist().isEmpty();
    delete window;
    window = nullptr;
    while (!devicelist().isEmpty())
        removedevicedata(devicelist().first()->model, devicelist().first()->address);
    setlinkmode(kLinkNone);
    // A box the suite did not expect fails the test that showed it.
    const QStringList boxes = std::exchange(strayboxes(), {});
    QVERIFY2(boxes.isEmpty(), qPrintable(boxesnamed(boxes)));
}

// The program's waits keep their real length: they are the time the
// emulated processor has to answer, and a loaded machine needs all of it.
// The tests wait for what arrives, never for a time of their own.
inline void usefastclock()
{
    setdelaymsclock(nullptr);
}

// Runs the start-up link restore now (no flag stored: it only writes one),
// so that its timer cannot fire later and toggle a link the test opened.
inline void restorenow(MainWindow *window)
{
#if PROCCTL_LINK_RESTORE
    window->Time_set();
#else
    Q_UNUSED(window);   // the earlier builds restore no link
#endif
}

// A reply to the previous window's goodbye may still wait on the line just
// opened: let it arrive (it finds no device selected) before going on. It
// came from the processor as the previous test had set it up, so the link's
// replies start anew behind it.
inline void drainstalereplies()
{
    if (!std::exchange(goodbyesent(), false))
        return;
    QSignalSpy stale(&comctrl(), &CComCtrl::connectok);
    stale.wait(1000);
    comctrl().resetreplies();
}

// What main gives the window before it shows it: the style sheet and, where
// the build reads config.txt, the title from there.
inline bool stylewindow(MainWindow *window)
{
    if (!applystylesheet(window))
        return false;
#if PROCCTL_HAS_CONFIGFILE
    window->setWindowTitle(CConfigFile::instance().value(QStringLiteral("Title")));
#endif
    return true;
}

// The window as the window suites start from it: made as main makes it, the
// start-up restore stopped, styled, shown and exposed. `window` is set before
// any step can fail, so that a failed set-up's tear-down finds it.
inline bool showwindow(MainWindow *&window)
{
    window = makewindow();
    if (!stoprestore(window) || !stylewindow(window))
        return false;
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// QtTest runs no cleanup() after an init() that fails; a window left behind
// would go on polling the link beside the next test's. Made at the top of
// an init(), this runs `undo` when the set-up has failed.
template <typename F>
auto undoiffailed(F undo)
{
    return qScopeGuard([undo]() {
        if (QTest::currentTestFailed())
            undo();
    });
}

// Deadline of every step of the connect set-up: a loaded machine stretches
// each one, and the steps end as soon as what they wait for is there.
constexpr int kSetupDeadlineMs = 20000;

// The serial ports the port dialog lists, in this order.
inline void storeports(const QStringList &names)
{
    auto stored = linksettings::openkey(linksettings::kSerialKey);
    for (int i = 0; i < names.size(); ++i)
        stored->setValue(QStringLiteral("port%1").arg(i), names.at(i));
}

// `pty` the one port listed, and its line settled: what an earlier window
// wrote has been answered and its replies dropped.
inline bool settleport(PtyLine *pty)
{
    storeports({pty->slavepath()});
    comdlg->readcomlist();
    if (!pty->settle(kSetupDeadlineMs)) {
        qWarning("connect set-up: the line did not settle");
        return false;
    }
    return true;
}

// The window's serial link opened on `pty`, as the serial action opens it:
// the restore timer stopped, the port listed and its line settled, and the
// port really open.
inline bool openserial(MainWindow *window, PtyLine *pty)
{
    if (!stoprestore(window)) {
        qWarning("connect set-up: no start-up restore timer");
        return false;
    }
    if (!settleport(pty))
        return false;
    if (!comctrl().comopened || gdata->connectmode != kLinkSerial)
        window->actionRS232->trigger();
    const auto isopen = [pty]() {
        return comctrl().comopened && gdata->connectmode == kLinkSerial && comctrl().getcomname() == pty->slavepath();
    };
    if (!QTest::qWaitFor(isopen, kSetupDeadlineMs)) {
        qWarning("connect set-up: the serial port did not open (%s)", qPrintable(window->comshow->text()));
        return false;
    }
    return true;
}

#if PROCCTL_HAS_TCP
// The TCP/IP link to dial: the loopback address at `port`.
inline void storetcp(quint16 port)
{
    auto tcp = linksettings::openkey(linksettings::kTcpKey);
    tcp->setValue(QLatin1String(linksettings::kTcpFlag), QStringLiteral("TCP"));
    tcp->setValue(QLatin1String(linksettings::kIp), QStringLiteral("127.0.0.1"));
    tcp->setValue(QLatin1String(linksettings::kPort), int(port));
}

// The TCP/IP action picked, its dialog answered with OK for the address it
// shows, which must be the loopback one stored. False when no dialog came
// or it showed another address (then it is cancelled, nothing dialled).
inline bool picktcpip(MainWindow *window)
{
    bool dialled = false;
    QTimer::singleShot(0, window, [&dialled]() {
        auto *dlg = qobject_cast<forsettcpip *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        if (dlg->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text() != QLatin1String("127.0.0.1")) {
            dlg->findChild<QPushButton *>(QStringLiteral("pushButton_cancel"))->click();
            return;
        }
        dlg->findChild<QPushButton *>(QStringLiteral("pushButton_ok"))->click();
        dialled = true;
    });
    window->actionTCPIP->trigger();
    return dialled;
}
#endif

// The device of `model` and `address` found, as discovery lists it, and
// selected in `slot`.
inline bool selectdevice(MainWindow *window, byte model, byte address, byte slot = 0)
{
    window->findcomok(model, address);
    gdata->curmodel = model;
    gdata->curaddress = address;
    gdata->curslot = slot;
    window->startgui();
    if (!gdata->curdevice || gdata->curdevice != finddevicedata(model, address)) {
        qWarning("connect set-up: device %02x:%d not selected", model, address);
        return false;
    }
    return true;
}

// Whether a reply on CComCtrl::connectok is `code`'s ("02" the connect's,
// "03" the goodbye's) from the device of `d`.
inline bool connectreplyfrom(const QList<QVariant> &reply, const CDeviceData *d, QLatin1String code)
{
    const QString r = reply.at(0).toString();
    return r.mid(4, 2) == code && r.left(2).toInt(nullptr, 16) == d->model && r.mid(2, 2).toInt(nullptr, 16) == d->address;
}

// The selected device's connect, and what follows it (the read-out), as
// the program does it. The program waits 1.1 s for the connect reply, which
// a loaded machine may answer later: then it says goodbye and the record
// stays offline, as it means to, and only once that reply and the goodbye's
// are in is the connect tried again. Nothing between the end of that wait
// and connectdevice()'s return takes a reply in, so a reply seen before the
// return came while the program waited: a try answered so and not taken,
// or never answered (its request never reached the processor), fails.
inline bool connectanswered(MainWindow *window)
{
    CDeviceData *d = gdata->curdevice;
    for (int attempt = 1; attempt <= 3 && d; ++attempt) {
        QSignalSpy replies(&comctrl(), &CComCtrl::connectok);
        const auto seen = [&replies, d](const char *code) {
            return std::any_of(replies.cbegin(), replies.cend(),
                               [d, code](const QList<QVariant> &r) { return connectreplyfrom(r, d, QLatin1String(code)); });
        };
        window->connectdevice();
        if (d->connectflag)
            return true;
        if (seen("02")) {
            qWarning("connect: try %d was answered while the program waited, and not taken", attempt);
            return false;
        }
        if (!QTest::qWaitFor([&seen]() { return seen("02"); }, kSetupDeadlineMs)) {
            qWarning("connect: try %d was never answered (%lld replies seen)", attempt, qlonglong(replies.count()));
            return false;
        }
        // A goodbye reply that came during the next try would take its
        // record offline; one lost on the line leaves nothing to wait for.
        if (!QTest::qWaitFor([&seen]() { return seen("03"); }, kSetupDeadlineMs / 2))
            qWarning("connect: the goodbye after the late reply to try %d was not answered", attempt);
    }
    return false;
}

// The selected device connected and read, unless it is online already.
inline bool connectselected(MainWindow *window)
{
    CDeviceData *d = gdata->curdevice;
    // A box (a failed read-out says so in one) ends the set-up.
    const qsizetype boxes = strayboxes().size();
    if (d && !d->online)
        connectanswered(window);
    if (strayboxes().size() != boxes) {
        qWarning("connect set-up: the connect showed a box (%s)", qPrintable(boxesnamed()));
        return false;
    }
    if (!d || !d->online || window->busy()) {
        qWarning("connect set-up: the device did not connect (%s)", qPrintable(window->comshow->text()));
        return false;
    }
    return true;
}

// The one connect set-up of the window tests: the serial link opened on
// `pty`, the device found, selected, connected and read.
inline bool connectserial(MainWindow *window, PtyLine *pty, byte model, byte address, byte slot = 0)
{
    return openserial(window, pty) && selectdevice(window, model, address, slot) && connectselected(window);
}

// A search as the window runs it, and what it observed: each discovery
// reply with the port open when it reached the program and whether the
// search still ran then, how long the search took, and how long at least it
// stayed on each serial port (or the TCP/IP link) after its last request
// there. Nothing between the end of a port's listening and its closing, nor
// between the end of the search's listening and finddevice's return, takes a
// reply in, and a closed port's replies are dropped: a reply heard while the
// search ran with its port open came while the search listened there.
//
// The search's waits read the clock through the watch, which hands them the
// real clock's readings and keeps each with what had been heard by then: a
// port's first wait after its last request ends at the reading where those
// readings first add up to its 200 ms, and the search decides there, with
// no events let in, whether to stay. So the readings say, however slow the
// machine, whether an answer came in time for that decision, and how long
// the search listened after it. (A watched clock is read every millisecond,
// which only ends each wait closer to its time; the suites that search run
// on the real clock. The clock installed before the search comes back after
// it.)
class SearchWatch : public QObject
{
public:
    struct Heard {
        byte model;
        byte address;
        QString port;   // empty when no serial port was open
        bool during;
    };
    struct Stay {
        QString port;   // empty for the TCP/IP link
        qint64 afterlast;
    };
    // A port's listening after its last request, on the search's own clock.
    struct Listening {
        bool waited = false;     // its first 200 ms ran out
        bool answered = false;   // an answer was heard there before that
        int after = 0;           // ms it listened after that
    };

    SearchWatch()
    {
        QObject::connect(&comctrl(), &CComCtrl::findok, this, [this](byte model, byte address) {
            heard.append({model, address, openport(), running});
        });
        // The search's waits process events, so a look comes between any two
        // of its steps that wait between them. A stay is counted from the
        // last look before the port's last request went out to the first
        // look after the port was closed (or the search's end): it is never
        // shorter than the time the search really stayed.
        QObject::connect(&look, &QTimer::timeout, this, [this]() {
            const qint64 now = clock.elapsed();
            const QString port = openport();
            if (port != onport) {
                if (!onport.isEmpty())
                    stays.append({onport, now - beforelast});
                onport = port;
            }
            if (comctrl().framestr != frame) {
                frame = comctrl().framestr;
                beforelast = lastlook;
            }
            lastlook = now;
        });
    }

    void search(MainWindow *window)
    {
        frame = comctrl().framestr;
        onport = openport();
        clock.start();
        look.start(1);
        running = true;
        watching() = this;
        const DelayMsClock was = setdelaymsclock(&readclock);
        window->finddevice();
        setdelaymsclock(was);
        watching() = nullptr;
        running = false;
        took = clock.elapsed();
        look.stop();
        if (comctrl().framestr != frame)
            beforelast = lastlook;
        if (!onport.isEmpty() || gdata->connectmode == kLinkTcp)
            stays.append({onport, took - beforelast});
    }

    // Whether model:address answered while the search listened on `port`
    // (any link for an empty one).
    bool intime(byte model, byte address, const QString &port = QString()) const
    {
        return std::any_of(heard.cbegin(), heard.cend(), [&](const Heard &h) {
            return h.model == model && h.address == address && h.during && (port.isEmpty() || h.port == port);
        });
    }
    // Whether model:address's answer has reached the program at all.
    bool came(byte model, byte address) const
    {
        return std::any_of(heard.cbegin(), heard.cend(),
                           [&](const Heard &h) { return h.model == model && h.address == address; });
    }

    // How the search listened on `port` (the TCP/IP link: empty) after its
    // last request there: the clock's readings from that request on, while
    // the port stayed open, counted as the waits count them.
    Listening listening(const QString &port) const
    {
        Listening l;
        int last = int(reads.size()) - 1;
        while (last >= 0 && reads.at(last).port != port)
            --last;
        if (last < 0)
            return l;
        int first = last;
        while (first > 0 && reads.at(first - 1).port == port && reads.at(first - 1).frame == reads.at(last).frame)
            --first;
        // What a wait counts from reading i - 1 to reading i.
        const auto step = [this](int i) { return (reads.at(i).msec - reads.at(i - 1).msec + 1000) % 1000; };
        int decided = first;
        int waited = 0;
        while (decided < last && waited < 200)
            waited += step(++decided);
        l.waited = waited >= 200;
        if (!l.waited)
            return l;
        for (qsizetype h = 0; h < reads.at(decided).heard; ++h)
            l.answered = l.answered || (heard.at(h).during && heard.at(h).port == port);
        // The next wait starts with the reading after the decision.
        for (int i = decided + 2; i <= last; ++i)
            l.after += step(i);
        return l;
    }

    QList<Heard> heard;
    QList<Stay> stays;
    qint64 took = -1;

private:
    struct Read {
        int msec;          // what the wait was handed
        QString port;
        QString frame;     // the last request sent
        qsizetype heard;   // answers heard by then
    };

    static QString openport()
    {
        return comctrl().comopened && gdata->connectmode != kLinkTcp ? comctrl().getcomname() : QString();
    }

    static SearchWatch *&watching()
    {
        static SearchWatch *watch = nullptr;
        return watch;
    }

    // The real clock's millisecond field, as the waits read it unwatched;
    // the readings of the search's own thread are kept.
    static int readclock()
    {
        const int msec = QTime::currentTime().msec();
        SearchWatch *watch = watching();
        if (watch && QThread::currentThread() == watch->thread())
            watch->reads.append({msec, openport(), comctrl().framestr, watch->heard.size()});
        return msec;
    }

    bool running = false;
    QTimer look;
    QElapsedTimer clock;
    QString frame;
    QString onport;
    qint64 lastlook = 0;
    qint64 beforelast = 0;
    QList<Read> reads;
};

// The pauses of one sweep of the discovery requests: 50 ms before each, the
// first one's too where the build pauses there. A loaded machine only
// stretches them.
inline qint64 sweeppausesms()
{
    const qsizetype requests = findtargets().size();
    return 50 * (profile::sweeppausefirst ? requests : requests - 1);
}

// A search's pauses, which it lasts at least: on each serial port its sweep,
// 200 ms and the port's last 100 ms, which the port a processor answered on
// leaves out when the answer came within the 200 ms; on the TCP/IP link its
// sweep and 200 ms. `found`: a processor was listed.
inline qint64 serialsearchms(int ports, bool found)
{
    return ports * (sweeppausesms() + 300) - (found ? 100 : 0);
}

inline qint64 tcpsearchms()
{
    return sweeppausesms() + 200;
}

// The search's length against its pauses, `atleast` in all, and after the
// last request on each port by what was heard there: 200 ms where an answer
// came before its 200 ms ran out (and on the TCP/IP link), else 200 ms and
// then 100 more, however late in those 300 ms the answer came. `ports`: the
// serial ports it opened.
inline void checksearchlength(const SearchWatch &search, qint64 atleast, int ports)
{
    QCOMPARE(int(search.stays.size()), std::max(ports, 1));
    for (const SearchWatch::Stay &stay : search.stays) {
        const SearchWatch::Listening l = search.listening(stay.port);
        QVERIFY2(l.waited, qPrintable(QStringLiteral("%1 left before its 200 ms after its last request").arg(stay.port)));
        const bool stays300 = !stay.port.isEmpty() && !l.answered;
        QVERIFY2(!stays300 || l.after >= 100,
                 qPrintable(QStringLiteral("%1 listened %2 ms after its 200 ms with no answer by then, 100 due")
                                .arg(stay.port).arg(l.after)));
        const qint64 least = stays300 ? 300 : 200;
        QVERIFY2(stay.afterlast >= least, qPrintable(QStringLiteral("%1 ms on %2 after its last request, at least %3")
                                                        .arg(stay.afterlast).arg(stay.port).arg(least)));
    }
    QVERIFY2(search.took >= atleast, qPrintable(QStringLiteral("%1 ms, at least %2").arg(search.took).arg(atleast)));
}

// A search whose only processor, 0x24:1f (the sweep's last request), sends
// its discovery answer `lateby` ms after it got the request, on the first of
// `ports` serial ports (a second one carries a line where nobody answers) or,
// with none, over the TCP/IP link. A port is listened to for 300 ms after
// the sweep's last request: 200, then 100 before it is closed; the TCP/IP
// link for 200 ms. The rows: well inside that, in its last 100 ms (alone and
// before a second port), and after it.
inline void lateanswerrows()
{
    QTest::addColumn<int>("lateby");
    QTest::addColumn<int>("ports");
    QTest::newRow("50 ms late: found there, and it connects") << 50 << 1;
    QTest::newRow("250 ms late, in the port's last 100 ms") << 250 << 1;
    QTest::newRow("250 ms late on the first of two ports: the search stays there") << 250 << 2;
    QTest::newRow("600 ms late, after the port's wait") << 600 << 1;
#if PROCCTL_HAS_TCP
    QTest::newRow("TCP/IP, 150 ms late, in the wait's last 100 ms") << 150 << 0;
    QTest::newRow("TCP/IP, 400 ms late, after the wait") << 400 << 0;
#endif
}

#if PROCCTL_HAS_TCP
// The window's TCP/IP link dialled to `server` by the TCP/IP action, its
// dialog given the loopback address and the server's port.
inline bool dialtcp(MainWindow *window, TcpLine *server)
{
    tcpdlg->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("127.0.0.1"));
    tcpdlg->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->setText(QString::number(server->port()));
    if (!picktcpip(window) || gdata->connectmode != kLinkTcp || !tcpdlg->tcpconnected) {
        qWarning("connect set-up: the TCP/IP link was not taken (%s)", qPrintable(window->comshow->text()));
        return false;
    }
    if (!QTest::qWaitFor([server]() { return server->hasclient(); }, kSetupDeadlineMs)) {
        qWarning("connect set-up: the TCP/IP link was not dialled");
        return false;
    }
    return true;
}
#endif

// The window's search with a row of lateanswerrows (its link mode serial
// for a row with ports). What the search heard decides: an answer that came
// while it listened on the port it came on is listed, the search ends on
// that port with the port open ("<port>:OK", the serial action checked), no
// later port is asked, and the processor connects and is read over it; one
// that came after is not listed, not even once it is in, and the search
// leaves no port open. Either way the search lasted at least its pauses.
inline void findlateanswer(MainWindow *window, int lateby, int ports)
{
    EmuLine lateline;
    EmuProcessor late(proto::kModel24, 0x1f);
    for (int i = 0; i < proto::kImageSize; ++i)
        late.current[i] = char((i * 5 + 1) & 0x7F);
    lateline.addProcessor(&late);
    lateline.delayKind(proto::kCmdFind, lateby);
    PtyLine latepty(&lateline);
    EmuLine quietline;
    quietline.loseRequestKind(proto::kCmdFind);
    PtyLine quietpty(&quietline);
    QVERIFY(latepty.isvalid() && quietpty.isvalid());
#if PROCCTL_HAS_TCP
    TcpLine server(&lateline);
#endif
    // The ports and the link go before the lines they are open on.
    const auto closeport = qScopeGuard([window]() { window->cutconnect(); });
    const bool serial = ports > 0;
    if (serial) {
        storeports(ports == 1 ? QStringList{latepty.slavepath()} : QStringList{latepty.slavepath(), quietpty.slavepath()});
    } else {
#if PROCCTL_HAS_TCP
        QVERIFY(server.listen());
        QVERIFY(dialtcp(window, &server));
#else
        QFAIL("this build has no TCP/IP link");
#endif
    }

    // A clock the suite installed (here the real one read through a seam of
    // the test's) is the waits' clock again after the search.
    const DelayMsClock ownclock = []() { return QTime::currentTime().msec(); };
    setdelaymsclock(ownclock);
    SearchWatch watch;
    watch.search(window);
    QVERIFY(setdelaymsclock(nullptr) == ownclock);
    QVERIFY(!window->busy());
    const bool intime = watch.intime(proto::kModel24, 0x1f, serial ? latepty.slavepath() : QString());
    const int swept = serial && !intime ? ports : 1;
    checksearchlength(watch, serial ? serialsearchms(swept, intime) : tcpsearchms(), serial ? swept : 0);
    if (QTest::currentTestFailed())
        return;
    if (serial) {
        QCOMPARE(window->actionRS232->isChecked(), intime);
        QCOMPARE(window->actionNo_Cone->isChecked(), !intime);
    }
#if PROCCTL_HAS_TCP
    else {
        QVERIFY(window->actionTCPIP->isChecked());
        QVERIFY(!window->actionNo_Cone->isChecked());
    }
#endif
    if (!intime) {
        QVERIFY(devicelist().isEmpty());
        if (serial) {
            QCOMPARE(window->comshow->text(), QString::fromUtf8("打开失败"));
            QVERIFY(!comctrl().comopened);
        }
        // Nor is it listed once the answer has gone out: to the closed
        // port, or over the link, where it reaches the program.
        QTRY_COMPARE_WITH_TIMEOUT(lateline.repliesSent, 1, kSetupDeadlineMs);
        if (!serial)
            QTRY_VERIFY_WITH_TIMEOUT(watch.came(proto::kModel24, 0x1f), kSetupDeadlineMs);
        QVERIFY(devicelist().isEmpty());
        QCOMPARE(gdata->slotused[0], byte(0));
        return;
    }
    QCOMPARE(int(devicelist().size()), 1);
    QCOMPARE(gdata->slotlabel(0), devicelabel(proto::kModel24, 0x1f));
    QCOMPARE(gdata->slotfound[0], byte(1));
    if (serial) {
        QCOMPARE(window->comshow->text(), latepty.slavepath() + QStringLiteral(":OK"));
        QVERIFY(comctrl().comopened);
        QCOMPARE(comctrl().getcomname(), latepty.slavepath());
        QCOMPARE(quietline.lostRequests, 0);
    }

    QVERIFY(selectdevice(window, proto::kModel24, 0x1f));
    QVERIFY(connectselected(window));
    const CDeviceData *d = finddevicedata(proto::kModel24, 0x1f);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize).toHex(), late.current.toHex());
    if (serial)
        QCOMPARE(comctrl().getcomname(), latepty.slavepath());
}

#if PROCCTL_HAS_TCP
// The window as showwindow gives it, its TCP/IP link dialled to `server` as
// the start-up restore dials a stored one, and what an earlier window's
// goodbye brought let in. The address is stored first: the TCP/IP dialog
// reads it once, when the window makes it.
inline bool showwindowontcp(MainWindow *&window, TcpLine *server)
{
    storetcp(server->port());
    if (!showwindow(window))
        return false;
    restorenow(window);
    if (gdata->connectmode != kLinkTcp) {
        qWarning("connect set-up: the restore did not take the TCP/IP link (%s)", qPrintable(window->comshow->text()));
        return false;
    }
    if (!QTest::qWaitFor([server]() { return server->hasclient(); }, kSetupDeadlineMs)) {
        qWarning("connect set-up: the TCP/IP link was not dialled");
        return false;
    }
    drainstalereplies();
    return true;
}
#endif

// The page of the main window's page `button`, opened by it and shown; null
// when it does not show.
template <typename Page>
Page *showpage(MainWindow *window, QPushButton *button)
{
    button->click();
    auto *page = window->findChild<Page *>();
    if (!page || !QTest::qWaitFor([page]() { return page->isVisible(); }, kSetupDeadlineMs)) {
        qWarning("page set-up: the page of %s did not show", qPrintable(button->objectName()));
        return nullptr;
    }
    return page;
}

// The pages' sub-windows and the buttons that bring them, by page number
// (0 overview, 1 gain, 2 delay, 3 graphic EQ, 4 limiter, 5 parametric EQ,
// 6 program page).
inline std::array<QMdiSubWindow *, 7> pagesubwindows()
{
    return {gdata->winmain, gdata->wingain, gdata->windelay, gdata->wingeq, gdata->winlimit, gdata->wineq, gdata->winset};
}

inline std::array<QPushButton *, 7> pagebuttons(MainWindow *window)
{
    return {window->pushButton, window->pushButton_2, window->pushButton_3, window->pushButton_4,
            window->pushButton_5, window->pushButton_6, window->pushButton_7};
}

// The page number of a sub-window, -1 for none.
inline int pageof(const QWidget *w)
{
    const auto subs = pagesubwindows();
    const auto at = std::find(subs.cbegin(), subs.cend(), w);
    return at == subs.cend() ? -1 : int(at - subs.cbegin());
}

// The page the user sees: the sub-window on top at the page area's centre.
inline int pageontop(MainWindow *window)
{
    QWidget *const viewport = window->mdiArea->viewport();
    QWidget *seen = viewport->childAt(viewport->rect().center());
    while (seen && !qobject_cast<QMdiSubWindow *>(seen))
        seen = seen->parentWidget();
    return pageof(seen);
}

// The page the area takes for the active one (the one the close key closes).
inline int activepage(MainWindow *window)
{
    return pageof(window->mdiArea->activeSubWindow());
}

// The page whose button is checked, -1 for none; -2 for more than one.
inline int checkedpage(MainWindow *window)
{
    const auto buttons = pagebuttons(window);
    int checked = -1;
    for (int i = 0; i < 7; ++i)
        if (buttons[i]->isChecked())
            checked = checked == -1 ? i : -2;
    return checked;
}

// What the page area shows, as the page numbers on top, active and checked.
inline QString front(int ontop, int active, int checked)
{
    return QStringLiteral("on top %1, active %2, button %3").arg(ontop).arg(active).arg(checked);
}

inline QString front(MainWindow *window)
{
    return front(pageontop(window), activepage(window), checkedpage(window));
}

// Whose window buttons the menu bar shows, as page numbers: the window icon
// on its left and the minimize, restore and close buttons on its right (-1
// for none shown, 9 for those of no page maximized now), and the window's
// title.
inline QString menubarowner(MainWindow *window)
{
    QMenuBar *bar = window->Ui_MainWindow::menuBar;
    auto owner = [bar](Qt::Corner corner) {
        QWidget *w = bar->cornerWidget(corner);
        if (!w || w->isHidden())
            return -1;
        const auto subs = pagesubwindows();
        for (int i = 0; i < 7; ++i)
            if (w == (corner == Qt::TopLeftCorner ? subs[i]->maximizedSystemMenuIconWidget() : subs[i]->maximizedButtonsWidget()))
                return i;
        return 9;
    };
    return QStringLiteral("icon %1, buttons %2, title \"%3\"")
        .arg(owner(Qt::TopLeftCorner))
        .arg(owner(Qt::TopRightCorner))
        .arg(window->windowTitle());
}

// The closed pages that kept a maximized or minimized state, by number.
inline QList<int> closedwithstate()
{
    QList<int> out;
    const auto subs = pagesubwindows();
    for (int i = 0; i < 7; ++i)
        if (subs[i]->isHidden() && (subs[i]->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            out << i;
    return out;
}

// The pages shown maximized, by number.
inline QString maximizedpages()
{
    QStringList out;
    const auto subs = pagesubwindows();
    for (int i = 0; i < 7; ++i)
        if (!subs[i]->isHidden() && subs[i]->isMaximized())
            out << QString::number(i);
    return out.join(QLatin1Char(' '));
}

// Presses one of the window buttons the menu bar shows for the maximized
// page (SC_MdiMinButton, SC_MdiNormalButton, SC_MdiCloseButton); false when
// it shows none.
inline bool pressmenubarbutton(MainWindow *window, QStyle::SubControl button)
{
    QWidget *controls = window->Ui_MainWindow::menuBar->cornerWidget(Qt::TopRightCorner);
    if (!controls || controls->isHidden())
        return false;
    QStyleOptionComplex opt;
    opt.initFrom(controls);
    opt.subControls = QStyle::SC_All;
    const QRect at = controls->style()->subControlRect(QStyle::CC_MdiControls, &opt, button, controls);
    QTest::mouseClick(controls, Qt::LeftButton, {}, at.center());
    return true;
}

// Where a page's own title bar, which it shows while it is restored or
// minimized, has a button (SC_TitleBarMinButton, SC_TitleBarNormalButton,
// SC_TitleBarCloseButton), in the page's coordinates, as its style draws it.
inline QRect titlebarbuttonrect(QMdiSubWindow *w, QStyle::SubControl button)
{
    QStyleOptionTitleBar opt;
    opt.initFrom(w);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = w->windowFlags();
    opt.titleBarState = w->windowState();
    opt.text = w->windowTitle();
    // Inside the window's 4-pixel frame, as the window lays it out.
    constexpr int kBorder = 4;
    opt.rect = QRect(kBorder, kBorder, w->width() - 2 * kBorder, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, w));
    return w->style()->subControlRect(QStyle::CC_TitleBar, &opt, button, w);
}

inline QPoint titlebarbutton(QMdiSubWindow *w, QStyle::SubControl button)
{
    return titlebarbuttonrect(w, button).center();
}

// Whether the user sees that button of page w: all the page draws of it
// (the style may draw it a pixel past a minimized page's edge) within the
// part of the page area that the window shows (each widget from the page up
// to the window shows its children only inside its own rect: the area's
// viewport, the area, the window, which may show the area only in part),
// and, where presstitlebarbutton clicks, not covered by another page.
inline bool seestitlebarbutton(QMdiSubWindow *w, QStyle::SubControl button)
{
    QRect seen = titlebarbuttonrect(w, button) & w->rect();
    if (seen.isEmpty())
        return false;
    for (QWidget *at = w; !at->isWindow();) {
        seen.translate(at->pos());
        at = at->parentWidget();
        if (!at->rect().contains(seen))
            return false;
    }
    QWidget *viewport = w->mdiArea()->viewport();
    QWidget *at = viewport->childAt(w->mapTo(viewport, titlebarbutton(w, button)));
    while (at && !qobject_cast<QMdiSubWindow *>(at))
        at = at->parentWidget();
    return at == w;
}

// Presses that button, the pointer moved over it first: the window presses
// the button the pointer came over (a pointer already there moves nowhere,
// so it comes from the window's corner).
inline void presstitlebarbutton(QMdiSubWindow *w, QStyle::SubControl button)
{
    const QPoint at = titlebarbutton(w, button);
    QTest::mouseMove(w, QPoint(0, 0));
    QTest::mouseMove(w, at);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
}

// The platform's close key, pressed where the keyboard is; false when no
// widget has the focus.
inline bool pressclosekey()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    QTest::keySequence(focus, QKeySequence(QKeySequence::Close));
    return true;
}

// Ctrl+Tab (or Ctrl+Shift+Tab), pressed and let go where the keyboard is, as
// the page area takes it; false when no widget has the focus.
inline bool pressctrltab(bool back = false)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return false;
    const Qt::Key key = back ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers held = back ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyPress(focus, key, held);
    QTest::keyRelease(focus, key, held);
    if (QWidget *now = QApplication::focusWidget())
        QTest::keyRelease(now, Qt::Key_Control);
    return true;
}

inline QStringList &badwarnings()
{
    static QStringList list;
    return list;
}

// Collects the warnings of a missing connect-by-name slot, an unknown style
// property, a sheet that does not parse or a skin that does not load.
inline void catchbadwarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        static const char *const bad[] = {"No matching signal", "Unknown property", "Could not parse", "Could not create pixmap"};
        const bool isbad = std::any_of(std::begin(bad), std::end(bad), [&text](const char *b) { return text.contains(QLatin1String(b)); });
        if (type == QtWarningMsg && isbad)
            badwarnings().append(text);
        previous(type, context, text);
    });
}

} // namespace shellfixture
