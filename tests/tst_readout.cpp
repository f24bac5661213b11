// The read-out after connecting, end to end in the main window against an
// emulated processor behind a pseudo-terminal (and a loopback server): a
// damaged block is asked for again and stored as sent, a block whose data
// holds a reply header (in the program's name) is taken as sent, a read-out
// that fails leaves the device offline with the record and pages as they
// were, blocks dropped several times still complete it, a link that drops
// ends it at once; a TCP link that dropped is dialled again by discovery; and
// a reply whose chunks the GUI thread takes late is not given up. Settings
// live in a temporary folder; only 127.0.0.1 is ever dialled.
#include "appglobals.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "memoryport.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "net_if.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSlider>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace proto;

class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void damagedblockaskedagain_data();
    void damagedblockaskedagain();
    void failedreadoutstaysoffline();
    void headerinnamereadout_data();
    void headerinnamereadout();
    void linkdropendsreadout();
    void discoveryredialsdroppedtcp();
    void busyguithreadkeepsreply();

private:
    // Opens the pseudo-terminal as the serial link, lists the processor and
    // selects it; false when a step fails (the fixture's steps log which).
    bool selectserial();
    QByteArray workingimage(const CDeviceData *d) const
    {
        return QByteArray(reinterpret_cast<const char *>(d->images[1].data()), kImageSize);
    }
    int blockrequests(int block) const
    {
        int n = 0;
        for (const QByteArray &r : processor.requests)
            n += uint8_t(r.at(kPosCmd)) == kCmdReadBlock && uint8_t(r.at(kPosData + 1)) == block ? 1 : 0;
        return n;
    }
    QList<int> gainsliders() const
    {
        QList<int> values;
        for (QSlider *s : gdata->wingain->widget()->findChildren<QSlider *>())
            values << s->value();
        return values;
    }

    std::unique_ptr<TempSettings> settings;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor processor{0x48, 1};
    std::unique_ptr<PtyLine> pty;
    QStringList boxes;
};

void TestReadout::initTestCase()
{
    shellfixture::usefastclock();
    line.addProcessor(&processor);
}

void TestReadout::init()
{
    settings = std::make_unique<TempSettings>();
    processor.requests.clear();
    processor.setReplyChecksum(false);
    line.resetFaults();
    // Settings no other processor holds: a record showing them was read.
    for (int i = 0; i < kImageSize; ++i)
        processor.current[i] = char((i * 7 + 3) & 0x7F);
    boxes.clear();
    msgbox::sethandler([this](const msgbox::Shown &b) {
        boxes << b.text;
        return QMessageBox::Ok;
    });
}

void TestReadout::cleanup()
{
    shellfixture::teardown(window);
    msgbox::sethandler(nullptr);
    pty.reset();
    settings.reset();
}

bool TestReadout::selectserial()
{
    pty = std::make_unique<PtyLine>(&line);
    if (!pty->isvalid())
        return false;
    window = shellfixture::makewindow();
    shellfixture::restorenow(window);
    if (!shellfixture::openserial(window, pty.get()))
        return false;
    shellfixture::drainstalereplies();
    return shellfixture::selectdevice(window, 0x48, 1);
}

void TestReadout::damagedblockaskedagain_data()
{
    QTest::addColumn<bool>("checksum");  // the processor's replies carry a checksum byte
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("inserted");   // data byte a byte is added in front of; -1 none
    QTest::addColumn<int>("value");      // the byte added; -1 one that reads as a checksum
    QTest::addColumn<int>("lost");       // data byte lost; -1 none
    QTest::addColumn<int>("drops");
    QTest::newRow("block 7 with a byte inserted") << false << 7 << 20 << 0x5a << -1 << 0;
    QTest::newRow("block 0 with a byte inserted before its last byte") << false << 0 << 65 << 0x5a << -1 << 0;
    QTest::newRow("block 25 with a byte inserted after its number") << false << 25 << 2 << 0x5a << -1 << 0;
    QTest::newRow("block 20 with a byte inserted that leaves a good checksum in the last byte's place")
        << false << 20 << 30 << -1 << -1 << 0;
    QTest::newRow("block 7 dropped five times") << false << 7 << -1 << 0 << -1 << 5;
    QTest::newRow("block 0 dropped five times") << false << 0 << -1 << 0 << -1 << 5;
    QTest::newRow("checksum byte: block 7 with a byte inserted") << true << 7 << 20 << 0x5a << -1 << 0;
    QTest::newRow("checksum byte: block 12 with a data byte lost") << true << 12 << -1 << 0 << 30 << 0;
}

