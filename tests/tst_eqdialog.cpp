// The parametric EQ dialog against a recording frame layer: channel
// selection and jumps, model layouts, lock covers, scrolling of the strips,
// gain, mute, delay, bypass-all and the crossover filters with their
// ordering rule, typed values, batching and linked outputs. The dialog's and
// the strips' 30 ms timers are stopped and their ticks driven by the test.
#include "formeq.h"
#include "formeqbtns.h"
#include "eqfixture.h"
#include "linkfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

using eqfixture::focus;
using eqfixture::frame;

// Indexed by channel number: 0 to 3 are the inputs, 4 to 11 the outputs. The order must match the
// dialog's channel numbers, because select() and the checks on checked buttons look a button up by
// channel.
const char *const kButtons[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                  "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};


// Builds the frame expected for one crossover filter. `ch` must be an output, 4 to 11, and is sent
// as 0x10 upwards; `filter` is 0 for the high-pass and 1 for the low-pass. The frequency code goes
// low byte first: channel 4, low-pass, slope 5, code 264 (0x0108) gives the payload 10 01 05 08
// 01.
QByteArray xoverframe(int ch, int filter, int slope, int freq)
{
    QByteArray p;
    p.append(char(0x10 + ch - 4)).append(char(filter)).append(char(slope)).append(char(freq & 0xFF)).append(char(freq >> 8));
    return frame(0x23, p);
}

// Commands of one kind recorded since `from`, as hex.
QStringList sent(const MemoryPort &port, uint8_t cmd, int from = 0)
{
    QStringList out;
    // The command byte sits at offset 5 of a frame. The size check comes first so that a shorter
    // request is skipped instead of being read past its end.
    for (int i = from; i < port.requests.size(); ++i)
        if (port.requests[i].bytes.size() > 6 && uint8_t(port.requests[i].bytes[5]) == cmd)
            out << QString::fromLatin1(port.requests[i].bytes.toHex(' '));
    return out;
}


// Owns the dialog under test and reaches its widgets by object name, so the tests work through the
// same controls as a user and need no access to private members.
struct Dialog {
    Dialog()
    {
        // findChildren searches the whole tree, so this also stops the timer inside the strips. A
        // timer left running could send a pending edit between two steps, and the tests that count
        // ticks would depend on the speed of the machine.
        for (QTimer *t : d.findChildren<QTimer *>())
            t->stop();
    }
    // Gives a null pointer when no child has both this name and this type. The callers use the
    // result unchecked, so a widget renamed in the form shows up here as a crash and not as a
    // failed comparison.
    template <class T = QWidget>
    T *get(const char *name) const
    {
        return d.findChild<T *>(QLatin1String(name));
    }
    QSlider *slider(const char *name) const { return get<QSlider>(name); }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    QPushButton *button(const char *name) const { return get<QPushButton>(name); }
    Formeqbtns *strips() const { return get<Formeqbtns>("widgeteqbtn"); }
    // One round of both timers, the dialog first and then the strips. The slots are called by name
    // through the meta-object, which works whatever their access level, and they run before tick()
    // returns.
    void tick()
    {
        QMetaObject::invokeMethod(&d, "timetosend");
        QMetaObject::invokeMethod(strips(), "timetosend");
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    // Goes through a real click, so the button's own handler does the switching and loading.
    void select(int ch) { button(kButtons[ch])->click(); }
    // Replaces the text of a box, then either commits it with Return or moves the focus to the
    // bypass button without committing. A QVERIFY that fails in here marks the test as failed but
    // returns only from this helper; the calling test runs on.
    void type(QLineEdit *box, const QString &text, bool enter = true)
    {
        QVERIFY(focus(box));
        box->setText(text);
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QVERIFY(focus(button("btneqbypassall")));
    }
    FormEq d;
};

// A record with every channel told apart.
void fill(CDeviceData &dev)
{
    for (int ch = 0; ch < 12; ++ch) {
        // Each channel gets a link bit of its own within its group, counted separately for inputs
        // and outputs: channel 2 and channel 6 both hold 0x04. So no two inputs and no two outputs
        // share a bit until a test sets the same mask on them.
        dev.links[ch] = byte(ch < 4 ? 1 << ch : 1 << (ch - 4));
        dev.gains[ch].gain = 300 + ch;
        dev.gains[ch].mute = byte(ch % 2);
        // Both bytes hold the channel number, so the delay reads as ch * 256 + ch: 1542 for
        // channel 6. Swapped bytes would go unnoticed with these values, but a delay taken from
        // another channel would not.
        dev.delays[ch].low = byte(ch);
        dev.delays[ch].high = ch;
        // Bit 0 is the bypass-all flag, set for channels 0, 3, 6 and 9. Bit 4 is set throughout.
        dev.flags[ch] = byte(ch % 3 == 0 ? 0x11 : 0x10);
        for (int b = 0; b < 9; ++b) {
            // The second value is the band's frequency code, 100 + 10 * ch + b. With nine bands
            // and a stride of ten, no two bands of any channels share a code.
            dev.peq[ch][b] = peqband{0, 100 + 10 * ch + b, 300 - ch, 14};
        }
    }
    for (int o = 0; o < 8; ++o) {
        // Slope index first, then the frequency code. The high-pass codes run from 72 to 79 and
        // the low-pass codes from 263 to 270, so each output starts with its low-pass above its
        // high-pass, as the ordering rule demands.
        dev.hpf[o] = xoverentry{byte(o % 13), 72 + o};
        dev.lpf[o] = xoverentry{byte((o + 5) % 13), 263 + o};
    }
}

}

// Qt Test runs the private slots in the order of their declaration and calls the matching _data
// slot first to get the rows. Each test builds its own fixture and dialog, so no row inherits a
// channel or a record from the one before.
class TestEqDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this after every test function and every data row, so collected warnings fail
    // the run even when all comparisons passed.
    void cleanup() { QVERIFY2(eqfixture::badwarnings().isEmpty(), qPrintable(eqfixture::badwarnings().join(QLatin1Char('\n')))); }
    void form();
    void channelselect_data();
    void channelselect();
    void jumps_data();
    void jumps();
    void models_data();
    void models();
    void locks_data();
    void locks();
    void scroll_data();
    void scroll();
    void loadsendsnothing();
    void gain();
    void mute();
    void delaytyped_data();
    void delaytyped();
    void bypassall();
    void ordering_data();
    void ordering();
    void crossovertyped_data();
    void crossovertyped();
    void crossoverbatch_data();
    void crossoverbatch();
    void keys();
};

