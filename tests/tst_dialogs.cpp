// The copy, link and device-lock dialogs against a recording frame layer,
// their waits on a fake clock: the copy preselection per model, the link
// masks from record to grid to frame, the lock frames and boxes, and each
// dialog's tries and progress values. A responder in the test plays the
// reply slots: it raises the awaited flags when the requests it answers are
// seen.
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoglink.h"
#include "linkfixture.h"
#include "msgbox.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QtTest>

namespace {

// Each read moves the clock on by 25 ms: every wait takes its full count of
// rounds, in a few of delayms' 1 ms steps.
int fakeclock()
{
    // The readings run 25, 50 up to 975, then 0, and repeat after 40 calls, so one can be smaller
    // than the one before. The static is not reset between rows: a test must not count on a
    // starting value.
    static int t = 0;
    t = (t + 25) % 1000;
    return t;
}

// The cast keeps codes from 0x80 up positive where char is signed, so they compare equal to the
// proto constants. The frame must be longer than kPosCmd, as at() does not tolerate an index past
// the end.
int cmdof(const MemoryPort::Request &r) { return uint8_t(r.bytes.at(proto::kPosCmd)); }

// Raises the device's reply flags for the requests it is told to answer, on
// a 0 ms timer, as replies would arrive during a wait.
struct Responder {
    explicit Responder(LinkFixture &f)
        : fx(f)
    {
        // The lambda holds this, so a Responder must stay where it was built. The connection ends
        // with the timer, which is a member.
        QObject::connect(&timer, &QTimer::timeout, [this]() { poll(); });
        // A 0 ms timer fires when the event loop runs, so flags are raised while a dialog's wait
        // processes events, not inside the call that sends the request.
        timer.start(0);
    }
    void poll()
    {
        // seen carries over between polls, so a request is answered and counted once, however
        // often the timer fires.
        for (; seen < fx.port.requests.size(); ++seen) {
            const QByteArray &b = fx.port.requests[seen].bytes;
            const int cmd = cmdof(fx.port.requests[seen]);
            // Tries are numbered from 1 for each command code. With ackat 3, the first two copy
            // requests pass unanswered and the third raises the flag, as would any later one.
            const int nth = ++counts[cmd];
            if (cmd == proto::kCmdCopyChannel || cmd == proto::kCmdLink) {
                if (ackat > 0 && nth >= ackat)
                    fx.device.copyflag = 1;
            } else if (cmd == proto::kCmdReadBlock) {
                // The block number is taken from the second data byte; the cast keeps it unsigned
                // for the index below.
                const int block = uint8_t(b.at(proto::kPosData + 1));
                // A missing block stays missing: a repeated request for it raises no flag either,
                // so the read-back runs out of tries.
                if (block != missingblock) {
                    fx.device.blockreceived[block] = 1;
                    fx.device.blockflag = 1;
                }
            } else if (cmd == proto::kCmdLock && lockreply >= 0) {
                // Flag and verdict are set in the same pass, so a wait that sees readyflag after
                // it finds the verdict already in place.
                fx.device.readyflag = 1;
                fx.device.lockreply = byte(lockreply);
            } else if (cmd == proto::kCmdConnect && connectstate >= 0) {
                fx.device.lockstate = byte(connectstate);
                fx.device.connectflag = 1;
            }
        }
    }
    // Polls first, because the last request may have been sent after the timer's last shot and
    // would be left out. That also raises the flags for requests not yet answered. A code never
    // seen gives 0.
    int count(int cmd)
    {
        poll();
        return counts.value(cmd);
    }

