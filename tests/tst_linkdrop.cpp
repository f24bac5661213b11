// A link that dies under the main window: the serial device vanishes (the
// far end of the pseudo-terminal closes) or the TCP peer goes away while a
// processor is connected. The window shows every device offline, nothing
// keeps a core busy, and the next discovery opens the link again. Settings
// live in a temporary folder; only 127.0.0.1 is ever dialled.
#include "appglobals.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "cportbase.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linkscript.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "net_if.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

class TestLinkDrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void linkdiesthenreopens_data();
    void linkdiesthenreopens();

private:
    // Opens the link the way the user does, finds the processor, selects
    // and connects it.
    void openandconnect(bool tcp);

    std::unique_ptr<TempSettings> settings;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor processor{0x48, 1};
    std::unique_ptr<PtyLine> pty;
    std::unique_ptr<TcpLine> server;
};

void TestLinkDrop::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    line.addProcessor(&processor);
}

void TestLinkDrop::cleanup()
{
    shellfixture::teardown(window);
    pty.reset();
    server.reset();
    settings.reset();
}

void TestLinkDrop::openandconnect(bool tcp)
{
    if (tcp) {
        window->readTCPsetting();
        QCOMPARE(gdata->connectmode, byte(kLinkTcp));
    } else {
        linksettings::openkey(linksettings::kSerialKey)->setValue(QStringLiteral("pty0"), pty->slavepath());
        comdlg->readcomlist();
        gdata->connectmode = kLinkSerial;
        setlinkmode(kLinkSerial);
    }
    window->finddevice();
    QCOMPARE(gdata->slotfound[0], byte(1));
    QVERIFY(shellfixture::selectdevice(window, 0x48, 1));
    QVERIFY(shellfixture::connectselected(window));
    QCOMPARE(window->comshow->text(), QString::fromUtf8("在线..."));
}

void TestLinkDrop::linkdiesthenreopens_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("serial adapter unplugged") << false;
    QTest::newRow("TCP peer gone") << true;
}

void TestLinkDrop::linkdiesthenreopens()
{
    QFETCH(bool, tcp);
    settings = std::make_unique<TempSettings>();
    if (tcp) {
        server = std::make_unique<TcpLine>(&line);
        QVERIFY(server->listen());
        shellfixture::storetcp(server->port());
    } else {
        pty = std::make_unique<PtyLine>(&line);
        QVERIFY(pty->isvalid());
    }
    window = shellfixture::makewindow();
    QVERIFY(shellfixture::stoprestore(window));
    openandconnect(tcp);
    if (QTest::currentTestFailed())
        return;
    CDeviceData *d = gdata->curdevice;

    const qint64 cpu0 = cputimems();
    QElapsedTimer wall;
    wall.start();
    if (tcp)
        server->dropclient();
    else
        pty->hangup();
    QTRY_COMPARE_WITH_TIMEOUT(d->online, byte(0), 5000);
    QTest::qWait(int(std::max<qint64>(0, 1000 - wall.elapsed())));
    const qint64 cpu = cputimems() - cpu0;
    QVERIFY2(cpu < 500, qPrintable(QStringLiteral("%1 ms of processor time in %2 ms").arg(cpu).arg(wall.elapsed())));

    QCOMPARE(window->comshow->text(), QString::fromUtf8("脱机"));
    QCOMPARE(gdata->slotonline[0], byte(0));
    QCOMPARE(gdata->slotfound[0], byte(0));
    QVERIFY(window->actionNo_Cone->isChecked());
    QCOMPARE(comctrl().comopened, byte(0));
    QVERIFY(!comctrl().serialport->hasreader());
    QVERIFY(!window->busy());
    window->resize(1024, 700);
    window->grab().save(QCoreApplication::applicationDirPath()
                        + (tcp ? QStringLiteral("/linkdrop-tcp.png") : QStringLiteral("/linkdrop-serial.png")));

    // The processor comes back: the next discovery finds it and it connects.
    if (!tcp)
        pty = std::make_unique<PtyLine>(&line);
    openandconnect(tcp);
    QCOMPARE(gdata->curdevice, d);
}

QTEST_MAIN(TestLinkDrop)
#include "tst_linkdrop.moc"