void TestEqDialog::initTestCase()
{
    eqfixture::setup();
}

// The state of a newly built dialog before any channel is chosen.
void TestEqDialog::form()
{
    // Declared before the dialog here and in the other tests, so the dialog is destroyed first and
    // the fixture outlives it.
    LinkFixture f;
    Dialog p;
    QCOMPARE(p.d.size(), QSize(1014, 900));
    QCOMPARE(p.get("widgetdraw")->geometry(), QRect(25, 0, 860, 260));
    QCOMPARE(p.get("widgeteqbtns")->geometry(), QRect(20, 330, 580, 245));
    QCOMPARE(p.strips()->geometry(), QRect(0, 0, 580, 450));
    QCOMPARE(p.get("widgetoutaa")->geometry(), QRect(30, 478, 570, 100));
    QVERIFY(p.get("widgetoutaa")->isHidden());
    QVERIFY(p.get("widgetpeqlockback")->isHidden());
    QVERIFY(p.get("widgetpeqlockback_2")->isHidden());
    // 6 is the top position of the strips: scroll() checks that their y is 50 * value - 300, which
    // gives 0 here.
    QCOMPARE(p.slider("vlSlidereqview")->value(), 6);
    QCOMPARE(p.slider("sldreqfreqhigh")->value(), 40);
    QCOMPARE(p.slider("sldreqfreqlow")->minimum(), 35);
    QCOMPARE(p.slider("sldrdelayfe")->maximum(), 95239);
    auto *high = p.get<QComboBox>("cbxHPFSlopehigh");
    auto *low = p.get<QComboBox>("cbxHPFSlopelow");
    QCOMPARE(high->count(), 13);
    // The two slope lists are spelled differently: at the same index the high-pass entry has three
    // blanks before the number and the low-pass entry two. The comparisons are exact, so the
    // blanks matter.
    QCOMPARE(high->itemText(4), QStringLiteral("贝塞尔   24"));
    QCOMPARE(low->itemText(4), QStringLiteral("贝塞尔  24"));
    QCOMPARE(low->itemText(12), QStringLiteral("林奎/瑞利 48"));
    QCOMPARE(p.button("btneqbypassall")->text(), QStringLiteral("全直通"));
    // No button is checked yet, although the current channel already reads 0. Only a selection or
    // a jump marks one.
    for (const char *name : kButtons)
        QVERIFY(!p.button(name)->isChecked());
    QCOMPARE(p.d.curchannel, 0);
    QCOMPARE(f.context.peqchannel, 0);
    // Ten ticks are twice the five after which a single crossover edit leaves, so anything queued
    // while the dialog was built would have been sent by now.
    p.ticks(10);
    QCOMPARE(f.port.requests.size(), 0);
}

void TestEqDialog::channelselect_data()
{
    QTest::addColumn<int>("ch");
    // Takes both ends of the input range 0 to 3 and of the output range 4 to 11, with one channel
    // from inside each.
    for (int ch : {0, 1, 3, 4, 6, 11})
        QTest::newRow(kButtons[ch]) << ch;
}

