// The gain and delay pages against a recording frame layer: the delay
// display and typed-value conversions, the dB box, the batching timeline,
// linked groups, the level meters, the lock covers and the model layouts.
// The pages' 50 ms timers are stopped and their ticks driven by the test.
#include "delayunits.h"
#include "formdelay.h"
#include "formgain.h"
#include "gainpagefront.h"
#include "linkfixture.h"
#include "replywait.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <functional>

namespace {

// Started once in initTestCase() and read by fastclock(), so each page in the run sees one
// continuous clock.
QElapsedTimer fastbase;
// Filled by catchwarnings() and checked by cleanup(). Nothing empties it between rows, so a
// warning caught in one row also fails the rows after it.
QStringList badwarnings;
QtMessageHandler previoushandler = nullptr;
// Qt prints "No matching signal" when a slot named in the on_object_signal pattern finds no such
// object while a form is set up. The slot would then simply never fire, so the text is kept here
// to make the test fail. Each message still goes on to the handler that was installed before,
// which keeps the normal test log intact.
void catchwarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.contains(QLatin1String("No matching signal")))
        badwarnings.append(text);
    previoushandler(type, context, text);
}
// Milliseconds within a second, always 0 to 999, running at ten times real speed. With 57 ms
// elapsed it gives 570, and with 123 ms it gives 1230 % 1000 = 230, so whoever reads it has to
// cope with the wrap.
int fastclock() { return int((fastbase.elapsed() * 10) % 1000); }

// The forms give strip 1 the bare family name and the others a numbered suffix: "btnup" for strip
// 1, "btnup_7" for strip 7. Widgets that break this pattern, such as the delay switches, have to
// be looked up by their full names.
QString member(const char *family, int strip)
{
    return strip == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(strip);
}

// Strip numbers (1..12) of the gain or delay commands recorded since `from`.
QList<int> sentstrips(const MemoryPort &port, int from, uint8_t cmd)
{
    QList<int> out;
    for (int i = from; i < port.requests.size(); ++i) {
        // Byte 5 of a frame holds the command and byte 7 the channel code, hence the size check
        // before either is read.
        const QByteArray &b = port.requests[i].bytes;
        if (b.size() > 7 && uint8_t(b[5]) == cmd) {
            const int code = uint8_t(b[7]);
            // Inputs use codes from 0 and outputs codes from 0x10. Code 2 becomes strip 3, and
            // 0x16 becomes 6 + 5 = strip 11, which the rows call OUT7.
            out.append(code >= 0x10 ? code - 0x10 + 5 : code + 1);
        }
    }
    return out;
}

// Keeps the order and any duplicates, so comparing two joined lists also checks the order of
// sending and catches a channel that was sent twice.
QString joined(const QList<int> &list)
{
    QStringList s;
    for (int v : list)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}

// One page under test, either kind, with its send timer held by the test.
struct Page {
    // Exactly one of gain and delay is set, and the other methods branch on gain being non-null.
    // The page has no parent, so this object owns it. The tests declare the LinkFixture before the
    // Page, so the page is destroyed while the fixture still exists.
    explicit Page(bool isgain)
    {
        if (isgain)
            widget = gain = new FormGain;
        else
            widget = delay = new FormDelay;
        // With the timers stopped, a tick happens only when a test asks for it, so the number of
        // ticks before a send can be counted exactly.
        for (QTimer *t : widget->findChildren<QTimer *>())
            t->stop();
    }
    ~Page() { delete widget; }
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // Takes a strip number from 1 to 12, as up() does, while stored() and forward() take a channel
    // index from 0 to 11. On the delay page this is the strip's millisecond slider, one of its
    // three.
    QSlider *slider(int strip) const
    {
        return widget->findChild<QSlider *>(member(gain ? "vlSliderGain" : "sldrdelaymi", strip));
    }
    QPushButton *up(int strip) const
    {
        return widget->findChild<QPushButton *>(member(gain ? "btnup" : "btndelaymeup", strip));
    }
    // Calls the slot by name, because widget is only known as a QWidget here. Page and caller live
    // in the same thread, so the slot has finished when this returns.
    void tick() { QMetaObject::invokeMethod(widget, "timetosend"); }
    // The value in the device record, not the one on screen: the gain code on one page, the number
    // of delay steps on the other.
    int stored(const CDeviceData &d, int ch) const { return gain ? d.gains[ch].gain : d.delaycode(ch); }
    uint8_t command() const { return gain ? 0x50 : 0x51; }
    // Hands the page a value through its messgeformpeq() slot instead of one of its own controls;
    // links() uses this for its "forwarded" rows.
    void forward(int ch, int v)
    {
        if (gain)
            gain->messgeformpeq(ch, v);
        else
            delay->messgeformpeq(ch, v);
    }
    // The target strip travels through gdata, so the field has to be written before the page is
    // told to update. The number counts from 1, and batching() expects a value outside 1 to 12 to
    // leave current() at -1.
    void jump(int n)
    {
        if (gain) {
            gdata->gainjump = n;
            gain->updategain();
        } else {
            gdata->delayjump = n;
            delay->updatedelay();
        }
    }
    // Index of the selected channel, counted from 0, or -1 when none is selected.
    int current() const { return gain ? gain->currentchannel() : delay->currentchannel(); }

    QWidget *widget = nullptr;
    FormGain *gain = nullptr;
    FormDelay *delay = nullptr;
};

}

// QtTest calls initTestCase() first, runs each test once per row of the _data slot of the same
// name, and calls cleanup() after each row. The clock set in initTestCase() is shared by all of
// them, so a test that swaps it has to put it back.
class TestChannelPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void delaydisplay_data();
    void delaydisplay();
    void delaytyped_data();
    void delaytyped();
    void gainbox_data();
    void gainbox();
    void batching_data();
    void batching();
    void links_data();
    void links();
    void meters_data();
    void meters();
    void meterrequests_data();
    void meterrequests();
    void locks_data();
    void locks();
    void layouts_data();
    void layouts();
    void switches_data();
    void switches();
    void form_data();
    void form();
    void metaobject();
    void cleanup() { QVERIFY2(badwarnings.isEmpty(), qPrintable(badwarnings.join(QLatin1Char('\n')))); }
};

void TestChannelPages::initTestCase()
{
    // Installed before the first page is built, since the warnings it looks for appear while a
    // form is being set up.
    previoushandler = qInstallMessageHandler(catchwarnings);
    // The base has to run before fastclock() is handed over, because elapsed() means nothing on a
    // timer that was not started.
    fastbase.start();
    setdelaymsclock(fastclock);
}

