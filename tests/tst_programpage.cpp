// The program page in the main window against an emulated 4-in/8-out
// processor behind a pseudo-terminal: what refreshdata shows per state, the
// automatic name refresh, recall, store, delete and reset with their frames,
// progress values and boxes, programs to and from files, a processor that
// never acknowledges block 25, the logo upload, the busy guard, closing
// during a wait, and a rendering of the page. Settings, files and boxes stay
// inside the test.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "dialoginputstr.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formchtool.h"
#include "formsetview.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "ptyline.h"
#include "programfixture.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "ui_dialoginputstr.h"
#include "ui_formsetview.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using namespace proto;

namespace {

QByteArray image(const programimage &img) { return QByteArray(reinterpret_cast<const char *>(img.data()), kImageSize); }

} // namespace

class TestProgramPage : public ProgramPageSuite
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refreshdata_data();
    void refreshdata();
    void autorefreshonce();
    void connectbutton();
    void recall();
    void store();
    void deleterefusals_data();
    void deleterefusals();
    void deleteandreset();
    void singlefileroundtrip();
    void savedunderproposedname();
    void singlefilerefusals_data();
    void singlefilerefusals();
    void failedsavekeepsfile();
    void savethroughdamage_data();
    void savethroughdamage();
    void allfileroundtrip();
    void block25neveracknowledged();
    void logo();
    void busyguard();
    void closingduringwait();
    void render();

private:
    bool eachasked(uint8_t cmd, int distinct, int tries) const;
    bool relink(bool checksum);
};

void TestProgramPage::initTestCase()
{
    // The waits run four times as fast; their counts and order stay.
    static QElapsedTimer base;
    base.start();
    setdelaymsclock([]() { return int((base.elapsed() * 4) % 1000); });
    QVERIFY(startline());
}

void TestProgramPage::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    QVERIFY(showprograms());
}

void TestProgramPage::cleanup()
{
    // Checked after the tear-down, which must happen either way.
    QVERIFY(closeprograms());
}

// Where a late reply is rightly asked for again (the waits run on the sped-up
// clock): `distinct` different requests of `cmd` went out, none more often
// than its `tries`. When not, the warning tells what went out.
bool TestProgramPage::eachasked(uint8_t cmd, int distinct, int tries) const
{
    QMap<QByteArray, int> asked;
    for (const QByteArray &p : payloads(cmd))
        ++asked[p];
    const QList<int> counts = asked.values();
    if (asked.size() == distinct && std::all_of(counts.cbegin(), counts.cend(), [tries](int n) { return n <= tries; }))
        return true;
    QStringList out;
    for (auto it = asked.cbegin(); it != asked.cend(); ++it)
        out << QStringLiteral("%1 x%2").arg(QString::fromLatin1(it.key().left(2).toHex())).arg(it.value());
    qWarning("%lld of %d requests asked: %s", qlonglong(asked.size()), distinct, qPrintable(out.join(QLatin1String(", "))));
    return false;
}

// The serial link closed and opened again, to the processor now sending its
// replies with or without a checksum byte; connected, read, the page shown.
bool TestProgramPage::relink(bool checksum)
{
    window->actionRS232->trigger();
    if (comctrl().comopened)
        return false;
    proc.setReplyChecksum(checksum);
    return shellfixture::connectserial(window, pty, 0x48, 1)
           && shellfixture::showpage<FormSetView>(window, window->pushButton_7) == page;
}

void TestProgramPage::refreshdata_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("idtext");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("connect");
    QTest::addColumn<QString>("locktext");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("program");
    const QString on = QString::fromUtf8("联机..."), off = QString::fromUtf8("脱机");
    const QString lock = QString::fromUtf8("加锁"), unlock = QString::fromUtf8("解锁");
    const QString live = QString::fromUtf8("联机数据"), init = QString::fromUtf8("初始数据");
    QTest::newRow("online, open") << true << 0 << 0x48 << 1 << true << "4IN8OUT" << "01" << on << off << lock << live << "7";
    for (int l = 1; l <= 4; ++l)
        QTest::addRow("online, lock state %d", l) << true << l << 0x48 << 1 << false << "4IN8OUT" << "01" << on << off
                                                  << unlock << live << "7";
    // Offline the lock button keeps the text of the last online refresh.
    QTest::newRow("offline, id 10, 2 in 6 out") << false << 0 << 0x26 << 10 << false << "2IN6OUT" << "0a" << off
                                                << QString::fromUtf8("联机") << lock << init << "";
    QTest::newRow("offline, 2 in 4 out, id 31") << false << 0 << 0x24 << 31 << false << "2IN4OUT" << "1f" << off
                                                << QString::fromUtf8("联机") << lock << init << "";
    QTest::newRow("unknown model: no model text") << false << 0 << 0x33 << 2 << false << "" << "02" << off
                                                  << QString::fromUtf8("联机") << lock << init << "";
}

