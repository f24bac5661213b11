// The program page and the channel dialogs of procctl-cfg (and of the
// early build) in the main window against an emulated 4-in/8-out processor
// behind a pseudo-terminal: the names, recall, store, delete and reset on the
// processor, programs through files byte for byte, copy and link, a refresh
// that misses names, and a rendering of the page. Settings, files and boxes
// stay inside the test. Every pass is sent once on a fixed schedule and
// takes what answers in time: each is held to the order the test saw
// (programfixture.h), and an outcome that a late answer explains is
// accepted only where the test saw that answer come after the pass.
#include "dialogcopy.h"
#include "dialoglink.h"
#include "programfixture.h"
#include "textplaces.h"
#include "ui_dialogcopy.h"

#include <QDir>
#include <QRadioButton>
#include <QtTest>

using namespace proto;

namespace {
// The box of a read of the current settings that missed a block.
const QString kSettingsFailed = QStringLiteral("加载数据失败\n请再试一次");
} // namespace

class TestCfgProgramsLink : public ProgramPageSuite
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void names();
    void commands();
    void singlefile();
    void allfilesave();
    void allfileload();
    void copyandlink();
    void partialnames();
    void render();

private:
    void recall(int program, bool &done);
    void checkchange(int from, int cmd, int pausesms, int pauses, bool answers, const QString &readbox, bool &complete);
    void watchdialog(const QString &name);
};

void TestCfgProgramsLink::initTestCase()
{
    // Real waits: this build's polls are fixed, and a faster clock would
    // leave a loaded machine too little time to answer.
    shellfixture::usefastclock();
    QVERIFY(startline());
}

void TestCfgProgramsLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    QVERIFY(showprograms());
    // The program page button's refresh is held like any other.
    QList<int> kept;
    checknames(lastbegun(), 80, true, kept);
    boxes.clear();
}

void TestCfgProgramsLink::cleanup()
{
    QVERIFY(closeprograms());
}

// Program `program` recalled by its button: the recall polled for 41 times
// 150 ms apart, its verdict taken as the window is given 100, then the
// current settings read. `done`: the recall was acknowledged in time.
void TestCfgProgramsLink::recall(int program, bool &done)
{
    proc.requests.clear();
    select(program);
    page->ui->btn_loadprogram->click();
    const int began = lastbegun();
    checkpolled(began, kCmdRecall, Step::Ready, is(Step::Setting, 100), is(Step::Set), 41 * 150, 41, true, done);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(proc.curprogram, uint8_t(program));
    if (!done) {
        checkfailure(began, true);
        return;
    }
    QCOMPARE(gdata->curdevice->curprogram, byte(program));
    bool complete = false;
    checkread(began, 0, {false, 120, Step::Setting}, complete);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxesbetween(began, -1), complete ? QStringList() : QStringList{kSettingsFailed});
}

// A refresh shows the processor's names; a refprogram() request reads them
// again each time.
void TestCfgProgramsLink::names()
{
    proc.names[3] = QByteArray("LIVE").leftJustified(kNameLen, ' ');
    proc.exists[3] = true;
    page->ui->btn_ref->click();
    QList<int> kept;
    checkrefresh(kept);
    if (QTest::currentTestFailed())
        return;
    if (!kept.contains(3)) {
        QCOMPARE(page->ui->progwidget->item(2, 2)->text(), QStringLiteral("have"));
        QCOMPARE(page->ui->progwidget->item(2, 3)->text(), QStringLiteral("LIVE                "));
    }
    if (!kept.contains(4))
        QCOMPARE(page->ui->progwidget->item(3, 2)->text(), QStringLiteral("no"));
    if (!kept.contains(35))
        QCOMPARE(page->ui->effectwidget->item(4, 2)->text(), QStringLiteral("PRESET 35           "));
    proc.requests.clear();
    emit window->refprogram();
    checkrefresh(kept);
}

