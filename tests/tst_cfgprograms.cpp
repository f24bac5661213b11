// The program page and the channel dialogs of the builds that send each
// request once and poll its reply flag a fixed number of times, on a fake
// clock: for every operation the frames sent, their spacing and the progress
// values, with the reply in the first pass, in the last, or never; a block
// never acknowledged written seven times, block 25 included; blocks answered
// after the pass asked again, the lowest first, until they are in; the
// page's opening tab, texts, visibility table and meta-objects.
#include "buildconfig.h"
#include "cglobaldata.h"
#include "dialogcopy.h"
#include "dialoginputstr.h"
#include "dialoglink.h"
#include "emu/emuline.h"
#include "formsetview.h"
#include "hextext.h"
#include "linkfixture.h"
#include "msgbox.h"
#include "programfiles.h"
#include "ui_dialoginputstr.h"
#include "ui_formsetview.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <functional>

using namespace proto;

namespace {

// One request as the clock saw it. Program and block are simply the first two payload bytes, so
// they mean that only for commands laid out this way; a store has its slot number in the first.
// The time is that of the first clock read after sending, not of the send itself.
struct Sent {
    int cmd;
    int program;
    int block;
    int at;
};

// How the played processor answers. Each step of the clock is 5 ms.
struct Answers {
    // A negative value means that the reply never comes. schedule() fills this struct by position,
    // so the order of the four fields matters.
    int replyafter = 10;    // the operation's own reply (recall, store, delete, reset, block 0 of a program read)
    int missingblock = -1;  // a block never answered or acknowledged
    bool names = true;
    QList<int> late;        // blocks answered or acknowledged kLateMs after each request
    // Longer than several repeat pauses, so that a late block is asked for again before its first
    // answer arrives.
    static constexpr int kLateMs = 820;
};

// A clock that moves 5 ms every time delayms reads it. Each read stamps the
// frames sent since the last one and delivers the replies that are due, as
// the main window's reply slots would.
struct Clock {
    // Time moves only when it is read, so even the 16.5 s wait for a reset costs no real waiting.
    // The size of the step also sets the tolerance of the spacing checks.
    static constexpr int kStep = 5;
    static inline int now = 0;
    // Null between tests; read() then only advances the time.
    static inline LinkFixture *fx = nullptr;
    // Index of the first request not yet stamped, so each recorded frame is stamped and answered
    // once.
    static inline int stamped = 0;
    static inline QList<Sent> sent;
    // Replies waiting for their time, as pairs of due time and action. The actions hold a pointer
    // to the fixture's device and must not outlive it.
    static inline QList<QPair<int, std::function<void()>>> due;
    static inline Answers answers;

