// The copy, link and device-lock dialogs in the main window against an
// emulated 4-in/8-out processor behind a pseudo-terminal: a copy and a link
// change the processor and are read back into the record and the pages, a
// lock and an unlock change the processor's lock state and the covers, and
// the failures (a copy never acknowledged, a lock answered late, a wrong
// password) are reported. The dialogs are rendered to PNGs under the build
// folder. Settings live in a temporary folder.
#include "appstyle.h"
#include "ccomctrl.h"
#include "commands.h"
#include "cglobaldata.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoglink.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formgain.h"
#include "formtoolbutton.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

int word(const QByteArray &image, int at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; }

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no child %s", name);
    return w;
}

void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(parent, name), Qt::LeftButton);
}

}

class TestDialogsLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyinput();
    void copyneveracknowledged();
    void copyunacknowledged_data();
    void copyunacknowledged();
    void linkoutputs();
    void linkunacknowledged_data();
    void linkunacknowledged();
    void lockandunlock();
    void lockreplylate();
    void lateanswersduringunlock_data();
    void lateanswersduringunlock();
    void unlockwrongpassword();
    void render_data();
    void render();

private:
    void connectto(EmuProcessor &p, byte slot);
    int requests(const EmuProcessor &p, uint8_t cmd) const;
    void losecommand(uint8_t cmd, const QString &fault);

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    EmuProcessor small{0x24, 2};
    PtyLine *pty = nullptr;
    QList<msgbox::Shown> boxes;
};