    // Held by reference, so the fixture must outlive the responder. The tests keep the responder
    // as a local, gone before cleanup() deletes the fixture.
    LinkFixture &fx;
    QTimer timer;
    // Index of the first request not yet handled. It starts at 0, so requests recorded before the
    // responder was built are handled too.
    int seen = 0;
    QHash<int, int> counts;
    int ackat = 1;          // acknowledge copy/link from this try on; 0 never
    int missingblock = -1;  // a block never answered
    int lockreply = -1;     // -1 no reply, else the verdict
    int connectstate = -1;  // -1 no reply, else the lock state it reports
};

// The values a dialog's progress window was given, in order.
struct ProgressLog {
    // Must be built after the dialog whose progress window it looks for and before the click that
    // starts the work, or values are missed. If no window has that name, bar stays null, which the
    // tests check.
    explicit ProgressLog(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name))
                bar = w->findChild<QProgressBar *>();
        // valueChanged fires only when the value differs from the last one, so a value set twice
        // running is logged once. The expected lists rely on this. The lambda holds this: the log
        // must not move, and must live as long as the bar still changes.
        if (bar)
            QObject::connect(bar, &QProgressBar::valueChanged, [this](int v) { values.append(v); });
    }
    QProgressBar *bar = nullptr;
    QList<int> values;
};

// Both ends are included when the step hits them: range(20, 34, 2) gives the eight values 20, 22
// up to 34. The step must be positive, or the loop does not end.
QList<int> range(int from, int to, int step)
{
    QList<int> out;
    for (int v = from; v <= to; v += step)
        out.append(v);
    return out;
}

}

// Qt Test calls the private slots by name: a slot ending in _data fills the table for the test of
// the same name, and init() and cleanup() run around each row. The rows therefore share nothing
// through fx, boxes or answer, which init() sets anew.
class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copypreselect_data();
    void copypreselect();
    void copyvisibility_data();
    void copyvisibility();
    void copyprogress_data();
    void copyprogress();
    void linkmasks_data();
    void linkmasks();
    void linkprogress_data();
    void linkprogress();
    void lock_data();
    void lock();

private:
    LinkFixture *fx = nullptr;
    // The message boxes of the current row in the order they came up, filled by the handler that
    // init() installs.
    QList<msgbox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void TestDialogs::initTestCase()
{
    // Installed once for the whole run, before any dialog waits; without it the waits would take
    // real time.
    setdelaymsclock(fakeclock);
}