    // Has to follow the creation of each fixture: it drops pending replies that point to the
    // previous device and starts the request index at 0 to match the new, empty list.
    static void reset(LinkFixture *f)
    {
        now = 0;
        fx = f;
        stamped = 0;
        sent.clear();
        due.clear();
        answers = Answers();
    }
    static void later(int at, std::function<void()> act) { due.append({at, std::move(act)}); }
    static void answer(const Sent &s)
    {
        // Most replies are played by setting the flag that the program polls, without any bytes on
        // the line. Recall, delete and reset raise readyflag; store, copy and link raise copyflag.
        CDeviceData *d = &fx->device;
        switch (s.cmd) {
        case kCmdRecall:
        case kCmdDelete:
        case kCmdReset:
            if (answers.replyafter >= 0)
                later(s.at + answers.replyafter, [d]() { d->readyflag = 1; });
            break;
        case kCmdSave:
        case kCmdCopyChannel:
        case kCmdLink:
            if (answers.replyafter >= 0)
                later(s.at + answers.replyafter, [d]() { d->copyflag = 1; });
            break;
        case kCmdProgramName:
            // The one reply sent as real bytes through the port, so that the name takes the normal
            // receiving path. It carries the program number that was asked for, a 1, and a name of
            // blanks.
            if (answers.names)
                later(s.at + 10, [n = s.program]() {
                    QByteArray b(2 + kNameLen, ' ');
                    b[0] = char(n);
                    b[1] = 1;
                    fx->port.inject(EmuLine::reply(fx->device.model, fx->device.address, kCmdProgramName, b));
                });
            break;
        case kCmdReadBlock: {
            // Block 0 of a numbered program is answered on the operation's own delay, since the
            // page waits for it before asking for the rest. Program 0, the current settings, has
            // no such first step, so its block 0 is treated like the others.
            const bool first = s.block == 0 && s.program != 0;
            if (s.block == answers.missingblock || (first && answers.replyafter < 0))
                break;
            // The delay is chosen in this order: the operation's own for a first block, 820 ms for
            // a late one, otherwise 10 ms. Only blockreceived is set, never any data, so the image
            // buffers keep what the test put there.
            later(s.at + (first ? answers.replyafter : answers.late.contains(s.block) ? Answers::kLateMs : 10), [d, b = s.block]() {
                d->blockreceived[b] = 1;
                if (b == 0)
                    d->readyflag = 1;
            });
            break;
        }
        case kCmdWriteBlock:
            if (s.block != answers.missingblock)
                later(s.at + (answers.late.contains(s.block) ? Answers::kLateMs : 10),
                      [d, b = s.block]() { d->blockwritten[b] = 1; });
            break;
        default:
            break;
        }
    }
    // Advances the time, then stamps and answers new frames, then delivers what is due. Replies
    // are timed from the stamp: a frame stamped at 100 with a delay of 10 is answered by the read
    // that reaches 110.
    static int read()
    {
        now += kStep;
        if (fx) {
            for (; stamped < fx->port.requests.size(); ++stamped) {
                const QByteArray &b = fx->port.requests[stamped].bytes;
                Sent s{uint8_t(b.at(kPosCmd)), b.size() > kPosData ? uint8_t(b.at(kPosData)) : -1,
                       b.size() > kPosData + 1 ? uint8_t(b.at(kPosData + 1)) : -1, now};
                sent.append(s);
                answer(s);
            }
            for (int i = 0; i < due.size();) {
                if (due[i].first <= now) {
                    // Taken off the list before it runs, so that it cannot run twice if the action
                    // leads back to the clock. The index stays put because the next entry slides
                    // into the same place.
                    auto act = due.takeAt(i).second;
                    act();
                } else {
                    ++i;
                }
            }
        }
        // Wraps at 1000 like the milliseconds of a second, while now keeps the full time for the
        // checks.
        return now % 1000;
    }
    // Sees only frames that have been stamped. One sent after the last clock read is absent until
    // read() is called again.
    static QList<Sent> of(int cmd)
    {
        QList<Sent> out;
        for (const Sent &s : sent)
            if (s.cmd == cmd)
                out.append(s);
        return out;
    }
};

// Both ends are included and the step must be positive: range(0, 75, 3) gives 26 values, and a
// start above the end gives an empty list.
QList<int> range(int from, int to, int step = 1)
{
    QList<int> out;
    for (int v = from; v <= to; v += step)
        out.append(v);
    return out;
}

// A progress bar tells only changes: consecutive repeats collapse.
QList<int> squeezed(const QList<int> &values)
{
    QList<int> out;
    for (int v : values)
        if (out.isEmpty() || out.last() != v)
            out.append(v);
    return out;
}

// The read of the current settings when every block arrives.
QList<int> settingsread() { return QList<int>{0} + range(0, 75, 3) + QList<int>{80, 90, 100}; }

// Every gap between consecutive frames is the pause, give or take the clock's steps.
void checkspacing(const QList<Sent> &frames, int pause, int from = 1, int to = -1)
{
    // A negative end stands for the last frame. The start is the later frame of the first gap
    // compared, so it must be at least 1.
    if (to < 0)
        to = int(frames.size()) - 1;
    for (int i = from; i <= to; ++i) {
        const int gap = frames[i].at - frames[i - 1].at;
        // A pause of 120 ms may measure 120 to 135, because a wait ends on a clock step and the
        // stamp comes at the next read.
        QVERIFY2(gap >= pause && gap <= pause + 3 * Clock::kStep,
                 qPrintable(QStringLiteral("frame %1: %2 ms, expected %3").arg(i).arg(gap).arg(pause)));
    }
}

// Starts at methodOffset to leave out everything inherited. The order is that of the meta-object,
// signals before slots, and the tests compare it as it stands.
QStringList ownmethods(const QMetaObject &mo)
{
    QStringList out;
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
        out << QString::fromLatin1(mo.method(i).methodSignature());
    return out;
}

} // namespace

class TestCfgPrograms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opening();
    void visibility_data();
    void visibility();
    void logogroup();
    void disconnectkeepsnamesloaded();
    void metaobjects();
    void schedule_data();
    void schedule();
    void latereplies_data();
    void latereplies();
    void copylink_data();
    void copylink();
    void reread_data();
    void reread();
    void progresstexts_data();
    void progresstexts();

private:
    void run(const QString &op);
    LinkFixture *fx = nullptr;
    FormSetView *page = nullptr;
    QList<int> values;
    QList<msgbox::Shown> boxes;
    // Shared by all rows of the run, so a file from an earlier row may still be there; the
    // operations that check for a file remove it first.
    QTemporaryDir dir;
};

void TestCfgPrograms::initTestCase()
{
    msgbox::sethandler([this](const msgbox::Shown &b) {
        boxes.append(b);
        // Yes lets the confirmations before a delete or reset through, so that the operation
        // really runs. They are recorded too, and schedule() takes them out before it counts the
        // outcome.
        return QMessageBox::Yes;
    });
    setdelaymsclock(&Clock::read);
}

// The order matters: the clock has to know the new fixture before the page exists, since anything
// the page does may read the time. The lists are emptied last, so each test starts from nothing.
void TestCfgPrograms::init()
{
    fx = new LinkFixture;
    fx->device.online = 1;
    Clock::reset(fx);
    page = new FormSetView;
    connect(page, &FormSetView::progressvalue, this, [this](int v) { values.append(v); });
    values.clear();
    boxes.clear();
}

void TestCfgPrograms::cleanup()
{
    // The page goes before the device it works on, and the clock lets go of the fixture before it
    // is freed, so that a later read cannot reach it.
    delete page;
    page = nullptr;
    Clock::fx = nullptr;
    delete fx;
    fx = nullptr;
    FormSetView::setfilechooser({});
}