// One step is 0.021 ms, so 48 steps are 1.008 ms and show as "1.01". The cached column is (steps +
// 0.005) * 0.021, which gives 1.008105 for the same row and 0.000105 for zero steps.
void TestChannelPages::delaydisplay_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("msec");
    QTest::addColumn<QString>("metres");
    QTest::addColumn<QString>("feet");
    QTest::addColumn<float>("cached");
    QTest::newRow("0") << 0 << "0.00" << "0.00" << "0.00" << 0.000105f;
    QTest::newRow("1") << 1 << "0.02" << "0.01" << "0.03" << 0.021105f;
    QTest::newRow("3") << 3 << "0.06" << "0.02" << "0.07" << 0.063105f;
    QTest::newRow("48") << 48 << "1.01" << "0.35" << "1.15" << 1.008105f;
    QTest::newRow("47619") << 47619 << "1000.00" << "344.43" << "1130.02" << 999.999105f;
    QTest::newRow("95238") << 95238 << "2000.00" << "688.85" << "2260.01" << 1999.998105f;
    // 95239 is the maximum of the delay sliders, which form() checks as well.
    QTest::newRow("95239: the top") << 95239 << "2000.02" << "688.86" << "2260.04" << 2000.019105f;
}

// The three boxes of a strip and the overview's cache, whichever slider moved.
void TestChannelPages::delaydisplay()
{
    QFETCH(int, steps);
    QFETCH(QString, msec);
    QFETCH(QString, metres);
    QFETCH(QString, feet);
    QFETCH(float, cached);
    LinkFixture f;
    Page p(false);
    // A slider emits valueChanged only when its value really changes. Without this first move the
    // row with 0 steps would set 0 on a fresh slider and nothing would be recalculated. No row
    // uses 12345, so the next line is a change in each of them.
    p.slider(7)->setValue(12345);
    // Moves the feet slider while the checks below read the millisecond slider, so the test fails
    // if the sliders of a strip do not follow each other.
    p.widget->findChild<QSlider *>(QStringLiteral("sldrdelayfe_7"))->setValue(steps);
    QCOMPARE(p.slider(7)->value(), steps);
    QCOMPARE(p.widget->findChild<QLineEdit *>(QStringLiteral("Editdelaymi_7"))->text(), msec);
    QCOMPARE(p.widget->findChild<QLineEdit *>(QStringLiteral("Editdelayme_7"))->text(), metres);
    QCOMPARE(p.widget->findChild<QLineEdit *>(QStringLiteral("Editdelayfe_7"))->text(), feet);
    // The offset is the float constant widened to double, and the result is narrowed to float only
    // at the end. Repeating these steps keeps rounding differences out of the comparison.
    QCOMPARE(f.context.delaymsec[6], float((steps + double(0.005f)) * 0.021));
    // Ties the formula of the line before to the literal numbers in the table. The tolerance is
    // absolute, because near 2000 neighbouring floats already lie about 0.0001 apart.
    QVERIFY(qAbs(f.context.delaymsec[6] - cached) < 1e-3f);
    QCOMPARE(f.device.delaycode(6), steps);
}

// "how" says what ends the edit: Return, an arrow key, or moving the focus away. "steps" is where
// the slider and the record must end, and "shown" is the final text of the box.
void TestChannelPages::delaytyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("shown");
    // Typed times go to the nearest step: 2000 / 0.021 is 95238.1 and gives 95238, while 1 / 0.021
    // is 47.6 and gives 48, so the box then reads 1.01 instead of 1.
    QTest::newRow("2000 ms") << "Editdelaymi" << 0 << "2000" << "return" << 95238 << "2000.00";
    QTest::newRow("1 ms") << "Editdelaymi" << 0 << "1" << "return" << 48 << "1.01";
    QTest::newRow("0.02 ms") << "Editdelaymi" << 0 << "0.02" << "return" << 1 << "0.02";
    QTest::newRow("2000.02 ms") << "Editdelaymi" << 0 << "2000.02" << "return" << 95239 << "2000.02";
    // 2000.03 / 0.021 is 95239.52, which would round to 95240, one step past the top.
    QTest::newRow("2000.03 ms clamps") << "Editdelaymi" << 0 << "2000.03" << "return" << 95239 << "2000.02";
    // The slider already stands at the top and does not move, so no change signal can refresh the
    // box. The clamped text must be written back all the same.
    QTest::newRow("2000.03 ms at the top still shows the top") << "Editdelaymi" << 95239 << "2000.03" << "return" << 95239
                                                               << "2000.02";
    QTest::newRow("688.87 m clamps") << "Editdelayme" << 0 << "688.87" << "return" << 95239 << "688.86";
    QTest::newRow("688.86 m") << "Editdelayme" << 0 << "688.86" << "return" << 95239 << "688.86";
    // The panel's single-precision step: a double one gives one step less.
    QTest::newRow("61.52 m") << "Editdelayme" << 0 << "61.52" << "return" << 8506 << "61.52";
    QTest::newRow("160.25 m") << "Editdelayme" << 0 << "160.25" << "return" << 22156 << "160.25";
    // Also starts at the top with a slider that stays put, but here the typed text is expected to
    // remain, unlike in the 2000.03 ms row.
    QTest::newRow("2260.05 ft at the top keeps the text") << "Editdelayfe" << 95239 << "2260.05" << "return" << 95239
                                                          << "2260.05";
    // Text that is not a number counts as 0. Starting at 500 makes that a real move, so the box is
    // rewritten as well.
    QTest::newRow("letters") << "Editdelaymi" << 500 << "abc" << "return" << 0 << "0.00";
    QTest::newRow("negative") << "Editdelayme" << 500 << "-5" << "return" << 0 << "0.00";
    // Qt's text-to-number conversion accepts "inf" and "nan", so these reach the page as numbers
    // and not as failed input. Turning them into an int is undefined in C++, so they have to be
    // dealt with before that.
    QTest::newRow("inf clamps to the top") << "Editdelaymi" << 0 << "inf" << "return" << 95239 << "2000.02";
    QTest::newRow("-inf clamps to 0") << "Editdelayfe" << 500 << "-inf" << "return" << 0 << "0.00";
    QTest::newRow("nan reads as 0") << "Editdelaymi" << 500 << "nan" << "return" << 0 << "0.00";
    // 1e30 fits a float but not an int, while 1e300 in the next row is beyond the range of a float
    // too. Both must end at the top and not at some wrapped value.
    QTest::newRow("1e30 m clamps to the top") << "Editdelayme" << 0 << "1e30" << "return" << 95239 << "688.86";
    QTest::newRow("1e300 ft clamps to the top") << "Editdelayfe" << 0 << "1e300" << "return" << 95239 << "2260.04";
    // The arrow keys step the slider from where it stands and do not read the box. The "x" proves
    // it: parsed, it would have given 0.
    QTest::newRow("Up in a metre box steps once") << "Editdelayme" << 47 << "x" << "up" << 48 << "0.35";
    QTest::newRow("Down in a feet box steps once") << "Editdelayfe" << 49 << "x" << "down" << 48 << "1.15";
    // At either end the slider cannot move, so the box is not rewritten and the "x" stays.
    QTest::newRow("Down at 0 stays") << "Editdelaymi" << 0 << "x" << "down" << 0 << "x";
    QTest::newRow("Up at the top stays") << "Editdelaymi" << 95239 << "x" << "up" << 95239 << "x";
    // Losing the focus also makes a line edit emit editingFinished, so the page has to tell this
    // case from Return. Neither the slider nor the typed text may change.
    QTest::newRow("leaving the box applies nothing") << "Editdelaymi" << 500 << "1" << "leave" << 500 << "1";
}