void TestDialogs::init()
{
    fx = new LinkFixture;
    fx->device.online = 1;
    boxes.clear();
    answer = QMessageBox::Yes;
    // The lambda reads answer when a box comes up, not when it is installed, so a test can still
    // change the answer after init(), as lock() does.
    msgbox::sethandler([this](const msgbox::Shown &box) {
        boxes.append(box);
        // A box that offers Yes is a question and gets the row's answer; any other is acknowledged
        // with Ok.
        return box.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
}

void TestDialogs::cleanup()
{
    // The handler is taken out before the fixture goes, since it holds this and must not outlast
    // the row.
    msgbox::sethandler({});
    delete fx;
    fx = nullptr;
}

void TestDialogs::copypreselect_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("source");       // 1-based, as the slots take it
    QTest::addColumn<int>("destination");  // 1-based checked destination
    QTest::addColumn<int>("disabled");     // 1-based disabled destination

    // The expected destination is the channel after the source, and the source's own destination
    // button is disabled. Past the model's last channel it wraps: 0x26 has two inputs, so source 2
    // gives destination 1.
    QTest::newRow("0x48 In A") << 0x48 << false << 1 << 2 << 1;
    QTest::newRow("0x48 In D wraps to In A") << 0x48 << false << 4 << 1 << 4;
    QTest::newRow("0x48 Out7") << 0x48 << true << 7 << 8 << 7;
    QTest::newRow("0x48 Out8 wraps to Out1") << 0x48 << true << 8 << 1 << 8;
    QTest::newRow("0x26 In B wraps to In A") << 0x26 << false << 2 << 1 << 2;
    QTest::newRow("0x26 Out5") << 0x26 << true << 5 << 6 << 5;
    QTest::newRow("0x26 Out6 wraps to Out1") << 0x26 << true << 6 << 1 << 6;
    QTest::newRow("0x24 In B wraps to In A") << 0x24 << false << 2 << 1 << 2;
    QTest::newRow("0x24 Out4 wraps to Out1") << 0x24 << true << 4 << 1 << 4;
    // Sources out of range must leave the starting state: destination 2 checked and destination 1
    // disabled, as for source 1.
    QTest::newRow("0x48 source 0 changes nothing") << 0x48 << false << 0 << 2 << 1;
    QTest::newRow("0x48 source 5 changes nothing") << 0x48 << false << 5 << 2 << 1;
    QTest::newRow("0x48 output 9 changes nothing") << 0x48 << true << 9 << 2 << 1;
}

void TestDialogs::copypreselect()
{
    QFETCH(int, model);
    QFETCH(bool, output);
    QFETCH(int, source);
    QFETCH(int, destination);
    QFETCH(int, disabled);
    DialogCopy dlg;
    dlg.refreshcopy(byte(model));
    dlg.show();
    // All four inputs or eight outputs are checked whatever the model, so buttons the model does
    // not have must be unchecked and enabled as well.
    const int count = output ? 8 : 4;
    // Builds the source button's name: 3 gives rbcopyc or rbcopyout3. For inputs i must be 1 to 4,
    // as it indexes the four letters.
    auto sourcebutton = [&](int i) {
        return dlg.findChild<QRadioButton *>(output ? QStringLiteral("rbcopyout%1").arg(i)
                                                    : QStringLiteral("rbcopy%1").arg(QLatin1Char("abcd"[i - 1])));
    };
    // A destination button has the source's name with a 1 after it, such as rbcopyc1 or
    // rbcopyout31. The 1 is added after arg(), because "%11" would be read as place marker 11.
    auto destbutton = [&](int i) {
        return dlg.findChild<QRadioButton *>(output ? QStringLiteral("rbcopyout%1").arg(i) + QLatin1Char('1')
                                                    : QStringLiteral("rbcopy%1").arg(QLatin1Char("abcd"[i - 1])) + QLatin1Char('1'));
    };
    // A source out of range has no button to click, so its slot is called directly: input 5 goes
    // to updatecopyradiobtns(), output 9 to updatecopyradiooutbtns().
    if (source >= 1 && source <= count)
        QTest::mouseClick(sourcebutton(source), Qt::LeftButton);
    else if (output)
        dlg.updatecopyradiooutbtns(source);
    else
        dlg.updatecopyradiobtns(source);
    for (int i = 1; i <= count; ++i) {
        QCOMPARE(destbutton(i)->isChecked(), i == destination);
        QCOMPARE(destbutton(i)->isEnabled(), i != disabled);
    }
    // Whatever is preselected is a channel the model has.
    QVERIFY(destbutton(destination)->isVisibleTo(&dlg));
}

void TestDialogs::copyvisibility_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("inputs");
    QTest::addColumn<int>("outputs");
    QTest::newRow("0x48") << 0x48 << 4 << 8;
    QTest::newRow("0x26") << 0x26 << 2 << 6;
    QTest::newRow("0x24") << 0x24 << 2 << 4;
}

void TestDialogs::copyvisibility()
{
    QFETCH(int, model);
    QFETCH(int, inputs);
    QFETCH(int, outputs);
    DialogCopy dlg;
    dlg.refreshcopy(byte(model));
    // The dialog is not shown here, so isVisible() would be false for every button; isHidden()
    // tells whether the button itself was hidden. Source and destination buttons must agree.
    for (int i = 0; i < 4; ++i) {
        const QChar c = QLatin1Char("abcd"[i]);
        QCOMPARE(!dlg.findChild<QRadioButton *>(QStringLiteral("rbcopy%1").arg(c))->isHidden(), i < inputs);
        QCOMPARE(!dlg.findChild<QRadioButton *>(QStringLiteral("rbcopy%1").arg(c) + QLatin1Char('1'))->isHidden(), i < inputs);
    }
    for (int o = 1; o <= 8; ++o) {
        QCOMPARE(!dlg.findChild<QRadioButton *>(QStringLiteral("rbcopyout%1").arg(o))->isHidden(), o <= outputs);
        QCOMPARE(!dlg.findChild<QRadioButton *>(QStringLiteral("rbcopyout%1").arg(o) + QLatin1Char('1'))->isHidden(), o <= outputs);
    }
}