void TestDialogsLink::initTestCase()
{
    // The waits keep their real times: replies cross a pseudo-terminal and
    // two threads, which a loaded machine may hold up for a while.
    line.addProcessor(&proc);
    line.addProcessor(&small);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

void TestDialogsLink::connectto(EmuProcessor &p, byte slot)
{
    QVERIFY(shellfixture::selectdevice(window, p.model, p.id, slot));
    QVERIFY(shellfixture::connectselected(window));
    QCOMPARE(gdata->curdevice->model, p.model);
}

// A window on the serial link with the 4-in/8-out processor found, selected,
// connected and read; every box is recorded and answered "是".
void TestDialogsLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    line.resetFaults();
    for (EmuProcessor *p : {&proc, &small}) {
        p->requests.clear();
        p->lockstate = 0;
        p->password = QByteArray(proto::kPasswordLen, ' ');
        p->current = EmuProcessor::defaultImage();
    }
    boxes.clear();
    msgbox::sethandler([this](const msgbox::Shown &box) {
        boxes.append(box);
        return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    QVERIFY(shellfixture::showwindow(window));

    QVERIFY(shellfixture::openserial(window, pty));
    connectto(proc, 0);
}

void TestDialogsLink::cleanup()
{
    msgbox::sethandler({});
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
}

int TestDialogsLink::requests(const EmuProcessor &p, uint8_t cmd) const
{
    int n = 0;
    for (const QByteArray &r : p.requests)
        n += uint8_t(r.at(proto::kPosCmd)) == cmd ? 1 : 0;
    return n;
}

// IN-A onto IN-C: the processor copies, the read-back brings IN-C's new
// values into the record and the pages.
void TestDialogsLink::copyinput()
{
    proc.current[proto::gainoffset(0) + 1] = char(123);
    proc.current[proto::gainoffset(0) + 2] = 0;
    proc.current[proto::gainoffset(2) + 1] = char(400 & 0xFF);
    proc.current[proto::gainoffset(2) + 2] = char(400 >> 8);
    proc.current[proto::delayoffset(0)] = char(77);

    DialogCopy dlg(window->formtoolbutton);
    connect(&dlg, &DialogCopy::updataallviews, window->formtoolbutton, &FormToolButton::updataallviews);
    dlg.refreshcopy(gdata->curdevice->model);
    dlg.show();
    click(&dlg, "rbcopya");
    click(&dlg, "rbcopyc1");
    click(&dlg, "inputcopy");

    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).title));
    QCOMPARE(requests(proc, proto::kCmdCopyChannel), 1);
    const QByteArray copy = proc.requests.at(proc.requests.size() - 1 - 26);
    QCOMPARE(uint8_t(copy[proto::kPosData]), uint8_t(0x00));
    QCOMPARE(uint8_t(copy[proto::kPosData + 1]), uint8_t(0x02));
    QCOMPARE(word(proc.current, proto::gainoffset(2) + 1), 123);
    QCOMPARE(uint8_t(proc.current[proto::delayoffset(2)]), uint8_t(77));
    CDeviceData *d = gdata->curdevice;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize), proc.current);
    QCOMPARE(d->gains[2].gain, 123);
    QCOMPARE(d->delaycode(2), 77);
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    // The gain page was redrawn from the read-back.
    auto *page = window->findChild<FormGain *>();
    QCOMPARE(child<QSlider>(page, "vlSliderGain_3")->value(), 123);
    QVERIFY(dlg.isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Opened from the toolbar: four copy requests never reach the processor, the
// read-back finds nothing copied, the failure box comes, and neither the
// processor nor the record's values change.
void TestDialogsLink::copyneveracknowledged()
{
    line.loseRequestKind(proto::kCmdCopyChannel);
    CDeviceData *d = gdata->curdevice;
    d->name = QStringLiteral("before");
    const programimage working = d->images[1];
    bool acted = false;
    QTimer::singleShot(0, this, [&]() {
        auto *dlg = qobject_cast<DialogCopy *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        click(dlg, "rbcopyout3");
        click(dlg, "inputcopy_2");
        acted = true;
        dlg->close();
    });
    click(window->formtoolbutton, "btnSave");
    QVERIFY(acted);
    QCOMPARE(line.lostRequests, 4);
    QCOMPARE(requests(proc, proto::kCmdCopyChannel), 0);
    QCOMPARE(requests(proc, proto::kCmdReadBlock), 52);   // the connect read-out and the read-back
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes[0].title, QStringLiteral("拷贝数据失败"));
    QCOMPARE(boxes[0].text, QStringLiteral("请再试一次"));
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QVERIFY(d->images[1] == working);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The fault of a row: "ack lost" the processor carries the command out and
// its acknowledgement is lost; "not received" the command never reaches it;
// "nothing read" as "not received", and no block of the read-back answers.
void TestDialogsLink::losecommand(uint8_t cmd, const QString &fault)
{
    if (fault == QLatin1String("ack lost")) {
        line.dropKind(cmd);
    } else {
        line.loseRequestKind(cmd);
        if (fault == QLatin1String("nothing read"))
            line.dropKind(proto::kCmdReadBlock);
    }
}

void TestDialogsLink::copyunacknowledged_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("readback");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("acknowledgement lost, copy carried out")
        << "ack lost" << true << true << int(QMessageBox::Information) << "拷贝数据成功" << "设备已完成拷贝";
    QTest::newRow("copy never received") << "not received" << false << true << int(QMessageBox::Critical)
                                         << "拷贝数据失败" << "请再试一次";
    QTest::newRow("copy and read-back unanswered") << "nothing read" << false << false << int(QMessageBox::Critical)
                                                   << "拷贝数据失败" << "设备状态未知\n请再试一次";
}

