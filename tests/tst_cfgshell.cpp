// The main window of the two earlier builds (procctl-cfg, procctl-early) end
// to end against emulated processors behind pseudo-terminals: no port opened
// at start-up, the 96-request discovery sweep, a processor that answers it
// late (found only where it is reachable), connecting, the 120 ms
// read-out with its re-requests, a block that never comes, the link actions
// and the device record after the port closes, and the renders of the
// window and its About box. Compiled once per build; where they differ (the
// title and About text procctl-cfg reads from config.txt, the wording) the
// build's profile says. Settings live in a temporary folder; the working
// directory holds this test's config.txt.
#include "appglobals.h"
#include "buildconfig.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "hextext.h"
#include "formchtool.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "protocol.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textplaces.h"
#include "watchedport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>

static_assert(!PROCCTL_HAS_TCP, "this suite runs against the serial-only builds");

namespace {

#if PROCCTL_HAS_CONFIGFILE
// procctl-cfg takes its title from config.txt.
const QString kTitle = QStringLiteral("MQ-Control");
const char *const kRenderPrefix = "cfg";
#else
// procctl-early reads no configuration: its form's title stays.
const QString kTitle = QStringLiteral("VR-MQ48XT-GUI");
const char *const kRenderPrefix = "early";
#endif

QList<int> blockrequests(const EmuProcessor &p)
{
    QList<int> out;
    for (const QByteArray &r : p.requests)
        if (uint8_t(r.at(proto::kPosCmd)) == proto::kCmdReadBlock)
            out << uint8_t(r.at(proto::kPosData + 1));
    return out;
}

int count(const EmuProcessor &p, uint8_t cmd)
{
    int n = 0;
    for (const QByteArray &r : p.requests)
        n += uint8_t(r.at(proto::kPosCmd)) == cmd ? 1 : 0;
    return n;
}

// Samples a condition at every event-loop pass while the window waits.
struct Watch : QObject {
    explicit Watch(std::function<void()> look)
    {
        connect(&timer, &QTimer::timeout, this, look);
        timer.start(1);
    }
    QTimer timer;
};

} // namespace

class TestCfgShell : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void startupopensnothing();
    void sweep();
    void lateanswer_data();
    void lateanswer();
    void connectandread_data();
    void connectandread();
    void blockthatnevercomes();
    void listheldwhilebusy();
    void linkactions_data();
    void linkactions();
    void portclosedtakesrecordoffline_data();
    void portclosedtakesrecordoffline();
    void renders();

private:
    void makewindow();
    // The last read-out the log holds, up to step `end`: the pass over the
    // 26 blocks in turn, then at most 11 re-requests, each, as it was handed
    // down, for the lowest block whose reply had not been handled since the
    // pass asked for it, and none once all were. `again`: the re-requests.
    void checkreadout(int end, int &again, int &missing);
    // Discovery on line A, the 4-in/8-out processor at id 0 selected by its button.
    void findandselect();

    QTemporaryDir workdir;
    QString startdir;
    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    QStringList boxes;
    EmuLine lineA;
    EmuProcessor proc0{0x48, 0};
    EmuProcessor proc32{0x48, 32};
    EmuProcessor proc24{0x24, 31};
    PtyLine *ptyA = nullptr;
    // What the GUI thread did, in order: the read-out's requests as the
    // program handed them to the port, and the block replies it handled.
    struct Seen {
        bool asked;
        int cmd;     // a request's command
        int block;
    };
    QList<Seen> seen;
    WatchedPort *watched = nullptr;
};