void TestChannelPages::delaytyped()
{
    QFETCH(QString, box);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    LinkFixture f;
    Page p(false);
    p.widget->show();
    // A widget gets the keyboard focus only in an active window, so the focus check below would
    // time out without this wait.
    QVERIFY(QTest::qWaitForWindowActive(p.widget));
    p.slider(2)->setValue(start);
    auto *edit = p.widget->findChild<QLineEdit *>(box + QStringLiteral("_2"));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(text);
    // An arrow key or Return goes straight to the box. For "leave" the focus moves to strip 3's
    // box instead, without any key.
    if (how == QLatin1String("return"))
        QTest::keyClick(edit, Qt::Key_Return);
    else if (how == QLatin1String("up"))
        QTest::keyClick(edit, Qt::Key_Up);
    else if (how == QLatin1String("down"))
        QTest::keyClick(edit, Qt::Key_Down);
    else
        p.widget->findChild<QLineEdit *>(QStringLiteral("Editdelaymi_3"))->setFocus();
    QCOMPARE(p.slider(2)->value(), steps);
    QCOMPARE(f.device.delaycode(1), steps);
    QCOMPARE(edit->text(), shown);
}

// The code is (dB + 40) * 10: 0.3 dB gives 403, -0.3 dB gives 397, and the ends -40 and +12 give 0
// and 520. "counted" is the number of gain commands expected from the edit.
void TestChannelPages::gainbox_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("counted");
    QTest::newRow("0.3 dB") << 0 << 0.3 << 403 << 1;
    QTest::newRow("-0.3 dB") << 0 << -0.3 << 397 << 1;
    QTest::newRow("+12 dB, the top") << 0 << 12.0 << 520 << 1;
    // Starts at 400, since a fresh slider already stands at 0 and the edit would then change
    // nothing.
    QTest::newRow("-40 dB, the bottom") << 400 << -40.0 << 0 << 1;
    QTest::newRow("the value shown counts nothing") << 403 << 0.3 << 403 << 0;
    // The spin box limits the number to its own range in setValue(), so the page sees 12 dB and
    // not 1e30.
    QTest::newRow("beyond the range the box keeps it") << 0 << 1e30 << 520 << 1;
}

void TestChannelPages::gainbox()
{
    QFETCH(int, start);
    QFETCH(double, typed);
    QFETCH(int, code);
    QFETCH(int, counted);
    LinkFixture f;
    // Changes made while the device is offline are dropped on the next tick, so the count would be
    // 0 in each row.
    f.device.online = 1;
    Page p(true);
    p.slider(3)->setValue(start);
    // A pending batch goes out by the fifth tick at the latest. Five ticks flush the change that
    // set the start value, so the count taken next covers the typed edit alone.
    for (int i = 0; i < 5; ++i)
        p.tick();
    const int before = f.port.requests.size();
    auto *box = p.widget->findChild<QDoubleSpinBox *>(QStringLiteral("lineEdit_3"));
    box->setValue(typed);
    // setValue() emits valueChanged but not editingFinished, which comes only from a user leaving
    // the box or pressing Return, so it is raised by hand.
    emit box->editingFinished();
    QCOMPARE(p.slider(3)->value(), code);
    QCOMPARE(f.device.gains[2].gain, code);
    QCOMPARE(box->text(), QString::number((code / 10.0) - 40, 'f', 1));
    for (int i = 0; i < 5; ++i)
        p.tick();
    QCOMPARE(sentstrips(f.port, before, 0x50).size(), counted);
}

// A batch goes out on the fifth tick after its first change, or on the next tick once it holds
// more than three changes. Each script runs on both pages, which must give the same timeline.
void TestChannelPages::batching_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("timeline");
    for (bool gain : {true, false}) {
        const char *page = gain ? "gain: " : "delay: ";
        auto row = [gain, page](const char *what, const char *script, const char *timeline) {
            QTest::newRow(qPrintable(QLatin1String(page) + QLatin1String(what))) << gain << script << timeline;
        };
        row("three changes wait for the fifth tick", "s1 s1 s1 t t t t t t t", "t5:1");
        row("a fourth change goes out on the next tick", "s1 s1 s1 s1 t t t t t", "t1:1");
        // The fourth change forces the send on tick 1. The step of strip 2 then starts a new
        // count, and five ticks later is tick 6.
        row("a change after a send starts a new batch", "s1 s1 s1 s1 t s2 t t t t t", "t1:1 t6:2");
        row("two channels in one batch are both sent", "s1 s5 t t t t t", "t5:1,5");
        // The order of sending follows the latest change of each channel. Strip 1 was changed
        // before and after strip 5, so it is sent once, behind it.
        row("a channel changed again goes last", "s1 s5 s1 t t t t t", "t5:5,1");
        row("nothing pending sends nothing", "t t t t t t t t t t", "");
        row("a jump out of range selects none", "j0 t t t t t t t t t t", "");
        row("a jump out of range keeps the changes", "s3 j13 t t t t t", "t5:3");
        row("a jump in range sends only the edited channel", "s3 j9 t t t t t", "t5:3");
        // The tick taken offline throws the four changes away, so nothing is left to send when the
        // device is back.
        row("offline changes are counted and cleared", "off s1 s1 s1 s1 t on t t t t t", "");
        row("a reload counts and sends nothing", "R[ t t ] t t t t t t t t t t", "");
        // The six ticks in the brackets are more than a batch needs, yet nothing may leave during
        // the reload. The seventh tick is the first one after it.
        row("a step during a reload goes out once it ends", "R[ s3 t t t t t t ] t", "t7:3");
        // The batch is four ticks old when the reload starts, and ticks 5 and 6 fall inside it.
        // The step has to survive the reload and goes out on tick 7.
        row("a step just before a reload is not dropped", "s3 t t t t R[ t t ] t", "t7:3");
        row("four steps before a reload wait for its end", "s1 s1 s2 s2 R[ t ] t", "t2:1,2");
        // A switch normally sends at once, without waiting for a tick. During a reload it is held
        // instead, and leaves on the first tick after it.
        row("a switch during a reload goes out once it ends", "R[ m3 t ] t t t t t t", "t2:3");
        row("a switch during a reload goes out once, after it", "R[ m3 ] t t t t t t t t t t", "t1:3");
    }
}

