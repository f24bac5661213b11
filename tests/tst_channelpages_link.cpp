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
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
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
    shellfixture::catchboxes();
    line.addProcessor(&proc);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// A window on the serial link with the processor found, selected, connected
// and read.
void TestChannelPagesLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    proc.requests.clear();
    proc.lockstate = 0;
    QVERIFY(shellfixture::showwindow(window));

    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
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

// While the gain page shows, each tick of its 100 ms meter timer asks once;
// hidden, the page asks nothing. What the processor gets is held against the
// ticks of this page's own timer, so a request from before the span or from
// another window shows up as one too many.
void TestChannelPagesLink::metersonlywhileshown()
{
    auto *timer = window->findChild<FormGain *>()->findChild<QTimer *>(QStringLiteral("metertimer"));
    QVERIFY(timer);
    const int before = meterrequests();
    QSignalSpy ticks(timer, &QTimer::timeout);
    QElapsedTimer clock;
    clock.start();
    window->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    QCOMPARE(gdata->gainpageshown, byte(1));
    QTRY_VERIFY_WITH_TIMEOUT(meterrequests() > before, 10000);
    QTest::qWait(1000);
    window->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
    QCOMPARE(gdata->gainpageshown, byte(0));
    const int shown = int(ticks.count());
    const qint64 ms = clock.elapsed();
    // The timer never runs ahead of its interval, nor catches up after a
    // stall: a loaded machine only skips ticks.
    QVERIFY2(shown <= int(ms / 100) + 1, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(shown).arg(ms)));
    // One request per tick shown, each of them arriving, and none after.
    QTRY_COMPARE_WITH_TIMEOUT(meterrequests() - before, shown, 10000);
    QTest::qWait(600);
    QCOMPARE(meterrequests() - before, shown);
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