void TestProgramPage::refreshdata()
{
    QFETCH(bool, online);
    QFETCH(int, lock);
    QFETCH(int, model);
    QFETCH(int, id);
    QFETCH(bool, buttons);
    QFETCH(QString, type);
    QFETCH(QString, idtext);
    QFETCH(QString, status);
    QFETCH(QString, connect);
    QFETCH(QString, locktext);
    QFETCH(QString, data);
    QFETCH(QString, program);
    CDeviceData *d = gdata->curdevice;
    d->online = online;
    d->lockstate = byte(lock);
    d->curprogram = 7;
    gdata->curmodel = byte(model);
    gdata->curaddress = byte(id);
    page->refreshdata();
    Ui::FormSetView *ui = page->ui;
    for (QWidget *b : {static_cast<QWidget *>(ui->btn_loadprogram), static_cast<QWidget *>(ui->btnloadcurdata_2),
                       static_cast<QWidget *>(ui->btndelete), static_cast<QWidget *>(ui->btnreset),
                       static_cast<QWidget *>(ui->btnloadcurdata_3), static_cast<QWidget *>(ui->btnloadFromPc),
                       static_cast<QWidget *>(ui->btnloadcurdata_4), static_cast<QWidget *>(ui->btnloadcurdata_5)})
        QCOMPARE(b->isVisible(), buttons);
    QVERIFY(ui->btn_ref->isVisible());
    QVERIFY(!ui->btnloadcurdata->isVisible());
    QCOMPARE(ui->Editsettype->text(), type);
    QCOMPARE(ui->Editsetid->text(), idtext);
    QCOMPARE(ui->Editsetstatus->text(), status);
    QCOMPARE(ui->btnconnect->text(), connect);
    QCOMPARE(ui->pushButton_31->text(), locktext);
    QCOMPARE(ui->Editdata->text(), data);
    QCOMPARE(ui->Editsetproid->text(), program);
    if (!online)
        QCOMPARE(d->name, QStringLiteral("PC Init Data"));
    // The guarded dialog buttons do nothing while locked or offline: no
    // dialog opens, so the click returns at once.
    if (!online || lock) {
        ui->pushButton1->click();
        ui->pushButton_21->click();
    }
    d->online = 1;
    d->lockstate = 0;
    gdata->curmodel = 0x48;
    gdata->curaddress = 1;
}

// "脱机" takes the processor offline; "联机" connects as the toolbar does:
// its reply is awaited and the settings are read again, so the page's
// connect never leaves a device online with nothing read.
void TestProgramPage::connectbutton()
{
    CDeviceData *d = gdata->curdevice;
    QPushButton *button = page->ui->btnconnect;
    QCOMPARE(button->text(), QStringLiteral("脱机"));
    button->click();
    QTRY_COMPARE(d->online, byte(0));
    QTRY_COMPARE(button->text(), QStringLiteral("联机"));
    proc.requests.clear();
    proc.current[proto::kImgFlags + 2] = char(0x11);
    // A loaded machine may miss the 1.1 s connect wait: the goodbye that
    // follows is answered, and the button is pressed again.
    for (int attempt = 0; attempt < 3 && !d->online; ++attempt) {
        QTRY_VERIFY(!window->busy());
        button->click();
    }
    QCOMPARE(d->online, byte(1));
    QCOMPARE(button->text(), QStringLiteral("脱机"));
    QVERIFY(frames(kCmdReadBlock) >= kBlocks);
    QCOMPARE(d->flags[2], byte(0x11));
}

