// The gain and delay pages in the main window against an emulated 4-in/8-out
// processor behind a pseudo-terminal: a slider drag ends with the processor
// holding the page's values, the level meters are asked for every 100 ms only
// while the gain page is the one shown, and both pages are rendered to PNGs
// under the build folder. Settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formdelay.h"
#include "formgain.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSlider>
#include <QtTest>

namespace {

int word(const QByteArray &image, int at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; }

int delaysteps(const QByteArray &image, int ch)
{
    const int at = proto::delayoffset(ch);
    return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8 | (uint8_t(image[at + 2]) & 0x7F) << 16;
}

}

class TestChannelPagesLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragreachesprocessor_data();
    void dragreachesprocessor();
    void metersonlywhileshown();
    void render();

private:
    int meterrequests() const;

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    PtyLine *pty = nullptr;
};

void TestChannelPagesLink::initTestCase()
{
    // The page timers keep their intervals; only the waits run faster.
    shellfixture::usefastclock();
    line.addProcessor(&proc);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// A window on the serial link with the processor found, selected, connected
// and read.
void TestChannelPagesLink::init()
{
    settings = new TempSettings;
    proc.requests.clear();
    proc.lockstate = 0;
    window = shellfixture::makewindow();
    QVERIFY(applystylesheet(window));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    auto stored = linksettings::openkey(linksettings::kSerialKey);
    stored->setValue(QStringLiteral("port0"), pty->slavepath());
    stored.reset();
    shellfixture::restorenow(window);
    comdlg->readcomlist();
    window->actionRS232->trigger();
    QVERIFY(comctrl().comopened);
    shellfixture::drainstalereplies();
    window->findcomok(0x48, 1);
    gdata->curmodel = 0x48;
    gdata->curaddress = 1;
    gdata->curslot = 0;
    window->startgui();
    window->connectdevice();
    QVERIFY(gdata->curdevice && gdata->curdevice->online);
}

void TestChannelPagesLink::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
}

int TestChannelPagesLink::meterrequests() const
{
    int n = 0;
    for (const QByteArray &r : proc.requests)
        n += uint8_t(r.at(proto::kPosCmd)) == proto::kCmdReadLight ? 1 : 0;
    return n;
}

void TestChannelPagesLink::dragreachesprocessor_data()
{
    QTest::addColumn<QString>("pagebutton");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("gain of OUT1") << "pushButton_2" << "vlSliderGain_5" << 4 << 300 << 460;
    QTest::newRow("gain of IN-B, downwards") << "pushButton_2" << "vlSliderGain_2" << 1 << 500 << 123;
    QTest::newRow("delay of OUT2") << "pushButton_3" << "sldrdelaymi_6" << 5 << 100 << 47619;
    QTest::newRow("delay of IN-A to the top") << "pushButton_3" << "sldrdelaymi" << 0 << 0 << 95239;
}

// Every position of the drag is a change; the last one is what the processor
// keeps.
void TestChannelPagesLink::dragreachesprocessor()
{
    QFETCH(QString, pagebutton);
    QFETCH(QString, slider);
    QFETCH(int, channel);
    QFETCH(int, from);
    QFETCH(int, to);
    window->findChild<QPushButton *>(pagebutton)->click();
    const bool gain = slider.startsWith(QLatin1String("vlSliderGain"));
    // The EQ page has sliders of the same names: look inside the page.
    QWidget *page = gain ? static_cast<QWidget *>(window->findChild<FormGain *>())
                         : static_cast<QWidget *>(window->findChild<FormDelay *>());
    auto *s = page->findChild<QSlider *>(slider);
    QVERIFY(s);
    QTRY_VERIFY(s->isVisible());
    s->activateWindow();
    s->setFocus();
    QTRY_VERIFY(s->hasFocus());
    const int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        s->setValue(from + (to - from) * i / steps);
        QTest::qWait(7);
    }
    if (gain) {
        QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::gainoffset(channel) + 1), to, 10000);
        QCOMPARE(gdata->curdevice->gains[channel].gain, to);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(delaysteps(proc.current, channel), to, 10000);
        QCOMPARE(gdata->curdevice->delaycode(channel), to);
    }
}

void TestChannelPagesLink::metersonlywhileshown()
{
    window->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(gdata->gainpageshown, byte(1));
    QTest::qWait(150);
    int before = meterrequests();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(1000);
    const int asked = meterrequests() - before;
    const qint64 ms = clock.elapsed();
    // At least one, and never more than the 100 ms timer allows: a loaded
    // machine skips ticks, so no lower rate is asserted.
    QVERIFY2(asked >= 1 && asked <= int(ms / 100) + 1,
             qPrintable(QStringLiteral("%1 requests in %2 ms").arg(asked).arg(ms)));

    window->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(gdata->gainpageshown, byte(0));
    QTest::qWait(150);
    before = meterrequests();
    QTest::qWait(600);
    QCOMPARE(meterrequests() - before, 0);
}

void TestChannelPagesLink::render()
{
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR));
    const struct {
        const char *button;
        const char *file;
        QWidget *page;
    } pages[] = {
        {"pushButton_2", "gainpage.png", window->findChild<FormGain *>()},
        {"pushButton_3", "delaypage.png", window->findChild<FormDelay *>()},
    };
    for (const auto &p : pages) {
        QVERIFY(p.page);
        window->findChild<QPushButton *>(QLatin1String(p.button))->click();
        QTRY_VERIFY(p.page->isVisible());
        QTest::qWait(50);
        const QString path = dir.filePath(QLatin1String(p.file));
        QVERIFY(p.page->grab().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
}

QTEST_MAIN(TestChannelPagesLink)
#include "tst_channelpages_link.moc"
