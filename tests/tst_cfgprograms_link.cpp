// The program page and the channel dialogs of procctl-cfg (and of the
// early build) in the main window against an emulated 4-in/8-out processor
// behind a pseudo-terminal: the names, recall, store, delete and reset on the
// processor, programs through files byte for byte, copy and link, a refresh
// that misses names, and a rendering of the page. Settings, files and boxes
// stay inside the test.
#include "dialogcopy.h"
#include "dialoglink.h"
#include "programfixture.h"
#include "ui_dialogcopy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QtTest>

using namespace proto;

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
    // The set-up's own refresh may miss a late name on a loaded machine;
    // its word is not what the tests look at.
    boxes.clear();
}

void TestCfgProgramsLink::cleanup()
{
    QVERIFY(closeprograms());
}


// A refresh shows the processor's names; a refprogram() request reads them
// again each time.
void TestCfgProgramsLink::names()
{
    QStringList before = shownentries();
    proc.names[3] = QByteArray("LIVE").leftJustified(kNameLen, ' ');
    proc.exists[3] = true;
    page->ui->btn_ref->click();
    QList<int> kept;
    checkrefresh(before, kept);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(page->ui->progwidget->item(2, 2)->text(), QStringLiteral("have"));
    QCOMPARE(page->ui->progwidget->item(2, 3)->text(), QStringLiteral("LIVE                "));
    QCOMPARE(page->ui->progwidget->item(3, 2)->text(), QStringLiteral("no"));
    QCOMPARE(page->ui->effectwidget->item(4, 2)->text(), QStringLiteral("PRESET 35           "));
    proc.requests.clear();
    before = shownentries();
    emit window->refprogram();
    checkrefresh(before, kept);
}

// Store, recall, delete and reset on the processor. Each name read back
// after a change is asked once and taken only within a fixed pause: where a
// loaded machine answers later, the row stays as it was, and before the
// recall (which needs the row) the user reads the list again.
void TestCfgProgramsLink::commands()
{
    // Store the current settings as program 5.
    QString before = shownentry(5);
    answerstoredialog(4, QStringLiteral("FIVE"));
    page->ui->tabWidget->setCurrentIndex(0);
    page->ui->btnloadcurdata_2->click();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes[0].title + boxes[0].text));
    QTRY_COMPARE(frames(kCmdSave), 1);
    QCOMPARE(processorentry(5), QStringLiteral("have|FIVE                "));
    bool taken = false;
    checknameback(5, before, taken);
    if (QTest::currentTestFailed())
        return;
    if (!taken)
        readlist(5);
    if (QTest::currentTestFailed())
        return;

    // Recall it.
    proc.requests.clear();
    select(5);
    page->ui->btn_loadprogram->click();
    QVERIFY(boxes.isEmpty());
    QTRY_COMPARE(frames(kCmdRecall), 1);
    QCOMPARE(proc.curprogram, uint8_t(5));
    QCOMPARE(gdata->curdevice->curprogram, byte(5));
    // The current settings read once: the pass, and a block asked again
    // only where it answered late.
    QTRY_VERIFY(frames(kCmdReadBlock) >= kBlocks);
    checkpass(blocksof(kCmdReadBlock, 0), 11);
    if (QTest::currentTestFailed())
        return;

    // Delete it (not running any more after a preset recall).
    select(kUserPrograms + 1);
    page->ui->btn_loadprogram->click();
    page->refreshdata();
    select(5);
    before = shownentry(5);
    proc.requests.clear();
    page->ui->btndelete->click();
    QCOMPARE(boxes.size(), 1);   // the confirmation
    boxes.clear();
    QTRY_COMPARE(frames(kCmdDelete), 1);
    QVERIFY(!proc.exists[5]);
    QCOMPARE(processorentry(5).left(3), QStringLiteral("no|"));
    checknameback(5, before, taken);
    if (QTest::currentTestFailed())
        return;

    // Reset every program.
    proc.exists[9] = true;
    proc.requests.clear();
    page->ui->btnreset->click();
    boxes.clear();
    QTRY_COMPARE(frames(kCmdReset), 1);
    QVERIFY(!proc.exists[9]);
    QTRY_COMPARE(frames(kCmdProgramName), kPrograms);
    QCOMPARE(page->ui->progwidget->item(8, 2)->text(), QStringLiteral("no"));
}

// A program saved to a file and loaded into another slot holds byte for
// byte. The write's re-writes, and the name read back after it, are on the
// build's fixed schedule (checkpass, checknameback).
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
    QVERIFY(boxes.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toHex(), pattern(3).toHex());
    f.close();

    proc.requests.clear();
    nextfile = path;
    select(8);
    const QString before = shownentry(8);
    page->ui->btnloadFromPc->click();
    QVERIFY(boxes.isEmpty());
    QTRY_VERIFY(frames(kCmdWriteBlock) >= kBlocks);
    checkpass(blocksof(kCmdWriteBlock, 8), 6);
    QVERIFY(proc.exists[8]);
    QCOMPARE(proc.programs[8].toHex(), pattern(3).toHex());
    QCOMPARE(processorentry(8), QStringLiteral("have|PROG 3              "));
    bool taken = false;
    checknameback(8, before, taken);
    if (QTest::currentTestFailed())
        return;

    // A block never acknowledged, the last: after the pass all six re-writes
    // go out, each for the lowest block not yet acknowledged, the last of
    // them (all others in by then) for block 25; the write fails.
    line.dropWriteAck(25);
    proc.requests.clear();
    nextfile = path;
    select(9);
    page->ui->btnloadFromPc->click();
    QCOMPARE(boxes.size(), 1);
