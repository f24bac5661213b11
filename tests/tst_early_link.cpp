// procctl-early's limiter switches end to end: the main window finds an
// emulated 4-in/8-out processor behind a pseudo-terminal, connects and reads
// it, shows each channel's limiter on or off from byte 0, and a switch click
// reaches the processor as this build's limiter command. The page and the
// window are rendered to PNGs under the build folder. Settings live in a
// temporary folder.
#include "appglobals.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formchtool.h"
#include "formlimit.h"
#include "linkfixture.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace proto;

namespace {

const char *const kSwitchNames[12] = {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                                      "btnlimiton", "btnlimiton_2", "btnlimiton_3", "btnlimiton_4",
                                      "btnlimiton_5", "btnlimiton_6", "btnlimiton_7", "btnlimiton_8"};

// The limiter commands among the frames the processor received since `from`.
QList<QByteArray> limitframes(const EmuProcessor &p, int from)
{
    QList<QByteArray> out;
    for (int i = from; i < p.requests.size(); ++i)
        if (p.requests[i].size() > 5 && uint8_t(p.requests[i].at(5)) == kCmdLimit)
            out << p.requests[i];
    return out;
}

}

class TestEarlyLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void discoverandread();
    void switchreachesprocessor_data();
    void switchreachesprocessor();
    void heldbytegoesout_data();
    void heldbytegoesout();
    void render();

private:
    FormLimit *openpage() { return shellfixture::showpage<FormLimit>(window, window->pushButton_5); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    PtyLine *pty = nullptr;
};

void TestEarlyLink::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// The processor as a later build left it: OUT2 on, IN-B with a soft knee.
void TestEarlyLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    proc.requests.clear();
    proc.lockstate = 0;
    proc.current = EmuProcessor::defaultImage();
    proc.current[limitoffset(5)] = 1;
    proc.current[limitoffset(1)] = 2;
    proc.current[limitoffset(1) + 1] = 30;   // -5.0 dBu
    shellfixture::badwarnings().clear();
    QVERIFY(shellfixture::showwindow(window));
}

void TestEarlyLink::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// Discovery lists the processor, its button selects it, connecting reads its
// settings, and the page shows each limiter on only where byte 0 is 1. The
// discovery and the list's button are this test's own steps, in place of
// the set-up's port opening and selection.
void TestEarlyLink::discoverandread()
{
    QVERIFY(shellfixture::settleport(pty));
    window->finddevice();
    QVERIFY(comctrl().comopened);
    QVERIFY(finddevicedata(0x48, 1));
    QPushButton *listed = nullptr;
    for (QPushButton *b : window->formchtool->findChildren<QPushButton *>())
        if (b->text() == QLatin1String("MQ48XT:01") && b->isVisible())
            listed = b;
    QVERIFY(listed);
    listed->click();
    QCOMPARE(gdata->curdevice, finddevicedata(0x48, 1));
    QVERIFY(shellfixture::connectselected(window));

    FormLimit *page = openpage();
    QVERIFY(page);
    for (int ch = 0; ch < kChannels; ++ch)
        QVERIFY2(page->findChild<QPushButton *>(QLatin1String(kSwitchNames[ch]))->isChecked() == (ch == 5),
                 kSwitchNames[ch]);
    // The knee type shows off and stays in the record as the processor holds it.
    QCOMPARE(int(gdata->curdevice->limits[1].knee()), 2);
    QCOMPARE(int(gdata->curdevice->limits[1].threshold()), 30);
}

void TestEarlyLink::switchreachesprocessor_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("expected");
    QTest::newRow("OUT3 on") << 6 << 1 << 1;
    QTest::newRow("OUT2 off") << 5 << 1 << 0;
    QTest::newRow("IN-B on and off again") << 1 << 2 << 0;
}

// Each click sends the channel's limiter record at once, in this build's
// layout; the processor then holds what the switch shows.
void TestEarlyLink::switchreachesprocessor()
{
    QFETCH(int, channel);
    QFETCH(int, clicks);
    QFETCH(int, expected);
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
    FormLimit *page = openpage();
    QVERIFY(page);
    auto *sw = page->findChild<QPushButton *>(QLatin1String(kSwitchNames[channel]));
    QVERIFY(sw->isVisible());
    const int from = int(proc.requests.size());
    for (int n = 0; n < clicks; ++n) {
        QTest::mouseClick(sw, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(limitframes(proc, from).size()), n + 1, 5000);
    }
    QCOMPARE(sw->isChecked(), expected == 1);
    QCOMPARE(int(byte(proc.current[limitoffset(channel)])), expected);
    QByteArray payload(1, char(channelcode(channel)));
    payload.append(proc.current.mid(limitoffset(channel), kLimitRec));
    QCOMPARE(limitframes(proc, from).last().toHex(' '), EmuLine::request(0x48, 1, kCmdLimit, payload).toHex(' '));
    QCOMPARE(proc.current.mid(limitoffset(channel), kLimitRec),
             QByteArray(reinterpret_cast<const char *>(gdata->curdevice->limits[channel].bytes), kLimitRec));
}

