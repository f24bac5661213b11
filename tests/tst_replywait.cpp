// Which replies the frame layer marks as answers: only the reply to a request
// sent while a wait is open, of the same command, from the device asked, and
// only until the wait ends; a request wanted until answered, once.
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

} // namespace

class TestReplyWait : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void untilansweredonce();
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

void TestReplyWait::outsidedispatch()
{
    LinkFixture f;
    const replywait::Scope waiting;
    ask(kCmdRecall);
    QVERIFY(!replywait::answering());
}

QTEST_GUILESS_MAIN(TestReplyWait)
#include "tst_replywait.moc"