// The names are read once per connection: the page button reads them, a
// second visit does not, a reconnection does again.
void TestProgramPage::autorefreshonce()
{
    proc.names[3] = QByteArray("LIVE").leftJustified(kNameLen, ' ');
    proc.exists[3] = true;
    page->on_btn_ref_clicked();
    QVERIFY(eachasked(kCmdProgramName, kPrograms, 3));
    QList<int> expected;
    for (int i = 1; i <= kPrograms; ++i)
        expected << 2 * i;
    expected.prepend(0);
    expected << 100;
    QCOMPARE(progress, expected);
    QCOMPARE(page->ui->progwidget->item(2, 2)->text(), QStringLiteral("have"));
    QCOMPARE(page->ui->progwidget->item(2, 3)->text(), QStringLiteral("LIVE                "));
    QCOMPARE(page->ui->progwidget->item(3, 2)->text(), QStringLiteral("no"));
    QCOMPARE(page->ui->effectwidget->item(4, 2)->text(), QStringLiteral("PRESET 35           "));
    QCOMPARE(page->ui->effectwidget->item(4, 1)->text(), QStringLiteral("35"));

    proc.requests.clear();
    window->pushButton_7->click();
    QCOMPARE(frames(kCmdProgramName), 0);

    window->connectdevice();
    QTRY_COMPARE(gdata->curdevice->online, byte(0));
    QCOMPARE(gdata->curdevice->namesloaded, 0);
    window->connectdevice();
    QVERIFY(gdata->curdevice->online);
    proc.requests.clear();
    window->pushButton_7->click();
    QVERIFY(eachasked(kCmdProgramName, kPrograms, 3));
    QVERIFY(boxes.isEmpty());
}

void TestProgramPage::recall()
{
    proc.programs[35] = pattern(35);
    page->refreshdata();
    select(35);
    page->ui->btn_loadprogram->click();
    QCOMPARE(payloads(kCmdRecall), QList<QByteArray>{QByteArray(1, char(35))});
    QVERIFY(eachasked(kCmdReadBlock, kBlocks, 4));
    CDeviceData *d = gdata->curdevice;
    QCOMPARE(d->curprogram, byte(35));
    QCOMPARE(image(d->images[1]).toHex(), pattern(35).toHex());
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QCOMPARE(page->ui->Editsetproid->text(), QStringLiteral("35"));
    QList<int> expected = {1, 40, 90, 100, 0};
    for (int b = 0; b < kBlocks; ++b)
        expected << 3 * b;
    expected << 80 << 90 << 100;
    QCOMPARE(progress, expected);
    QVERIFY(boxes.isEmpty());

    // A user program that does not exist is refused before anything goes out.
    proc.requests.clear();
    select(4);
    page->ui->btn_loadprogram->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("不能够加载当前数据"));
    QCOMPARE(boxes[0].text, QString::fromUtf8("程式不存在"));
    QVERIFY(proc.requests.isEmpty());

    // No reply in four tries: the failure box, and nothing read.
    boxes.clear();
    select(35);
    line.dropKind(kCmdRecall);
    page->ui->btn_loadprogram->click();
    QCOMPARE(frames(kCmdRecall), 4);
    QCOMPARE(frames(kCmdReadBlock), 0);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("程式加载失败"));
    boxes.clear();
}

void TestProgramPage::store()
{
    for (int i = 0; i < kImageSize; ++i)
        proc.current[i] = char(i & 0x7F);
    select(4);
    progress.clear();
    answerstoredialog(4, QString::fromUtf8("会议AB"));
    page->ui->btnloadcurdata_2->click();
    const QByteArray name = QByteArray::fromHex("bbe1d2e9") + QByteArray("AB").leftJustified(16, ' ');
    QCOMPARE(payloads(kCmdSave), QList<QByteArray>{QByteArray(1, char(5)) + name});
    QVERIFY(proc.exists[5]);
    QCOMPARE(proc.names[5].toHex(), name.toHex());
    QCOMPARE(payloads(kCmdProgramName), QList<QByteArray>{QByteArray(1, char(5))});
    QCOMPARE(page->ui->progwidget->item(4, 2)->text(), QStringLiteral("have"));
    QCOMPARE(page->ui->progwidget->item(4, 3)->text().trimmed(), QString::fromUtf8("会议AB"));
    QVERIFY(boxes.isEmpty());

    // Cancelled: nothing goes out.
    proc.requests.clear();
    answerstoredialog(-2, QString());
    page->ui->btnloadcurdata_2->click();
    QVERIFY(proc.requests.isEmpty());

    // Never acknowledged: four tries and the failure box.
    line.dropKind(kCmdSave);
    answerstoredialog(6, QStringLiteral("X"));
    page->ui->btnloadcurdata_2->click();
    QCOMPARE(frames(kCmdSave), 4);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("保存程式失败"));
    boxes.clear();
    // A store has no progress window, whether it ends well or not.
    QCOMPARE(progress, QList<int>());
}