void TestCfgPrograms::opening()
{
    QCOMPARE(page->ui->tabWidget->currentIndex(), 1);
    QCOMPARE(page->ui->tabWidget->currentWidget()->objectName(), QStringLiteral("tab_2"));
    QCOMPARE(page->ui->Editname1->text(), QStringLiteral("tovarelin"));
    QCOMPARE(page->ui->Editdata->text(), QStringLiteral("PC Init Data"));
    const struct {
        byte model;
        const char *text;
    } models[] = {{kModel48, "MQ48XT"}, {kModel26, "MQ26XT"}, {kModel24, "MQ24XT"}};
    for (const auto &m : models) {
        // Both the selected model and the device's own model are changed, so the two stay in
        // agreement when the page refreshes its text.
        fx->context.curmodel = fx->device.model = m.model;
        page->refreshdata();
        QCOMPARE(page->ui->Editsettype->text(), QString::fromLatin1(m.text));
    }
}

void TestCfgPrograms::visibility_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("lockstate");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<bool>("others");
    QTest::newRow("offline") << 0 << 0 << false << false;
    QTest::newRow("offline, locked") << 0 << 2 << false << false;
    QTest::newRow("online") << 1 << 0 << true << true;
    // Recall needs only a connection, while the other buttons also need lock state 0. Each of the
    // lock values 1 to 4 hides them alike.
    for (int l = 1; l <= 4; ++l)
        QTest::newRow(qPrintable(QStringLiteral("online, lock %1").arg(l))) << 1 << l << true << false;
}

void TestCfgPrograms::visibility()
{
    QFETCH(int, online);
    QFETCH(int, lockstate);
    QFETCH(bool, recall);
    QFETCH(bool, others);
    // isVisible is false for every child of a window that is not shown, so without this the rows
    // that expect visible buttons would fail.
    page->show();
    fx->device.online = byte(online);
    fx->device.lockstate = byte(lockstate);
    page->refreshdata();
    const Ui::FormSetView *ui = page->ui;
    QCOMPARE(ui->btn_loadprogram->isVisible(), recall);
    // The casts give the list a single element type; button classes that differ could not be
    // deduced into one.
    for (QWidget *b : {static_cast<QWidget *>(ui->btnloadcurdata_2), static_cast<QWidget *>(ui->btndelete),
                       static_cast<QWidget *>(ui->btnreset), static_cast<QWidget *>(ui->btnloadcurdata_3),
                       static_cast<QWidget *>(ui->btnloadFromPc), static_cast<QWidget *>(ui->btnloadcurdata_4),
                       static_cast<QWidget *>(ui->btnloadcurdata_5)})
        QVERIFY2(b->isVisible() == others, qPrintable(b->objectName()));
}

