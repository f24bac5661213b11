// The TCP/IP link end to end: the settings dialog connects to an emulated
// processor behind a server on 127.0.0.1, and the frame layer's requests and
// the processor's replies travel through the worker threads and the link.
// No other address is ever dialled.
#include "ccomctrl.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linkscript.h"
#include "linksettings.h"
#include "myserialport.h"
#include "net_if.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestTcpLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void okslotconnectsandstores();
    void writesreachprocessorwholeandinorder_data() { addscriptrows(); }
    void writesreachprocessorwholeandinorder();
    void backtobackrepliesdispatchedonceeach_data() { addfaultrows(); }
    void backtobackrepliesdispatchedonceeach();
    void closedserverfailscleanly_data();
    void closedserverfailscleanly();
    void closingaserialportkeepsthetcplink_data();
    void closingaserialportkeepsthetcplink();
    void damagedblockisaskedagain();
    void lyinglengthonaquietline();
    void peergoneclosesthelink();
    void diagnosticsonlywhenasked();
    // Last: it destroys the dialog.
    void dialoggoesafterworkers();

private:
    // OK with a loopback address only: OK connects.
    void pressok(quint16 port);
    void startlink();

    TempSettings settings;
    EmuLine line;
    EmuProcessor processor{kTestModel, kTestId};
    TcpLine server{&line};
    forsettcpip *dialog = nullptr;
};

void TestTcpLink::pressok(quint16 port)
{
    auto *ip = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *portedit = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    ip->setText(QStringLiteral("127.0.0.1"));
    portedit->setText(QString::number(port));
    QCOMPARE(ip->text(), QStringLiteral("127.0.0.1"));
    dialog->on_pushButton_ok_clicked();
}

void TestTcpLink::startlink()
{
    pressok(server.port());
    QVERIFY(dialog->tcpconnected);
    dialog->setlinkmode(kLinkTcp);
    comctrl().startthreads();
    QTRY_VERIFY_WITH_TIMEOUT(server.hasclient(), 5000);
}

void TestTcpLink::initTestCase()
{
    QVERIFY(server.listen());
    line.addProcessor(&processor);
    dialog = new forsettcpip;
    startlink();
}

void TestTcpLink::init()
{
    processor.requests.clear();
    line.resetFaults();
    line.repliesSent = 0;
    if (dialog && dialog->tcplink->state() != QAbstractSocket::ConnectedState)
        startlink();
}

void TestTcpLink::cleanup()
{
    QTRY_COMPARE_WITH_TIMEOUT(line.pending(), 0, 5000);
}

void TestTcpLink::okslotconnectsandstores()
{
    QCOMPARE(dialog->tcplink->state(), QAbstractSocket::ConnectedState);
    auto stored = linksettings::openkey(linksettings::kTcpKey);
    QCOMPARE(stored->value(QLatin1String(linksettings::kIp)).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(stored->value(QLatin1String(linksettings::kPort)).toInt(), int(server.port()));
    QVERIFY(dialog->isHidden());
    // Requests go out byte by byte: none may wait to be gathered.
    QVERIFY(dialog->tcplink->lowdelay());
}

void TestTcpLink::writesreachprocessorwholeandinorder()
{
    QFETCH(Script, script);
    sendscript(script);
    QTRY_COMPARE_WITH_TIMEOUT(processor.requests, expectedframes(script), 5000);
    QCOMPARE(line.badFrames, 0);
}

// Replies that arrive while the writer is still sending the next requests
// byte by byte are all read and dispatched.
void TestTcpLink::backtobackrepliesdispatchedonceeach()
{
    applyfaults(line);
    namesdispatchedonceeach(line);
}

// A loopback port where a connect is neither taken nor refused: a server
// that takes no connection and whose backlog one connection fills, so the
// system drops every further request to connect.
namespace {
struct FullServer {
    QTcpServer server;
    QTcpSocket filler;
    bool listen()
    {
        server.setListenBacklogSize(0);
        server.setMaxPendingConnections(0);
        if (!server.listen(QHostAddress::LocalHost))
            return false;
        filler.connectToHost(QHostAddress::LocalHost, server.serverPort());
        return filler.waitForConnected(5000);
    }
};
} // namespace

// However slow the machine, the OK slot's time shows only that it did not
// give up early; what it spent beyond is seen in its attempts, each of which
// begins a new stream: a refused connect is tried three times, and one that
// never completes is given the whole budget once, with no attempt after it.
void TestTcpLink::closedserverfailscleanly_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("attempts");
    QTest::newRow("a closed port: three attempts") << true << forsettcpip::kAttempts;
#ifdef Q_OS_LINUX
    QTest::newRow("a port that never answers: one attempt, the whole budget") << false << 1;
#endif
}

