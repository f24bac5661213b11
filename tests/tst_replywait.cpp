// Which replies the frame layer marks as answers, and from whom: only the
// reply to a request sent while a wait is open, of the same command, from the
// device asked, for the same block or name, and only until the wait ends; a
// request wanted until answered, once; a connect and a goodbye undoing each
// other.
#include "emu/emuline.h"
#include "hextext.h"
#include "linkfixture.h"
#include "protocol.h"
#include "replywait.h"

#include <QtTest>

using namespace proto;

namespace {

// Dispatches one reply of `cmd` (a connect reply, or one that raises the
// ready flag) from device `id` and says whether its slot would take it.
bool answered(uint8_t cmd, uint8_t id)
{
    bool seen = false;
    bool answer = false;
    auto watch = [&]() {
        seen = true;
        answer = replywait::answering();
    };
    const QMetaObject::Connection ready = QObject::connect(&comctrl(), &CComCtrl::loadcurprogramisready, watch);
    const QMetaObject::Connection connect = QObject::connect(&comctrl(), &CComCtrl::connectok, watch);
    const QByteArray data(cmd == kCmdConnect ? kConnectReplySize : 1, '\1');
    comctrl().parseframe(bytestohexstr(EmuLine::reply(kModel48, id, cmd, data)));
    QObject::disconnect(ready);
    QObject::disconnect(connect);
    if (!seen)
        qWarning("reply %02x not dispatched", cmd);
    return seen && answer;
}

void ask(uint8_t cmd)
{
    comctrl().sendcmd(kModel48, 1, cmd, QStringLiteral("0101"));
}

// Dispatches the reply `data` of `cmd` from (model, id) and says whether it
// answers.
bool answeredwith(uint8_t cmd, uint8_t id, const QByteArray &data)
{
    bool answer = false;
    auto watch = [&answer]() { answer = replywait::answering(); };
    const QMetaObject::Connection c[] = {
        QObject::connect(&comctrl(), &CComCtrl::loadcurprogramdata, watch),
        QObject::connect(&comctrl(), &CComCtrl::writeok, watch),
        QObject::connect(&comctrl(), &CComCtrl::readprogramname, watch),
    };
    comctrl().parseframe(bytestohexstr(EmuLine::reply(kModel48, id, cmd, data)));
    for (const QMetaObject::Connection &k : c)
        QObject::disconnect(k);
    return answer;
}

} // namespace

class TestReplyWait : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void keyed_data();
    void keyed();
    void untilansweredonce();
    void connectandgoodbyeundoeachother();
    void sender();
    void outsidedispatch();
};

void TestReplyWait::answers_data()
{
    QTest::addColumn<QString>("asked");     // "wait", "none", "once"
    QTest::addColumn<bool>("waitopen");     // the reply comes while the wait is open
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("answer");
    QTest::newRow("during its wait, from the device asked") << "wait" << true << int(kCmdRecall) << 1 << true;
    QTest::newRow("after its wait ended") << "wait" << false << int(kCmdRecall) << 1 << false;
    QTest::newRow("from another device") << "wait" << true << int(kCmdRecall) << 2 << false;
    QTest::newRow("another kind during the wait") << "wait" << true << int(kCmdDelete) << 1 << false;
    QTest::newRow("a lock verdict during a recall's wait") << "wait" << true << int(kCmdLock) << 1 << false;
    QTest::newRow("asked with no wait") << "none" << false << int(kCmdRecall) << 1 << false;
    QTest::newRow("wanted until answered") << "once" << false << int(kCmdRecall) << 1 << true;
    QTest::newRow("wanted until answered, another device") << "once" << false << int(kCmdRecall) << 2 << false;
}

void TestReplyWait::answers()
{
    QFETCH(QString, asked);
    QFETCH(bool, waitopen);
    QFETCH(int, cmd);
    QFETCH(int, id);
    QFETCH(bool, answer);
    LinkFixture f;
    bool got = false;
    if (asked == QLatin1String("wait")) {
        {
            const replywait::Scope waiting;
            ask(kCmdRecall);
            if (waitopen)
                got = answered(uint8_t(cmd), uint8_t(id));
        }
        if (!waitopen)
            got = answered(uint8_t(cmd), uint8_t(id));
    } else if (asked == QLatin1String("once")) {
        replywait::untilanswered([]() { ask(kCmdRecall); });
        got = answered(uint8_t(cmd), uint8_t(id));
    } else {
        ask(kCmdRecall);
        got = answered(uint8_t(cmd), uint8_t(id));
    }
    QCOMPARE(got, answer);
    // Another device's reply leaves the wanted one wanted.
    if (asked == QLatin1String("once") && !answer)
        QVERIFY(answered(kCmdRecall, 1));
    // Nothing is left awaited behind a test.
    QVERIFY(!answered(kCmdRecall, 1));
}

// A request wanted until answered takes its one reply, and a wait for the
// same reply that ends without it ends that too.
void TestReplyWait::untilansweredonce()
{
    LinkFixture f;
    replywait::untilanswered([]() { ask(kCmdConnect); });
    QVERIFY(answered(kCmdConnect, 1));
    QVERIFY(!answered(kCmdConnect, 1));

    replywait::untilanswered([]() { ask(kCmdConnect); });
    {
        const replywait::Scope waiting;
        ask(kCmdConnect);
    }
    QVERIFY(!answered(kCmdConnect, 1));

    // A wait that asked something else leaves it wanted.
    replywait::untilanswered([]() { ask(kCmdConnect); });
    {
        const replywait::Scope waiting;
        ask(kCmdRecall);
    }
    QVERIFY(answered(kCmdConnect, 1));
}