void TestDialogs::copyprogress_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("ackat");
    QTest::addColumn<int>("missingblock");
    QTest::addColumn<int>("copies");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("readback");

    // One value for each of the 26 blocks, 0 to 25: block n stands at 20 + 2n, set before the
    // block has arrived.
    const QList<int> blocks = range(20, 70, 2);
    QTest::newRow("acknowledged at once") << false << 1 << -1 << 1 << (QList<int>{0, 16} + blocks + QList<int>{80, 90, 100})
                                          << "" << true;
    // Tries step the bar from 16 by 2, so the third try sets 20. Block 0 then sets 20 again, which
    // is no change, so the list shows 20 once, as the first of the blocks.
    QTest::newRow("acknowledged in the third try") << true << 3 << -1 << 3
                                                   << (QList<int>{0, 16, 18} + blocks + QList<int>{80, 90, 100}) << ""
                                                   << true;
    // Unacknowledged, the copy is still read back: it may have been carried out.
    QTest::newRow("never acknowledged, read back") << false << 0 << -1 << 4
                                                   << (QList<int>{0, 16, 18, 20, 22} + blocks + QList<int>{80, 90, 100})
                                                   << "拷贝数据成功" << true;
    // After the fourth try at 22 the bar goes back to 20 for block 0. That block never comes, so
    // the bar jumps to 100 and the record stays as it was.
    QTest::newRow("never acknowledged, not read back") << false << 0 << 0 << 4 << QList<int>{0, 16, 18, 20, 22, 20, 100}
                                                       << "拷贝数据失败" << false;
    QTest::newRow("block 25 never read back") << false << 1 << 25 << 1
                                              << (QList<int>{0, 16} + blocks + QList<int>{100}) << "加载数据失败"
                                              << false;
    // Block 7 stands at 20 + 2 * 7 = 34, the last value before the jump to 100; 80 and 90 are left
    // out.
    QTest::newRow("block 7 never read back") << true << 1 << 7 << 1 << (QList<int>{0, 16} + range(20, 34, 2) + QList<int>{100})
                                             << "加载数据失败" << false;
}

// Codes sent, tries, progress values and boxes of one copy; a read-back with
// a block missing keeps the record.
void TestDialogs::copyprogress()
{
    QFETCH(bool, output);
    QFETCH(int, ackat);
    QFETCH(int, missingblock);
    QFETCH(int, copies);
    QFETCH(QList<int>, progress);
    QFETCH(QString, box);
    QFETCH(bool, readback);

    Responder responder(*fx);
    responder.ackat = ackat;
    responder.missingblock = missingblock;
    fx->device.name = QStringLiteral("before");
    fx->device.images[0].fill(0x5A);   // what a read-back would copy
    // A copy of the working image, to tell later whether the read-back replaced it. The 0x5A fill
    // above makes the incoming image differ from it.
    const programimage working = fx->device.images[1];
    DialogCopy dlg;
    dlg.refreshcopy(0x48);
    dlg.show();
    QSignalSpy views(&dlg, &DialogCopy::updataallviews);
    ProgressLog log("copyprogress");
    QVERIFY(log.bar);
    // The whole exchange runs inside this click: the dialog's waits let the responder's timer
    // fire, so the results can be checked as soon as it returns.
    QTest::mouseClick(dlg.findChild<QAbstractButton *>(output ? "inputcopy_2" : "inputcopy"), Qt::LeftButton);

    QCOMPARE(responder.count(proto::kCmdCopyChannel), copies);
    const QByteArray first = fx->port.requests.at(0).bytes;
    // Starts one byte before the data, at the length: 02, then source and destination counted from
    // 0. Inputs A to B give 00 01; outputs are numbered from 0x10, so Out1 to Out2 gives 10 11.
    QCOMPARE(first.mid(proto::kPosData - 1, 3).toHex(), QByteArray(output ? "021011" : "020001"));
    QCOMPARE(log.values, progress);
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty()) {
        // The read-back of an unacknowledged copy finds every channel alike
        // (0x5A throughout): the destination holds the source's settings.
        const bool done = box == QStringLiteral("拷贝数据成功");
        // The state is unknown only if neither the acknowledgement nor the read-back came. With an
        // acknowledged copy and a failed read-back, the text just asks to try again.
        const bool unknown = ackat == 0 && !readback;
        QCOMPARE(boxes[0].icon, done ? QMessageBox::Information : QMessageBox::Critical);
        QCOMPARE(boxes[0].title, box);
        QCOMPARE(boxes[0].text, done      ? QStringLiteral("设备已完成拷贝")
                                : unknown ? QStringLiteral("设备状态未知\n请再试一次")
                                          : QStringLiteral("请再试一次"));
    }
    // The views are told to refresh once, and only after a complete read-back; the name and
    // working image checked below change under the same condition.
    QCOMPARE(views.count(), readback ? 1 : 0);
    QCOMPARE(fx->device.name, readback ? QStringLiteral("Online Data") : QStringLiteral("before"));
    QCOMPARE(fx->device.images[1] == working, !readback);
    // On success and failure alike, the busy cursor must be gone and the controls usable again.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(dlg.findChild<QWidget *>("groupBox_8")->isEnabled());
}