// OUT1 onto OUT3 without an acknowledgement: the read-back still brings what
// the processor holds to the record and the gain page, and the box says what
// it shows. With no read-back either, the record keeps what it held.
void TestDialogsLink::copyunacknowledged()
{
    QFETCH(QString, fault);
    QFETCH(bool, copied);
    QFETCH(bool, readback);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    proc.current[proto::gainoffset(4) + 1] = char(211);
    proc.current[proto::gainoffset(4) + 2] = 0;
    proc.current[proto::delayoffset(4)] = char(55);
    CDeviceData *d = gdata->curdevice;
    const int oldgain = d->gains[6].gain;
    const int olddelay = d->delaycode(6);
    QVERIFY(oldgain != 211 && olddelay != 55);
    d->name = QStringLiteral("before");
    losecommand(proto::kCmdCopyChannel, fault);

    DialogCopy dlg(window->formtoolbutton);
    connect(&dlg, &DialogCopy::updataallviews, window->formtoolbutton, &FormToolButton::updataallviews);
    dlg.refreshcopy(d->model);
    dlg.show();
    click(&dlg, "rbcopyout1");
    click(&dlg, "rbcopyout31");
    click(&dlg, "inputcopy_2");

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(int(boxes[0].icon), icon);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, text);
    QCOMPARE(word(proc.current, proto::gainoffset(6) + 1), copied ? 211 : oldgain);
    QCOMPARE(d->gains[6].gain, copied ? 211 : oldgain);
    QCOMPARE(d->delaycode(6), copied ? 55 : olddelay);
    QCOMPARE(d->name, readback ? QStringLiteral("Online Data") : QStringLiteral("before"));
    if (readback)
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->images[1].data()), proto::kImageSize), proc.current);
    auto *page = window->findChild<FormGain *>();
    QCOMPARE(child<QSlider>(page, "vlSliderGain_7")->value(), copied ? 211 : oldgain);
    QVERIFY(dlg.isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// OUT1..OUT3 into group 1: the processor's masks and the record's agree, and
// a gain edit on OUT1 moves OUT2 and OUT3 on the gain page.
void TestDialogsLink::linkoutputs()
{
    DialogLink dlg(window->formtoolbutton);
    connect(&dlg, &DialogLink::updataallviews, window->formtoolbutton, &FormToolButton::updataallviews);
    dlg.refreshlink(gdata->curdevice->model);
    dlg.show();
    click(&dlg, "rblinko21");
    click(&dlg, "rblinko31");
    click(&dlg, "pushButton_2");

    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).title));
    const QByteArray expected = QByteArray::fromHex("0102040807070708102040" "80");
    QCOMPARE(proc.current.mid(proto::kImgLinks, proto::kChannels).toHex(), expected.toHex());
    CDeviceData *d = gdata->curdevice;
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->links), proto::kChannels).toHex(), expected.toHex());
    QCOMPARE(gdata->outputlinked, byte(1));
    QCOMPARE(gdata->inputlinked, byte(0));
    dlg.close();

    window->pushButton_2->click();
    auto *page = window->findChild<FormGain *>();
    QTRY_VERIFY(page->isVisible());
    QSlider *out1 = child<QSlider>(page, "vlSliderGain_5");
    QTRY_VERIFY(out1->isVisible());
    out1->activateWindow();
    out1->setFocus();
    QTRY_VERIFY(out1->hasFocus());
    out1->setValue(321);
    for (int ch : {4, 5, 6})
        QTRY_COMPARE(d->gains[ch].gain, 321);
    QCOMPARE(d->gains[7].gain, word(proc.current, proto::gainoffset(7) + 1));
    QTRY_COMPARE(child<QSlider>(page, "vlSliderGain_6")->value(), 321);
    QTRY_COMPARE(child<QSlider>(page, "vlSliderGain_7")->value(), 321);
    QVERIFY(child<QSlider>(page, "vlSliderGain_8")->value() != 321);
    // The page sends the group once, for its highest member; the processor
    // applies its own link masks to the rest.
    QTRY_COMPARE(word(proc.current, proto::gainoffset(6) + 1), 321);
}

void TestDialogsLink::linkunacknowledged_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("readback");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("acknowledgement lost, masks set") << "ack lost" << true << true << int(QMessageBox::Information)
                                                     << "Set Link Done" << "the links are set";
    QTest::newRow("link never received") << "not received" << false << true << int(QMessageBox::Critical)
                                         << "Copy Data Failed" << "please try again";
    QTest::newRow("link and read-back unanswered") << "nothing read" << false << false << int(QMessageBox::Critical)
                                                   << "Copy Data Failed" << "device state unknown\nplease try again";
}

// IN-A and IN-B into group 1 without an acknowledgement: the record's masks
// and the linked flags follow the processor's, and the box says which.
void TestDialogsLink::linkunacknowledged()
{
    QFETCH(QString, fault);
    QFETCH(bool, linked);
    QFETCH(bool, readback);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);
    CDeviceData *d = gdata->curdevice;
    d->name = QStringLiteral("before");
    losecommand(proto::kCmdLink, fault);

    DialogLink dlg(window->formtoolbutton);
    connect(&dlg, &DialogLink::updataallviews, window->formtoolbutton, &FormToolButton::updataallviews);
    dlg.refreshlink(d->model);
    dlg.show();
    click(&dlg, "rblinkb1");
    click(&dlg, "pushButton_2");

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(int(boxes[0].icon), icon);
    QCOMPARE(boxes[0].title, title);
    QCOMPARE(boxes[0].text, text);
    const QByteArray unlinked = QByteArray::fromHex("010204080102040810204080");
    const QByteArray expected = linked ? QByteArray::fromHex("030304080102040810204080") : unlinked;
    QCOMPARE(proc.current.mid(proto::kImgLinks, proto::kChannels).toHex(), expected.toHex());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(d->links), proto::kChannels).toHex(), expected.toHex());
    QCOMPARE(gdata->inputlinked, byte(linked ? 1 : 0));
    QCOMPARE(d->name, readback ? QStringLiteral("Online Data") : QStringLiteral("before"));
    QVERIFY(dlg.isVisible());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Level 2 with "ab": the processor locks, the connect reply brings the state