void TestCfgPrograms::logogroup()
{
    page->show();
    QVERIFY(page->ui->groupBox_5->isVisible());
    // The shortcut must have no effect here. A toggle would already hide the group at the first
    // press, and the second press checks that nothing builds up.
    QTest::keyClick(page, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(page->ui->groupBox_5->isVisible());
    QTest::keyClick(page, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(page->ui->groupBox_5->isVisible());
}

void TestCfgPrograms::disconnectkeepsnamesloaded()
{
    fx->device.namesloaded = 1;
    page->refreshdata();
    QCOMPARE(page->ui->btnconnect->text(), QStringLiteral("脱机"));
    page->on_btnconnect_clicked();
    QCOMPARE(fx->device.namesloaded, byte(1));
    // Needed for its side effect: the frame sent by the click is stamped only on a clock read, and
    // without one the next check could find no disconnect.
    QCOMPARE(Clock::read() >= 0, true);
    QCOMPARE(Clock::of(kCmdDisconnect).size(), 1);
}

void TestCfgPrograms::metaobjects()
{
    // The page's own signals and slots, in order, without the once-per-
    // connection refresh and the reply timer; the busy and progress signals
    // are this program's window plumbing.
    const QStringList page = {"updataallviews()", "busychanged(bool)", "progressvalue(int)", "refreshdata()",
                              "refreshprogram()", "refreshsaveedprogram(int)", "on_btnconnect_clicked()",
                              "on_btn_ref_clicked()", "on_btnloadcurdata_clicked()", "on_btn_loadprogram_clicked()",
                              "on_btnloadcurdata_2_clicked()", "on_pushButton1_clicked()", "on_pushButton_21_clicked()",
                              "on_btnloadcurdata_3_clicked()", "on_btnloadFromPc_clicked()", "on_btndelete_clicked()",
                              "on_btnreset_clicked()", "on_pushButton_31_clicked()", "on_pushButton_51_clicked()",
                              "on_pushButton_61_clicked()", "on_btnloadcurdata_4_clicked()",
                              "on_btnloadcurdata_5_clicked()"};
    // The comparison is exact in both content and order. Qt connects on_<object>_<signal> slots by
    // name, so a renamed slot would compile and leave its button dead; this list catches that.
    QCOMPARE(ownmethods(FormSetView::staticMetaObject), page);
    QCOMPARE(ownmethods(DialogLink::staticMetaObject),
             (QStringList{"updataallviews()", "copywait()", "on_pushButton_clicked()", "on_pushButton_2_clicked()"}));
    const QStringList copy = ownmethods(DialogCopy::staticMetaObject);
    QVERIFY(!copy.contains(QStringLiteral("Time_copy()")));
    QCOMPARE(copy.first(), QStringLiteral("updataallviews()"));
    QCOMPARE(copy.mid(1, 3), (QStringList{"copywait()", "on_inputcopy_clicked()", "on_inputcopy_2_clicked()"}));
    QCOMPARE(copy.last(), QStringLiteral("on_pushButton_clicked()"));
    // Only the first four names and the last are compared, so the total catches a slot added or
    // removed in between.
    QCOMPARE(copy.size(), 19);
}

// A box title is compared to the letter, and the blank at the end of some titles belongs to it.
// The delays place a reply in the first look, close to the end of the wait, or, with -1, nowhere.
// Where the progress list is empty, only the frames and the box are checked.
void TestCfgPrograms::schedule_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("replyafter");    // -1 never
    QTest::addColumn<int>("missingblock");
    QTest::addColumn<bool>("names");
    QTest::addColumn<QList<int>>("progress"); // empty: not compared
    QTest::addColumn<QString>("box");         // empty: none

    const QList<int> none;
    // Each of the 40 names moves the bar by 2, from 2 to 80. Silence does not change the progress,
    // only the box at the end.
    QTest::newRow("refresh, names answered") << "refresh" << 10 << -1 << true << (QList<int>{0} + range(2, 80, 2) + QList<int>{100}) << "";
    QTest::newRow("refresh, silent") << "refresh" << 10 << -1 << false << (QList<int>{0} + range(2, 80, 2) + QList<int>{100}) << "更新程式失败";
    QTest::newRow("settings") << "settings" << 10 << -1 << true << settingsread() << "";
    // With a block outstanding the step to 90 does not occur, and the bar goes from 80 to 100.
    QTest::newRow("settings, block 12 never") << "settings" << 10 << 12 << true << (QList<int>{0} + range(0, 75, 3) + QList<int>{80, 100}) << "加载数据失败";
    QTest::newRow("settings, block 25 never") << "settings" << 10 << 25 << true << (QList<int>{0} + range(0, 75, 3) + QList<int>{80, 100}) << "加载数据失败";
    QTest::newRow("recall, first pass") << "recall" << 50 << -1 << true << (QList<int>{1, 0, 100} + settingsread()) << "";
    // The full wait is at least 41 looks of 150 ms, 6150 ms in all, so a reply after 5900 ms still
    // counts. The same reasoning gives 1550 of 1600 ms for delete and 16500 of 16800 ms for reset.
    QTest::newRow("recall, last pass") << "recall" << 5900 << -1 << true << none << "";
    QTest::newRow("recall, never") << "recall" << -1 << -1 << true << (QList<int>{1} + range(0, 80, 2) + QList<int>{100}) << "程式加载失败";
    QTest::newRow("store, first look") << "store" << 50 << -1 << true << none << "";
    // The tenth look comes at 1000 ms and the last at 1150, so a reply at 1100 is seen by the last
    // one only, and one at 1300 by none.
    QTest::newRow("store, last look") << "store" << 1100 << -1 << true << none << "";
    QTest::newRow("store, too late") << "store" << 1300 << -1 << true << none << "保存程式失败";
    QTest::newRow("delete, first pass") << "delete" << 50 << -1 << true << QList<int>{1, 0, 55, 100} << "";
    QTest::newRow("delete, last pass") << "delete" << 1550 << -1 << true << none << "";
    QTest::newRow("delete, never") << "delete" << -1 << -1 << true << (QList<int>{1} + range(0, 45, 3) + QList<int>{55, 100}) << "程式删除失败 ";
    // After the acknowledgement 56 to 95 covers the 40 names read again, and then a whole read of
    // the current settings follows with its own progress.
    QTest::newRow("reset, first pass") << "reset" << 50 << -1 << true << (QList<int>{1, 0, 55} + range(56, 95) + QList<int>{100} + settingsread()) << "";
    QTest::newRow("reset, last pass") << "reset" << 16500 << -1 << true << none << "";
    QTest::newRow("reset, never") << "reset" << -1 << -1 << true << (QList<int>{1} + range(0, 55) + QList<int>{55, 100}) << "重置失败 ";
    QTest::newRow("read program") << "read" << 10 << -1 << true << (QList<int>{1, 0, 50} + range(51, 75) + QList<int>{80, 100}) << "";
    // The 21 values from 0 to 20 are the polls for block 0. As it never comes, the other blocks
    // are not requested and the bar jumps to the end.
    QTest::newRow("read program, block 0 never") << "read" << -1 << -1 << true << (QList<int>{1} + range(0, 20) + QList<int>{100}) << "不能够保存到电脑 ";
    QTest::newRow("read program, block 25 never") << "read" << 10 << 25 << true << (QList<int>{1, 0, 50} + range(51, 75) + QList<int>{80, 100}) << "不能够保存到电脑 ";
    QTest::newRow("write") << "write" << 10 << -1 << true << (QList<int>{1} + range(0, 75, 3) + QList<int>{80, 81, 82, 95, 100}) << "";
    // The values 83 to 88 are six rounds of repeats, which with the pass itself make the seven
    // writes counted in schedule().
    QTest::newRow("write, block 0 never") << "write" << 10 << 0 << true << (QList<int>{1} + range(0, 75, 3) + QList<int>{80, 81, 82} + range(83, 88) + QList<int>{95, 100}) << "下载程式失败 ";
    QTest::newRow("write, block 25 never") << "write" << 10 << 25 << true << (QList<int>{1} + range(0, 75, 3) + QList<int>{80, 81, 82} + range(83, 88) + QList<int>{95, 100}) << "下载程式失败 ";
}

void TestCfgPrograms::run(const QString &op)
{
    CDeviceData &d = fx->device;
    if (op == "refresh") {
        page->on_btn_ref_clicked();
    } else if (op == "settings") {
        page->on_btnloadcurdata_clicked();
    } else if (op == "recall") {
        // The page opens on the presets: the recall takes the first preset.
        d.programnames[kUserPrograms].exists = 1;
        page->on_btn_loadprogram_clicked();
    } else if (op == "store") {
        // The store opens a modal dialog and does not return until it closes, so the timer must be
        // running beforehand to fill it in from the dialog's own event loop. It fires every 10 ms
        // until the dialog is active, then deletes itself. Index 4 of the box is program 5.
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer]() {
            if (auto *dlg = qobject_cast<DialogInputStr *>(QApplication::activeModalWidget())) {
                dlg->ui->cbxnewid->setCurrentIndex(4);
                dlg->ui->EditNewName->setText(QStringLiteral("five"));
                QTest::mouseClick(dlg->ui->pushButton, Qt::LeftButton);
                timer->deleteLater();
            }
        });
        timer->start(10);
        page->on_btnloadcurdata_2_clicked();
    } else if (op == "delete") {
        page->ui->tabWidget->setCurrentIndex(0);
        // Rows count from 0, so row 4 is program 5, the number expected in the frames.
        page->ui->progwidget->selectRow(4);
        d.programnames[4].exists = 1;
        page->on_btndelete_clicked();
    } else if (op == "reset") {
        page->on_btnreset_clicked();
    } else if (op == "read") {
        // Program 5 saved to a file: read from the processor first.
        const QString name = dir.filePath(QStringLiteral("saved.P48"));
        QFile::remove(name);
        // Stands in for the file dialog, which would wait for a user. cleanup() removes it again.
        FormSetView::setfilechooser([name](QWidget *, bool, const QString &, const QString &, const QString &) { return name; });
        page->ui->tabWidget->setCurrentIndex(0);
        page->ui->progwidget->selectRow(4);
        d.programnames[4].exists = 1;
        page->on_btnloadcurdata_3_clicked();
        // The file may appear only if block 0 was answered and no block is absent; a partly read
        // program must not be saved. A failure here returns from run() alone, which is why callers
        // ask currentTestFailed afterwards.
        QCOMPARE(QFile::exists(name), Clock::answers.replyafter >= 0 && Clock::answers.missingblock < 0);
    } else if (op == "readall") {
        const QString name = dir.filePath(QStringLiteral("all.A48"));
        QFile::remove(name);
        FormSetView::setfilechooser([name](QWidget *, bool, const QString &, const QString &, const QString &) { return name; });
        page->on_btnloadcurdata_4_clicked();
    } else if (op == "writeall") {
        const QString name = dir.filePath(QStringLiteral("all.A48"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file has exactly the size of a complete set of programs, and it is closed before the
        // click so that the page finds all of it.
        f.write(QByteArray(programfiles::kAllSize, '\x11'));
        f.close();
        FormSetView::setfilechooser([name](QWidget *, bool, const QString &, const QString &, const QString &) { return name; });
        page->on_btnloadcurdata_5_clicked();
    } else if (op == "write") {
        const QString name = dir.filePath(QStringLiteral("five.P48"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(kImageSize, '\x11'));
        f.close();
        FormSetView::setfilechooser([name](QWidget *, bool, const QString &, const QString &, const QString &) { return name; });
        page->ui->tabWidget->setCurrentIndex(0);
        page->ui->progwidget->selectRow(4);
        page->on_btnloadFromPc_clicked();
    }
}

void TestCfgPrograms::schedule()
{
    QFETCH(QString, op);
    QFETCH(int, replyafter);
    QFETCH(int, missingblock);
    QFETCH(bool, names);
    QFETCH(QList<int>, progress);
    QFETCH(QString, box);
    // Filled by position and set after init(), which resets the answers; the empty list means that
    // no block is late.
    Clock::answers = {replyafter, missingblock, names, {}};
    // A working copy that a failed read must leave as it was.
    fx->device.images[1].fill(0x5a);
    run(op);
    if (QTest::currentTestFailed())
        return;
    // The confirmations asked before a delete or reset are not outcomes.
    boxes.erase(std::remove_if(boxes.begin(), boxes.end(),
                               [](const msgbox::Shown &b) {
                                   return b.title == "删除" || b.title == "重置程式" || b.title == "程式复位";
                               }),
                boxes.end());
    QVERIFY(!page->running());

    // An empty list in the table means "not compared", so a store, which must show no progress at
    // all, gets its own check below.
    if (!progress.isEmpty())
        QCOMPARE(values, progress);
    // A store has no progress window, whether it ends well or not.
    if (op == "store")
        QCOMPARE(values, QList<int>());
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
#ifdef PROCCTL_VARIANT_early
    // The 2013-06 build's own titles of these failure boxes.
    static const char *const earlytitles[][2] = {
        {"不能够保存到电脑 ", "不能保存到电脑"}, {"程式加载失败", "程式下载失败"},
        {"保存程式失败", "程式保存失败"},       {"程式删除失败 ", "删除程式失败"},
        {"重置失败 ", "程式复位失败"},          {"下载程式失败 ", "下载程式失败"},
    };
    // Translates the table's wording into that of this build. Titles not in the list, such as the
    // one for a failed settings read, are the same in both.
    for (const auto &t : earlytitles)
        if (box == QString::fromUtf8(t[0]))
            box = QString::fromUtf8(t[1]);
#endif
    if (!box.isEmpty())
        QCOMPARE(boxes.first().title, box);
    const bool ok = box.isEmpty();
    const QList<Sent> namesent = Clock::of(kCmdProgramName);
    const QList<Sent> blocks = Clock::of(kCmdReadBlock);

    if (op == "refresh") {
        QCOMPARE(namesent.size(), kPrograms);
        for (int i = 0; i < kPrograms; ++i)
            QCOMPARE(namesent[i].program, i + 1);
        checkspacing(namesent, 100);
        // The text opens with the number of names that did not arrive, here all 40. The names
        // still count as loaded afterwards, as the next check shows.
        if (!ok)
            QVERIFY(boxes.first().text.startsWith(QStringLiteral("40 ")));
        QCOMPARE(fx->device.namesloaded, byte(1));
    } else if (op == "settings") {
        for (int b = 0; b < kBlocks; ++b)
            QCOMPARE(blocks[b].block, b);
        checkspacing(blocks, 120);
        if (missingblock >= 0) {
            // One pass, then the missing block again 11 times, 120 ms apart.
            QCOMPARE(blocks.size(), kBlocks + 11);
            for (int i = kBlocks; i < blocks.size(); ++i)
                QCOMPARE(blocks[i].block, missingblock);
            checkspacing(blocks, 120, kBlocks + 1);
            // The marker 0x5a is still in place: an incomplete read must not replace the working
            // copy.
            QCOMPARE(fx->device.images[1][0], byte(0x5a));
        } else {
            QCOMPARE(blocks.size(), kBlocks);
        }
    } else if (op == "recall" || op == "delete" || op == "reset") {
        const int cmd = op == "recall" ? kCmdRecall : op == "delete" ? kCmdDelete : kCmdReset;
        QCOMPARE(Clock::of(cmd).size(), 1);   // sent once, however long the wait
        // The recall takes the first preset, at index kUserPrograms. Program numbers count from 1,
        // hence the one more.
        if (op == "recall" && ok)
            QCOMPARE(fx->device.curprogram, byte(kUserPrograms + 1));
        // Only a confirmed delete asks for the program's name again, and only that one; a
        // confirmed reset asks for all of them.
        if (op == "delete")
            QCOMPARE(namesent.size(), ok ? 1 : 0);
        if (op == "reset") {
            QCOMPARE(namesent.size(), ok ? kPrograms : 0);
            if (ok)
                checkspacing(namesent, 100);
        }
        if (!ok) {
            const int pause = op == "recall" ? 150 : op == "delete" ? 100 : 300;
            const int passes = op == "recall" ? 41 : op == "delete" ? 16 : 56;
            // The give-up time is at least pause times passes: 6150 ms for recall, 1600 for delete
            // and 16800 for reset. A shorter wait would report failures for replies that are
            // merely slow.
            QVERIFY(Clock::now - Clock::of(cmd).first().at >= pause * passes);
        }
    } else if (op == "store") {
        QCOMPARE(Clock::of(kCmdSave).size(), 1);
        QCOMPARE(Clock::of(kCmdSave).first().program, 5);
        QCOMPARE(namesent.size(), ok ? 1 : 0);
        if (ok) {
            // The name is asked for after the look that saw the acknowledgement
            // (a look every 100 ms, the last 150 ms after the tenth).
            const int waited = namesent.first().at - Clock::of(kCmdSave).first().at;
            // Rounds the reply time up to the next look: 50 gives (50 + 99) / 100 * 100 = 100, and
            // 1100 goes to the last look at 1150. The name request must then follow 50 to 150 ms
            // after that look.
            const int look = replyafter <= 1000 ? (replyafter + 99) / 100 * 100 : 1150;
            QVERIFY2(waited >= look + 50 && waited <= look + 50 + 20 * Clock::kStep, qPrintable(QString::number(waited)));
        }
    } else if (op == "read") {
        QCOMPARE(blocks.first().block, 0);
        QCOMPARE(blocks.first().program, 5);
        if (replyafter < 0) {
            QCOMPARE(blocks.size(), 1);
        } else {
            for (int b = 1; b < kBlocks; ++b)
                QCOMPARE(blocks[b].block, b);
            // The check starts at the gap between blocks 1 and 2, because the gap before block 1
            // depends on how soon block 0 was answered. Repeats after the pass are left out as
            // well.
            checkspacing(blocks, 100, 2, kBlocks - 1);
            QCOMPARE(blocks.size(), kBlocks + (missingblock >= 0 ? 11 : 0));
        }
    } else if (op == "write") {
        const QList<Sent> writes = Clock::of(kCmdWriteBlock);
        for (int b = 0; b < kBlocks; ++b) {
            QCOMPARE(writes[b].block, b);
            QCOMPARE(writes[b].program, 5);
        }
        checkspacing(writes, 120, 1, kBlocks - 1);
        int sentmissing = 0;
        for (const Sent &w : writes)
            sentmissing += w.block == missingblock ? 1 : 0;
        // One write in the pass and six repeats. The other blocks are acknowledged and must not be
        // written again, so the total is the blocks plus 6.
        if (missingblock >= 0)
            QCOMPARE(sentmissing, 7);
        QCOMPARE(writes.size(), kBlocks + (missingblock >= 0 ? 6 : 0));
        QCOMPARE(namesent.size(), ok ? 1 : 0);
    }
}

void TestCfgPrograms::latereplies_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QList<int>>("again");   // the blocks sent after the pass, in order
    // With 120 ms between requests, block 24 goes out at t and 25 at t + 120. Block 24 is asked
    // again five times, from about t + 240 to t + 720, and its first answer comes at t + 820. The
    // next turn goes to 25, answered at t + 940, before another repeat is due.
    QTest::newRow("settings") << "settings" << int(kCmdReadBlock) << QList<int>{24, 24, 24, 24, 24, 25};
    QTest::newRow("read program") << "read" << int(kCmdReadBlock) << QList<int>{24, 24, 24, 24, 24, 24, 25};
    QTest::newRow("write") << "write" << int(kCmdWriteBlock) << QList<int>{24, 25};
}

// Blocks 24 and 25 answered 820 ms after each request, the last of the
// pass: each is sent again, the lower first, until its answer from the pass
// is in, then nothing more; the transfer ends well.
void TestCfgPrograms::latereplies()
{
    QFETCH(QString, op);
    QFETCH(int, cmd);
    QFETCH(QList<int>, again);
    Clock::answers.late = {24, 25};
    run(op);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!page->running());
    QCOMPARE(boxes.size(), 0);
    QList<int> sent;
    for (const Sent &s : Clock::of(cmd))
        sent << s.block;
    // The pass itself stays complete and in order; repeats come only after its last block.
    QCOMPARE(sent.mid(0, kBlocks), range(0, kBlocks - 1));
    QCOMPARE(sent.mid(kBlocks), again);
}