// A channel button makes the channel current everywhere and loads all of it.
void TestEqDialog::channelselect()
{
    QFETCH(int, ch);
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    Dialog p;
    // Goes to another channel first, so that choosing `ch` is a real change and the controls must
    // be loaded again. Channel 6 is the usual detour, so its own row starts from 1.
    p.select(ch == 6 ? 1 : 6);
    p.select(ch);
    QVERIFY(p.button(kButtons[ch])->isChecked());
    QCOMPARE(p.d.curchannel, ch);
    QCOMPARE(f.context.peqchannel, ch);
    // The jump number counts from 1, the channel from 0. 0 is left free to mean that no jump is
    // wanted.
    QCOMPARE(f.context.eqjump, ch + 1);
    QCOMPARE(p.strips()->currentchannel(), ch);
    QCOMPARE(p.get("widgetoutaa")->isHidden(), ch < 4);
    QCOMPARE(p.slider("vlSliderGain")->value(), 300 + ch);
    QCOMPARE(p.slider("sldrdelayfe")->value(), ch * 256 + ch);
    QCOMPARE(p.button("btneqbypassall")->isChecked(), ch % 3 == 0);
    QCOMPARE(p.button("btngainm")->styleSheet().contains(QLatin1String("gainm1")), ch % 2 == 1);
    // Strip 4 is the fifth band. fill() gave it 100 + 10 * ch + 4, so channel 6 must show 164.
    QCOMPARE(p.strips()->slider(Formeqbtns::kFreq, 4)->value(), 104 + 10 * ch);
    // Only outputs have crossover filters, stored by output number ch - 4. fill() put slope (o +
    // 5) % 13 into the low-pass, which is (ch + 1) % 13 here: 12 for channel 11.
    if (ch >= 4) {
        QCOMPARE(p.slider("sldreqfreqhigh")->value(), 72 + ch - 4);
        QCOMPARE(p.slider("sldreqfreqlow")->value(), 263 + ch - 4);
        QCOMPARE(p.get<QComboBox>("cbxHPFSlopehigh")->currentIndex(), (ch - 4) % 13);
        QCOMPARE(p.get<QComboBox>("cbxHPFSlopelow")->currentIndex(), (ch + 1) % 13);
    }
    // The no-send flags must be back at 0 after loading. One left set would hold back later edits,
    // as mute() shows for the gain flag.
    QCOMPARE(f.context.nosendpeq + f.context.nosendgain + f.context.nosenddelay, 0);
}

// Jump numbers 1 to 12 stand for channels 0 to 11. Values just outside that range must leave the
// current channel alone.
void TestEqDialog::jumps_data()
{
    QTest::addColumn<int>("jump");
    QTest::addColumn<int>("ch");
    QTest::newRow("7 shows OUT3") << 7 << 6;
    QTest::newRow("1 shows IN-A") << 1 << 0;
    QTest::newRow("12 shows OUT8") << 12 << 11;
    QTest::newRow("0 keeps OUT2") << 0 << 5;
    QTest::newRow("13 keeps OUT2") << 13 << 5;
    QTest::newRow("-1 keeps OUT2") << -1 << 5;
}

void TestEqDialog::jumps()
{
    QFETCH(int, jump);
    QFETCH(int, ch);
    LinkFixture f;
    fill(f.device);
    Dialog p;
    p.select(5);
    // The click on OUT2 has itself set the jump to 6, so the value under test is written after it
    // and just before updateeq() reads it.
    f.context.eqjump = jump;
    p.d.updateeq();
    QCOMPARE(p.d.curchannel, ch);
    QCOMPARE(f.context.peqchannel, ch);
    QVERIFY(p.button(kButtons[ch])->isChecked());
    QCOMPARE(p.get("widgetoutaa")->isHidden(), ch < 4);
    QCOMPARE(p.slider("vlSliderGain")->value(), 300 + ch);
}

// `shown` holds one digit per channel in the order of kButtons, 1 for a visible button.
// "110011110000" means two inputs and the first four outputs.
void TestEqDialog::models_data()
{
    QTest::addColumn<int>("guitype");
    QTest::addColumn<int>("jump");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("ch");
    QTest::newRow("0x48") << 0 << 11 << "111111111111" << 10;
    QTest::newRow("0x26") << 1 << 10 << "110011111100" << 9;
    QTest::newRow("0x24") << 2 << 8 << "110011110000" << 7;
    // Jump 11 asks for channel 10, whose button this layout hides, so the dialog falls back to
    // channel 0. Without a fallback the user would edit a channel that has no button.
    QTest::newRow("0x24 with a jump it lacks: IN-A") << 2 << 11 << "110011110000" << 0;
    QTest::newRow("0x26 without a jump keeps OUT1") << 1 << 0 << "110011111100" << 4;
}

void TestEqDialog::models()
{
    QFETCH(int, guitype);
    QFETCH(int, jump);
    QFETCH(QString, shown);
    QFETCH(int, ch);
    LinkFixture f;
    fill(f.device);
    Dialog p;
    // isVisible() is false for any child of a window that has not been shown, so without this line
    // each layout would read as twelve zeros.
    p.d.show();
    p.select(4);
    f.context.eqjump = jump;
    p.d.updatepeqview(guitype);
    QString got;
    for (const char *name : kButtons)
        got += p.button(name)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, shown);
    QCOMPARE(p.d.curchannel, ch);
    QVERIFY(p.button(kButtons[ch])->isChecked());
    QCOMPARE(f.port.requests.size(), 0);
}

