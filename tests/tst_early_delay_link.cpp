// procctl-early's delay page in the main window against an emulated 4-in/8-out
// processor behind a pseudo-terminal: the processor is found by a sweep,
// connected and read out, and a delay edit on the page reaches it as a plain step count
// (bits 0-7, 8-15, 16-23, no on/off flag), also where the processor held the
// delay switched on. The page is rendered to a PNG under the build folder.
// Settings live in a temporary folder.
#include "cglobaldata.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formdelay.h"
#include "mainwindow.h"
#include "protocol.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

using namespace proto;

namespace {

QByteArray hex(const char *spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

} // namespace

class TestEarlyDelayLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void discovery();
    void readout();
    void editreachesprocessor_data();
    void editreachesprocessor();
    void render();

private:
    QList<QByteArray> delaypayloads() const;
    FormDelay *showpage() { return shellfixture::showpage<FormDelay>(window, window->pushButton_3); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    PtyLine *pty = nullptr;
};

void TestEarlyDelayLink::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// The processor holds OUT2 at 0x12345 steps, stored switched on by a later
// build (third byte 0x81), and IN-C at 300 steps; then the window finds,
// connects and reads it.
void TestEarlyDelayLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    proc.requests.clear();
    proc.lockstate = 0;
    proc.current.replace(delayoffset(5), kDelayRec, hex("45 23 81"));
    proc.current.replace(delayoffset(2), kDelayRec, hex("2c 01 00"));
    QVERIFY(shellfixture::showwindow(window));
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
}

void TestEarlyDelayLink::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
}

QList<QByteArray> TestEarlyDelayLink::delaypayloads() const
{
    QList<QByteArray> out;
    for (const QByteArray &r : proc.requests)
        if (r.size() > kPosCmd + 1 && uint8_t(r.at(kPosCmd)) == kCmdDelay)
            out << r.mid(kPosCmd + 1, 1 + 1 + kDelayRec);   // length, channel, three bytes
    return out;
}

// A sweep on the open link finds the processor once more and lists it with
// the build's label.
void TestEarlyDelayLink::discovery()
{
    proc.requests.clear();
    window->finddevice();
    int finds = 0;
    for (const QByteArray &r : proc.requests)
        finds += uint8_t(r.at(kPosCmd)) == kCmdFind ? 1 : 0;
    QVERIFY(finds >= 1);
    QStringList labels;
    for (int n = 0; n < 13; ++n)
        if (gdata->slotused[n])
            labels << gdata->slotlabel(n);
    QCOMPARE(labels, QStringList{QStringLiteral("MQ48XT:01")});
}

// The read-out takes the delays whole: OUT2's third byte, top bit included,
// is part of its step count (held at the page's top), and no delay reads as
// switched on or off; the page shows them without a switch.
void TestEarlyDelayLink::readout()
{
    CDeviceData *d = gdata->curdevice;
    QVERIFY(d && d->online);
    QCOMPARE(d->delaycode(2), 300);
    QCOMPARE(d->delaycode(5), 95239);
    FormDelay *page = showpage();
    QVERIFY(page);
    QTRY_COMPARE(page->findChild<QSlider *>(QStringLiteral("sldrdelaymi_3"))->value(), 300);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Editdelaymi_3"))->text(), QStringLiteral("6.30"));
    QCOMPARE(page->findChild<QSlider *>(QStringLiteral("sldrdelaymi_6"))->value(), 95239);
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("Editdelaymi_6"))->text(), QStringLiteral("2000.02"));
    QCOMPARE(page->findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^delayo?switch"))).size(), 0);
    // Reading sends nothing back.
    QCOMPARE(delaypayloads().size(), 0);
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

void TestEarlyDelayLink::editreachesprocessor_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QByteArray>("payload");   // length, channel code, delay bytes
    QTest::newRow("OUT1 at the top") << "sldrdelaymi_5" << 4 << 95239 << hex("04 10 07 74 01");
    QTest::newRow("OUT8 at 47620") << "sldrdelaymi_12" << 11 << 47620 << hex("04 17 04 ba 00");
    QTest::newRow("OUT2, held switched on, to 1481") << "sldrdelaymi_6" << 5 << 1481 << hex("04 11 c9 05 00");
    QTest::newRow("IN-C back to 0") << "sldrdelaymi_3" << 2 << 0 << hex("04 02 00 00 00");
}

// An edit on the page leaves in the send batch and the processor keeps the
// step count's three bytes as they were sent.
void TestEarlyDelayLink::editreachesprocessor()
{
    QFETCH(QString, slider);
    QFETCH(int, channel);
    QFETCH(int, steps);
    QFETCH(QByteArray, payload);
    FormDelay *page = showpage();
    QVERIFY(page);
    auto *s = page->findChild<QSlider *>(slider);
    QVERIFY(s);
    const byte onbefore = gdata->curdevice->delays[channel].on;
    proc.requests.clear();
    s->setValue(steps);
    QTRY_COMPARE_WITH_TIMEOUT(proc.current.mid(delayoffset(channel), kDelayRec).toHex(' '),
                              payload.mid(2).toHex(' '), 10000);
    const QList<QByteArray> sent = delaypayloads();
    QVERIFY(!sent.isEmpty());
    QCOMPARE(sent.last().toHex(' '), payload.toHex(' '));
    QCOMPARE(gdata->curdevice->delaycode(channel), steps);
    QCOMPARE(gdata->curdevice->delays[channel].on, onbefore);
}

void TestEarlyDelayLink::render()
{
    FormDelay *page = showpage();
    QVERIFY(page);
    page->findChild<QSlider *>(QStringLiteral("sldrdelaymi_2"))->setValue(1481);
    QTest::qWait(50);
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("early-delaypage.png"));
    QVERIFY(page->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestEarlyDelayLink)
#include "tst_early_delay_link.moc"