void TestCfgPrograms::copylink_data()
{
    QTest::addColumn<bool>("link");
    QTest::addColumn<int>("replyafter");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QString>("box");
    const QList<int> none;
    // The read-back takes 20 to 70 in steps of 2, one for each of its 26 blocks. Repeated values
    // in the list do no harm, since both sides are squeezed before they are compared.
    QTest::newRow("copy, first poll") << false << 50 << (QList<int>{0, 0} + range(20, 70, 2) + QList<int>{80, 90, 100}) << "";
    QTest::newRow("copy, 1.5 s: too late") << false << 1500 << (QList<int>{0} + range(0, 20, 2) + QList<int>{100}) << "拷贝数据成功";   // the read-back shows it done
    QTest::newRow("link, 3 s") << true << 3000 << none << "";
#ifdef PROCCTL_VARIANT_early
    const char *linkfailed = "设置链接失败";
#else
    const char *linkfailed = "Copy Data Failed";
#endif
    // The 31 looks of 200 ms end after 6200 ms, so a reply at 7000 comes too late. A copy gives up
    // sooner, after 11 looks of 100 ms.
    QTest::newRow("link, 7 s: too late") << true << 7000 << (QList<int>{0} + range(0, 30) + QList<int>{100})
                                         << QString::fromUtf8(linkfailed);
}