// Among the states tried, 1 and 3 cover the page while online. The offline row uses state 1 to
// show that the state alone is not enough.
void TestEqDialog::locks_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("covered");
    QTest::newRow("online, state 0") << true << 0 << false;
    QTest::newRow("online, state 1") << true << 1 << true;
    QTest::newRow("online, state 2") << true << 2 << false;
    QTest::newRow("online, state 3") << true << 3 << true;
    QTest::newRow("online, state 4") << true << 4 << false;
    QTest::newRow("offline, state 1") << false << 1 << false;
}

// The covers lie over the chart and over the strips, gain, delay and
// bypass-all; the channel bar between them stays free.
void TestEqDialog::locks()
{
    QFETCH(bool, online);
    QFETCH(int, state);
    QFETCH(bool, covered);
    LinkFixture f;
    f.device.online = online;
    f.device.lockstate = byte(state);
    Dialog p;
    p.d.show();
    p.d.updatepeqlock();
    QWidget *top = p.get("widgetpeqlockback");
    QWidget *bottom = p.get("widgetpeqlockback_2");
    QCOMPARE(top->isVisible(), covered);
    QCOMPARE(bottom->isVisible(), covered);
    QCOMPARE(top->geometry(), QRect(0, 0, 1014, 250));
    QCOMPARE(bottom->geometry(), QRect(30, 300, 891, 280));
    // childAt() finds the topmost visible child, so it returns a cover only when that cover really
    // lies above the controls. The bar point has y 280, inside the gap between the upper cover,
    // which ends at 250, and the lower one, which starts at 300.
    QWidget *back = p.get("widgeteqin");
    const QPoint chart(400, 120), strip(300, 400), bar(300, 280);
    QCOMPARE(back->childAt(chart) == top, covered);
    QCOMPARE(back->childAt(strip) == bottom, covered);
    QVERIFY(back->childAt(bar) != top && back->childAt(bar) != bottom);
    // Nothing under a cover takes input; the channel bar stays usable. Given
    // back, a phase band's gain controls stay off.
    QSlider *freq = p.strips()->slider(Formeqbtns::kFreq, 8);
    QSlider *gain = p.strips()->slider(Formeqbtns::kGain, 0);
    QCOMPARE(freq->isEnabled(), !covered);
    QCOMPARE(p.slider("vlSliderGain")->isEnabled(), !covered);
    QCOMPARE(p.button("btneqbypassall")->isEnabled(), !covered);
    QVERIFY(p.button("btnout3")->isEnabled());
    // Set before channel 0 is chosen, so that loading the channel finds the phase band and turns
    // its gain controls off.
    f.device.peq[0][0].type = 5;
    p.select(0);
    QCOMPARE(gain->isEnabled(), false);
    QCOMPARE(top->isVisible(), covered);
    // Unlocking must not simply enable everything. The frequency and Q sliders come back, while
    // the gain slider and its step button stay off because band 1 is still a phase band.
    f.device.lockstate = 0;
    p.d.updatepeqlock();
    QVERIFY(!top->isVisible() && !bottom->isVisible());
    QVERIFY(freq->isEnabled());
    QVERIFY(!gain->isEnabled());
    QVERIFY(!p.strips()->findChild<QPushButton *>(QStringLiteral("btnupeqgain"))->isEnabled());
    QVERIFY(p.strips()->slider(Formeqbtns::kQ, 0)->isEnabled());
    QVERIFY(p.slider("vlSliderGain")->isEnabled());
}

// Three strips fit into view at a time, so bands 0 to 2 map to view 6, bands 3 to 5 to view 3 and
// bands 6 to 8 to view 0.
void TestEqDialog::scroll_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("y");
    QTest::newRow("band 1") << 0 << 6 << 0;
    QTest::newRow("band 3") << 2 << 6 << 0;
    QTest::newRow("band 4") << 3 << 3 << -150;
    QTest::newRow("band 6") << 5 << 3 << -150;
    QTest::newRow("band 7") << 6 << 0 << -300;
    QTest::newRow("band 9") << 8 << 0 << -300;
}

// A band chosen on the curve scrolls its strip into view.
void TestEqDialog::scroll()
{
    QFETCH(int, band);
    QFETCH(int, view);
    QFETCH(int, y);
    LinkFixture f;
    Dialog p;
    // Starts from a position other than the expected one, so the check cannot pass with a slider
    // that did not move.
    p.slider("vlSlidereqview")->setValue(view == 3 ? 0 : 3);
    QMetaObject::invokeMethod(p.get("widgetdraw"), "btnschanged", Q_ARG(int, band));
    QCOMPARE(p.slider("vlSlidereqview")->value(), view);
    QCOMPARE(p.strips()->geometry(), QRect(0, y, 580, 450));
    // The first strip's button has no number in its name; the others run from _2 to _9, one more
    // than the band index.
    QVERIFY(p.strips()->findChild<QPushButton *>(band ? QStringLiteral("btn1eqbtn_%1").arg(band + 1)
                                                       : QStringLiteral("btn1eqbtn"))->isChecked());
    // Each step of the view slider moves the strips by 50 pixels, from -300 at 0 to 0 at 6.
    for (int v = 0; v <= 6; ++v) {
        p.slider("vlSlidereqview")->setValue(v);
        QCOMPARE(p.strips()->y(), 50 * v - 300);
    }
}