void TestCfgShell::initTestCase()
{
    // The configuration the About box reads at its first construction.
    QFile config(workdir.filePath(QStringLiteral("config.txt")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("\xEF\xBB\xBFTitle 1 MQ-Control\nAboutText 4\nMQ48XT / MQ26XT / MQ24XT\n"
                 "\xE6\x95\xB0\xE5\xAD\x97\xE9\x9F\xB3\xE9\xA2\x91\xE5\xA4\x84\xE7\x90\x86\xE5\x99\xA8\n"
                 "Version 1.0\nwww.example.com\n");
    config.close();
    startdir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(workdir.path()));
    lineA.addProcessor(&proc0);
    lineA.addProcessor(&proc32);
    lineA.addProcessor(&proc24);
    ptyA = new PtyLine(&lineA, this);
    QVERIFY(ptyA->isvalid());
    watched = new WatchedPort(comctrl().serialport, [this](const QByteArray &r) {
        if (r.size() > proto::kPosData + 1)
            seen << Seen{true, uint8_t(r.at(proto::kPosCmd)), uint8_t(r.at(proto::kPosData + 1))};
        else if (r.size() > proto::kPosCmd)
            seen << Seen{true, uint8_t(r.at(proto::kPosCmd)), -1};
    }, this);
    comctrl().setport(watched);
    connect(&comctrl(), &CComCtrl::loadcurprogramdata, this, [this](const QString &data) {
        const QByteArray b = hexstrtobytes(data);
        seen << Seen{false, proto::kCmdReadBlock, b.size() > 1 ? uint8_t(b.at(1)) : -1};
    });
}

void TestCfgShell::cleanupTestCase()
{
    comctrl().setport(watched->real);
    QDir::setCurrent(startdir);
}

void TestCfgShell::init()
{
    settings = new TempSettings;
    for (EmuProcessor *p : {&proc0, &proc32, &proc24}) {
        p->requests.clear();
        p->lockstate = 0;
    }
    lineA.resetFaults();
    boxes.clear();
    seen.clear();
    msgbox::sethandler([this](const msgbox::Shown &b) {
        boxes << b.text;
        return QMessageBox::Ok;
    });
}

void TestCfgShell::cleanup()
{
    shellfixture::teardown(window);
    msgbox::sethandler(nullptr);
    delete settings;
    settings = nullptr;
}

// As main makes it (the About box reads the configuration), styled and
// titled, not shown. Not the window suites' showwindow: that stops the
// start-up restore, whose absence in these builds is tested here.
void TestCfgShell::makewindow()
{
    window = shellfixture::makewindow();
    QVERIFY(shellfixture::stylewindow(window));
}

// This suite's own steps in place of the connect set-up: the discovery and
// the list's button are what it tests.
void TestCfgShell::findandselect()
{
    shellfixture::storeports({ptyA->slavepath()});
    makewindow();
    window->finddevice();
    QVERIFY(comctrl().comopened);
    auto *button = window->formchtool->findChild<QPushButton *>(QStringLiteral("btnleft48X"));
    QVERIFY(button && button->text() == QStringLiteral("MQ48XT:00"));
    button->click();
    QCOMPARE(int(gdata->curmodel), 0x48);
    QCOMPARE(int(gdata->curaddress), 0);
    QVERIFY(gdata->curdevice == finddevicedata(0x48, 0));
}

void TestCfgShell::checkreadout(int end, int &again, int &missing)
{
    using namespace proto;
    again = 0;
    missing = -1;
    const auto isread = [this](int i) { return seen.at(i).asked && seen.at(i).cmd == kCmdReadBlock; };
    int start = end - 1;
    while (start >= 0 && !(seen.at(start).asked && seen.at(start).cmd == kCmdConnect))
        --start;
    QVERIFY2(start >= 0, "no connect request");
    std::array<int, kBlocks> first{};
    first.fill(-1);
    const auto lowestmissing = [&](int before) {
        return lowestunanswered(first, before, [this](int b, int from, int to) {
            for (int i = from; i < to; ++i)
                if (!seen.at(i).asked && seen.at(i).block == b)
                    return true;
            return false;
        });
    };
    QList<int> sent;
    int b = 0;
    for (int i = start + 1; i < end; ++i) {
        if (!isread(i))
            continue;
        const int block = seen.at(i).block;
        if (b < kBlocks) {
            QVERIFY2(block == b, qPrintable(QStringLiteral("block %1 asked in turn %2").arg(block).arg(b)));
            first[b++] = i;
        } else {
            const int lowest = lowestmissing(i);
            QVERIFY2(block == lowest, qPrintable(QStringLiteral("block %1 asked again, the lowest missing %2").arg(block).arg(lowest)));
            ++again;
        }
        sent << block;
    }
    QCOMPARE(b, int(kBlocks));
    QVERIFY2(again <= 11, qPrintable(QString::number(again)));
    missing = lowestmissing(end);
    QVERIFY2(missing < 0 || again == 11, qPrintable(QStringLiteral("%1 re-requests, block %2 missing").arg(again).arg(missing)));
    // And the processor got them so.
    QTRY_COMPARE_WITH_TIMEOUT(blockrequests(proc0), sent, 10000);
}

void TestCfgShell::startupopensnothing()
{
    shellfixture::storeports({ptyA->slavepath()});
    auto tcp = linksettings::openkey(linksettings::kTcpKey);
    tcp->setValue(QLatin1String(linksettings::kTcpFlag), QStringLiteral("COM"));
    tcp.reset();
    makewindow();
    QCOMPARE(window->windowTitle(), kTitle);
    QTest::qWait(3000);   // past the full build's 2.5 s restore: nothing is to happen
    QVERIFY(!comctrl().comopened);
    QVERIFY(!window->actionRS232->isChecked());
    QVERIFY(proc0.requests.isEmpty());
    QVERIFY(boxes.isEmpty());
}

// The sweep's requests and pace, and what it lists: the processors it asked
// whose answers came while it listened, never a discovery reply nobody
// asked for. Every answer comes 150 ms late, so the last processor asked,
// 0x24:1f, answers in the port's last 100 ms. Beside the first answer come
// an EQ-bypass acknowledgement of 0x48:01 whose id byte the line lost (it
// reads as a discovery reply from 0x48:22, an id the sweep never asks) and
// one from 0x26:05, which the sweep has not asked yet; after the sweep, one
// from 0x26:03.
void TestCfgShell::sweep()
{
    shellfixture::storeports({ptyA->slavepath()});
    makewindow();
    lineA.delayKind(proto::kCmdFind, 150);
    shellfixture::SearchWatch search;
    QElapsedTimer t;
    qint64 first = -1;
    Watch watch([&]() {
        if (first < 0 && !proc0.requests.isEmpty()) {
            first = t.elapsed();
            lineA.sendRaw(QByteArray::fromHex("44556648220100112233"));
            lineA.sendRaw(EmuLine::reply(0x26, 5, proto::kCmdFind, {}));
        }
    });
    t.start();
    search.search(window);
    // The first request waits its 50 ms too, and goes to id 0; the last may
    // still be on its way when the sweep returns.
    QVERIFY2(first >= 50, qPrintable(QString::number(first)));
    QTRY_COMPARE_WITH_TIMEOUT(count(proc24, proto::kCmdFind), 1, 10000);
    QCOMPARE(count(proc0, proto::kCmdFind), 1);
    QCOMPARE(count(proc32, proto::kCmdFind), 0);   // never asked
    QStringList expected;
    if (search.intime(0x48, 0, ptyA->slavepath()))
        expected << "MQ48XT:00";
    if (search.intime(0x24, 31, ptyA->slavepath()))
        expected << "MQ24XT:1f";
    shellfixture::checksearchlength(search, shellfixture::serialsearchms(1, !expected.isEmpty()), 1);
    const auto listed = []() {
        QStringList labels;
        for (int n = 0; n < 13; ++n)
            if (gdata->slotused[n])
                labels << gdata->slotlabel(n);
        return labels;
    };
    QCOMPARE(listed(), expected);
    QCOMPARE(devicelist().size(), int(expected.size()));
    QCOMPARE(bool(comctrl().comopened), !expected.isEmpty());
    QCOMPARE(window->actionRS232->isChecked(), !expected.isEmpty());
    QCOMPARE(window->actionNo_Cone->isChecked(), expected.isEmpty());
    if (expected.isEmpty()) {
        QCOMPARE(window->comshow->text(), QString::fromUtf8("打开失败"));
        return;
    }
    QCOMPARE(window->comshow->text(), ptyA->slavepath() + QStringLiteral(":OK"));

    // Nothing that comes after the sweep is listed: neither an answer that
    // came late nor one sent now.
    lineA.sendRaw(EmuLine::reply(0x26, 3, proto::kCmdFind, {}));
    QTRY_VERIFY_WITH_TIMEOUT(search.came(0x26, 3) && search.came(0x24, 31), 10000);
    QVERIFY(search.came(0x48, 0x22) && search.came(0x26, 5) && search.came(0x48, 0));
    QCOMPARE(search.heard.size(), 5);
    QCOMPARE(listed(), expected);
    QCOMPARE(devicelist().size(), int(expected.size()));
}

void TestCfgShell::lateanswer_data() { shellfixture::lateanswerrows(); }

// A processor listed by the search is reachable on the port it answered on.
void TestCfgShell::lateanswer()
{
    QFETCH(int, lateby);
    QFETCH(int, ports);
    makewindow();
    shellfixture::findlateanswer(window, lateby, ports);
}

void TestCfgShell::connectandread_data()
{
    QTest::addColumn<int>("dropped");
    QTest::newRow("every block arrives") << -1;
    QTest::newRow("block 7 lost once and asked again") << 7;
}

void TestCfgShell::connectandread()
{
    QFETCH(int, dropped);
    for (int i = 0; i < proto::kImageSize; ++i)
        proc0.current[i] = char((i * 13) & 0x7F);
    proc0.curprogram = 5;
    findandselect();
    CDeviceData *d = gdata->curdevice;
    proc0.requests.clear();
    if (dropped >= 0)
        lineA.dropBlock(dropped);
    // The gain page in front before the connect, which brings the overview
    // to the front while it holds the pages.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->pushButton_2->click();
    QCOMPARE(shellfixture::front(window), shellfixture::front(1, 1, 1));
    QElapsedTimer t;
    t.start();
    QVERIFY(shellfixture::connectanswered(window));
    const qint64 took = t.elapsed();

    QCOMPARE(d->online, byte(1));
    QCOMPARE(d->curprogram, byte(5));
    QCOMPARE(d->name, profile::placetext(profile::textplace::record_onlinename));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize).toHex(),
             proc0.current.toHex());
    // 26 requests 120 ms apart, in order, then the missing block again:
    // asked once more only where its reply came after the program chose.
    int again = 0;
    int missing = -1;
    checkreadout(int(seen.size()), again, missing);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(missing, -1);
    if (dropped >= 0)
        QVERIFY(again >= 1);   // its only reply was lost
    QVERIFY2(took >= 26 * 120, qPrintable(QString::number(took)));
    QVERIFY(boxes.isEmpty());
    QVERIFY(!window->busy());
    // The gain page's button, checked before, stays checked over the
    // overview; one click on it brings the gain page.
    QCOMPARE(shellfixture::front(window), shellfixture::front(0, 0, 1));
    window->pushButton_2->click();
    QCOMPARE(shellfixture::front(window), shellfixture::front(1, 1, 1));
}