void TestCfgPrograms::copylink()
{
    QFETCH(bool, link);
    QFETCH(int, replyafter);
    QFETCH(QList<int>, progress);
    QFETCH(QString, box);
    Clock::answers.replyafter = replyafter;
    QList<int> seen;
    // Looks up the progress window by object name among the top-level widgets, so the dialog must
    // have been built already and its button not yet pressed. The lambda refers to the local list,
    // which outlives the dialogs declared after it.
    auto watch = [&seen, link](QDialog &) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(link ? "linkprogress" : "copyprogress"))
                for (QProgressBar *bar : w->findChildren<QProgressBar *>())
            connect(bar, &QProgressBar::valueChanged, [&seen](int v) {
                if (v >= 0)
                    seen.append(v);
            });
    };
    fx->device.copyflag = 1;   // left over: the poll must not take it
    if (link) {
        DialogLink dlg;
        dlg.refreshlink(kModel48);
        watch(dlg);
        dlg.on_pushButton_2_clicked();
    } else {
        DialogCopy dlg;
        dlg.refreshcopy(kModel48);
        watch(dlg);
        dlg.on_inputcopy_clicked();
    }
    const int cmd = link ? kCmdLink : kCmdCopyChannel;
    QCOMPARE(Clock::of(cmd).size(), 1);
    if (!progress.isEmpty() && box.isEmpty())
        QCOMPARE(squeezed(seen), squeezed(progress));
    if (!progress.isEmpty() && !box.isEmpty()) {
        // The acknowledgement's progress; the read-back of what the
        // processor holds follows a lost acknowledgement too.
        QList<int> ack = squeezed(progress);
        // The final 100 is dropped because the read-back's values come before it here; only the
        // part up to the lost acknowledgement is compared.
        ack.removeLast();
        QCOMPARE(squeezed(seen).mid(0, ack.size()), ack);
    }
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes.first().title, box);
    // The whole image is read back whether or not the acknowledgement came, since only that shows
    // what the processor now holds.
    QCOMPARE(Clock::of(kCmdReadBlock).size(), kBlocks);
    checkspacing(Clock::of(kCmdReadBlock), 120);
    // The read-back must not begin before the poll has run out: at least 6200 ms after a link
    // command, 1100 after a copy.
    if (!box.isEmpty())
        QVERIFY(Clock::of(kCmdReadBlock).first().at - Clock::of(cmd).first().at >= (link ? 31 * 200 : 11 * 100));
}