// Script: sN steps strip N up, mN clicks strip N's mute or delay switch, jN
// jumps to strip N, t is one timer tick, off/on take the device offline and
// back, R[ ... ] reloads the page from the record and runs what the brackets
// hold during the reload's wait. Timeline: tK:strips for every tick K that
// sent, a switch's own frame counted on the tick that follows it.
void TestChannelPages::batching()
{
    QFETCH(bool, gain);
    QFETCH(QString, script);
    QFETCH(QString, timeline);
    LinkFixture f;
    f.device.online = 1;
    // A different value for each channel, all well inside the range, so each step up has room and
    // a slider loaded from the wrong channel is noticed on the gain page.
    for (int ch = 0; ch < 12; ++ch)
        f.device.gains[ch].gain = 100 + ch;
    Page p(gain);
    QStringList got;
    int tick = 0;
    QStringList tokens = script.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A named std::function and not a plain lambda, because the body calls itself for the contents
    // of the brackets. It works on the outer tick and got by reference, so the numbering runs on
    // through a reload. A check that fails in here ends only this call, though the test is still
    // marked as failed.
    std::function<void(const QStringList &)> run = [&](const QStringList &list) {
    for (int at = 0; at < list.size(); ++at) {
        const QString &tok = list[at];
        if (tok == QLatin1String("R[")) {
            QStringList inner;
            // Collects the tokens up to the closing bracket and leaves "at" on it. Each "R[" needs
            // its "]", because the loop does not look for the end of the list, and brackets cannot
            // be nested.
            for (++at; list[at] != QLatin1String("]"); ++at)
                inner << list[at];
            const int before = f.port.requests.size();
            // Queued before the reload starts, so that it runs from the event loop while the
            // reload is waiting. The tokens are captured by value, as this block's list is rebuilt
            // for each bracket.
            QTimer::singleShot(0, p.widget, [&, inner]() { run(inner); });
            if (gain)
                p.gain->updategainview(0);
            else
                p.delay->updatedelayview(0);
            // Both hold counters must be back at 0 after the reload, or later changes would stay
            // blocked.
            QCOMPARE(f.context.nosendgain + f.context.nosenddelay, 0);
            QCOMPARE(p.slider(7)->value(), p.stored(f.device, 6));
            if (inner.isEmpty()) {
                QCOMPARE(f.port.requests.size(), before);
                QCOMPARE(p.current(), 0);
            }
        } else if (tok == QLatin1String("m3")) {
            // Only strip 3 is known to the scripts. Its delay switch is called "delayoswitch3",
            // which member() could not build.
            QPushButton *sw = p.widget->findChild<QPushButton *>(gain ? QStringLiteral("btngainm_3")
                                                                      : QStringLiteral("delayoswitch3"));
            sw->click();
        } else if (tok == QLatin1String("t")) {
            // Taken right before the tick, so the timeline shows the frames recorded while the
            // tick itself runs.
            const int before = f.port.requests.size();
            p.tick();
            ++tick;
            const QList<int> sent = sentstrips(f.port, before, p.command());
            if (!sent.isEmpty())
                got << QStringLiteral("t%1:%2").arg(tick).arg(joined(sent));
        } else if (tok == QLatin1String("off")) {
            f.device.online = 0;
        } else if (tok == QLatin1String("on")) {
            f.device.online = 1;
        } else if (tok.startsWith(QLatin1Char('s'))) {
            // A token that matches no branch is passed over without a message, so a misspelt one
            // alters the script silently.
            p.up(tok.mid(1).toInt())->click();
        } else if (tok.startsWith(QLatin1Char('j'))) {
            const int n = tok.mid(1).toInt();
            p.jump(n);
            QCOMPARE(p.current(), n >= 1 && n <= 12 ? n - 1 : -1);
        }
    }
    };
    run(tokens);
    QCOMPARE(got.join(QLatin1Char(' ')), timeline);
}

// "changed" lists the strips whose record must move and be announced. "sent" is the one strip
// whose command goes out, which for a linked group is its last member.
void TestChannelPages::links_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<QByteArray>("masks");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("sent");
    // Twelve masks, four for the inputs and eight for the outputs, each with only the channel's
    // own bit set, so that nobody is linked. fromHex() skips the space.
    const QByteArray alone = QByteArray::fromHex("01020408 0102040810204080");
    QByteArray outs257 = alone;
    // 0x52 is binary 0101 0010, so bits 1, 4 and 6 are set: OUT2, OUT5 and OUT7. Outputs start at
    // index 4, which puts them at 5, 8 and 10, or strips 6, 9 and 11. All members carry the same
    // mask.
    outs257[5] = outs257[8] = outs257[10] = char(0x52);
    QByteArray insabc = alone;
    insabc[0] = insabc[1] = insabc[2] = char(0x07);
    QByteArray outs18 = alone;
    // 0x81 sets bits 0 and 7, so the group spans the first and the last output.
    outs18[4] = outs18[11] = char(0x81);
    QByteArray emptyout1 = alone;
    // A mask without even the channel's own bit. Picking the channel to send from the mask alone
    // would find none, yet the edit must still go out.
    emptyout1[4] = 0;
    QByteArray emptyina = alone;
    emptyina[0] = 0;
    for (bool gain : {true, false}) {
        const QString page = QLatin1String(gain ? "gain: " : "delay: ");
        auto row = [gain, &page](const char *what, bool in, bool out, const QByteArray &m, int strip,
                                 const char *method, const char *changed, const char *sent) {
            QTest::newRow(qPrintable(page + QLatin1String(what)))
                << gain << in << out << m << strip << QString::fromLatin1(method) << changed << sent;
        };
        row("OUT2 dragged in OUT2+OUT5+OUT7: OUT7 is sent", false, true, outs257, 6, "focus", "6,9,11", "11");
        row("OUT5 stepped in OUT2+OUT5+OUT7", false, true, outs257, 9, "button", "6,9,11", "11");
        row("OUT7 forwarded in OUT2+OUT5+OUT7", false, true, outs257, 11, "forwarded", "6,9,11", "11");
        row("IN-A forwarded in IN-A+IN-B+IN-C: IN-C is sent", true, false, insabc, 1, "forwarded", "1,2,3", "3");
        // The masks still link three inputs here, but with the inputs flag clear they must be
        // ignored. The next row does the same for the outputs.
        row("inputs flag clear: IN-A alone", false, true, insabc, 1, "button", "1", "1");
        row("outputs flag clear: OUT2 alone", true, false, outs257, 6, "focus", "6", "6");
        row("OUT8 stepped in OUT1+OUT8", false, true, outs18, 12, "button", "5,12", "12");
        row("OUT1 stepped in OUT1+OUT8", false, true, outs18, 5, "button", "5,12", "12");
        row("OUT1 with mask 0x00 is still sent", false, true, emptyout1, 5, "button", "5", "5");
        row("IN-A with mask 0x00 is still sent", true, true, emptyina, 1, "focus", "1", "1");
    }
}