// Missing after all re-requests: the working copy and the name stay, the user is told.
void TestCfgShell::blockthatnevercomes()
{
    findandselect();
    CDeviceData *d = gdata->curdevice;
    const programimage before = d->images[1];
    const QByteArray namebefore(d->imagename, proto::kNameLen);
    proc0.requests.clear();
    lineA.dropBlock(9, 1000);
    QVERIFY(shellfixture::connectanswered(window));
    // Settings the record does not hold are never edited as if known.
    QCOMPARE(d->online, byte(0));
    QVERIFY(d->images[1] == before);
    QCOMPARE(QByteArray(d->imagename, proto::kNameLen), namebefore);
    QCOMPARE(d->name, QStringLiteral("PC Init Data"));
    QCOMPARE(boxes, QStringList{QString::fromUtf8("请再试一次")});
    // Every re-request for the lowest one missing: block 9 in the end.
    int again = 0;
    int missing = -1;
    checkreadout(int(seen.size()), again, missing);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(missing >= 0 && missing <= 9, qPrintable(QString::number(missing)));   // 9 at the latest
    QCOMPARE(again, 11);
    QVERIFY(!window->busy());
}

// While the connect and the read-out wait, nothing can select another
// device: its replies would land in the wrong record.
void TestCfgShell::listheldwhilebusy()
{
    findandselect();
    window->addnewbtns26X();
    bool listenabled = false;
    bool toolbarenabled = false;
    bool pagesenabled = false;
    bool sampled = false;
    Watch watch([&]() {
        if (!window->busy())
            return;
        sampled = true;
        listenabled |= window->formchtool->isEnabled();
        toolbarenabled |= window->formtoolbutton->isEnabled();
        pagesenabled |= window->mdiArea->isEnabled();
    });
    QVERIFY(shellfixture::connectanswered(window));
    QVERIFY(sampled);
    QVERIFY(!listenabled);
    QVERIFY(!toolbarenabled);
    QVERIFY(!pagesenabled);
    QVERIFY(window->formchtool->isEnabled());
    QVERIFY(window->mdiArea->isEnabled());
}