void TestTcpLink::closedserverfailscleanly()
{
    QFETCH(bool, refused);
    QFETCH(int, attempts);
    FullServer full;
    QVERIFY(refused || full.listen());
    const quint16 port = refused ? TcpLine::closedport() : full.server.serverPort();
    QVERIFY(port != 0);
    QSignalSpy streams(dialog->tcplink, &net_if::linkchanged);
    QElapsedTimer spent;
    spent.start();
    pressok(port);
    const qint64 took = spent.elapsed();
    QCOMPARE(int(streams.count()), attempts);
    if (!refused)
        QVERIFY2(took >= forsettcpip::kConnectBudgetMs, qPrintable(QString::number(took)));
    QVERIFY(!dialog->tcpconnected);
    QCOMPARE(dialog->tcplink->state(), QAbstractSocket::UnconnectedState);
    // Stored before the attempt, as typed.
    auto stored = linksettings::openkey(linksettings::kTcpKey);
    QCOMPARE(stored->value(QLatin1String(linksettings::kPort)).toInt(), int(port));
    // The link is down: requests go nowhere and nothing breaks.
    QVERIFY(!dialog->tcplink->senddata("\x11", 1));
    QVERIFY(dialog->tcplink->readdata().isEmpty());
}

void TestTcpLink::closingaserialportkeepsthetcplink_data()
{
    QTest::addColumn<bool>("linkport");
    QTest::addColumn<QAbstractSocket::SocketState>("after");
    QTest::newRow("a probed serial port") << false << QAbstractSocket::ConnectedState;
    QTest::newRow("the port object carrying the link") << true << QAbstractSocket::UnconnectedState;
}

void TestTcpLink::closingaserialportkeepsthetcplink()
{
    QFETCH(bool, linkport);
    QFETCH(QAbstractSocket::SocketState, after);
    if (linkport) {
        comctrl().serialport->closecom();
        comctrl().comopened = 0;
    } else {
        MySerialPort probe;
        QVERIFY(!probe.opencom(settings.dir.filePath(QStringLiteral("ttyGONE"))));
        probe.closecom();
    }
    QCOMPARE(dialog->tcplink->state(), after);
    if (after == QAbstractSocket::ConnectedState) {
        QSignalSpy connected(&comctrl(), &CComCtrl::connectok);
        comctrl().sendcmd(kTestModel, kTestId, proto::kCmdConnect, QStringLiteral("00"));
        QTRY_COMPARE_WITH_TIMEOUT(int(connected.count()), 1, 5000);
    }
}

void TestTcpLink::damagedblockisaskedagain()
{
    lostbyteisaskedagain(line, processor.current, processor.requests, 12);
}

// Here the open frame is a block cut inside its own block number.
void TestTcpLink::lyinglengthonaquietline()
{
    lyinglengthgivenup(line, "445566480161420003");
}

// The processor's end goes away in the middle of a block reply: the link
// closes itself, and the next connect reads the whole image.
void TestTcpLink::peergoneclosesthelink()
{
    QSignalSpy dropped(&comctrl(), &CComCtrl::linkdropped);
    line.setTruncate(50);
    comctrl().sendcmd(kTestModel, kTestId, proto::kCmdReadBlock, QStringLiteral("020005"));
    QTRY_COMPARE_WITH_TIMEOUT(line.repliesSent, 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(comctrl().frameopen(), 5000);
    server.dropclient();
    QTRY_COMPARE_WITH_TIMEOUT(int(dropped.count()), 1, 5000);
    QCOMPARE(dialog->tcplink->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(comctrl().comopened, byte(0));
    QVERIFY(!comctrl().serialport->hasreader() && !comctrl().serialport->haswriter());
    QVERIFY(!comctrl().frameopen());

    line.resetFaults();
    startlink();
    CDeviceData d;
    QVERIFY(readout(d));
    QCOMPARE(imagebytes(d).toHex(), processor.current.toHex());
    // A disconnect asked for is no drop.
    QVERIFY(dialog->tcplink->disconnecttcp());
    // The socket's report is posted by the time the disconnect returns.
    QCoreApplication::processEvents();
    QCOMPARE(int(dropped.count()), 1);
}

// Every message, as "category: text".
namespace {
QStringList logged;
void keeplog(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    logged.append(QLatin1String(context.category) + QLatin1String(": ") + text);
}
} // namespace

// A connect's diagnostic line reaches no handler unless the program's
// category is enabled; then it comes under that category.
void TestTcpLink::diagnosticsonlywhenasked()
{
    logged.clear();
    const QtMessageHandler before = qInstallMessageHandler(keeplog);
    startlink();
    const QStringList quiet = logged;
    QLoggingCategory::setFilterRules(QStringLiteral("procctl.*.debug=true"));
    startlink();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(before);
    QVERIFY2(quiet.filter(QStringLiteral("TCP")).isEmpty(), qPrintable(quiet.join(QLatin1Char('\n'))));
    QVERIFY2(!logged.filter(QStringLiteral("procctl.link: TCP Connected")).isEmpty(), qPrintable(logged.join(QLatin1Char('\n'))));
}

// The workers read the dialog's link: they are gone before it is.
void TestTcpLink::dialoggoesafterworkers()
{
    QVERIFY(comctrl().serialport->hasreader());
    for (int i = 0; i < 20; ++i)
        sendscript({bytes(proto::kCmdReadLight, ""), blockwrite(i % proto::kBlocks)});
    delete dialog;
    dialog = nullptr;
    QVERIFY(!comctrl().serialport->hasreader());
    QVERIFY(!comctrl().serialport->haswriter());
    QCOMPARE(tcplink(), nullptr);
    QCOMPARE(comctrl().comopened, byte(0));
    setlinkmode(kLinkNone);
}

QTEST_MAIN(TestTcpLink)
#include "tst_tcplink.moc"