void TestChannelPages::links()
{
    QFETCH(bool, gain);
    QFETCH(bool, inputs);
    QFETCH(bool, outputs);
    QFETCH(QByteArray, masks);
    QFETCH(int, strip);
    QFETCH(QString, method);
    QFETCH(QString, changed);
    QFETCH(QString, sent);
    LinkFixture f;
    f.device.online = 1;
    f.context.inputlinked = inputs;
    f.context.outputlinked = outputs;
    for (int i = 0; i < 12; ++i)
        f.device.links[i] = uint8_t(masks[i]);
    Page p(gain);
    p.widget->show();
    QVERIFY(QTest::qWaitForWindowActive(p.widget));
    // The old string form of the signal is used because the two pages have unrelated signal
    // members, which one conditional expression could not return.
    QSignalSpy announced(p.widget, gain ? SIGNAL(updategainvalues(int)) : SIGNAL(updatedelayvalues(int)));
    int before = f.port.requests.size();
    // Channels that moved are recognised by holding exactly this value in the record.
    const int v = 33;
    if (method == QLatin1String("focus")) {
        // A slider that has the focus when its value changes stands for one dragged by the user,
        // which the page treats differently from a change made without focus.
        p.slider(strip)->setFocus();
        QTRY_VERIFY(p.slider(strip)->hasFocus());
        p.slider(strip)->setValue(v);
    } else if (method == QLatin1String("button")) {
        p.slider(strip)->setValue(v - 1);   // unfocused: shown and stored, a plain or copied change
        for (int i = 0; i < 5; ++i)
            p.tick();
        // The set-up change was announced and sent as well. Clearing the spy and taking a new
        // start index leaves only the click on the button to be judged.
        announced.clear();
        before = f.port.requests.size();
        p.up(strip)->click();
    } else {
        p.forward(strip - 1, v);
    }
    QList<int> moved;
    for (int ch = 0; ch < 12; ++ch)
        if (p.stored(f.device, ch) == v)
            moved.append(ch + 1);
    QList<int> told;
    for (const QList<QVariant> &args : announced)
        told.append(args.at(0).toInt() + 1);
    // The order of the announcements does not matter, but a channel announced twice would still
    // show up as a duplicate.
    std::sort(told.begin(), told.end());
    if (method != QLatin1String("button"))
        QCOMPARE(joined(moved), changed);
    QCOMPARE(joined(told), changed);
    for (int i = 0; i < 5; ++i)
        p.tick();
    QList<int> out = sentstrips(f.port, before, p.command());
    if (method == QLatin1String("button")) {
        // Only the step counts here; the set-up change went out before it.
        QCOMPARE(joined(moved), changed);
    }
    QCOMPARE(joined(out), sent);
    // The selection ends on the channel that was sent and not on the one edited: after OUT2 moves
    // in OUT2+OUT5+OUT7 it is index 10. The conversion works because "sent" names a single strip.
    QCOMPARE(p.current(), sent.toInt() - 1);
}

// The reply is hex text with one byte per strip. The height shrinks as the level rises: level 0
// gives 135, 1 gives 118, 10 gives 100, 30 gives 60, and 60 or more gives 0.
void TestChannelPages::meters_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("from");       // the sender's id; the shown device is 1
    QTest::addColumn<bool>("online");    // the shown device
    QTest::addColumn<QList<int>>("heights");
    // Twelve zeros are the heights meters() sets before the reply, so these rows expect the meters
    // to be left untouched.
    const QList<int> unlit(12, 0);
    QTest::newRow("levels 0, 1, 60, 80, 30")
        << "00013c501e0000000000000a" << 1 << true << QList<int>{135, 118, 0, 0, 60, 135, 135, 135, 135, 135, 135, 100};
    // Two bytes, both 0x3c = 60, light the first two meters fully. The other ten are expected at
    // 135, the height for level 0, and not at their previous height.
    QTest::newRow("a short reply leaves the rest unlit")
        << "3c3c" << 1 << true << QList<int>{0, 0, 135, 135, 135, 135, 135, 135, 135, 135, 135, 135};
    QTest::newRow("another device's meters light nothing") << "00013c501e0000000000000a" << 2 << true << unlit;
    QTest::newRow("a reply for the shown device gone offline lights nothing")
        << "00013c501e0000000000000a" << 1 << false << unlit;
}

void TestChannelPages::meters()
{
    QFETCH(QString, reply);
    QFETCH(int, from);
    QFETCH(bool, online);
    QFETCH(QList<int>, heights);
    LinkFixture f;
    f.device.online = online ? 1 : 0;
    Page p(true);
    // Every meter shows full before: what is left so is what the reply did not light.
    for (int i = 0; i < 12; ++i)
        p.widget->findChild<QWidget *>(member("widgetlights", i + 1))->setGeometry(39, 295, 12, 0);
    {
        // Presents the reply as coming from device "from" while readlight() runs. The braces end
        // the object's life before the checks.
        const replywait::Dispatch dispatching(f.device.model, byte(from), proto::kCmdReadLight, {});
        p.gain->readlight(reply);
    }
    for (int i = 0; i < 12; ++i) {
        auto *m = p.widget->findChild<QWidget *>(member("widgetlights", i + 1));
        // Compares the whole rectangle, since only the height may follow the level while position
        // and width stay fixed.
        QCOMPARE(m->geometry(), QRect(39, 295, 12, heights[i]));
    }
}

void TestChannelPages::meterrequests_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("infront");
    QTest::addColumn<int>("requests");
    QTest::newRow("online, gain page in front") << true << true << 1;
    QTest::newRow("offline, gain page in front") << false << true << 0;
    QTest::newRow("online, another page in front") << true << false << 0;
}