void TestCfgPrograms::reread_data()
{
    QTest::addColumn<int>("missingblock");
    QTest::addColumn<bool>("decoded");
    QTest::newRow("all arrive") << -1 << true;
    QTest::newRow("block 12 never") << 12 << false;
}

void TestCfgPrograms::reread()
{
    QFETCH(int, missingblock);
    QFETCH(bool, decoded);
    Clock::answers.missingblock = missingblock;
    fx->device.images[1].fill(0x5a);
    // The played replies carry no data, so this buffer plays the image as received. After a
    // complete read its 0x11 has to replace the 0x5a of the working copy; after an incomplete one
    // it must not.
    fx->device.images[0].fill(0x11);
    bool refreshed = false;
    DialogLink dlg;
    connect(&dlg, &DialogLink::updataallviews, this, [&refreshed]() { refreshed = true; });
    // Called directly, without a link or copy command before it, so the block requests recorded
    // are those of the read-back alone.
    dlg.copywait();
    const QList<Sent> blocks = Clock::of(kCmdReadBlock);
    QCOMPARE(blocks.size(), kBlocks + (missingblock >= 0 ? 11 : 0));
    for (int i = kBlocks; i < blocks.size(); ++i)
        QCOMPARE(blocks[i].block, missingblock);
    QCOMPARE(refreshed, decoded);
    // A read-back with a block missing leaves the working copy and says so.
    QCOMPARE(fx->device.images[1][0], byte(decoded ? 0x11 : 0x5a));
    QCOMPARE(boxes.size(), decoded ? 0 : 1);
}