// Loading every channel in turn changes no record, sends nothing and
// forwards nothing to the gain, delay or overview pages.
void TestEqDialog::loadsendsnothing()
{
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    // Linking is switched on and two pairs are joined, outputs 4 and 5 and inputs 0 and 1. If
    // loading a channel were mistaken for an edit, its values would be copied to the partner and
    // the comparison with `before` would fail.
    f.context.inputlinked = f.context.outputlinked = 1;
    f.device.links[4] = f.device.links[5] = 0x03;
    f.device.links[0] = f.device.links[1] = 0x03;
    const CDeviceData before = f.device;
    Dialog p;
    QSignalSpy gain(&p.d, &FormEq::sendtogainview);
    QSignalSpy delay(&p.d, &FormEq::sendtodelayview);
    QSignalSpy bypass(&p.d, &FormEq::peqbypassalltomain);
    // Moves within both linked pairs, between inputs and outputs, and back to a channel already
    // visited.
    for (int ch : {4, 5, 0, 1, 11, 4}) {
        p.select(ch);
        p.ticks(10);
    }
    // Jumps 3 and 9 load channels 2 and 8 by way of updatepeqview(), the other route into a
    // channel besides its button.
    for (int n : {3, 9}) {
        f.context.eqjump = n;
        p.d.updatepeqview(0);
        p.ticks(10);
    }
    QCOMPARE(f.port.requests.size(), 0);
    QCOMPARE(gain.size() + delay.size() + bypass.size(), 0);
    QVERIFY(memcmp(before.peq, f.device.peq, sizeof before.peq) == 0);
    QVERIFY(memcmp(before.hpf, f.device.hpf, sizeof before.hpf) == 0);
    QVERIFY(memcmp(before.lpf, f.device.lpf, sizeof before.lpf) == 0);
    QVERIFY(memcmp(before.gains, f.device.gains, sizeof before.gains) == 0);
    QVERIFY(memcmp(before.flags, f.device.flags, sizeof before.flags) == 0);
}

// Gain is forwarded, not stored; the box shows it.
void TestEqDialog::gain()
{
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    Dialog p;
    p.select(6);
    QSignalSpy spy(&p.d, &FormEq::sendtogainview);
    // The slider counts tenths of a dB with 400 as 0 dB: 455 shows 5.5, 100 shows -30.0, and a
    // typed -3.5 comes back as 365.
    p.slider("vlSliderGain")->setValue(455);
    QCOMPARE(p.get<QDoubleSpinBox>("lineEdit")->text(), QStringLiteral("5.5"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first(), (QList<QVariant>{6, 455}));
    // Still the 300 + 6 from fill(). The signal carries the change, and the dialog leaves the gain
    // record to its receiver.
    QCOMPARE(f.device.gains[6].gain, 306);
    // The flag holds back the signal only; the box must still follow the slider.
    f.context.nosendgain = 1;
    p.slider("vlSliderGain")->setValue(100);
    f.context.nosendgain = 0;
    QCOMPARE(spy.size(), 1);
    QCOMPARE(p.get<QDoubleSpinBox>("lineEdit")->text(), QStringLiteral("-30.0"));
    auto *box = p.get<QDoubleSpinBox>("lineEdit");
    QVERIFY(focus(box));
    // Selects the old text so that the typed digits replace it. Return then commits the value.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("-3.5"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(p.slider("vlSliderGain")->value(), 365);
    p.button("btnup")->click();
    QCOMPARE(spy.last(), (QList<QVariant>{6, 366}));
    QCOMPARE(f.port.requests.size(), 0);
}

// Mute goes out at once for the shown channel; its linked channels follow in
// the record only. Refused while gain sending is suppressed, it leaves once
// the flag drops.
void TestEqDialog::mute()
{
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    f.context.outputlinked = 1;
    f.device.links[4] = f.device.links[5] = 0x03;
    Dialog p;
    p.select(4);
    p.button("btngainm")->click();
    QCOMPARE(f.device.gains[4].mute, byte(1));
    QCOMPARE(f.device.gains[5].mute, byte(1));
    QVERIFY(p.button("btngainm")->styleSheet().contains(QLatin1String("gainm1")));
    // Payload of the mute frame: channel 4 as 0x10, the mute state, then the gain low byte first.
    // 30 01 is 0x0130, the 304 that fill() stored. A single frame is expected although two
    // channels changed.
    QCOMPARE(sent(f.port, 0x50), QStringList{QString::fromLatin1(frame(0x50, QByteArray::fromHex("10013001")).toHex(' '))});
    f.context.nosendgain = 1;
    p.button("btngainm")->click();
    p.ticks(3);
    QCOMPARE(sent(f.port, 0x50).size(), 1);
    f.context.nosendgain = 0;
    p.tick();
    QCOMPARE(sent(f.port, 0x50).size(), 2);
    QCOMPARE(sent(f.port, 0x50).last(), QString::fromLatin1(frame(0x50, QByteArray::fromHex("10003001")).toHex(' ')));
    // fill() left channel 5 muted, so the drop to 0 shows that the record follows channel 4 in
    // both directions.
    QCOMPARE(f.device.gains[5].mute, byte(0));
}

void TestEqDialog::delaytyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("steps");   // -1: nothing forwarded
    QTest::addColumn<QString>("shown");
    // One step is about 0.021 ms, so 1 ms is 47.6 steps and is rounded to 48. The box then shows
    // the delay really set, 1.01, and not the text typed.
    QTest::newRow("1 ms") << "Editdelaymi" << "1" << true << 48 << "1.01";
    QTest::newRow("2500 ms tops out") << "Editdelaymi" << "2500" << true << 95239 << "2000.02";
    QTest::newRow("700 m tops out") << "Editdelayme" << "700" << true << 95239 << "688.86";
    QTest::newRow("1e30 ft tops out") << "Editdelayfe" << "1e30" << true << 95239 << "2260.04";
    QTest::newRow("inf ms tops out") << "Editdelaymi" << "inf" << true << 95239 << "2000.02";
    QTest::newRow("nan ms is 0") << "Editdelaymi" << "nan" << true << 0 << "0.00";
    QTest::newRow("letters are 0") << "Editdelayme" << "abc" << true << 0 << "0.00";
    QTest::newRow("-5 m is 0") << "Editdelayme" << "-5" << true << 0 << "0.00";
    // Without Return the text stays as typed, the slider keeps its place and nothing is forwarded.
    QTest::newRow("typed, then left") << "Editdelaymi" << "1" << false << -1 << "1";
}