// The meter timer asks for levels only for an online device with the gain
// page in front.
void TestChannelPages::meterrequests()
{
    QFETCH(bool, online);
    QFETCH(bool, infront);
    QFETCH(int, requests);
    LinkFixture f;
    f.device.online = online;
    Page p(true);
    // Puts the page in front for the rows that need it; cover() then takes that away for the last
    // row.
    GainPageInFront front(p.widget);
    if (!infront)
        front.cover();
    QMetaObject::invokeMethod(p.widget, "timetosendlight");
    int asked = 0;
    // Counts only frames whose command byte is 0x56, so other traffic would not disturb the
    // result.
    for (const auto &r : f.port.requests)
        asked += r.bytes.size() > 5 && uint8_t(r.bytes[5]) == 0x56 ? 1 : 0;
    QCOMPARE(asked, requests);
}

// The page body is 700 high, so 700 covers all of it and 510 leaves the lower part in reach. The
// same state means different things on the two pages: state 2 covers part of the gain page and
// nothing of the delay page. Offline, no state shows a cover.
void TestChannelPages::locks_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("height");   // 0: cover hidden
    QTest::newRow("gain 1") << true << true << 1 << 510;
    QTest::newRow("gain 2") << true << true << 2 << 510;
    QTest::newRow("gain 3") << true << true << 3 << 700;
    QTest::newRow("gain 4") << true << true << 4 << 0;
    QTest::newRow("gain 0") << true << true << 0 << 0;
    QTest::newRow("gain 3 offline") << true << false << 3 << 0;
    QTest::newRow("delay 1") << false << true << 1 << 700;
    QTest::newRow("delay 2") << false << true << 2 << 0;
    QTest::newRow("delay 3") << false << true << 3 << 700;
    QTest::newRow("delay 4") << false << true << 4 << 0;
    QTest::newRow("delay 1 offline") << false << false << 1 << 0;
}

void TestChannelPages::locks()
{
    QFETCH(bool, gain);
    QFETCH(bool, online);
    QFETCH(int, state);
    QFETCH(int, height);
    LinkFixture f;
    f.device.online = online;
    f.device.lockstate = uint8_t(state);
    Page p(gain);
    // isVisible() is false for any child of a hidden window, so the page has to be shown before
    // the cover is checked.
    p.widget->show();
    if (gain)
        p.gain->updategainview(7);
    else
        p.delay->updatedelayview(7);
    auto *cover = p.widget->findChild<QWidget *>(QLatin1String(gain ? "widgetgainlockback" : "widgetdelaylockback"));
    QCOMPARE(cover->isVisible(), height != 0);
    if (height)
        QCOMPARE(cover->height(), height);

    // The keyboard reaches nothing under the cover: Tab and Up around the
    // page send no command, and no covered control ever holds the focus.
    QVERIFY(QTest::qWaitForWindowActive(p.widget));
    QWidget *parent = cover->parentWidget();
    // With the cover hidden the area is an empty rectangle, which intersects nothing, so covered()
    // is false for each widget.
    const QRect area = cover->isVisible() ? cover->geometry() : QRect();
    auto covered = [&](const QWidget *w) {
        // The cover's geometry is relative to its parent, so the widget is mapped to the same
        // parent first. Its own geometry would be relative to its strip. The ancestor test comes
        // before mapTo(), which needs the parent to be one.
        return w && parent->isAncestorOf(w) && QRect(w->mapTo(parent, QPoint(0, 0)), w->size()).intersects(area);
    };
    int reached = 0;
    for (int i = 0; i < 80; ++i) {
        // Under a full cover there may be no focus widget at all. The keys then go to the page
        // itself, which does not count as reached.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : p.widget;
        QVERIFY2(!covered(focus), qPrintable(focus->objectName()));
        reached += focus != p.widget ? 1 : 0;
        // Up comes before Tab, so each control that gets the focus is also asked to change its
        // value.
        QTest::keyClick(focus, Qt::Key_Up);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QSlider *s : p.widget->findChildren<QSlider *>())
        if (covered(s))
            QVERIFY(!s->isEnabled());
    // Twice the ticks a batch can wait, so a change made by the keys would have been sent by now.
    for (int i = 0; i < 10; ++i)
        p.tick();
    // A full cover must let no command through. Otherwise some control must have had the focus, or
    // the walk above would have proved nothing.
    if (height == 700)
        QCOMPARE(sentstrips(f.port, 0, p.command()).size(), 0);
    else
        QVERIFY(reached > 0);

    // Unlocked, every control takes input again.
    f.device.lockstate = 0;
    if (gain)
        p.gain->updategainlock();
    else
        p.delay->updatedelaylock();
    QVERIFY(!cover->isVisible());
    // Hiding the cover is not enough: the sliders it had disabled must be enabled again.
    for (QSlider *s : p.widget->findChildren<QSlider *>())
        QVERIFY(s->isEnabled());
}

// Strips 1 to 4 are inputs and 5 to 12 outputs. The smaller models drop the last ones of each
// kind, so 2 in 6 out hides 3, 4, 11 and 12.
void TestChannelPages::layouts_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<int>("guitype");
    QTest::addColumn<QString>("shown");
    for (bool gain : {true, false}) {
        const char *page = gain ? "gain " : "delay ";
        QTest::newRow(qPrintable(QLatin1String(page) + QLatin1String("4 in 8 out"))) << gain << 0
                                                                                  << "1,2,3,4,5,6,7,8,9,10,11,12";
        QTest::newRow(qPrintable(QLatin1String(page) + QLatin1String("2 in 6 out"))) << gain << 1
                                                                                  << "1,2,5,6,7,8,9,10";
        QTest::newRow(qPrintable(QLatin1String(page) + QLatin1String("2 in 4 out"))) << gain << 2 << "1,2,5,6,7,8";
    }
}