void TestProgramPage::deleterefusals_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("running");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString cannot = QString::fromUtf8("不能删除这个程式");
    // The preset check comes first, then existence, then the running program.
    QTest::newRow("preset, even when it is running") << 33 << true << 33 << QString::fromUtf8("预设程式不能删除")
                                                     << QString::fromUtf8("预设程式不能删除 \n请再选择");
    QTest::newRow("missing and running") << 6 << false << 6 << cannot << QString::fromUtf8("程式不存在");
    QTest::newRow("running") << 6 << true << 6 << cannot << QString::fromUtf8("程式运行中");
    QTest::newRow("confirmation answered No") << 6 << true << 0 << QString::fromUtf8("删除")
                                              << QString::fromUtf8("你确定删除这个程式吗?");
}

void TestProgramPage::deleterefusals()
{
    QFETCH(int, program);
    QFETCH(bool, exists);
    QFETCH(int, running);
    QFETCH(QString, title);
    QFETCH(QString, text);
    gdata->curdevice->programnames[program - 1].exists = exists;
    page->ui->Editsetproid->setText(running ? QString::number(running) : QString());
    answer = QMessageBox::No;
    select(program);
    page->ui->btndelete->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, text);
    QVERIFY(proc.requests.isEmpty());
    boxes.clear();
}

void TestProgramPage::deleteandreset()
{
    proc.exists[9] = true;
    proc.names[9] = QByteArray("NINE").leftJustified(kNameLen, ' ');
    page->on_btn_ref_clicked();
    page->ui->Editsetproid->setText(QString());
    proc.requests.clear();
    progress.clear();
    select(9);
    page->ui->btndelete->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    boxes.clear();
    QCOMPARE(payloads(kCmdDelete), QList<QByteArray>{QByteArray(1, char(9))});
    QVERIFY(!proc.exists[9]);
    QCOMPARE(page->ui->progwidget->item(8, 2)->text(), QStringLiteral("no"));
    QCOMPARE(progress, (QList<int>{1, 39, 55, 80, 100}));

    // Reset: every user program goes, the names and the settings are read again.
    proc.exists[2] = true;
    proc.current[100] = 0x55;
    proc.requests.clear();
    progress.clear();
    page->ui->btnreset->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("重置程式"));
    boxes.clear();
    QCOMPARE(frames(kCmdReset), 1);
    QVERIFY(!proc.exists[2]);
    QVERIFY(eachasked(kCmdProgramName, kPrograms, 3));
    QVERIFY(eachasked(kCmdReadBlock, kBlocks, 4));
    QCOMPARE(image(gdata->curdevice->images[1]).toHex(), proc.current.toHex());
    QCOMPARE(progress.mid(0, 4), (QList<int>{1, 45, 55, 56}));
    QCOMPARE(progress.at(2 + kPrograms), 95);

    // Reset answered No: nothing goes out.
    proc.requests.clear();
    answer = QMessageBox::No;
    page->ui->btnreset->click();
    QVERIFY(proc.requests.isEmpty());
    boxes.clear();
}