// Store, recall, delete and reset on the processor, each polled for its
// acknowledgement; each name read back after a change is asked once and
// taken only within a fixed pause. The recall needs the stored program's
// row: where its name came after that pause, the user reads the list again.
void TestCfgProgramsLink::commands()
{
    // Store the current settings as program 5: the acknowledgement looked
    // for after ten pauses of 100 ms, then once more 150 ms on; the verdict
    // as the name is asked or the box comes.
    answerstoredialog(4, QStringLiteral("FIVE"));
    page->ui->tabWidget->setCurrentIndex(0);
    page->ui->btnloadcurdata_2->click();
    int began = lastbegun();
    bool done = false;
    const Match storedecided = [](const Step &s) {
        return (s.kind == Step::Asked && s.value == kCmdProgramName) || s.kind == Step::Box;
    };
    checkpolled(began, kCmdSave, Step::Copied, storedecided, {}, 11 * 100 + 50, 12, true, done);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(processorentry(5), QStringLiteral("have|FIVE                "));
    checkfailure(began, !done);
    if (!done) {
        QCOMPARE(next(began, asked(kCmdProgramName)), -1);
        return;
    }
    bool taken = false;
    checknameback(began, 5, is(Step::Ended), 150, taken);
    if (QTest::currentTestFailed())
        return;
    if (!taken) {
        seenlate(answered(Step::Name, 5), next(began, is(Step::Ended)), QStringLiteral("name 5"));
        readlist(5);
    }
    if (QTest::currentTestFailed())
        return;

    // Recall it.
    recall(5, done);
    if (QTest::currentTestFailed() || !done)
        return;

    // Delete it (not running any more after a preset recall): 16 looks
    // 100 ms apart, the verdict as the window is given 55.
    recall(kUserPrograms + 1, done);
    if (QTest::currentTestFailed() || !done)
        return;
    page->refreshdata();
    select(5);
    proc.requests.clear();
    int clicked = int(steps.size());
    page->ui->btndelete->click();
    began = lastbegun();
    QVERIFY(began > clicked);
    QCOMPARE(boxesbetween(clicked, began).size(), 1);   // the confirmation
    boxes.clear();
    checkpolled(began, kCmdDelete, Step::Ready, is(Step::Setting, 55), is(Step::Set), 16 * 100, 16, true, done);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!proc.exists[5]);
    QCOMPARE(processorentry(5).left(3), QStringLiteral("no|"));
    checkfailure(began, !done);
    if (!done)
        return;
    checknameback(began, 5, is(Step::Setting, 100), 80, taken);
    if (QTest::currentTestFailed())
        return;

    // Reset every program: 56 looks 300 ms apart, the verdict once the
    // window has told 55; then every name, and the current settings.
    proc.exists[9] = true;
    proc.requests.clear();
    clicked = int(steps.size());
    page->ui->btnreset->click();
    began = lastbegun();
    QVERIFY(began > clicked);
    QCOMPARE(boxesbetween(clicked, began).size(), 1);   // the confirmation
    boxes.clear();
    checkpolled(began, kCmdReset, Step::Ready, is(Step::Set, 55), is(Step::Set), 56 * 300, 56, true, done);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!proc.exists[9]);
    if (!done) {
        checkfailure(began, true);
        return;
    }
    QList<int> kept;
    checknames(began, 95, false, kept);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frames(kCmdProgramName), kPrograms);
    bool complete = false;
    checkread(began, 0, {false, 120, Step::Setting}, complete);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxesbetween(began, -1), complete ? QStringList() : QStringList{kSettingsFailed});
}