// The model's strips show, and the record loads into them without a send.
void TestChannelPages::layouts()
{
    QFETCH(bool, gain);
    QFETCH(int, guitype);
    QFETCH(QString, shown);
    LinkFixture f;
    f.device.online = 1;
    for (int i = 0; i < 12; ++i) {
        f.device.gains[i] = {byte(i & 1), 100 + i};
        // Both value bytes carry the index, so channel 3 must load as 3 * 256 + 3 = 771.
        f.device.delays[i] = {byte(i & 1 ? 0x80 : 0), byte(i), i};
    }
    Page p(gain);
    p.widget->show();
    // The load's wait runs on the real clock with the page's own timer, whose
    // ticks drop what the load counted.
    setdelaymsclock(nullptr);
    p.widget->findChild<QTimer *>(QStringLiteral("sendtimer"))->start(FormGain::kSendInterval);
    if (gain)
        p.gain->updategainview(guitype);
    else
        p.delay->updatedelayview(guitype);
    p.widget->findChild<QTimer *>(QStringLiteral("sendtimer"))->stop();
    // The clock is shared by the whole run, so the fast one has to be back before the next row or
    // test.
    setdelaymsclock(fastclock);
    QList<int> visible;
    const char *family = gain ? "widgetgain%1" : "widgetdelay%1";
    for (int s = 1; s <= 12; ++s)
        if (p.widget->findChild<QWidget *>(QString::fromLatin1(family).arg(s))->isVisible())
            visible.append(s);
    QCOMPARE(joined(visible), shown);
    // All twelve sliders are checked, so the record must load into the hidden strips as well.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(p.slider(i + 1)->value(), gain ? 100 + i : i * 256 + i);
    // Values still pending from the load would go out within these ticks. The device is online, so
    // nothing else would hold them back.
    for (int i = 0; i < 10; ++i)
        p.tick();
    QCOMPARE(f.port.requests.size(), 0);
}

// "before" is the state ahead of the click, so true means the click turns the switch off.
// "following" lists the strips that are on after a click that turns it on.
void TestChannelPages::switches_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("strip");
    QTest::addColumn<bool>("before");   // mute byte or delay switch before the click
    QTest::addColumn<QString>("following");
    for (bool gain : {true, false}) {
        const QString page = QLatin1String(gain ? "gain mute: " : "delay switch: ");
        auto row = [gain, &page](const char *what, bool linked, int strip, bool before, const char *following) {
            QTest::newRow(qPrintable(page + QLatin1String(what))) << gain << linked << strip << before << following;
        };
        row("OUT2 alone", false, 6, false, "6");
        row("OUT2 off again", false, 6, true, "6");
        row("OUT2 with OUT1..OUT4 linked", true, 6, false, "5,6,7,8");
        row("IN-B with IN-A+IN-B linked", true, 2, false, "1,2");
    }
}

// A mute or a delay switch goes out at once, for the edited channel only;
// linked channels follow in the record without a command.
void TestChannelPages::switches()
{
    QFETCH(bool, gain);
    QFETCH(bool, linked);
    QFETCH(int, strip);
    QFETCH(bool, before);
    QFETCH(QString, following);
    LinkFixture f;
    f.device.online = 1;
    f.context.inputlinked = f.context.outputlinked = linked;
    // 0x03 joins the first two inputs and 0x0f the first four outputs, which are indices 4 to 7 or
    // strips 5 to 8. The masks are set in each row, but count only where the linked flags are on.
    f.device.links[0] = f.device.links[1] = 0x03;
    for (int ch = 4; ch < 8; ++ch)
        f.device.links[ch] = 0x0f;
    for (int ch = 0; ch < 12; ++ch)
        f.device.gains[ch].mute = f.device.delays[ch].on = 0;
    const int c = strip - 1;
    Page p(gain);
    if (gain) {
        // Written after the page was built, so the click has to take the old mute state from the
        // record and not from something the page read earlier.
        f.device.gains[c].mute = before;
        QSignalSpy told(p.gain, &FormGain::upmetubtns);
        p.widget->findChild<QPushButton *>(member("btngainm", strip))->click();
        QCOMPARE(told.size(), 1);
    } else {
        // The delay switches follow no common pattern, so the names are listed in channel order.
        // The table ends at strip 8, and a row with a higher strip would need more names.
        const char *const names[] = {"delayswitch1", "delayswitch2", "delayoswitch3", "delayswitch4",
                                     "delayswitch01", "delayswitch02", "delayswitch03", "delayswitch04"};
        auto *sw = p.widget->findChild<QPushButton *>(QLatin1String(names[c]));
        // The button's own checked state sets the direction here. setChecked() does not emit
        // clicked, so only the click on the next line reaches the page's slot.
        sw->setChecked(before);
        sw->click();
    }
    // No tick has run yet, so a frame found here was sent by the click itself, and it must name
    // the edited strip alone.
    QCOMPARE(joined(sentstrips(f.port, 0, p.command())), QString::number(strip));
    QList<int> on;
    // The two records mark "on" differently: a mute byte is 1, a delay switch is 0x80.
    for (int ch = 0; ch < 12; ++ch)
        if (gain ? f.device.gains[ch].mute == 1 : f.device.delays[ch].on == 0x80)
            on.append(ch + 1);
    QCOMPARE(joined(on), before ? QString() : following);
    QCOMPARE(p.current(), c);
    if (gain)
        QCOMPARE(p.widget->findChild<QPushButton *>(member("btngainm", strip))->styleSheet(),
                 QString::fromLatin1(before ? "background-image:url(:/gain/skin/gainm0.png);"
                                            : "background-image:url(:/gain/skin/gainm1.png);"));
    for (int i = 0; i < 10; ++i)
        p.tick();
    // Still one frame after ten ticks: the click left nothing in the batch, neither for the edited
    // channel nor for the linked ones.
    QCOMPARE(sentstrips(f.port, 0, p.command()).size(), 1);
}

// Rectangles are relative to the parent named in the row. Near twins are listed on purpose where
// they differ, such as the -30 marks at x 0 and 1 or the IN-B and IN-C switches with heights 54
// and 58.
void TestChannelPages::form_data()
{
    QTest::addColumn<bool>("gain");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("gain page body") << true << "widgetgain" << "FormGain" << QRect(0, 0, 1014, 700);
    QTest::newRow("gain button bar") << true << "widgetgaintop" << "widgetgain" << QRect(15, 40, 885, 40);
    QTest::newRow("gain OUT1 button") << true << "btnout1" << "widgetgaintop" << QRect(310, 5, 57, 29);
    QTest::newRow("gain OUT1 strip") << true << "widgetgain5" << "widgetgain" << QRect(310, 80, 75, 484);
    QTest::newRow("gain OUT8 slider") << true << "vlSliderGain_12" << "widgetgain12" << QRect(20, 58, 40, 185);
    QTest::newRow("gain IN-A -30 mark") << true << "label_157" << "widgetgain1" << QRect(0, 183, 21, 16);
    QTest::newRow("gain IN-B -30 mark") << true << "label_158" << "widgetgain2" << QRect(1, 183, 21, 16);
    QTest::newRow("gain OUT8 -30 dB meter mark") << true << "label_78" << "widgetgain12" << QRect(10, 396, 21, 16);
    QTest::newRow("gain box") << true << "lineEdit_7" << "widgetgain7" << QRect(10, 260, 58, 24);
    QTest::newRow("gain lock cover") << true << "widgetgainlockback" << "widgetgain" << QRect(0, 0, 1014, 700);
    QTest::newRow("delay page body") << false << "widgetdelay" << "FormDelay" << QRect(0, 0, 1014, 700);
    QTest::newRow("delay IN-C strip") << false << "widgetdelay3" << "widgetdelay" << QRect(40, 228, 398, 61);
    QTest::newRow("delay OUT8 strip") << false << "widgetdelay12" << "widgetdelay" << QRect(500, 508, 397, 61);
    QTest::newRow("delay OUT6 button") << false << "btnout6" << "widgetdelay" << QRect(460, 400, 57, 29);
    QTest::newRow("delay OUT2 ms down") << false << "btndelaymidown_6" << "widgetdelay6" << QRect(31, 40, 16, 18);
    QTest::newRow("delay OUT2 m down") << false << "btndelaymedown_6" << "widgetdelay6" << QRect(149, 40, 16, 18);
    QTest::newRow("delay IN-B switch") << false << "delayswitch2" << "widgetdelay2" << QRect(373, 2, 26, 54);
    QTest::newRow("delay IN-C switch") << false << "delayoswitch3" << "widgetdelay3" << QRect(373, 2, 26, 58);
    QTest::newRow("delay feet box") << false << "Editdelayfe_9" << "widgetdelay9" << QRect(271, 10, 98, 24);
    QTest::newRow("delay lock cover") << false << "widgetdelaylockback" << "widgetdelay" << QRect(13, 0, 941, 700);
}