void TestReplyWait::keyed_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("asked");   // the request's data
    QTest::addColumn<QByteArray>("reply");   // the reply's data
    QTest::addColumn<bool>("answer");
    const QByteArray block(kBlockSize, '\x5a');
    QTest::newRow("the block asked") << int(kCmdReadBlock) << hexbytes("00 07") << hexbytes("00 07") + block << true;
    QTest::newRow("another block of the program") << int(kCmdReadBlock) << hexbytes("00 07") << hexbytes("00 08") + block << false;
    QTest::newRow("the block of another program") << int(kCmdReadBlock) << hexbytes("00 07") << hexbytes("05 07") + block << false;
    QTest::newRow("the write acknowledged")
        << int(kCmdWriteBlock) << hexbytes("03 19") + block << hexbytes("03 19") << true;
    QTest::newRow("the write of another program acknowledged")
        << int(kCmdWriteBlock) << hexbytes("03 19") + block << hexbytes("02 19") << false;
    QTest::newRow("an acknowledgement without data") << int(kCmdWriteBlock) << hexbytes("03 19") + block << QByteArray() << false;
    const QByteArray name = QByteArray(1, '\1') + QByteArray(kNameLen, ' ');   // exists, then the name
    QTest::newRow("the name asked") << int(kCmdProgramName) << hexbytes("0c") << hexbytes("0c") + name << true;
    QTest::newRow("the name of another program") << int(kCmdProgramName) << hexbytes("0c") << hexbytes("0b") + name << false;
}

// A request that names what it asks for (a program's block, a block written,
// a program's name) is answered only by the reply that names the same.
void TestReplyWait::keyed()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, asked);
    QFETCH(QByteArray, reply);
    QFETCH(bool, answer);
    LinkFixture f;
    const replywait::Scope waiting;
    QByteArray payload;
    payload.append(char(asked.size()));
    payload.append(asked);
    comctrl().sendcmd(kModel48, 1, uint8_t(cmd), bytestohexstr(payload));
    QCOMPARE(answeredwith(uint8_t(cmd), 1, reply), answer);
}

// Asking a device for a connect ends the wait for its goodbye's reply, and
// the other way round: a late reply to the one undone changes nothing.
void TestReplyWait::connectandgoodbyeundoeachother()
{
    LinkFixture f;
    replywait::untilanswered([]() { ask(kCmdDisconnect); });
    replywait::untilanswered([]() { ask(kCmdConnect); });
    QVERIFY(!answered(kCmdDisconnect, 1));
    QVERIFY(answered(kCmdConnect, 1));

    replywait::untilanswered([]() { ask(kCmdConnect); });
    replywait::untilanswered([]() { ask(kCmdDisconnect); });
    QVERIFY(!answered(kCmdConnect, 1));
    QVERIFY(answered(kCmdDisconnect, 1));

    // Another device's connect leaves this one's goodbye awaited.
    replywait::untilanswered([]() { ask(kCmdDisconnect); });
    replywait::untilanswered([]() { comctrl().sendcmd(kModel48, 2, kCmdConnect, QStringLiteral("00")); });
    QVERIFY(answered(kCmdDisconnect, 1));
    QVERIFY(answered(kCmdConnect, 2));
}

// During a dispatch the slots learn the sender's listed record, and have it
// as the answerer only while the reply answers.
void TestReplyWait::sender()
{
    LinkFixture f;
    CDeviceData *listed = getdevicedata(kModel48, 1);
    auto cleanup = qScopeGuard([]() { removedevicedata(kModel48, 1); });
    struct Seen {
        CDeviceData *sender = nullptr;
        CDeviceData *answerer = nullptr;
        bool fromlisted = false;
        bool fromfixture = false;
    } seen;
    const QMetaObject::Connection c = QObject::connect(&comctrl(), &CComCtrl::loadcurprogramisready, [&]() {
        seen = {replywait::sender(), replywait::answerer(), replywait::from(listed), replywait::from(&f.device)};
    });
    auto dispatch = [](uint8_t id) {
        comctrl().parseframe(bytestohexstr(EmuLine::reply(kModel48, id, kCmdRecall, hexbytes("01"))));
    };
    dispatch(1);
    QCOMPARE(seen.sender, listed);
    QCOMPARE(seen.answerer, nullptr);
    QVERIFY(seen.fromlisted);
    // The fixture's record is not listed, but has the sender's model and address.
    QVERIFY(seen.fromfixture);
    {
        const replywait::Scope waiting;
        ask(kCmdRecall);
        dispatch(1);
    }
    QCOMPARE(seen.answerer, listed);
    // A device nobody listed is nobody's record.
    dispatch(9);
    QCOMPARE(seen.sender, nullptr);
    QVERIFY(!seen.fromlisted);
    QObject::disconnect(c);
    QCOMPARE(replywait::sender(), nullptr);
    QVERIFY(!replywait::from(listed));
}

void TestReplyWait::outsidedispatch()
{
    LinkFixture f;
    const replywait::Scope waiting;
    ask(kCmdRecall);
    QVERIFY(!replywait::answering());
}

QTEST_GUILESS_MAIN(TestReplyWait)
#include "tst_replywait.moc"