// The delay is forwarded to the delay page; the three sliders stay equal.
void TestEqDialog::delaytyped()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(int, steps);
    QFETCH(QString, shown);
    LinkFixture f;
    fill(f.device);
    Dialog p;
    p.select(2);
    QSignalSpy spy(&p.d, &FormEq::sendtodelayview);
    // Moving one slider moves the other two, yet only one signal may go out. Without a guard each
    // slider that follows would forward the same delay again.
    p.slider("sldrdelayme")->setValue(1000);
    QCOMPARE(p.slider("sldrdelaymi")->value(), 1000);
    QCOMPARE(p.slider("sldrdelayfe")->value(), 1000);
    QCOMPARE(p.edit("Editdelaymi")->text(), QStringLiteral("21.00"));
    QCOMPARE(p.edit("Editdelayme")->text(), QStringLiteral("7.23"));
    QCOMPARE(p.edit("Editdelayfe")->text(), QStringLiteral("23.73"));
    QCOMPARE(spy.size(), 1);
    spy.clear();
    p.type(p.edit(box.toLatin1().constData()), text, enter);
    QCOMPARE(p.edit(box.toLatin1().constData())->text(), shown);
    if (steps < 0) {
        QCOMPARE(spy.size(), 0);
        QCOMPARE(p.slider("sldrdelaymi")->value(), 1000);
        return;
    }
    // Only the first signal is checked for its content; how many follow a typed value is left
    // open.
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.first(), (QList<QVariant>{2, steps}));
    QCOMPARE(p.slider("sldrdelaymi")->value(), steps);
    QCOMPARE(p.slider("sldrdelayfe")->value(), steps);
}

// Bypass-all flips bit 0 only, goes out at once and reaches linked channels.
void TestEqDialog::bypassall()
{
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    f.context.inputlinked = 1;
    // 0x0A has bits 1 and 3 set, which links inputs 1 and 3.
    f.device.links[1] = f.device.links[3] = 0x0A;
    f.device.flags[1] = 0x10;
    f.device.flags[3] = 0x1E;
    Dialog p;
    p.select(1);
    QSignalSpy spy(&p.d, &FormEq::peqbypassalltomain);
    p.button("btneqbypassall")->click();
    QCOMPARE(f.device.flags[1], byte(0x11));
    // The linked channel takes the whole flag byte, not just the bypass bit: its 0x1E becomes
    // 0x11, the value of channel 1, and 0x10 after the second click.
    QCOMPARE(f.device.flags[3], byte(0x11));
    QVERIFY(p.button("btneqbypassall")->isChecked());
    p.button("btneqbypassall")->click();
    QCOMPARE(f.device.flags[1], byte(0x10));
    QCOMPARE(f.device.flags[3], byte(0x10));
    QCOMPARE(spy.size(), 2);
    // One frame per click, holding the channel and its flag byte. Channel 3 changes in the record
    // but gets no frame of its own.
    QCOMPARE(sent(f.port, 0x22), (QStringList{QString::fromLatin1(frame(0x22, QByteArray::fromHex("0111")).toHex(' ')),
                                              QString::fromLatin1(frame(0x22, QByteArray::fromHex("0110")).toHex(' '))}));
}