// A program saved to a file and loaded into another slot holds byte for
// byte: the read's re-requests and the write's re-writes, and the name
// read back after the write, are held to the order the test saw.
void TestCfgProgramsLink::singlefile()
{
    proc.programs[3] = pattern(3);
    proc.exists[3] = true;
    readlist(3);
    if (QTest::currentTestFailed())
        return;
    proc.requests.clear();
    const QString path = files->filePath(QStringLiteral("three.P48"));
    nextfile = path;
    select(3);
    page->ui->btnloadcurdata_3->click();
    int began = lastbegun();
    bool complete = false;
    checkread(began, 3, {true, 100, Step::Setting}, complete);
    if (QTest::currentTestFailed())
        return;
    checkfailure(began, !complete);
    QFile f(path);
    if (!complete) {
        // Nothing reaches the file from a read that came late.
        QVERIFY(!f.exists());
        return;
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toHex(), pattern(3).toHex());
    f.close();

    proc.requests.clear();
    nextfile = path;
    select(8);
    page->ui->btnloadFromPc->click();
    began = lastbegun();
    bool ok = false;
    checkwrite(began, 8, -1, ok);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(proc.exists[8]);
    QCOMPARE(proc.programs[8].toHex(), pattern(3).toHex());
    QCOMPARE(processorentry(8), QStringLiteral("have|PROG 3              "));
#ifdef PROCCTL_VARIANT_early
    const QString writefailed = QString::fromUtf8("下载程式失败\n请再试一次");   // no trailing blank in this build
#else
    const QString writefailed = QStringLiteral("下载程式失败 \n请再试一次");
#endif
    QCOMPARE(boxesbetween(began, -1), ok ? QStringList() : QStringList{writefailed});
    if (!ok)
        return;
    bool taken = false;
    checknameback(began, 8, is(Step::Setting, 100), 80, taken);
    if (QTest::currentTestFailed())
        return;

    // A block never acknowledged, the last: every re-write goes out, each
    // for the lowest block not acknowledged when it was chosen; the write
    // fails.
    line.dropWriteAck(25);
    proc.requests.clear();
    nextfile = path;
    select(9);
    page->ui->btnloadFromPc->click();
    began = lastbegun();
    checkwrite(began, 9, 25, ok);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!ok);
    QCOMPARE(boxesbetween(began, -1), QStringList{writefailed});
    QTRY_COMPARE(frames(kCmdWriteBlock), kBlocks + 6);
    QCOMPARE(next(began, asked(kCmdProgramName)), -1);
    boxes.clear();
}

// The thirty user programs read from the processor into one file, each
// read held to the order the test saw. A read that came late makes the
// whole save fail: then the box says so and no file is written.
void TestCfgProgramsLink::allfilesave()
{
    QByteArray expected;
    for (int p = 1; p <= kUserPrograms; ++p) {
        proc.programs[p] = pattern(p);
        proc.exists[p] = true;
        expected += pattern(p);
    }
    const QString path = files->filePath(QStringLiteral("all.A48"));
    nextfile = path;
    page->ui->btnloadcurdata_4->click();
    const int began = lastbegun();
    bool all = true;
    for (int p = 1; p <= kUserPrograms; ++p) {
        bool complete = false;
        checkread(began, p, {true, 100, Step::Setting}, complete);
        if (QTest::currentTestFailed())
            return;
        all = all && complete;
    }
    checkfailure(began, !all);
    QFile f(path);
    if (!all) {
        QVERIFY(!f.exists());
        QCOMPARE(next(began, asked(kCmdReadBlock, 0)), -1);
        return;
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toHex(), expected.toHex());
    // Then the current settings, into the working copy.
    bool complete = false;
    checkread(began, 0, {true, 100, Step::Setting}, complete);
}