// Program 3 to a file, the file into program 8: the processor holds it byte
// for byte, and the working copy is the current settings throughout.
void TestProgramPage::singlefileroundtrip()
{
    proc.programs[3] = pattern(3);
    proc.exists[3] = true;
    proc.names[3] = QByteArray("a/b\\c").leftJustified(kNameLen, ' ');
    page->on_btn_ref_clicked();
    CDeviceData *d = gdata->curdevice;
    const QByteArray working = image(d->images[1]);
    QString suggested;
    QString offered;
    FormSetView::setfilechooser([&, this](QWidget *, bool, const QString &, const QString &name, const QString &filter) {
        suggested = name;
        offered = filter;
        return std::exchange(nextfile, QString());
    });
    const QString path = files->filePath(QStringLiteral("three.P48"));
    nextfile = path;
    select(3);
    page->ui->btnloadcurdata_3->click();
    QCOMPARE(suggested, QStringLiteral("abc"));
    QCOMPARE(offered, QStringLiteral("Program File (*.P48)"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toHex(), pattern(3).toHex());
    f.close();
    QCOMPARE(image(d->images[1]).toHex(), working.toHex());
    QVERIFY(boxes.isEmpty());

    proc.requests.clear();
    progress.clear();
    nextfile = path;
    select(8);
    page->ui->btnloadFromPc->click();
    QVERIFY(eachasked(kCmdWriteBlock, kBlocks, 3));
    QVERIFY(proc.exists[8]);
    QCOMPARE(proc.programs[8].toHex(), pattern(3).toHex());
    QCOMPARE(page->ui->progwidget->item(7, 3)->text(), QStringLiteral("PROG 3              "));
    QCOMPARE(progress.first(), 1);
    QCOMPARE(progress.mid(1 + kBlocks), (QList<int>{80, 85, 92, 95, 95, 100}));
    QVERIFY(boxes.isEmpty());
    FormSetView::setfilechooser([this](QWidget *, bool, const QString &, const QString &, const QString &) {
        return std::exchange(nextfile, QString());
    });
}

// Program 4 saved under the name the dialog proposes gets the extension,
// and the load dialog's filter then lists it.
void TestProgramPage::savedunderproposedname()
{
    proc.programs[4] = pattern(4);
    proc.exists[4] = true;
    proc.names[4] = QByteArray("FILL 04").leftJustified(kNameLen, ' ');
    page->on_btn_ref_clicked();
    QString listed;
    FormSetView::setfilechooser([&, this](QWidget *, bool save, const QString &, const QString &name, const QString &filter) {
        if (save)
            return files->filePath(name);
        // What a file dialog with this filter lists in the folder.
        const QString glob = filter.section(QLatin1Char('('), 1).chopped(1);
        const QStringList entries = QDir(files->path()).entryList({glob}, QDir::Files);
        listed = entries.join(QLatin1Char('|'));
        return entries.isEmpty() ? QString() : files->filePath(entries.first());
    });
    select(4);
    page->ui->btnloadcurdata_3->click();
    QVERIFY(boxes.isEmpty());
    QVERIFY(QFile::exists(files->filePath(QStringLiteral("FILL 04.P48"))));
    QVERIFY(!QFile::exists(files->filePath(QStringLiteral("FILL 04"))));

    proc.requests.clear();
    select(8);
    page->ui->btnloadFromPc->click();
    QCOMPARE(listed, QStringLiteral("FILL 04.P48"));
    QCOMPARE(frames(kCmdWriteBlock), kBlocks);
    QCOMPARE(proc.programs[8].toHex(), pattern(4).toHex());
    QVERIFY(boxes.isEmpty());
    FormSetView::setfilechooser([this](QWidget *, bool, const QString &, const QString &, const QString &) {
        return std::exchange(nextfile, QString());
    });
}

void TestProgramPage::singlefilerefusals_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("1663 bytes") << 1663 << 8 << "Load File Error ";
    QTest::newRow("1665 bytes") << 1665 << 8 << "Load File Error ";
    QTest::newRow("a preset selected") << 1664 << 34 << QString::fromUtf8("预设程式不能重设 ");
    QTest::newRow("no file") << -1 << 8 << QString::fromUtf8("读文件");
}

void TestProgramPage::singlefilerefusals()
{
    QFETCH(int, size);
    QFETCH(int, program);
    QFETCH(QString, title);
    const QString path = files->filePath(QStringLiteral("x.P48"));
    if (size >= 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    const QByteArray working = image(gdata->curdevice->images[1]);
    nextfile = path;
    select(program);
    page->ui->btnloadFromPc->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, title);
    QVERIFY(proc.requests.isEmpty());
    QCOMPARE(image(gdata->curdevice->images[1]).toHex(), working.toHex());
    boxes.clear();
    nextfile.clear();
}