// The low-pass code must stay at least one above the high-pass code, and the filter being moved is
// the one that gives way. With a high-pass of 72, a low-pass sent to 60 stops at 73; with a
// low-pass of 263, a high-pass sent to 300 stops at 262.
void TestEqDialog::ordering_data()
{
    QTest::addColumn<int>("hpf");
    QTest::addColumn<int>("lpf");
    QTest::addColumn<QString>("move");   // slider, value
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("storedhpf");
    QTest::addColumn<int>("storedlpf");
    QTest::addColumn<QString>("lowtext");
    QTest::newRow("low-pass pushed below the high-pass stops above it") << 72 << 263 << "sldreqfreqlow" << 60 << 72 << 73
                                                                       << "40.9";
    QTest::newRow("high-pass pushed past the low-pass stops below it") << 72 << 263 << "sldreqfreqhigh" << 300 << 262
                                                                       << 263 << "1620.0";
    QTest::newRow("a free low-pass move") << 72 << 263 << "sldreqfreqlow" << 238 << 72 << 238 << "1000.0";
    // Both codes start equal at an end of the range. The low-pass would have to go to 399 to be
    // above the high-pass, so it stays at 398 instead of following the slider to 300.
    QTest::newRow("a stored high-pass of 398 holds the low-pass") << 398 << 398 << "sldreqfreqlow" << 300 << 398 << 398
                                                                  << "21900.0";
    QTest::newRow("a stored low-pass of 35 holds the high-pass") << 35 << 35 << "sldreqfreqhigh" << 100 << 35 << 35
                                                                 << "19.7";
    // Points on the curve are numbered 0 for the low-pass and 1 for the high-pass. Any other
    // number, such as 2, must change nothing.
    QTest::newRow("curve drag of L") << 72 << 263 << "drag0" << 10 << 72 << 73 << "40.9";
    QTest::newRow("curve drag of H past the end") << 72 << 263 << "drag1" << 399 << 262 << 263 << "1620.0";
    QTest::newRow("curve drag of an unknown point") << 72 << 263 << "drag2" << 100 << 72 << 263 << "1620.0";
}

void TestEqDialog::ordering()
{
    QFETCH(int, hpf);
    QFETCH(int, lpf);
    QFETCH(QString, move);
    QFETCH(int, value);
    QFETCH(int, storedhpf);
    QFETCH(int, storedlpf);
    QFETCH(QString, lowtext);
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    // Written before channel 4 is chosen, so the selection loads these codes into the sliders.
    // Channel 4 is output 0.
    f.device.hpf[0].freq = hpf;
    f.device.lpf[0].freq = lpf;
    Dialog p;
    p.select(4);
    if (move.startsWith(QLatin1String("drag")))
        QMetaObject::invokeMethod(p.get("widgetdraw"), "btnscutchangevalue", Q_ARG(int, move.mid(4).toInt()),
                                  Q_ARG(int, value));
    else
        p.slider(move.toLatin1().constData())->setValue(value);
    QCOMPARE(f.device.hpf[0].freq, storedhpf);
    QCOMPARE(f.device.lpf[0].freq, storedlpf);
    QCOMPARE(p.edit("Editeqfreqlow")->text(), lowtext);
    // The strict order is demanded only of rows that started with it; the two rows with equal
    // codes are exempt.
    QVERIFY(p.slider("sldreqfreqlow")->value() > p.slider("sldreqfreqhigh")->value() || hpf >= lpf);
}

void TestEqDialog::crossovertyped_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("hpf");
    QTest::addColumn<int>("lpf");
    // The typed frequency is turned into a code first and then limited by the other filter. With
    // the low-pass at 398 the high-pass ends at 397, and 1e30 ends there too. Text that is not a
    // number gives the lowest code, 35.
    QTest::newRow("30000 high-pass stops at 397") << "Editeqfreqhigh" << "30000" << true << 397 << 398;
    QTest::newRow("19.7 high-pass keeps its code") << "Editeqfreqhigh" << "19.7" << true << 35 << 398;
    QTest::newRow("1000 low-pass") << "Editeqfreqlow" << "1000" << true << 72 << 238;
    QTest::newRow("5 Hz low-pass stops above the high-pass") << "Editeqfreqlow" << "5" << true << 72 << 73;
    QTest::newRow("inf low-pass") << "Editeqfreqlow" << "inf" << true << 72 << 398;
    QTest::newRow("nan high-pass") << "Editeqfreqhigh" << "nan" << true << 35 << 398;
    QTest::newRow("1e30 high-pass") << "Editeqfreqhigh" << "1e30" << true << 397 << 398;
    QTest::newRow("typed, then left") << "Editeqfreqhigh" << "1000" << false << 72 << 398;
}

void TestEqDialog::crossovertyped()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(int, hpf);
    QFETCH(int, lpf);
    LinkFixture f;
    fill(f.device);
    // Replaces the 73 and 264 from fill() for output 1, so that the high-pass has the widest room
    // and each expected pair starts from 72 and 398.
    f.device.hpf[1].freq = 72;
    f.device.lpf[1].freq = 398;
    Dialog p;
    p.select(5);
    p.type(p.edit(box.toLatin1().constData()), text, enter);
    QCOMPARE(f.device.hpf[1].freq, hpf);
    QCOMPARE(f.device.lpf[1].freq, lpf);
    if (!enter)
        QCOMPARE(p.edit(box.toLatin1().constData())->text(), text);
}