// Such a file written back to a processor whose programs were reset, each
// write and the name read back after it held to the order the test saw.
void TestCfgProgramsLink::allfileload()
{
    QByteArray image;
    for (int p = 1; p <= kUserPrograms; ++p)
        image += pattern(p);
    const QString path = files->filePath(QStringLiteral("all.A48"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(image), qint64(image.size()));
    f.close();

    proc.handle(EmuLine::request(0x48, 1, kCmdReset, {}));
    proc.requests.clear();
    nextfile = path;
    page->ui->btnloadcurdata_5->click();
    const int began = lastbegun();
    for (int p = 1; p <= kUserPrograms; ++p) {
        bool ok = false;
        checkwrite(began, p, -1, ok);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(proc.exists[p]);
        QCOMPARE(proc.programs[p].toHex(), pattern(p).toHex());
        if (!ok) {
            // A write that came late ends the load there.
            checkfailure(began, true);
            QCOMPARE(next(began, asked(kCmdWriteBlock, p + 1)), -1);
            return;
        }
        bool taken = false;
        checknameback(began, p, is(Step::Setting, 100), 80, taken);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(boxesbetween(began, -1), QStringList());
    bool complete = false;
    checkread(began, 0, {true, 100, Step::Setting}, complete);
}

// Step::DialogSetting for each value the channel dialog's progress window
// (the window named `name`, which goes with the dialog) is given.
void TestCfgProgramsLink::watchdialog(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            for (QProgressBar *bar : w->findChildren<QProgressBar *>())
                connect(bar, &QProgressBar::valueChanged, this, [this](int v) { note({Step::DialogSetting, v}); });
}

// A link or copy from step `from`: the command sent once and its
// acknowledgement polled for (its `pauses`, `pausesms` in all, where it was
// missed; the verdict as the window is given 100 or the read-back begins),
// then the current settings read back. Acknowledged in time, no box unless
// the read-back missed a block; otherwise the read-back tells: `readbox`,
// the change made or not as the processor holds it, or not known.
void TestCfgProgramsLink::checkchange(int from, int cmd, int pausesms, int pauses, bool answers, const QString &readbox,
                                      bool &complete)
{
    complete = false;
    bool acked = false;
    const Match decided = [](const Step &s) {
        return (s.kind == Step::DialogSetting && s.value == 100) || (s.kind == Step::Asked && s.value == kCmdReadBlock);
    };
    // Each look is told as the dialog's window is given its value.
    const Match look = [](const Step &s) { return s.kind == Step::DialogSetting && s.value < 100; };
    checkpolled(from, cmd, Step::Copied, decided, look, pausesms, pauses, answers, acked);
    if (QTest::currentTestFailed())
        return;
    checkread(from, 0, {false, 120, Step::DialogSetting}, complete);
    if (QTest::currentTestFailed())
        return;
    const QStringList shown = boxesbetween(from, -1);
    if (acked)
        QCOMPARE(shown, complete ? QStringList() : QStringList{kSettingsFailed});
    else if (complete)
        QCOMPARE(shown, QStringList{readbox});
    else
        QVERIFY2(shown.size() == 1
                     && (shown.first().contains(QStringLiteral("unknown")) || shown.first().contains(QStringLiteral("未知"))),
                 qPrintable(shown.join(',')));
    boxes.clear();
}

// The link and the copy send once and poll for their acknowledgement a
// fixed number of times (31 looks 200 ms apart, 11 looks 100 ms apart),
// then read the settings back.
void TestCfgProgramsLink::copyandlink()
{
    CDeviceData *d = gdata->curdevice;
    bool complete = false;
    // One link asked through the dialog (the radio button named), its reply
    // held back `late` ms, or one copy of input 1 to input 2: the pass and
    // its read-back checked against `box`. Each gives the index of its
    // first step.
    auto linkonce = [&](const char *radio, int late, bool answers, const QString &box) {
        DialogLink dlg(page);
        dlg.refreshlink(d->model);
        watchdialog(QStringLiteral("linkprogress"));
        dlg.findChild<QRadioButton *>(QLatin1String(radio))->setChecked(true);
        line.delayKind(kCmdLink, late);
        proc.requests.clear();
        const int from = int(steps.size());
        dlg.on_pushButton_2_clicked();
        line.delayKind(kCmdLink, 0);
        checkchange(from, kCmdLink, 31 * 200, 31, answers, box, complete);
        return from;
    };
    auto copyonce = [&](bool answers, const QString &box) {
        DialogCopy dlg(page);
        dlg.refreshcopy(d->model);
        watchdialog(QStringLiteral("copyprogress"));
        proc.requests.clear();
        const int from = int(steps.size());
        dlg.on_inputcopy_clicked();
        checkchange(from, kCmdCopyChannel, 11 * 100, 11, answers, box, complete);
        return from;
    };
    // OUT2 into group 1 with OUT1, acknowledged a second late: a look well
    // into the poll takes it.
    linkonce("rblinko21", 1000, true, QStringLiteral("Set Link Done\nthe links are set"));
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frames(kCmdLink), 1);
    if (complete) {
        // The name a record takes once read back from the processor.
#ifdef PROCCTL_VARIANT_early
        QCOMPARE(d->name, QString::fromUtf8("联机数据"));
#else
        QCOMPARE(d->name, QStringLiteral("Online Data"));
#endif
        QCOMPARE(int(d->links[kInputs]), 0x03);
        QCOMPARE(int(d->links[kInputs + 1]), 0x03);
    }
    const QString copydone = QStringLiteral("拷贝数据成功\n设备已完成拷贝");
    copyonce(true, copydone);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frames(kCmdCopyChannel), 1);
    QCOMPARE(payloads(kCmdCopyChannel).first().toHex(), QByteArray("0001"));

    // Carried out but never acknowledged: the poll runs out, then the
    // read-back shows what the processor holds, and the box says it is done.
    line.dropKind(kCmdCopyChannel);
    const int unanswered = copyonce(false, copydone);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(frames(kCmdCopyChannel), 1);
    QCOMPARE(next(unanswered, is(Step::Copied)), -1);

    // Neither carried out nor acknowledged: the poll runs out, the read-back
    // shows the processor's channels as they were, and the failure box
    // says so. Input 2 first made unlike input 1, so a copy would show. A
    // read-back that missed a block (a loaded machine) shows nothing of
    // them: the change is asked again, as the user would, until one
    // completes.
    auto untilreadback = [&](const std::function<void()> &once) {
        int tries = 0;
        do {
            ++tries;
            once();
        } while (!QTest::currentTestFailed() && !complete && tries < 3);
        return tries;
    };
    line.resetFaults();
    ImageSpan spans[kChannelSpans];
    channelspans(1, spans);
    proc.current[spans[0].at] = char(proc.current.at(spans[0].at) ^ 0x01);
    const QByteArray held = proc.current;
    line.loseRequestKind(kCmdCopyChannel);
    const int copies = untilreadback([&]() { copyonce(false, QStringLiteral("拷贝数据失败\n请再试一次")); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(complete, "no read-back after the copy completed");
    QCOMPARE(line.lostOfKind.value(kCmdCopyChannel), copies);
    QCOMPARE(proc.current.toHex(), held.toHex());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), kImageSize).toHex(), held.toHex());

    // And a link: OUT3 into the group of OUT1 asked for, the processor's
    // links read back unchanged.
    line.resetFaults();
    line.loseRequestKind(kCmdLink);
    const int links = untilreadback([&]() {
        linkonce("rblinko31", 0, false,
                 profile::placetext(profile::textplace::link_failedtitle) + QLatin1Char('\n')
                     + profile::placetext(profile::textplace::link_failedtext));
    });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(complete, "no read-back after the link completed");
    QCOMPARE(line.lostOfKind.value(kCmdLink), links);
    QCOMPARE(proc.current.toHex(), held.toHex());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->links), kChannels).toHex(), held.mid(kImgLinks, kChannels).toHex());
}