// No path leaves both link actions checked; the state the actions show is
// the port's.
void TestCfgShell::linkactions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("status");
    QTest::newRow("no port opens") << "nothing" << false << "打开失败";
    QTest::newRow("after a failed discovery: the first port that opens") << "faileddiscovery" << true << ":OK";
    QTest::newRow("after disconnecting, the answering port again") << "reopen" << true << ":OK";
}

void TestCfgShell::linkactions()
{
    QFETCH(QString, path);
    QFETCH(bool, open);
    QFETCH(QString, status);
    EmuLine quiet;
    PtyLine quietpty(&quiet);
    if (path == QLatin1String("nothing")) {
        shellfixture::storeports({QDir::temp().filePath(QStringLiteral("procctl-no-such-port"))});
        makewindow();
        window->actionNo_Cone->setChecked(true);   // as after a disconnect
    } else if (path == QLatin1String("faileddiscovery")) {
        shellfixture::storeports({quietpty.slavepath()});
        makewindow();
        window->finddevice();
        QVERIFY(window->actionNo_Cone->isChecked());
        QVERIFY(!comctrl().comopened);
    } else {
        // A silent port listed first: discovery finds the processor on the
        // second, and checking the action again opens that one, not the first.
        shellfixture::storeports({quietpty.slavepath(), ptyA->slavepath()});
        makewindow();
        window->finddevice();
        QCOMPARE(window->comshow->text(), ptyA->slavepath() + QStringLiteral(":OK"));
        window->actionNo_Cone->trigger();
        QVERIFY(!comctrl().comopened);
    }
    window->actionRS232->trigger();
    QVERIFY(!(window->actionRS232->isChecked() && window->actionNo_Cone->isChecked()));
    QCOMPARE(bool(comctrl().comopened), open);
    QVERIFY2(window->comshow->text().endsWith(status), qPrintable(window->comshow->text()));
    if (path == QLatin1String("reopen"))
        QCOMPARE(window->comshow->text(), ptyA->slavepath() + QStringLiteral(":OK"));
    // Triggering again closes, with only the disconnect action checked.
    if (comctrl().comopened || window->actionRS232->isChecked()) {
        if (!window->actionRS232->isChecked())
            window->actionRS232->setChecked(true);
        window->actionRS232->trigger();
    }
    QVERIFY(!comctrl().comopened);
    QVERIFY(!(window->actionRS232->isChecked() && window->actionNo_Cone->isChecked()));
}