void TestEqDialog::crossoverbatch_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("frames");
    // Tokens: H / L up-step of the high-pass / low-pass slider, h9 / l9 a
    // slope, t a tick, cN select channel N.
    QTest::newRow("two high-pass steps leave on the next tick")
        << "H H t" << QStringList{xoverframe(4, 0, 0, 74).toHex(' ')};
    // A single edit is held for five ticks so that further steps can join it. Two steps of the
    // same filter do not wait that long and leave as one frame with the final code, as the row
    // before shows.
    QTest::newRow("one low-pass step waits for the fifth tick")
        << "L t t t t" << QStringList{};
    QTest::newRow("one low-pass step on the fifth tick")
        << "L t t t t t" << QStringList{xoverframe(4, 1, 5, 264).toHex(' ')};
    // The filters are counted apart: one step on each does not shorten the wait, and each gets a
    // frame of its own, high-pass first.
    QTest::newRow("high-pass and low-pass in one batch both leave")
        << "H L t t t t t" << QStringList{xoverframe(4, 0, 0, 73).toHex(' '), xoverframe(4, 1, 5, 264).toHex(' ')};
    QTest::newRow("a slope change")
        << "l9 t t t t t" << QStringList{xoverframe(4, 1, 9, 263).toHex(' ')};
    // A pending edit keeps the output it was made on. Were the channel looked up only on sending,
    // choosing input 1 would lose the edit or send it for the wrong channel.
    QTest::newRow("edits pending when an input is chosen leave for their output")
        << "L c1 t t t t t" << QStringList{xoverframe(4, 1, 5, 264).toHex(' ')};
    // The crossover panel is hidden on an input, but its controls can still be driven from code,
    // so the handlers themselves must ignore the change.
    QTest::newRow("on an input the crossover does nothing")
        << "c0 H L h3 t t t t t" << QStringList{};
    // Channel 7 is output 3, where fill() stored slope 3 and code 75, so one step up gives 76.
    QTest::newRow("two outputs, each for its own")
        << "L c7 H t t t t t" << QStringList{xoverframe(4, 1, 5, 264).toHex(' '), xoverframe(7, 0, 3, 76).toHex(' ')};
}

void TestEqDialog::crossoverbatch()
{
    QFETCH(QString, script);
    QFETCH(QStringList, frames);
    LinkFixture f;
    f.device.online = 1;
    fill(f.device);
    Dialog p;
    p.select(4);
    for (const QString &tok : script.split(QLatin1Char(' '))) {
        if (tok == QLatin1String("t"))
            p.tick();
        else if (tok == QLatin1String("H"))
            p.button("btnupeqfreqhigh")->click();
        else if (tok == QLatin1String("L"))
            p.button("btnupeqfreqlow")->click();
        else if (tok.startsWith(QLatin1Char('h')))
            p.get<QComboBox>("cbxHPFSlopehigh")->setCurrentIndex(tok.mid(1).toInt());
        else if (tok.startsWith(QLatin1Char('l')))
            p.get<QComboBox>("cbxHPFSlopelow")->setCurrentIndex(tok.mid(1).toInt());
        else if (tok.startsWith(QLatin1Char('c')))
            p.select(tok.mid(1).toInt());
    }
    // The comparison covers the number and the order of the frames as well as their bytes.
    QCOMPARE(sent(f.port, 0x23), frames);
    // Whatever the script did, each output must still have its low-pass above its high-pass,
    // including those the script did not touch.
    for (int o = 0; o < 8; ++o)
        QVERIFY(f.device.lpf[o].freq > f.device.hpf[o].freq);
}

// The dialog keeps every key: Escape does not close it; Up and Down step the
// slider of the focused delay or crossover box.
void TestEqDialog::keys()
{
    LinkFixture f;
    fill(f.device);
    f.context.outputlinked = 1;
    // 0x05 has bits 0 and 2 set, which links outputs 1 and 3, channels 4 and 6.
    f.device.links[4] = f.device.links[6] = 0x05;
    Dialog p;
    p.select(4);
    p.d.show();
    QVERIFY(focus(p.edit("Editdelaymi")));
    // A QDialog closes on Escape by default, so the dialog has to take the key itself.
    QTest::keyClick(p.edit("Editdelaymi"), Qt::Key_Escape);
    QVERIFY(p.d.isVisible());
    const int delay = p.slider("sldrdelaymi")->value();
    // The key goes to the milliseconds box and the check reads the feet slider, so this also
    // covers the coupling of the delay sliders.
    QTest::keyClick(p.edit("Editdelaymi"), Qt::Key_Up);
    QCOMPARE(p.slider("sldrdelayfe")->value(), delay + 1);
    QVERIFY(focus(p.edit("Editeqfreqhigh")));
    QTest::keyClick(p.edit("Editeqfreqhigh"), Qt::Key_Down);
    QCOMPARE(f.device.hpf[0].freq, 71);
    // The linked output takes the new code and not the step: fill() gave it 74, and it becomes 71
    // like output 1, not 73.
    QCOMPARE(f.device.hpf[2].freq, 71);
    // Return in a line edit may also press a dialog's default button, so the window is checked
    // once more after it.
    QTest::keyClick(p.edit("Editeqfreqhigh"), Qt::Key_Return);
    QVERIFY(p.d.isVisible());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEqDialog)
#include "tst_eqdialog.moc"