// A processor that answers only some names: the list keeps the record's
// entries and the page says how many did not come. The first five are never
// answered; any other that came after the pass is counted as well
// (checkrefresh).
void TestCfgProgramsLink::partialnames()
{
    constexpr int kDropped = 5;
    const QStringList before = recordentries();
    for (int n = 1; n <= kPrograms; ++n) {
        proc.names[n] = QByteArray("NEW ").append(QByteArray::number(n)).leftJustified(kNameLen, ' ');
        proc.exists[n] = true;
        QVERIFY(processorentry(n) != before.at(n - 1));
    }
    line.dropKind(kCmdProgramName, kDropped);
    page->ui->btn_ref->click();
    QCOMPARE(progress.last(), 100);
    QList<int> kept;
    checkrefresh(kept);
    if (QTest::currentTestFailed())
        return;
    for (int n = 1; n <= kDropped; ++n)
        QVERIFY2(kept.contains(n), qPrintable(QString::number(n)));
}

void TestCfgProgramsLink::render()
{
    proc.exists[1] = true;
    proc.names[1] = QByteArray("CONCERT").leftJustified(kNameLen, ' ');
    proc.exists[31] = true;
    page->ui->btn_ref->click();
    page->refreshdata();
    QVERIFY(page->ui->groupBox_5->isVisible());
    QCOMPARE(page->ui->tabWidget->currentIndex(), 1);
    QTest::qWait(50);
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("cfgprogrampage.png"));
    QVERIFY(page->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
}

// The thirty-program transfers at the real pace outlast the test library's
// default watchdog on a loaded machine.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1100000");
    QApplication app(argc, argv);
    TestCfgProgramsLink test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cfgprograms_link.moc"