// The block is asked for again until it comes whole; what is stored is what
// the processor holds.
void TestReadout::damagedblockaskedagain()
{
    QFETCH(bool, checksum);
    QFETCH(int, block);
    QFETCH(int, inserted);
    QFETCH(int, value);
    QFETCH(int, lost);
    QFETCH(int, drops);
    processor.setReplyChecksum(checksum);
    QVERIFY(selectserial());
    CDeviceData *d = gdata->curdevice;
    if (inserted >= 0) {
        if (value < 0) {
            const QByteArray data = QByteArray::fromHex("00") + char(block) + processor.current.mid(kBlockSize * block, kBlockSize);
            value = EmuLine::disguisedbyte(processor.id, kCmdReadBlock, data);
            QVERIFY(value >= 0);
        }
        line.insertByteInBlock(block, inserted, char(value));
    }
    if (lost >= 0)
        line.loseByteInBlock(block, lost);
    if (drops > 0)
        line.dropBlock(block, drops);

    QVERIFY(shellfixture::connectanswered(window));

    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(' ')));
    QCOMPARE(d->online, byte(1));
    QCOMPARE(gdata->slotonline[0], byte(1));
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QCOMPARE(workingimage(d).toHex(), processor.current.toHex());
    QVERIFY(blockrequests(block) >= 1 + std::max(drops, inserted >= 0 || lost >= 0 ? 1 : 0));
    QCOMPARE(window->comshow->text(), QString::fromUtf8("在线..."));
}

// The current program's name holds a reply header whose length byte
// announces an end on block 0's own trailer, behind no processor's model or
// behind a processor's model, an id above any the program addresses and a
// reply whose data is not read: block 0 is taken as sent and the read-out
// completes.
void TestReadout::headerinnamereadout_data()
{
    QTest::addColumn<bool>("checksum");
    QTest::addColumn<QByteArray>("name");
    for (bool checksum : {false, true}) {
        const char *shape = checksum ? "checksum byte: " : "";
        const char last = checksum ? '9' : '8';
        for (const char *heading : {"XYZ", "H1P", "&!Q"}) {
            const QByteArray name = "DUf" + QByteArray(heading) + last;
            QTest::addRow("%s%s", shape, name.constData()) << checksum << name;
        }
    }
}

void TestReadout::headerinnamereadout()
{
    QFETCH(bool, checksum);
    QFETCH(QByteArray, name);
    processor.setReplyChecksum(checksum);
    processor.current.replace(kImgName, kNameLen, name.leftJustified(kNameLen, ' '));
    QVERIFY(selectserial());
    CDeviceData *d = gdata->curdevice;

    QVERIFY(shellfixture::connectanswered(window));

    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(' ')));
    QCOMPARE(d->online, byte(1));
    QCOMPARE(d->name, QStringLiteral("Online Data"));
    QCOMPARE(workingimage(d).toHex(), processor.current.toHex());
    QCOMPARE(comctrl().replyshape(), checksum ? ReplyAssembler::Shape::Summed : ReplyAssembler::Shape::Plain);
    QCOMPARE(window->comshow->text(), QString::fromUtf8("在线..."));
}

// A block that never comes: the user is told, the device stays offline, the
// record and the pages keep what they showed, and an edit sends nothing.
void TestReadout::failedreadoutstaysoffline()
{
    QVERIFY(selectserial());
    CDeviceData *d = gdata->curdevice;
    const programimage before = d->images[1];
    const int gain4 = d->gains[4].gain;
    const QList<int> sliders = gainsliders();
    QVERIFY(!sliders.isEmpty());
    line.dropBlock(9, 100);

    QVERIFY(shellfixture::connectanswered(window));

    QCOMPARE(boxes, QStringList{QString::fromUtf8("请再试一次")});
    QCOMPARE(d->online, byte(0));
    QCOMPARE(gdata->slotonline[0], byte(0));
    QVERIFY(d->images[1] == before);
    QCOMPARE(d->gains[4].gain, gain4);
    QCOMPARE(gainsliders(), sliders);
    QVERIFY(window->comshow->text() != QString::fromUtf8("在线..."));
    QVERIFY(!window->busy());

    // The processor is told, and nothing is edited on it as if known.
    QTRY_VERIFY_WITH_TIMEOUT(!processor.connected, 5000);
    const qsizetype sent = processor.requests.size();
    sendgain(4);
    // A request the frame layer sends itself, behind anything the builder
    // may have sent: once it is in, so is all before it.
    comctrl().sendcmd(0x48, 1, kCmdFind, QStringLiteral("00"));
    QTRY_VERIFY_WITH_TIMEOUT(processor.requests.size() > sent
                                 && uint8_t(processor.requests.last().at(kPosCmd)) == kCmdFind, 10000);
    for (qsizetype i = sent; i < processor.requests.size(); ++i)
        QVERIFY(uint8_t(processor.requests.at(i).at(kPosCmd)) != kCmdGain);
}