void TestDialogs::linkmasks_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("record");     // 12 masks, hex; empty: unlinked
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArray>("frame");      // the 0x54 request, hex
    QTest::addColumn<QStringList>("shown");     // buttons checked once shown

    // One mask per channel, the four inputs first and then the eight outputs, each with only the
    // channel's own bit. Inputs use bits 0 to 3 and outputs bits 0 to 7, counted separately.
    const QByteArray unlinked = "010204080102040810204080";
    QTest::newRow("fresh grid") << 0x48 << unlinked << QStringList{}
                                << QByteArray("11223348015" "40c" "010204080102040810204080" "6f445566")
                                << QStringList{"rblinka1", "rblinkd4", "rblinko11", "rblinko88"};
    // A button's name ends in its group number, so these clicks move IN-B, OUT2 and OUT3 to group
    // 1. IN-A and IN-B then share 01 | 02 = 03, and OUT1 to OUT3 share 01 | 02 | 04 = 07.
    QTest::newRow("IN-A, IN-B and OUT1..OUT3 grouped")
        << 0x48 << unlinked << QStringList{"rblinkb1", "rblinko21", "rblinko31"}
        << QByteArray("112233480154" "0c" "030304080707070810204080" "00445566") << QStringList{};
    // 0x12 is bits 1 and 4, that is OUT2 and OUT5. Both show in group 2, the number of the lowest
    // member, and the grid gives the same masks back.
    QTest::newRow("record 0x12 on OUT2 and OUT5")
        << 0x48 << QByteArray("010204080112040812204080") << QStringList{}
        << QByteArray("112233480154" "0c" "010204080112040812204080" "01445566")
        << QStringList{"rblinko22", "rblinko52", "rblinko11", "rblinko33", "rblinko44"};
    // OUT1's mask 03 names OUT2, but OUT2's mask 02 does not name OUT1. One side is enough: both
    // show in group 1 and both are sent as 03.
    QTest::newRow("masks that disagree") << 0x48 << QByteArray("010204080302040810204080") << QStringList{}
                                         << QByteArray("112233480154" "0c" "010204080303040810204080" "72445566")
                                         << QStringList{"rblinko11", "rblinko21"};
    QTest::newRow("IN-A 0xF1 counts only its low bits")
        << 0x48 << QByteArray("f10204080102040810204080") << QStringList{}
        << QByteArray("112233480154" "0c" "010204080102040810204080" "6f445566") << QStringList{"rblinka1"};
    // IN-C's mask is 00 and no other input names it, so it falls back to group 3 and is sent as
    // 04.
    QTest::newRow("IN-C in no mask keeps its own group")
        << 0x48 << QByteArray("010200080102040810204080") << QStringList{}
        << QByteArray("112233480154" "0c" "010204080102040810204080" "6f445566") << QStringList{"rblinkc3"};
    // OUT7 and OUT8 share C0, bits 6 and 7, and show in group 7. The model hides them, yet their
    // masks go out unchanged beside the 03 03 made by the click.
    QTest::newRow("0x26: hidden OUT7 and OUT8 still sent")
        << 0x26 << QByteArray("01020408010204081020c0c0") << QStringList{"rblinkb1"}
        << QByteArray("112233260154" "0c" "03030408010204081020c0c0") << QStringList{"rblinko77", "rblinko87"};
}