#ifdef PROCCTL_VARIANT_early
    QCOMPARE(boxes[0].title, QString::fromUtf8("下载程式失败"));   // no trailing blank in this build
#else
    QCOMPARE(boxes[0].title, QStringLiteral("下载程式失败 "));
#endif
    QTRY_COMPARE(frames(kCmdWriteBlock), kBlocks + 6);
    const QList<int> writes = blocksof(kCmdWriteBlock, 9);
    checkpass(writes, 6);
    QCOMPARE(writes.last(), 25);
    boxes.clear();
}

// The thirty user programs read from the processor into one file.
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
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes[0].title + boxes[0].text));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toHex(), expected.toHex());
}

// Such a file written back to a processor whose programs were reset.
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
    QVERIFY(boxes.isEmpty());
    QTRY_VERIFY(frames(kCmdWriteBlock) >= kBlocks * kUserPrograms);
    for (int p = 1; p <= kUserPrograms; ++p) {
        checkpass(blocksof(kCmdWriteBlock, p), 6);
        QVERIFY(proc.exists[p]);
        QCOMPARE(proc.programs[p].toHex(), pattern(p).toHex());
    }
}

// The link and the copy wait for their acknowledgement with a fixed poll
// (6.2 s, 1.1 s) after one send. Handled within it, the change ends without
// a box; a loaded machine may answer later, and then the read-back shows
// the change made and the box says so. Which it was is told by the time the
// acknowledgement was handled after the dialog began, never later than
// after the send.
void TestCfgProgramsLink::copyandlink()
{
    CDeviceData *d = gdata->curdevice;
    qint64 acked = -1;
    QElapsedTimer since;
    const QMetaObject::Connection acks = connect(&comctrl(), &CComCtrl::loadcopy, this, [&]() {
        if (acked < 0)
            acked = since.elapsed();
    });
    const auto verdict = [this, &acked](int pollms) {
        if (acked >= 0 && acked < pollms) {
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.isEmpty() ? QString() : boxes[0].title + boxes[0].text));
        } else {
            QVERIFY2(boxes.size() == 1, qPrintable(QString::number(boxes.size())));
            QCOMPARE(boxes[0].icon, QMessageBox::Information);
        }
        boxes.clear();
    };
    {
        DialogLink dlg(page);
        dlg.refreshlink(d->model);
        // OUT2 into group 1 with OUT1.
        dlg.findChild<QRadioButton *>(QStringLiteral("rblinko21"))->setChecked(true);
        since.start();
        dlg.on_pushButton_2_clicked();
        verdict(31 * 200);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(frames(kCmdLink), 1);
        QVERIFY(frames(kCmdReadBlock) >= kBlocks);
        // The name a record takes once read back from the processor.
#ifdef PROCCTL_VARIANT_early
        QCOMPARE(d->name, QString::fromUtf8("联机数据"));
#else
        QCOMPARE(d->name, QStringLiteral("Online Data"));
#endif
        QCOMPARE(int(d->links[kInputs]), 0x03);
        QCOMPARE(int(d->links[kInputs + 1]), 0x03);
    }
    proc.requests.clear();
    acked = -1;
    {
        DialogCopy dlg(page);
        dlg.refreshcopy(d->model);
        since.start();
        dlg.on_inputcopy_clicked();
        verdict(11 * 100);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(frames(kCmdCopyChannel), 1);
        QCOMPARE(payloads(kCmdCopyChannel).first().toHex(), QByteArray("0001"));
        QVERIFY(frames(kCmdReadBlock) >= kBlocks);
    }
    disconnect(acks);
    // Carried out but not acknowledged: one send, then the read-back shows
    // what the processor holds, and the box says it is done.
    line.dropKind(kCmdCopyChannel);
    proc.requests.clear();
    {
        DialogCopy dlg(page);
        dlg.refreshcopy(d->model);
        dlg.on_inputcopy_clicked();
        QTRY_COMPARE(frames(kCmdCopyChannel), 1);
        QVERIFY(frames(kCmdReadBlock) >= kBlocks);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("拷贝数据成功"));
    }
    boxes.clear();
}

// A processor that answers only some names: the list keeps the old entries
// and the page says how many did not come. The first five are never
// answered; on a loaded machine a later one may also come after the pass and
// count as missing (checkrefresh). With every name new, the count is exact.
void TestCfgProgramsLink::partialnames()
{
    constexpr int kDropped = 5;
    const QStringList before = shownentries();
    for (int n = 1; n <= kPrograms; ++n) {
        proc.names[n] = QByteArray("NEW ").append(QByteArray::number(n)).leftJustified(kNameLen, ' ');
        proc.exists[n] = true;
        QVERIFY(processorentry(n) != before.at(n - 1));
    }
    line.dropKind(kCmdProgramName, kDropped);
    page->ui->btn_ref->click();
    QCOMPARE(progress.last(), 100);
    QVERIFY(!boxes.isEmpty());
    const QString text = boxes.first().text;
    QList<int> kept;
    checkrefresh(before, kept);
    if (QTest::currentTestFailed())
        return;
    for (int n = 1; n <= kDropped; ++n)
        QVERIFY2(kept.contains(n), qPrintable(QString::number(n)));
    QCOMPARE(text, QStringLiteral("%1 个程式名称没有收到\n请再试一次").arg(kept.size()));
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