// A read that fails leaves a file already there as it was.
void TestProgramPage::failedsavekeepsfile()
{
    proc.exists[3] = true;
    gdata->curdevice->programnames[2].exists = 1;
    const QString path = files->filePath(QStringLiteral("keep.P48"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    line.dropBlock(5, 100);
    nextfile = path;
    select(3);
    page->ui->btnloadcurdata_3->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("不能够保存到电脑 "));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    boxes.clear();
}

void TestProgramPage::savethroughdamage_data()
{
    QTest::addColumn<bool>("checksum");   // the processor's replies carry a checksum byte
    QTest::addColumn<int>("inserted");    // data byte of block 10 a byte is added in front of; -1 none
    QTest::addColumn<int>("lost");        // data byte of block 10 lost; -1 none
    QTest::newRow("a byte added that leaves a good checksum in the last byte's place") << false << 30 << -1;
    QTest::newRow("checksum byte: a data byte lost") << true << -1 << 30;
}

// Program 3 saved to a file through a damaged block 10: the block is asked
// for again, and the file holds the processor's program byte for byte.
void TestProgramPage::savethroughdamage()
{
    QFETCH(bool, checksum);
    QFETCH(int, inserted);
    QFETCH(int, lost);
    if (checksum)
        QVERIFY(relink(true));
    constexpr int block = 10;
    // Seven-bit bytes: the last one of a block can read as a checksum.
    QByteArray program = pattern(3);
    for (char &c : program)
        c = char(c & 0x7F);
    proc.programs[3] = program;
    proc.exists[3] = true;
    page->on_btn_ref_clicked();
    if (inserted >= 0) {
        const QByteArray data = QByteArray::fromHex("03") + char(block) + program.mid(kBlockSize * block, kBlockSize);
        const int value = EmuLine::disguisedbyte(proc.id, kCmdReadBlock, data);
        QVERIFY(value >= 0);
        line.insertByteInBlock(block, inserted, char(value));
    }
    if (lost >= 0)
        line.loseByteInBlock(block, lost);
    proc.requests.clear();
    nextfile = files->filePath(QStringLiteral("three.P48"));
    QFile saved(nextfile);
    select(3);
    page->ui->btnloadcurdata_3->click();
    QVERIFY(boxes.isEmpty());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll().toHex(), program.toHex());
    int asked = 0;
    for (const QByteArray &p : payloads(kCmdReadBlock))
        asked += p == QByteArray::fromHex("03") + char(block) ? 1 : 0;
    QVERIFY2(asked >= 2, qPrintable(QString::number(asked)));
}

void TestProgramPage::allfileroundtrip()
{
    QByteArray expected;
    for (int p = 1; p <= kUserPrograms; ++p) {
        proc.programs[p] = pattern(p);
        expected += pattern(p);
    }
    const QString path = files->filePath(QStringLiteral("all.A48"));
    nextfile = path;
    page->ui->btnloadcurdata_4->click();
    QVERIFY(boxes.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), qint64(49920));
    QCOMPARE(f.readAll().toHex(), expected.toHex());
    f.close();

    proc.handle(EmuLine::request(0x48, 1, kCmdReset, {}));
    proc.requests.clear();
    nextfile = path;
    page->ui->btnloadcurdata_5->click();
    QVERIFY(boxes.isEmpty());
    QVERIFY(eachasked(kCmdWriteBlock, kBlocks * kUserPrograms, 4));
    for (int p = 1; p <= kUserPrograms; ++p) {
        QVERIFY(proc.exists[p]);
        QCOMPARE(proc.programs[p].toHex(), pattern(p).toHex());
    }

    // One byte too many: refused with its reason, nothing written.
    QVERIFY(f.open(QIODevice::Append));
    f.write("x");
    f.close();
    proc.requests.clear();
    nextfile = path;
    page->ui->btnloadcurdata_5->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Load File Error "));
    QCOMPARE(boxes[0].text, QStringLiteral("This File is not integrity \nPlease Select Again"));
    QVERIFY(proc.requests.isEmpty());
    boxes.clear();
}

void TestProgramPage::block25neveracknowledged()
{
    const QString path = files->filePath(QStringLiteral("p.P48"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pattern(4));
    }
    line.dropWriteAck(25);
    nextfile = path;
    select(8);
    page->ui->btnloadFromPc->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].title, QString::fromUtf8("下载程式失败 "));
    QCOMPARE(boxes[0].text, QString::fromUtf8("请再试一次"));
    int block25 = 0;
    for (const QByteArray &p : payloads(kCmdWriteBlock))
        block25 += uint8_t(p.at(1)) == 25 ? 1 : 0;
    QCOMPARE(block25, 3);
    QCOMPARE(frames(kCmdProgramName), 0);
    boxes.clear();
}

