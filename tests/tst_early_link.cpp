// procctl-early's limiter switches end to end: the main window finds an
// emulated 4-in/8-out processor behind a pseudo-terminal, connects and reads
// it, shows each channel's limiter on or off from byte 0, and a switch click
// reaches the processor as this build's limiter command. The page and the
// window are rendered to PNGs under the build folder. Settings live in a
// temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formchtool.h"
#include "formlimit.h"
#include "linksettings.h"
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
    void nexteditsendsshown();
    void render();

private:
    FormLimit *openpage();

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    PtyLine *pty = nullptr;
};

void TestEarlyLink::initTestCase()
{
    shellfixture::usefastclock();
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

FormLimit *TestEarlyLink::openpage()
{
    window->findChild<QPushButton *>(QStringLiteral("pushButton_5"))->click();
    auto *page = window->findChild<FormLimit *>();
    if (page && !QTest::qWaitFor([page]() { return page->isVisible(); }))
        return nullptr;
    return page;
}

// Discovery lists the processor, its button selects it, connecting reads its
// settings, and the page shows each limiter on only where byte 0 is 1.
void TestEarlyLink::discoverandread()
{
    linksettings::openkey(linksettings::kSerialKey)->setValue(QStringLiteral("port0"), pty->slavepath());
    comdlg->readcomlist();
    QVERIFY(pty->settle(shellfixture::kSetupDeadlineMs));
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
    // The knee type reads as off; the rest of IN-B's record as it was.
    QCOMPARE(int(gdata->curdevice->limits[1].knee()), 0);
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

// IN-B came with a knee type and shows off: its next edit, a threshold step,
// leaves the processor with the off that the page shows.
void TestEarlyLink::nexteditsendsshown()
{
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
    FormLimit *page = openpage();
    QVERIFY(page);
    QVERIFY(!page->findChild<QPushButton *>(QStringLiteral("btnlimitinon_2"))->isChecked());
    QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btndelayinmidown_14")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(byte(proc.current[limitoffset(1) + 1])), 29, 5000);
    QCOMPARE(int(byte(proc.current[limitoffset(1)])), 0);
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