// to the record, the editing pages are covered and refused; the unlock
// undoes it. The password is left nowhere in the dialog or the request text.
void TestDialogsLink::lockandunlock()
{
    auto *page = window->findChild<FormGain *>();
    QWidget *cover = child<QWidget>(page, "widgetgainlockback");
    QVERIFY(cover->isHidden());
    {
        DialogDeviceLock dlg(window->formtoolbutton);
        dlg.refreshlock();
        dlg.show();
        QVERIFY(child<QWidget>(&dlg, "pushButton")->isHidden());
        child<QLineEdit>(&dlg, "Editname")->setText(QStringLiteral("ab"));
        click(&dlg, "rbcopyb");
        const int connects = requests(proc, proto::kCmdConnect);
        click(&dlg, "pushButton_2");
        QTRY_COMPARE(proc.lockstate, uint8_t(2));
        QCOMPARE(proc.password, QByteArray("ab      "));
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[0].title, QStringLiteral("加锁"));
        QCOMPARE(boxes[1].icon, QMessageBox::Information);
        QCOMPARE(boxes[1].title, QStringLiteral("加锁成功"));
        QCOMPARE(boxes[1].text, QStringLiteral("设备已加锁\n请记住密码"));
        QVERIFY(!dlg.isVisible());
        QTRY_COMPARE(requests(proc, proto::kCmdConnect), connects + 1);
        QVERIFY(child<QLineEdit>(&dlg, "Editname")->text().isEmpty());
        QVERIFY(!gdata->cmdstring.contains(QLatin1String("6162")));
    }
    QTRY_COMPARE(gdata->curdevice->lockstate, byte(2));
    QVERIFY(!cover->isHidden());
    window->pushButton_2->click();
    QTest::qWait(50);
    QVERIFY(!page->isVisible());

    boxes.clear();
    {
        DialogDeviceLock dlg(window->formtoolbutton);
        dlg.refreshlock();
        dlg.show();
        QVERIFY(child<QWidget>(&dlg, "pushButton_2")->isHidden());
        QVERIFY(child<QRadioButton>(&dlg, "rbcopyb")->isChecked());
        child<QLineEdit>(&dlg, "Editname")->setText(QStringLiteral(" ab "));
        click(&dlg, "pushButton");
        QTRY_COMPARE(proc.lockstate, uint8_t(0));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("解锁成功"));
        QCOMPARE(boxes[0].text, QStringLiteral("设备没有加锁\n 你可以重新设置密码"));
        QVERIFY(!dlg.isVisible());
    }
    QTRY_COMPARE(gdata->curdevice->lockstate, byte(0));
    QVERIFY(cover->isHidden());
}

// The lock reply comes after the dialog has stopped waiting: the connect
// request sent after the time-out reads the new state, and the box says the
// processor is locked.
void TestDialogsLink::lockreplylate()
{
    line.delayKind(proto::kCmdLock, 6000);
    DialogDeviceLock dlg(window->formtoolbutton);
    dlg.refreshlock();
    dlg.show();
    child<QLineEdit>(&dlg, "Editname")->setText(QStringLiteral("pw"));
    click(&dlg, "rbcopyd");
    click(&dlg, "pushButton_2");
    QTRY_COMPARE(proc.lockstate, uint8_t(4));
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QStringLiteral("加锁成功"));
    QTRY_COMPARE(gdata->curdevice->lockstate, byte(4));
    QVERIFY(!dlg.isVisible());
}