// Record masks to grid, grid to the 0x54 frame; the masks reach the record
// only through the read-back.
void TestDialogs::linkmasks()
{
    QFETCH(int, model);
    QFETCH(QByteArray, record);
    QFETCH(QStringList, clicks);
    QFETCH(QByteArray, frame);
    QFETCH(QStringList, shown);

    fx->device.model = fx->context.curmodel = byte(model);
    const QByteArray masks = QByteArray::fromHex(record);
    // The copy has no bound of its own: a record row must be exactly twelve bytes, or it would
    // leave masks unset or write past the array.
    std::copy(masks.begin(), masks.end(), fx->device.links);
    Responder responder(*fx);
    responder.ackat = 0;
    responder.missingblock = 0;   // nor read back: the record keeps its masks
    DialogLink dlg;
    dlg.refreshlink(byte(model));
    dlg.show();
    // Checked before the clicks, since these would move the buttons away from what the record
    // gave.
    for (const QString &name : shown)
        QVERIFY2(dlg.findChild<QRadioButton *>(name)->isChecked(), qPrintable(name));
    for (const QString &name : clicks)
        QTest::mouseClick(dlg.findChild<QRadioButton *>(name), Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QAbstractButton *>("pushButton_2"), Qt::LeftButton);

    // With no acknowledgement the request goes out four times; the first one is compared below.
    QCOMPARE(responder.count(proto::kCmdLink), 4);
    // The checksum of a 0x26 row is checked by the frame layer's own tests.
    QVERIFY2(fx->port.requests.at(0).bytes.toHex().startsWith(frame), fx->port.requests.at(0).bytes.toHex());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(fx->device.links), proto::kChannels), masks);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Copy Data Failed"));
    QCOMPARE(boxes[0].text, QStringLiteral("device state unknown\nplease try again"));
}

void TestDialogs::linkprogress_data()
{
    QTest::addColumn<int>("ackat");
    QTest::addColumn<int>("missingblock");
    QTest::addColumn<int>("links");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("readback");

    // Block n stands at 30 + 2n here, from 30 for block 0 to 80 for block 25.
    const QList<int> blocks = range(30, 80, 2);
    QTest::newRow("acknowledged at once") << 1 << -1 << 1 << (QList<int>{1, 24} + blocks + QList<int>{90, 100}) << ""
                                          << true;
    // Tries step the bar from 24 by 3, so the fourth is at 33; the bar then goes back to 30 for
    // block 0.
    QTest::newRow("acknowledged in the fourth try")
        << 4 << -1 << 4 << (QList<int>{1, 24, 27, 30, 33} + blocks + QList<int>{90, 100}) << "" << true;
    // Unacknowledged, the masks are still read back: they may have been set.
    // Here the processor holds others than those sent, which the record takes.
    QTest::newRow("never acknowledged, read back") << 0 << -1 << 4
                                                   << (QList<int>{1, 24, 27, 30, 33} + blocks + QList<int>{90, 100})
                                                   << "Copy Data Failed" << true;
    QTest::newRow("never acknowledged, not read back") << 0 << 0 << 4 << QList<int>{1, 24, 27, 30, 33, 30, 100}
                                                       << "Copy Data Failed" << false;
    QTest::newRow("block 25 never read back") << 1 << 25 << 1 << (QList<int>{1, 24} + range(30, 80, 2) + QList<int>{100})
                                              << "加载数据失败" << false;
}