void TestProgramPage::logo()
{
    QImage picture(132, 32, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 0, 0));
    picture.setPixel(131, 31, qRgb(0, 0, 0));
    picture.setPixel(100, 12, qRgb(10, 10, 10));
    const QString path = files->filePath(QStringLiteral("logo.png"));
    QVERIFY(picture.save(path));
    nextfile = path;
    page->ui->pushButton_51->click();
    QVERIFY(boxes.isEmpty());
    QVERIFY(!page->ui->pushButton_61->isHidden());
    QCOMPARE(page->ui->label_12->pixmap().size(), QSize(132, 32));
    QByteArray expected(528, '\0');
    expected[0] = 0x01;
    expected[527] = char(0x80);
    expected[132 + 100] = 0x10;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(gdata->logobitmap), 528).toHex(), expected.toHex());

    // A file that is no picture: the read-error box, the bitmap stays.
    const QString junk = files->filePath(QStringLiteral("junk.png"));
    {
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    nextfile = junk;
    page->ui->pushButton_51->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Read File"));
    boxes.clear();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(gdata->logobitmap), 528).toHex(), expected.toHex());

    page->ui->pushButton_61->click();
    QCOMPARE(frames(kCmdLogo), kLogoRows);
    QCOMPARE(proc.logo.toHex(), expected.toHex());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("修改成功"));
    boxes.clear();

    // One piece unacknowledged: the send is reported as failed.
    line.dropKind(kCmdLogo, 1);
    page->ui->pushButton_61->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("不能修改Log"));
    QCOMPARE(boxes[0].text, QString::fromUtf8("请再试一次"));
    boxes.clear();

    // Locked: nothing is sent.
    proc.requests.clear();
    gdata->curdevice->lockstate = 1;
    page->ui->pushButton_61->click();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QString::fromUtf8("请先解锁"));
    QCOMPARE(frames(kCmdLogo), 0);
    gdata->curdevice->lockstate = 0;
    boxes.clear();
}

// While a recall waits, the page refuses another operation and the shell
// holds its device list and toolbar.
void TestProgramPage::busyguard()
{
    gdata->curdevice->programnames[34].exists = 1;
    line.dropKind(kCmdRecall);
    bool sawbusy = false;
    bool listheld = false;
    QTimer::singleShot(100, this, [&]() {
        sawbusy = page->running() && window->busy();
        listheld = !window->formtoolbutton->isEnabled();
        page->on_btn_ref_clicked();
        page->ui->btnreset->click();
    });
    select(35);
    page->ui->btn_loadprogram->click();
    QVERIFY(sawbusy);
    QVERIFY(listheld);
    QCOMPARE(frames(kCmdProgramName), 0);
    QCOMPARE(frames(kCmdReset), 0);
    QVERIFY(!window->busy());
    QVERIFY(window->formtoolbutton->isEnabled());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QString::fromUtf8("程式加载失败"));
    boxes.clear();
}

void TestProgramPage::closingduringwait()
{
    gdata->curdevice->programnames[34].exists = 1;
    line.dropKind(kCmdRecall);
    // Closed once the processor has the recall, so that the close falls in
    // the wait for its reply: a fixed time may end before the request is
    // sent (the progress dialog lets the timer in) on a loaded machine.
    auto *closer = new QTimer(window);
    connect(closer, &QTimer::timeout, window, [this, closer]() {
        if (frames(kCmdRecall) == 0)
            return;
        closer->stop();
        window->close();
    });
    closer->start(10);
    QElapsedTimer t;
    t.start();
    select(35);
    page->ui->btn_loadprogram->click();
    QVERIFY(!page->running());
    QCOMPARE(frames(kCmdRecall), 1);
    QVERIFY(boxes.isEmpty());
}

void TestProgramPage::render()
{
    proc.exists[1] = true;
    proc.names[1] = QByteArray("CONCERT").leftJustified(kNameLen, ' ');
    proc.exists[2] = true;
    proc.names[2] = QByteArray::fromHex("bbe1d2e9cad2").leftJustified(kNameLen, ' ');
    page->on_btn_ref_clicked();
    page->refreshdata();
    QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
    QApplication::sendEvent(page, &ctrl);
    QVERIFY(page->ui->groupBox_5->isVisible());
    QTest::qWait(50);
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("programpage.png"));
    QVERIFY(page->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    QKeyEvent shift(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(page, &shift);
    QVERIFY(page->ui->groupBox_5->isVisible());
    QApplication::sendEvent(page, &ctrl);
    QVERIFY(!page->ui->groupBox_5->isVisible());
}

QTEST_MAIN(TestProgramPage)
#include "tst_programpage.moc"