// The adapter is pulled while block 9 is awaited: the read-out ends with its
// box and asks for nothing more. Once the link has dropped, a port that
// records what the program sends takes the dead one's place: a read-out that
// missed the drop would go on to ask for block 9 again, and the rest.
void TestReadout::linkdropendsreadout()
{
    QVERIFY(selectserial());
    CDeviceData *d = gdata->curdevice;
    line.dropBlock(9, 100);
    CPortBase *const port = comctrl().serialport;
    MemoryPort afterdrop;
    const auto putback = qScopeGuard([port]() { comctrl().setport(port); });
    auto pull = connect(&comctrl(), &CComCtrl::loadcurprogramdata, this, [this](const QString &data) {
        if (data.mid(2, 2) == QLatin1String("08"))
            QTimer::singleShot(0, this, [this] { pty->hangup(); });
    });
    bool dropped = false;
    auto replace = connect(&comctrl(), &CComCtrl::linkdropped, this, [&afterdrop, &dropped]() {
        dropped = true;
        comctrl().setport(&afterdrop);
        afterdrop.opencom(QStringLiteral("mem"));
        afterdrop.createsendthread();
    });
    const bool answered = shellfixture::connectanswered(window);
    disconnect(pull);
    disconnect(replace);
    QVERIFY(answered);

    QVERIFY(dropped);
    QVERIFY2(afterdrop.requests.isEmpty(), qPrintable(QString::number(afterdrop.requests.size())));
    QCOMPARE(boxes, QStringList{QString::fromUtf8("请再试一次")});
    QCOMPARE(d->online, byte(0));
    QCOMPARE(gdata->slotonline[0], byte(0));
    QVERIFY(!window->busy());
}

// The TCP peer went away; the next discovery dials the stored address again
// and finds the processor, as serial discovery opens its port again.
void TestReadout::discoveryredialsdroppedtcp()
{
    TcpLine server(&line);
    QVERIFY(server.listen());
    shellfixture::storetcp(server.port());
    window = shellfixture::makewindow();
    window->readTCPsetting();
    QCOMPARE(gdata->connectmode, byte(kLinkTcp));
    window->finddevice();
    QCOMPARE(gdata->slotfound[0], byte(1));
    gdata->curmodel = 0x48;
    gdata->curaddress = 1;
    gdata->curslot = 0;
    window->startgui();
    QVERIFY(shellfixture::connectanswered(window));
    CDeviceData *d = gdata->curdevice;
    QCOMPARE(d->online, byte(1));

    server.dropclient();
    QTRY_COMPARE_WITH_TIMEOUT(d->online, byte(0), 5000);
    QCOMPARE(gdata->slotfound[0], byte(0));
    const int accepted = server.accepted;

    window->finddevice();
    QCOMPARE(gdata->slotfound[0], byte(1));
    QVERIFY(server.accepted > accepted);
    QVERIFY(window->comshow->text() != QStringLiteral("Can't Find"));
    QVERIFY(window->actionTCPIP->isChecked());
    QVERIFY(shellfixture::connectanswered(window));
    QCOMPARE(d->online, byte(1));
    QCOMPARE(workingimage(d).toHex(), processor.current.toHex());
}

// The second chunk of a reply arrives while the GUI thread is busy for
// longer than the quiet time: the line was not quiet, and the reply is taken.
void TestReadout::busyguithreadkeepsreply()
{
    QVERIFY(selectserial());
    const QByteArray reply = EmuLine::reply(0x48, 1, kCmdLogo, QByteArray::fromHex("05"));
    QSignalSpy taken(&comctrl(), &CComCtrl::logreturn);
    emit line.send(reply.left(6));
    QTRY_VERIFY(comctrl().frameopen());
    emit line.send(reply.mid(6));
    QThread::msleep(300);
    QTRY_COMPARE_WITH_TIMEOUT(taken.count(), 1, 5000);
    QVERIFY(!comctrl().frameopen());
}

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