// Closing the port takes the connected record offline: edits would go nowhere.
void TestCfgShell::portclosedtakesrecordoffline_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("disconnect action") << "cutconnect";
    QTest::newRow("a new discovery") << "finddevice";
    QTest::newRow("serial action unchecked") << "set232";
}

void TestCfgShell::portclosedtakesrecordoffline()
{
    QFETCH(QString, how);
    findandselect();
    CDeviceData *d = gdata->curdevice;
    QVERIFY(shellfixture::connectanswered(window));
    QCOMPARE(d->online, byte(1));
    QCOMPARE(window->comshow->text(), profile::placetext(profile::textplace::main_comshowonline));
    if (how == QLatin1String("cutconnect")) {
        window->actionNo_Cone->trigger();
    } else if (how == QLatin1String("finddevice")) {
        lineA.dropKind(proto::kCmdFind);   // nobody answers this time
        window->finddevice();
    } else {
        window->actionRS232->setChecked(false);
        window->set232();
    }
    QCOMPARE(d->online, byte(0));
    QVERIFY(!comctrl().comopened);
    QVERIFY(window->comshow->text() != profile::placetext(profile::textplace::main_comshowonline));
}

// Under the build folder: the main window (no logo at the top right) and the About box.
void TestCfgShell::renders()
{
    makewindow();
    window->addnewbtns();
    window->addnewbtns26X();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QDir out(QStringLiteral(QT_TESTCASE_BUILDDIR));
    QVERIFY(window->grab().save(out.filePath(QStringLiteral("%1-mainwindow.png").arg(QLatin1String(kRenderPrefix)))));
    // The logo's corner is the window's own background, no image.
    QVERIFY(window->widgetlog->styleSheet().isEmpty());
    QVERIFY(!window->widgetlog->isVisible());
    aboutdlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(aboutdlg));
    QVERIFY(aboutdlg->grab().save(out.filePath(QStringLiteral("%1-about.png").arg(QLatin1String(kRenderPrefix)))));
#if PROCCTL_HAS_CONFIGFILE
    auto *text = aboutdlg->findChild<QLabel *>(QStringLiteral("labeltext"));
    QVERIFY(text && text->text().startsWith(QStringLiteral("MQ48XT / MQ26XT")));
#else
    auto *text = aboutdlg->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(text && text->text() == QStringLiteral("MQ48XT MQ26XT MQ24XT"));
#endif
    aboutdlg->hide();
}

QTEST_MAIN(TestCfgShell)
#include "tst_cfgshell.moc"