void TestDialogsLink::lateanswersduringunlock_data()
{
    QTest::addColumn<int>("early");        // a recall sent first, nobody waiting for it
    QTest::addColumn<int>("held");         // the replies of this kind are held ...
    QTest::addColumn<int>("releasedby");   // ... until this request arrives
    QTest::addColumn<int>("lost");         // the replies of this kind never come (0: none)
    QTest::newRow("a recall's late reply during the unlock's wait, the verdict lost")
        << int(proto::kCmdRecall) << int(proto::kCmdRecall) << int(proto::kCmdLock) << int(proto::kCmdLock);
    QTest::newRow("the unlock's late verdict during the read of the lock state")
        << 0 << int(proto::kCmdLock) << int(proto::kCmdConnect) << 0;
}

// A reply that comes after its wait ended answers nothing else: the unlock
// waits its time and reads the lock state back, and no late reply raises the
// ready flag or the verdict.
void TestDialogsLink::lateanswersduringunlock()
{
    QFETCH(int, early);
    QFETCH(int, held);
    QFETCH(int, releasedby);
    QFETCH(int, lost);
    proc.lockstate = 3;
    proc.password = QByteArray("right   ");
    CDeviceData *d = gdata->curdevice;
    d->lockstate = 3;
    line.holdKind(uint8_t(held), uint8_t(releasedby));
    if (lost)
        line.dropKind(uint8_t(lost));
    if (early) {
        // An empty program: the processor acknowledges and changes nothing.
        sendloadprogram(proto::kUserPrograms);
        QTRY_COMPARE(requests(proc, uint8_t(early)), 1);
    }
    const int connects = requests(proc, proto::kCmdConnect);
    DialogDeviceLock dlg(window->formtoolbutton);
    dlg.refreshlock();
    dlg.show();
    child<QLineEdit>(&dlg, "Editname")->setText(QStringLiteral("right"));
    click(&dlg, "pushButton");
    QCOMPARE(proc.lockstate, uint8_t(0));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("解锁成功"));
    QVERIFY(!dlg.isVisible());
    // Only the read of the lock state after the time-out.
    QCOMPARE(requests(proc, proto::kCmdConnect), connects + 1);
    QCOMPARE(d->lockstate, byte(0));
    QCOMPARE(d->readyflag, byte(0));
    QCOMPARE(d->lockreply, byte(0));
}

// A refused unlock keeps the dialog open, sends no connect request and
// leaves the lock as it was.
void TestDialogsLink::unlockwrongpassword()
{
    proc.lockstate = 3;
    proc.password = QByteArray("right   ");
    gdata->curdevice->lockstate = 3;
    DialogDeviceLock dlg(window->formtoolbutton);
    dlg.refreshlock();
    dlg.show();
    child<QLineEdit>(&dlg, "Editname")->setText(QStringLiteral("wrong"));
    const int connects = requests(proc, proto::kCmdConnect);
    click(&dlg, "pushButton");
    QCOMPARE(proc.lockstate, uint8_t(3));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("解锁失败"));
    QCOMPARE(boxes[0].text, QStringLiteral("请再试一次"));
    QVERIFY(dlg.isVisible());
    QCOMPARE(requests(proc, proto::kCmdConnect), connects);
    QVERIFY(child<QLineEdit>(&dlg, "Editname")->text().isEmpty());
}

void TestDialogsLink::render_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("0x48") << 0x48;
    QTest::newRow("0x24") << 0x24;
}

void TestDialogsLink::render()
{
    QFETCH(int, model);
    if (model == small.model)
        connectto(small, 1);
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR));
    const QString suffix = QString::number(model, 16);
    DialogCopy copy(window->formtoolbutton);
    copy.refreshcopy(byte(model));
    DialogLink link(window->formtoolbutton);
    link.refreshlink(byte(model));
    DialogDeviceLock lock(window->formtoolbutton);
    lock.refreshlock();
    const struct {
        QDialog *dialog;
        const char *name;
    } dialogs[] = {{&copy, "dialogcopy"}, {&link, "dialoglink"}, {&lock, "dialogdevicelock"}};
    for (const auto &d : dialogs) {
        d.dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.dialog));
        const QString path = dir.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(d.name), suffix));
        QVERIFY(d.dialog->grab().save(path));
        const QStringList overruns = textfit::overruns(d.dialog);
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
        d.dialog->hide();
    }
    QVERIFY(shellfixture::badwarnings().isEmpty());
}

QTEST_MAIN(TestDialogsLink)
#include "tst_dialogs_link.moc"