// Covers two operations that the schedule table does not run, reading and writing all programs.
// Their label starts with a program number, so its first text shows 1.
void TestCfgPrograms::progresstexts_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");  // the record's name afterwards; empty: not compared
#ifdef PROCCTL_VARIANT_early
    QTest::newRow("refresh") << "refresh" << "刷新程式列表" << "刷新程式列表" << "";
    QTest::newRow("current data") << "settings" << "下载当前数据..." << "下载当前数据..." << "联机数据";
    QTest::newRow("recall") << "recall" << "调用程式..." << "调用程式..." << "";
    QTest::newRow("reset") << "reset" << "复位中..." << "复位中..." << "";
    QTest::newRow("one program to a file") << "read" << "加载程式设置数据..." << "加载程式设置数据..." << "";
    QTest::newRow("all programs to a file") << "readall" << "下载所有程式..." << "1 ::下载数据中..." << "";
    QTest::newRow("all programs from a file") << "writeall" << "写数据中..." << "1 ::写数据中..." << "";
#else
    QTest::newRow("refresh") << "refresh" << "更新程式列表" << "更新程式列表" << "";
    QTest::newRow("current data") << "settings" << "加载当前数据..." << "加载当前数据..." << "Online Data";
    QTest::newRow("recall") << "recall" << "调用程式..." << "调用..." << "";
    QTest::newRow("reset") << "reset" << "重置中..." << "重置中..." << "";
    QTest::newRow("one program to a file") << "read" << "加载设备程式数据..." << "加载设备程式数据..." << "";
    QTest::newRow("all programs to a file") << "readall" << "加载所有程式数据..." << "1 ::加载数据..." << "";
    QTest::newRow("all programs from a file") << "writeall" << "写数据..." << "1 ::写数据..." << "";
#endif
    // Wording the builds share.
    QTest::newRow("delete") << "delete" << "程式删除中..." << "程式删除中..." << "";
    QTest::newRow("one program from a file") << "write" << "写数据..." << "写数据..." << "";
}

// The progress window's title and label as each operation first sets them,
// and the name a record read back from the processor takes.
void TestCfgPrograms::progresstexts()
{
    QFETCH(QString, op);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, name);
    Clock::answers = {};
    QList<QPair<QString, QString>> shown;
    // The slot takes no argument, which Qt allows. It looks at the window whenever a progress
    // value is emitted and notes changes only, so the first pair holds the texts in place at the
    // first value.
    const QMetaObject::Connection watching = connect(page, &FormSetView::progressvalue, this, [this, &shown]() {
        const QPair<QString, QString> now{page->progress.windowTitle(), page->progress.labelText()};
        if (shown.isEmpty() || shown.last() != now)
            shown.append(now);
    });
    run(op);
    // Cut before the local list goes away: the page lives until cleanup() and could still emit
    // into it.
    disconnect(watching);
    // Guards the calls to first() below, which must not be made on an empty list.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first().first, title);
    QCOMPARE(shown.first().second, label);
    if (!name.isEmpty())
        QCOMPARE(fx->device.name, name);
}

QTEST_MAIN(TestCfgPrograms)
#include "tst_cfgprograms.moc"