// Places and parents of the forms' widgets, and the stacking the forms give.
void TestChannelPages::form()
{
    QFETCH(bool, gain);
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    LinkFixture f;
    Page p(gain);
    auto *w = p.widget->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    auto *body = p.widget->findChild<QWidget *>(QLatin1String(gain ? "widgetgain" : "widgetdelay"));
    // Qt draws later siblings on top of earlier ones, so the cover has to be the last child of the
    // body. A widget created after it would stay visible and clickable above the lock.
    QCOMPARE(body->children().last()->objectName(), QLatin1String(gain ? "widgetgainlockback" : "widgetdelaylockback"));
    // The gain page has one slider per strip. The delay page has three, for milliseconds, metres
    // and feet, which makes 36.
    QCOMPARE(p.widget->findChildren<QSlider *>().size(), gain ? 12 : 36);
    for (QSlider *s : p.widget->findChildren<QSlider *>()) {
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(s->maximum(), gain ? 520 : 95239);
    }
    QCOMPARE(p.widget->windowTitle(), QLatin1String(gain ? "Form" : "DELAY"));
}

// The gain page's signals and slots in their order; the delay page's present.
void TestChannelPages::metaobject()
{
    // Compared with the meta-object entry by entry further down, so a slot added, removed or moved
    // in the gain page's class needs the same change in this list.
    QStringList gain = {"updategainvalues(int)", "upmetubtns()", "timetosend()", "timetosendlight()",
                        "readlight(QString)", "updatenewdata()", "updategainview(int)", "updategainlock()",
                        "updategain()", "messgeformpeq(int,int)"};
    // Builds slot names to match the widget names: "on_btnup_clicked()" for strip 1 and
    // "on_btnup_2_clicked()" for strip 2. Qt connects such slots by name alone, so a changed name
    // breaks the connection without a build error.
    auto numbered = [](const char *family, const char *tail, int s) {
        return s == 1 ? QStringLiteral("%1%2").arg(QLatin1String(family), QLatin1String(tail))
                      : QStringLiteral("%1_%2%3").arg(QLatin1String(family)).arg(s).arg(QLatin1String(tail));
    };
    for (int s = 1; s <= 12; ++s)
        gain << numbered("on_vlSliderGain", "_valueChanged(int)", s);
    // Up and down alternate strip by strip, while the other families are listed one after the
    // other.
    for (int s = 1; s <= 12; ++s)
        gain << numbered("on_btnup", "_clicked()", s) << numbered("on_btndown", "_clicked()", s);
    for (int s = 1; s <= 12; ++s)
        gain << numbered("on_btngainm", "_clicked()", s);
    for (int s = 1; s <= 12; ++s)
        gain << numbered("on_lineEdit", "_editingFinished()", s);
    QStringList listed;
    const QMetaObject &g = FormGain::staticMetaObject;
    // Starting at methodOffset() leaves out what the page inherits from QWidget and QObject.
    for (int i = g.methodOffset(); i < g.methodCount(); ++i)
        listed << QString::fromLatin1(g.method(i).methodSignature());
    QCOMPARE(listed, gain);
    QCOMPARE(g.method(g.indexOfMethod("updategainvalues(int)")).methodType(), QMetaMethod::Signal);

    const QMetaObject &d = FormDelay::staticMetaObject;
    QStringList delay = {"updatedelayvalues(int)", "updatedelay()", "updatedelayview(int)", "updatedelaylock()",
                         "messgeformpeq(int,int)", "updatenewdata()", "timetosend()"};
    for (int s = 1; s <= 12; ++s) {
        // These button slots append the bare number without an underscore, so numbered() does not
        // fit them.
        const QString n = s == 1 ? QString() : QString::number(s);
        delay << QStringLiteral("onbtndelaymichecked%1()").arg(n) << QStringLiteral("onbtndelaymidown%1()").arg(n);
        for (const char *f : {"on_sldrdelaymi", "on_Editdelaymi", "on_Editdelayme", "on_Editdelayfe"})
            delay << numbered(f, f[3] == 's' ? "_valueChanged(int)" : "_editingFinished()", s);
    }
    for (const char *sw : {"delayswitch1", "delayswitch2", "delayoswitch3", "delayswitch4", "delayswitch01",
                           "delayswitch02", "delayswitch03", "delayswitch04", "delayswitch05", "delayswitch06",
                           "delayswitch07", "delayswitch08"})
        delay << QStringLiteral("on_%1_clicked()").arg(QLatin1String(sw));
    for (const QString &m : delay)
        QVERIFY2(d.indexOfMethod(m.toLatin1().constData()) >= d.methodOffset(), qPrintable(m));
    // The names listed are all different and were all found, so equal counts mean that the page
    // declares nothing beyond them.
    QCOMPARE(d.methodCount() - d.methodOffset(), int(delay.size()));
    QCOMPARE(d.method(d.indexOfMethod("updatedelayvalues(int)")).methodType(), QMetaMethod::Signal);
}

// Supplies main() with a QApplication, which the widgets need. The class uses Q_OBJECT inside a
// .cpp file, so its generated moc code has to be included after it.
QTEST_MAIN(TestChannelPages)
#include "tst_channelpages.moc"