void TestEarlyLink::heldbytegoesout_data()
{
    QTest::addColumn<bool>("linked"); // OUT3 and OUT4 linked, OUT3 read as OUT4
    QTest::addColumn<QByteArray>("read"); // OUT4's limiter record on the processor
    QTest::addColumn<QByteArray>("edit"); // the payload of threshold +1 dB (two steps)
    QTest::addColumn<QByteArray>("click"); // then a click on OUT4's switch
    QTest::addColumn<QByteArray>("again"); // and another
    QTest::newRow("byte 0 of 5") << false << hexbytes("05 2c 05 28 09") << hexbytes("13 05 2e 05 28 09")
                                 << hexbytes("13 01 2e 05 28 09") << hexbytes("13 00 2e 05 28 09");
    QTest::newRow("off") << false << hexbytes("00 2c 05 28 09") << hexbytes("13 00 2e 05 28 09")
                         << hexbytes("13 01 2e 05 28 09") << hexbytes("13 00 2e 05 28 09");
    QTest::newRow("on") << false << hexbytes("01 2c 05 28 09") << hexbytes("13 01 2e 05 28 09")
                        << hexbytes("13 00 2e 05 28 09") << hexbytes("13 01 2e 05 28 09");
    QTest::newRow("byte 0 of 5, linked with OUT3") << true << hexbytes("05 2c 05 28 09") << hexbytes("13 05 2e 05 28 09")
                                                   << hexbytes("13 01 2e 05 28 09") << hexbytes("13 00 2e 05 28 09");
}

// Byte 0 as the processor holds it: the switch shows on only for 1, and the
// channel's other limiter edits send the byte back unchanged until the user
// clicks the switch; a click sends 1 for on, 0 for off. A linked channel's
// switch follows the click in the record, and nothing is sent for it.
void TestEarlyLink::heldbytegoesout()
{
    QFETCH(bool, linked);
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, edit);
    QFETCH(QByteArray, click);
    QFETCH(QByteArray, again);
    constexpr int kOut3 = 6, kOut4 = 7;
    proc.current.replace(limitoffset(kOut4), kLimitRec, read);
    if (linked) {
        proc.current.replace(limitoffset(kOut3), kLimitRec, read);
        proc.current[kImgLinks + kOut3] = proc.current[kImgLinks + kOut4] = char(0x0C);
    }
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
    FormLimit *page = openpage();
    QVERIFY(page);
    CDeviceData *dev = gdata->curdevice;
    QCOMPARE(int(gdata->outputlinked), linked ? 1 : 0);
    auto *sw = page->findChild<QPushButton *>(QStringLiteral("btnlimiton_4"));
    auto *sw3 = page->findChild<QPushButton *>(QStringLiteral("btnlimiton_3"));
    QVERIFY(sw->isVisible());
    QCOMPARE(sw->isChecked(), read.at(0) == 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(dev->limits[kOut4].bytes), kLimitRec).toHex(' '), read.toHex(' '));
    auto frame = [](const QByteArray &payload) { return EmuLine::request(0x48, 1, kCmdLimit, payload).toHex(' '); };

    // The threshold two steps up: what goes out keeps byte 0 as read.
    int from = int(proc.requests.size());
    auto *up = page->findChild<QPushButton *>(QStringLiteral("btndelaymiup_16"));
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(byte(proc.current[limitoffset(kOut4) + 1])), 0x2e, 5000);
    const QList<QByteArray> edits = limitframes(proc, from);
    QVERIFY(!edits.isEmpty());
    for (const QByteArray &f : edits)
        QCOMPARE(int(byte(f.at(8))), int(byte(read.at(0))));
    QCOMPARE(edits.last().toHex(' '), frame(edit));
    QCOMPARE(proc.current.mid(limitoffset(kOut4), kLimitRec).toHex(' '), edit.mid(1).toHex(' '));

    // Each click sends the switch's state at once.
    const QByteArray clicks[2] = {click, again};
    for (const QByteArray &expected : clicks) {
        from = int(proc.requests.size());
        QTest::mouseClick(sw, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(int(limitframes(proc, from).size()), 1, 5000);
        QCOMPARE(limitframes(proc, from).constFirst().toHex(' '), frame(expected));
        QCOMPARE(sw->isChecked(), expected.at(1) == 1);
        QCOMPARE(int(dev->limits[kOut4].knee()), int(expected.at(1)));
        if (linked) {
            QCOMPARE(sw3->isChecked(), expected.at(1) == 1);
            QCOMPARE(int(dev->limits[kOut3].knee()), int(expected.at(1)));
        }
    }
    // The linked channel was not sent: the processor still holds what it read.
    if (linked)
        QCOMPARE(int(byte(proc.current[limitoffset(kOut3)])), int(byte(read.at(0))));
    QCOMPARE(proc.current.mid(limitoffset(kOut4), kLimitRec).toHex(' '), again.mid(1).toHex(' '));
}

// The connected page with OUT2 on, and the main window, to look at.
void TestEarlyLink::render()
{
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
    FormLimit *page = openpage();
    QVERIFY(page);
    QMetaObject::invokeMethod(page->findChild<QPushButton *>(QStringLiteral("btnout2")), "pressed");
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR));
    QVERIFY(page->grab().save(dir.filePath(QStringLiteral("earlylink_limiter.png"))));
    QVERIFY(window->grab().save(dir.filePath(QStringLiteral("earlylink_mainwindow.png"))));
    QStringList overruns;
    for (int n = 1; n <= 12; ++n)
        overruns << textfit::overruns(page->findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(n)));
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestEarlyLink)
#include "tst_early_link.moc"