void TestDialogs::linkprogress()
{
    QFETCH(int, ackat);
    QFETCH(int, missingblock);
    QFETCH(int, links);
    QFETCH(QList<int>, progress);
    QFETCH(QString, box);
    QFETCH(bool, readback);

    Responder responder(*fx);
    responder.ackat = ackat;
    responder.missingblock = missingblock;
    // The image a read-back brings: OUT1 and OUT2 linked.
    fx->device.images[0] = defaultimage();
    // The inputs fill the first four mask bytes, so + 4 is OUT1 and + 5 is OUT2. 0x03 has both
    // their bits, so the two masks agree.
    fx->device.images[0][proto::kImgLinks + 4] = 0x03;
    fx->device.images[0][proto::kImgLinks + 5] = 0x03;
    fx->device.decodeprogram();
    // Taken after decodeprogram(), so it holds the masks the record has when the dialog opens,
    // which a failed read-back must leave alone.
    const QByteArray before(reinterpret_cast<const char *>(fx->device.links), proto::kChannels);
    DialogLink dlg;
    dlg.refreshlink(0x48);
    dlg.show();
    QSignalSpy views(&dlg, &DialogLink::updataallviews);
    ProgressLog log("linkprogress");
    QVERIFY(log.bar);
    QTest::mouseClick(dlg.findChild<QAbstractButton *>("pushButton_2"), Qt::LeftButton);

    QCOMPARE(responder.count(proto::kCmdLink), links);
    QCOMPARE(log.values, progress);
    QCOMPARE(boxes.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(boxes[0].title, box);
    QCOMPARE(views.count(), readback ? 1 : 0);
    const QByteArray after(reinterpret_cast<const char *>(fx->device.links), proto::kChannels);
    // The masks come from the image read back, not from those sent: 03 03 for OUT1 and OUT2.
    QCOMPARE(after.toHex(), readback ? QByteArray("010204080303040810204080") : before.toHex());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(dlg.findChild<QWidget *>("pushButton_2")->isEnabled());
}

void TestDialogs::lock_data()
{
    QTest::addColumn<int>("level");           // 0 unlock, 1..4 lock at that level, 9 lock with none checked
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("reply");           // -1 none, else the verdict byte
    QTest::addColumn<int>("connectstate");    // lock state the connect reply tells; -1 no reply
    QTest::addColumn<QByteArray>("payload");  // the 0x10 request's data, hex; empty: nothing sent
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("connects");
    QTest::addColumn<bool>("closed");

    const QStringList lockok{"加锁", "加锁成功"};
    const QStringList lockfail{"加锁", "加锁失败"};
    // The first byte is 0x80 plus the level, here 83. The password follows, filled up with spaces
    // (20) to eight bytes, so the data is nine bytes long.
    QTest::newRow("level 3, two ASCII characters") << 3 << "ab" << true << 1 << 3 << QByteArray("836162202020202020")
                                                   << lockok << 1 << true;
    QTest::newRow("level 1 trimmed") << 1 << "  ab  " << true << 1 << 1 << QByteArray("816162202020202020") << lockok
                                     << 1 << true;
    QTest::newRow("no level checked locks at level 1") << 9 << "12345678" << true << 1 << 1
                                                       << QByteArray("813132333435363738") << lockok << 1 << true;
    // Four characters of two GBK bytes each fill the eight bytes exactly, so no space is added.
    QTest::newRow("GBK, cut at 8 bytes") << 4 << QString::fromUtf8("中文密码") << true << 1 << 4
                                         << QByteArray("84d6d0cec4c3dcc2eb") << lockok << 1 << true;
    // A blank password stops the lock before the confirmation is asked: its own box is the sole
    // one and no request goes out.
    QTest::newRow("blank password") << 2 << "   " << true << 1 << 2 << QByteArray() << QStringList{"密码为空"} << 0
                                    << false;
    QTest::newRow("confirmation refused") << 2 << "ab" << false << 1 << 2 << QByteArray() << QStringList{"加锁"} << 0
                                          << false;
    // An explicit refusal is final, so no connect request follows and the dialog stays open for
    // another try.
    QTest::newRow("lock refused (00)") << 2 << "ab" << true << 0 << 0 << QByteArray("826162202020202020") << lockfail
                                       << 0 << false;
    // With no verdict, the state told by the connect reply decides: 2 means the lock took effect,
    // while 0 in the next row counts as a failure.
    QTest::newRow("no reply, processor locked") << 2 << "ab" << true << -1 << 2 << QByteArray("826162202020202020")
                                                << lockok << 1 << true;
    QTest::newRow("no reply, processor open") << 2 << "ab" << true << -1 << 0 << QByteArray("826162202020202020")
                                              << lockfail << 1 << false;
    QTest::newRow("no reply at all") << 2 << "ab" << true << -1 << -1 << QByteArray("826162202020202020") << lockfail
                                     << 1 << false;
    // Unlocking sends 00 as its first byte and asks no confirmation, so the result is the only
    // box.
    QTest::newRow("unlock accepted (01)") << 0 << "ab" << true << 1 << 0 << QByteArray("006162202020202020")
                                          << QStringList{"解锁成功"} << 1 << true;
    QTest::newRow("unlock refused (00)") << 0 << "ab" << true << 0 << 2 << QByteArray("006162202020202020")
                                         << QStringList{"解锁失败"} << 0 << false;
    QTest::newRow("unlock, no reply, processor open") << 0 << "ab" << true << -1 << 0
                                                      << QByteArray("006162202020202020") << QStringList{"解锁成功"} << 1
                                                      << true;
    QTest::newRow("unlock blank") << 0 << "" << true << 1 << 0 << QByteArray() << QStringList{"密码为空"} << 0 << false;
}

// Level and password to frame bytes, the confirmation, the verdict and the
// connect request that tells the state; the password is left nowhere.
void TestDialogs::lock()
{
    QFETCH(int, level);
    QFETCH(QString, password);
    QFETCH(bool, confirm);
    QFETCH(int, reply);
    QFETCH(int, connectstate);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, titles);
    QFETCH(int, connects);
    QFETCH(bool, closed);

    answer = confirm ? QMessageBox::Yes : QMessageBox::No;
    // An unlock row starts from a locked device, a lock row from an open one.
    fx->device.lockstate = level == 0 ? 2 : 0;
    Responder responder(*fx);
    responder.lockreply = reply;
    responder.connectstate = connectstate;
    DialogDeviceLock dlg;
    dlg.refreshlock();
    dlg.show();
    auto *edit = dlg.findChild<QLineEdit *>("Editname");
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QCOMPARE(edit->maxLength(), 8);
    edit->setText(password);
    // Level 9 clicks no button, so the dialog has to choose the level itself; it also keeps the
    // index into the four letters in range.
    if (level >= 1 && level <= 4)
        QTest::mouseClick(dlg.findChild<QRadioButton *>(QStringLiteral("rbcopy%1").arg(QLatin1Char("abcd"[level - 1]))),
                          Qt::LeftButton);
    QTest::mouseClick(dlg.findChild<QAbstractButton *>(level == 0 ? "pushButton" : "pushButton_2"), Qt::LeftButton);

    // The lock request is sent once even when no reply comes, unlike copy and link, which try four
    // times.
    QCOMPARE(responder.count(proto::kCmdLock), payload.isEmpty() ? 0 : 1);
    if (!payload.isEmpty()) {
        const QByteArray sent = fx->port.requests.at(0).bytes;
        // 10 is the command and 09 the data length: the level byte and eight password bytes.
        QCOMPARE(sent.mid(proto::kPosCmd, 2).toHex(), QByteArray("1009"));
        QCOMPARE(sent.mid(proto::kPosData, 9).toHex(), payload);
        // Nothing of the password stays in the dialog or the request text.
        QVERIFY(edit->text().isEmpty());
        // Characters 2 to 5 of the hex payload are the first two password bytes, such as 6162 for
        // "ab"; this text must not show up in the logged command.
        QVERIFY(!gdata->cmdstring.contains(QString::fromLatin1(payload.mid(2, 4))));
    }
    QStringList shown;
    for (const msgbox::Shown &b : boxes)
        shown << b.title;
    // Compares the order and the number of boxes as well as their titles.
    QCOMPARE(shown, titles);
    // The confirmation is asked before anything is sent, so when a row has one it is the first
    // box.
    if (titles.contains(QStringLiteral("加锁")))
        QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(responder.count(proto::kCmdConnect), connects);
    QCOMPARE(!dlg.isVisible(), closed);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// The class with Q_OBJECT is defined in this .cpp, so moc's output has to be included after it,
// below.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
