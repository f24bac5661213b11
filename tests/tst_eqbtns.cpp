// The nine band strips against a recording frame layer: the typed-value
// rules of each box, the band types, loading, the batching timeline with
// exact band frames, linked channels, marker drags and keys. The strips'
// 30 ms timer is stopped and its ticks driven by the test.
#include "formeqbtns.h"
#include "freqgrid.h"
#include "eqfixture.h"
#include "linkfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

using eqfixture::focus;
using eqfixture::frame;

// Band numbers count from 0 but widget names count from 1, and the first strip has no suffix. So
// member("btneqbypass", 0) gives "btneqbypass" and band 8 gives "btneqbypass_9". A name ending in
// "_1" does not exist, which form() checks.
QString member(const char *family, int band)
{
    return band == 0 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(band + 1);
}


// Builds the command a band is expected to send. Two-byte values go low byte first and the Q code
// goes out inverted as 40 - q: frequency 331 becomes 4B 01, gain 312 becomes 38 01 and Q 17
// becomes 23. For a phase band the caller passes the phase in the gain's place, while the last
// byte still comes from the Q code.
QByteArray bandframe(int code, int band, int type, int freq, int gainorphase, int q)
{
    QByteArray p;
    p.append(char(code)).append(char(band)).append(char(type));
    p.append(char(freq & 0xFF)).append(char(freq >> 8));
    p.append(char(gainorphase & 0xFF)).append(char(gainorphase >> 8));
    p.append(char(40 - q));
    return frame(0x20, p);
}

// The band frames (as "ch.band" pairs) recorded since `from`.
QStringList sentbands(const MemoryPort &port, int from)
{
    QStringList out;
    for (int i = from; i < port.requests.size(); ++i) {
        const QByteArray &b = port.requests[i].bytes;
        // The size test must come first, since bytes 7 and 8 are read below. Byte 5 holds the
        // command, and frames with a command other than 0x20 are skipped, so the result counts
        // band frames only. The bytes from 7 on are in the order bandframe() appends them: channel
        // code, then band.
        if (b.size() > 8 && uint8_t(b[5]) == 0x20) {
            const int code = uint8_t(b[7]);
            // Inputs use codes 0 to 3 and outputs start at 0x10, while records number the outputs
            // from 4. Code 0x12 is therefore listed as channel 6.
            out << QStringLiteral("%1.%2").arg(code >= 0x10 ? code - 0x10 + 4 : code).arg(uint8_t(b[8]));
        }
    }
    return out;
}

// The strips with their ticks given by hand: the send timer still starts
// and stops as the batch says, but never ends by itself in a test's time
// (a load waits, and a loaded machine may stretch that wait past a tick).
struct Panel {
    // Tests build their LinkFixture before the Panel, so the strips are destroyed first and the
    // records they work on outlive them. Keep that order in new tests.
    Panel()
    {
        for (QTimer *t : w.findChildren<QTimer *>()) {
            t->stop();
            // Setting the interval of a stopped timer does not start it. A later start() without
            // an argument takes this day-long interval, so the ticks come from tick() alone.
            t->setInterval(24 * 3600 * 1000);
        }
    }
    QSlider *slider(Formeqbtns::Quantity q, int b) const { return w.slider(q, b); }
    QLineEdit *box(Formeqbtns::Quantity q, int b) const { return w.box(q, b); }
    QComboBox *type(int b) const { return w.findChild<QComboBox *>(member("cbxHPFSlope", b)); }
    QPushButton *button(const char *family, int b) const { return w.findChild<QPushButton *>(member(family, b)); }
    void load(int ch)
    {
        // The types go first because a band's type decides the ranges of its frequency and Q
        // sliders: 308 to 398 for a high shelf, 35 to 398 for a peaking band. A value loaded
        // before its range was set could be clipped by the old one.
        w.updateeqtypes(ch);
        w.updateeqfreq(ch);
        w.updateeqgain(ch);
        w.updateeqq(ch);
        w.updateeqbypass(ch);
        // A raised flag holds back a pending batch, so it is lowered by hand here. Ticks given
        // right after a load can then send.
        gdata->nosendpeq = 0;
    }
    // The slot is looked up by name at run time and runs before the call returns, as both sides
    // live in one thread. Renaming timetosend still compiles; the call then fails with only a
    // runtime warning and the tests see no frames.
    void tick() { QMetaObject::invokeMethod(&w, "timetosend"); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    Formeqbtns w;
};

// Writes straight to the record, past the strips, so it has to run before load() to be shown. The
// type argument is the whole type byte: the type number in the low bits and 0x80 for bypass. The
// phase sits in an array of its own beside the band, so a band holds a Q and a phase at the same
// time.
void setband(CDeviceData &d, int ch, int b, int type, int freq, int gain, int q, int phase = 0)
{
    d.peq[ch][b].type = byte(type);
    d.peq[ch][b].freq = freq;
    d.peq[ch][b].gain = gain;
    d.peq[ch][b].q = q;
    d.peqphase[ch][b] = phase;
}


// A failed QVERIFY in here leaves only this helper. The failure is recorded, but the calling test
// goes on to its next statement, so later failures in the same row may just follow from a box that
// had no focus.
void typeinto(QLineEdit *box, const QString &text, bool enter)
{
    QVERIFY(focus(box));
    box->setText(text);
    if (enter) {
        // Return is what commits the text. The rows that leave the box instead expect the typed
        // text to stay visible while the slider and the record keep their old value.
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        // The focus moves on: editing finishes without it.
        QVERIFY(focus(box->window()->findChild<QPushButton *>(QStringLiteral("btneqset0_9"))));
    }
}

}

class TestEqBtns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs this after each data row as well as after each plain test, so a bad warning is
    // reported against the row that raised it.
    void cleanup() { QVERIFY2(eqfixture::badwarnings().isEmpty(), qPrintable(eqfixture::badwarnings().join(QLatin1Char('\n')))); }
    void form();
    void typed_data();
    void typed();
    void widthroundtrip();
    void typechange_data();
    void typechange();
    void badtypebyte();
    void loading();
    void batching_data();
    void batching();
    void frames_data();
    void frames();
    void links_data();
    void links();
    void markerdrag_data();
    void markerdrag();
    void keys_data();
    void keys();
};

void TestEqBtns::initTestCase()
{
    eqfixture::setup();
}

// 153 widgets under their names; building runs no slot and touches no record.
void TestEqBtns::form()
{
    LinkFixture f;
    f.device.online = 1;
    // These values differ from what a fresh strip shows, such as type 0 in the combo. If building
    // the strips ran a slot that stores, the record would change and the two comparisons near the
    // end would catch it.
    setband(f.device, 0, 0, 3, 300, 200, 5);
    Panel p;
    const QStringList families = {"widgeteq", "btn1eqbtn", "cbxHPFSlope", "Editeqfreq", "btndowneqfreq", "sldreqfreq",
                                  "btnupeqfreq", "Editeqgain", "btndowneqgain", "sldreqgain", "btnupeqgain", "Editeqq",
                                  "btndowneqq", "sldreqq", "btnupeqq", "btneqbypass", "btneqset0"};
    int found = 0;
    for (int b = 0; b < 9; ++b) {
        for (const QString &fam : families) {
            QWidget *w = p.w.findChild<QWidget *>(member(fam.toLatin1().constData(), b));
            QVERIFY2(w, qPrintable(member(fam.toLatin1().constData(), b)));
            ++found;
        }
        // Strips are 45 high at a pitch of 50. The ninth starts at 400 and ends at 445, inside the
        // form's height of 450.
        QCOMPARE(p.w.findChild<QWidget *>(member("widgeteq", b))->geometry(), QRect(0, 50 * b, 580, 45));
        QCOMPARE(p.type(b)->count(), 6);
        QCOMPARE(p.type(b)->itemText(5), QStringLiteral("相位开关"));
        QCOMPARE(p.type(b)->currentIndex(), 0);
        QCOMPARE(p.slider(Formeqbtns::kFreq, b)->maximum(), 398);
        QCOMPARE(p.slider(Formeqbtns::kGain, b)->maximum(), 450);
        QCOMPARE(p.slider(Formeqbtns::kQ, b)->maximum(), 40);
        QCOMPARE(p.button("btn1eqbtn", b)->text(), QString::number(b + 1));
    }
    // 17 families times 9 bands.
    QCOMPARE(found, 153);
    QVERIFY(!p.w.findChild<QWidget *>(QStringLiteral("btn1eqbtn_1")));
    QCOMPARE(p.w.size(), QSize(590, 450));
    QCOMPARE(f.device.peq[0][0].type, byte(3));
    QCOMPARE(f.device.peq[0][0].freq, 300);
    p.ticks(10);
    QCOMPARE(f.port.requests.size(), 0);
}

void TestEqBtns::typed_data()
{
    // The code column is the slider position after the entry. Frequencies are bounded by the band
    // type's range, so 100 Hz on a high shelf lands on 308, its lowest code. Infinite and huge
    // entries go to the end of the range on their side. Text and NaN fall back to the lowest code,
    // except for gain, where they give 300, which is 0 dB.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    const int F = Formeqbtns::kFreq, G = Formeqbtns::kGain, Q = Formeqbtns::kQ;
    QTest::newRow("freq 1000") << 0 << F << "1000" << true << 238 << "1000.0";
    QTest::newRow("freq 25000 tops out") << 0 << F << "25000" << true << 398 << "21900.0";
    QTest::newRow("freq 100 on a high shelf") << 3 << F << "100" << true << 308 << "3850.0";
    QTest::newRow("freq 19.7 keeps its own code") << 0 << F << "19.7" << true << 35 << "19.7";
    QTest::newRow("freq 11.3 on a phase band is bounded") << 5 << F << "11.3" << true << 65 << "35.1";
    QTest::newRow("freq letters: the lowest") << 0 << F << "abc" << true << 35 << "19.7";
    QTest::newRow("freq inf") << 0 << F << "inf" << true << 398 << "21900.0";
    QTest::newRow("freq nan") << 0 << F << "nan" << true << 35 << "19.7";
    QTest::newRow("freq 1e30") << 0 << F << "1e30" << true << 398 << "21900.0";
    QTest::newRow("freq typed, then left") << 0 << F << "1000" << false << 100 << "1000";
    QTest::newRow("gain 20") << 0 << G << "20" << true << 450 << "15.0";
    QTest::newRow("gain -35") << 0 << G << "-35" << true << 0 << "-30.0";
    // Gain codes are tenths of a dB around 300, and the extra digits are cut toward zero before
    // the 300 is added: 1.26 gives 12 and 312, -1.26 gives -12 and 288. Cutting after the addition
    // would turn 287.4 into 287.
    QTest::newRow("gain 1.26") << 0 << G << "1.26" << true << 312 << "1.2";
    QTest::newRow("gain -1.26") << 0 << G << "-1.26" << true << 288 << "-1.2";
    QTest::newRow("gain letters: 0 dB") << 0 << G << "abc" << true << 300 << "0.0";
    QTest::newRow("gain inf") << 0 << G << "inf" << true << 450 << "15.0";
    QTest::newRow("gain -inf") << 0 << G << "-inf" << true << 0 << "-30.0";
    QTest::newRow("gain nan") << 0 << G << "nan" << true << 300 << "0.0";
    QTest::newRow("gain 1e30") << 0 << G << "1e30" << true << 450 << "15.0";
    QTest::newRow("gain -1e30") << 0 << G << "-1e30" << true << 0 << "-30.0";
    QTest::newRow("gain typed, then left") << 0 << G << "5" << false << 100 << "5";
    QTest::newRow("width 0.5") << 0 << Q << "0.5" << true << 14 << "0.500";
    QTest::newRow("width 0.02") << 0 << Q << "0.02" << true << 1 << "0.020";
    QTest::newRow("width 0.015") << 0 << Q << "0.015" << true << 0 << "0.017";
    // Widths come in fixed steps, so an entry between two of them has to settle on one. It is not
    // simply the nearest: 0.0203 goes down to 0.017, although 0.02 itself gives code 1.
    QTest::newRow("width 1.001 takes 1.0") << 0 << Q << "1.001" << true << 17 << "1.000";
    QTest::newRow("width 0.503 takes 0.5") << 0 << Q << "0.503" << true << 14 << "0.500";
    QTest::newRow("width 0.026 takes 0.025") << 0 << Q << "0.026" << true << 2 << "0.025";
    QTest::newRow("width 0.0203 takes 0.017") << 0 << Q << "0.0203" << true << 0 << "0.017";
    QTest::newRow("width 10") << 0 << Q << "10" << true << 40 << "4.750";
    QTest::newRow("width letters") << 0 << Q << "abc" << true << 0 << "0.017";
    QTest::newRow("width inf") << 0 << Q << "inf" << true << 40 << "4.750";
    QTest::newRow("width nan") << 0 << Q << "nan" << true << 0 << "0.017";
    QTest::newRow("width -1e30") << 0 << Q << "-1e30" << true << 0 << "0.017";
    // On a phase band the Q box holds the phase in whole degrees, bounded to 0 to 178, and the Q
    // table plays no part.
    QTest::newRow("phase 90 stays 90") << 5 << Q << "90" << true << 90 << "90";
    QTest::newRow("phase 178") << 5 << Q << "178" << true << 178 << "178";
    QTest::newRow("phase 200 bounded") << 5 << Q << "200" << true << 178 << "178";
    QTest::newRow("phase -3") << 5 << Q << "-3" << true << 0 << "0";
    QTest::newRow("phase 45.4") << 5 << Q << "45.4" << true << 45 << "45";
    QTest::newRow("phase letters") << 5 << Q << "abc" << true << 0 << "0";
    QTest::newRow("phase inf") << 5 << Q << "inf" << true << 178 << "178";
    QTest::newRow("phase nan") << 5 << Q << "nan" << true << 0 << "0";
}

// Band 3 of OUT2 starts at frequency 100 (or the type's nearest), gain 100,
// Q 10 and phase 100; the typed value reaches the slider and the record, and
// the band is sent once.
void TestEqBtns::typed()
{
    QFETCH(int, type);
    QFETCH(int, quantity);
    QFETCH(QString, text);
    QFETCH(bool, enter);
    QFETCH(int, code);
    QFETCH(QString, shown);
    LinkFixture f;
    f.device.online = 1;
    const int ch = 5, b = 2;
    // A high shelf starts at 308, so frequency 100 would be out of its range and 320 is used
    // instead. The phase is set for the other types too, although only type 5 shows it.
    setband(f.device, ch, b, type, type == 3 ? 320 : 100, 100, 10, 100);
    Panel p;
    p.load(ch);
    const auto q = Formeqbtns::Quantity(quantity);
    typeinto(p.box(q, b), text, enter);
    QCOMPARE(p.slider(q, b)->value(), enter ? code : (q == Formeqbtns::kFreq ? 100 : 100));
    const peqband &band = f.device.peq[ch][b];
    // Picks the field the box writes to. The same Q box stores to peqphase on a phase band and to
    // q on the others, so the type has to be looked at as well as the quantity.
    const int stored = q == Formeqbtns::kFreq ? band.freq
                       : q == Formeqbtns::kGain ? band.gain
                       : type == 5 ? f.device.peqphase[ch][b]
                                   : band.q;
    QCOMPARE(stored, enter ? code : 100);
    QCOMPARE(p.box(q, b)->text(), shown);
    // A lone edit waits for the fifth tick, so five are the fewest that let it out.
    p.ticks(5);
    QCOMPARE(sentbands(f.port, 0), enter && code != 100 && !(type == 5 && q == Formeqbtns::kQ && code == 100)
                                       ? QStringList{QStringLiteral("5.2")}
                                       : QStringList());
}

// Every width the box shows, typed back, stays on its code.
void TestEqBtns::widthroundtrip()
{
    LinkFixture f;
    Panel p;
    p.load(0);
    QSlider *s = p.slider(Formeqbtns::kQ, 4);
    QLineEdit *box = p.box(Formeqbtns::kQ, 4);
    for (int c = 40; c >= 0; --c) {
        s->setValue(c);
        const QString text = box->text();
        // Moves the slider off the code under test, so that only the typed text can bring it back.
        // Code 20 steps aside to 21; the others go to 20.
        s->setValue(c == 20 ? 21 : 20);
        typeinto(box, text, true);
        QVERIFY2(s->value() == c, qPrintable(QStringLiteral("%1 shows %2, typed back gives %3").arg(c).arg(text).arg(s->value())));
    }
}

void TestEqBtns::typechange_data()
{
    // The shelves have no adjustable Q: their controls are off, the box shows dashes and the
    // stored q is the type's own number, 1 to 4. The frequency moves to the new type's default,
    // such as 118 for a low shelf and 358 for a high shelf.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("freqmin");
    QTest::addColumn<int>("freqmax");
    QTest::addColumn<int>("qmax");
    QTest::addColumn<bool>("gainon");
    QTest::addColumn<bool>("qon");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("qorphase");
    QTest::addColumn<QString>("qtext");
    QTest::addColumn<bool>("sent");
    QTest::newRow("PEQ to L_shelf 6dB") << 0 << 1 << 35 << 274 << 40 << true << false << 118 << 1 << "-------" << true;
    QTest::newRow("PEQ to L_shelf 12dB") << 0 << 2 << 35 << 274 << 40 << true << false << 118 << 2 << "-------" << true;
    QTest::newRow("PEQ to H_shelf 6dB") << 0 << 3 << 308 << 398 << 40 << true << false << 358 << 3 << "-------" << true;
    QTest::newRow("PEQ to H_shelf 12dB") << 0 << 4 << 308 << 398 << 40 << true << false << 358 << 4 << "-------" << true;
    // The frequency stays at 238 and the stored phase of 14 equals the Q code of 14 shown before,
    // so no slider value changes. The row expects no redraw and no frame, although the type byte
    // in the record does change.
    QTest::newRow("PEQ to phase: the stored phase, nothing differs") << 0 << 5 << 65 << 382 << 178 << false << true << 238
                                                                     << 14 << "14" << false;
    QTest::newRow("H_shelf 6dB back to PEQ") << 3 << 0 << 35 << 398 << 40 << true << true << 238 << 14 << "0.500" << true;
    QTest::newRow("L_shelf 12dB to H_shelf 12dB") << 2 << 4 << 308 << 398 << 40 << true << false << 358 << 4 << "-------"
                                                  << true;
}

// From the type's own defaults (PEQ: 1000 Hz, 0 dB, Q 14, phase 14) a user's
// type change applies the new type's ranges, controls and defaults and sends
// the band once with the new type.
void TestEqBtns::typechange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, freqmin);
    QFETCH(int, freqmax);
    QFETCH(int, qmax);
    QFETCH(bool, gainon);
    QFETCH(bool, qon);
    QFETCH(int, freq);
    QFETCH(int, qorphase);
    QFETCH(QString, qtext);
    QFETCH(bool, sent);
    LinkFixture f;
    f.device.online = 1;
    const int ch = 4, b = 6;
    // Frequency and Q for types 0 to 4, indexed by the starting type. There is no entry for type
    // 5, so a row starting from a phase band needs one added first.
    const int defaults[5][2] = {{238, 14}, {118, 1}, {118, 2}, {358, 3}, {358, 4}};
    // The band starts bypassed, so the checks below also show that a type change replaces the type
    // number and keeps the 0x80 bit.
    setband(f.device, ch, b, from | 0x80, defaults[from][0], 300, defaults[from][1], 14);
    Panel p;
    p.load(ch);
    QSignalSpy redraws(&p.w, &Formeqbtns::peqredraw);
    p.type(b)->setCurrentIndex(to);
    QCOMPARE(f.device.peq[ch][b].type, byte(to | 0x80));
    QCOMPARE(p.slider(Formeqbtns::kFreq, b)->minimum(), freqmin);
    QCOMPARE(p.slider(Formeqbtns::kFreq, b)->maximum(), freqmax);
    QCOMPARE(p.slider(Formeqbtns::kQ, b)->maximum(), qmax);
    for (const char *fam : {"btnupeqgain", "btndowneqgain"})
        QCOMPARE(p.button(fam, b)->isEnabled(), gainon);
    QCOMPARE(p.slider(Formeqbtns::kGain, b)->isEnabled(), gainon);
    for (const char *fam : {"btnupeqq", "btndowneqq"})
        QCOMPARE(p.button(fam, b)->isEnabled(), qon);
    QCOMPARE(p.slider(Formeqbtns::kQ, b)->isEnabled(), qon);
    QCOMPARE(f.device.peq[ch][b].freq, freq);
    QCOMPARE(f.device.peq[ch][b].gain, 300);
    QCOMPARE(to == 5 ? f.device.peqphase[ch][b] : f.device.peq[ch][b].q, qorphase);
    QCOMPARE(p.box(Formeqbtns::kQ, b)->text(), qtext);
    QCOMPARE(redraws.isEmpty(), !sent);
    p.ticks(5);
    const QList<QByteArray> expect = sent ? QList<QByteArray>{bandframe(0x10, b, to | 0x80, freq, to == 5 ? 14 : 300,
                                                                         to == 5 ? defaults[0][1] : qorphase)}
                                          : QList<QByteArray>{};
    QList<QByteArray> got;
    for (const auto &r : f.port.requests)
        got << r.bytes;
    QCOMPARE(got, expect);
}

// A type byte above 5 (from a processor or a file) has no row in the type
// table: the combo shows none, nothing is stored, the band still loads.
void TestEqBtns::badtypebyte()
{
    LinkFixture f;
    f.device.online = 1;
    // 0x87 is type number 7 with the bypass bit set.
    setband(f.device, 0, 1, 0x87, 200, 320, 12);
    Panel p;
    p.load(0);
    QCOMPARE(p.type(1)->currentIndex(), -1);
    QCOMPARE(f.device.peq[0][1].type, byte(0x87));
    QCOMPARE(p.slider(Formeqbtns::kFreq, 1)->value(), 200);
    QCOMPARE(p.box(Formeqbtns::kQ, 1)->text(), QStringLiteral("-------"));
    p.ticks(10);
    QCOMPARE(f.port.requests.size(), 0);
    // The combo goes from -1 to 0, which counts as a change, so picking the first type works from
    // this state. The bypass bit survives and the frequency moves from 200 to the peaking default
    // of 238.
    p.type(1)->setCurrentIndex(0);
    QCOMPARE(f.device.peq[0][1].type, byte(0x80));
    QCOMPARE(f.device.peq[0][1].freq, 238);
}

// A load shows the record and nothing else: no record changes (linked
// channels included), nothing is sent, only the all-bands redraw is
// announced; the first user change after it is stored, redrawn and sent.
void TestEqBtns::loading()
{
    LinkFixture f;
    f.device.online = 1;
    f.context.outputlinked = 1;
    for (int ch = 0; ch < 12; ++ch) {
        f.device.links[ch] = byte(ch < 4 ? 1 << ch : 1 << (ch - 4));
        // Types cycle through 0, 3, 4 and 5, and odd bands are bypassed. Frequencies run from 310
        // to 329, inside the range of each of these types, so a load has no reason to bound them
        // and the records can be compared byte for byte.
        for (int b = 0; b < 9; ++b)
            setband(f.device, ch, b, "\x00\x03\x04\x05"[(ch + b) % 4] | (b % 2 ? 0x80 : 0), 310 + ch + b, 10 * ch + b, 2 + ch, 20 + b);
    }
    // OUT1 and OUT2 become linked. A load that went through the storing path would copy OUT1's
    // bands over OUT2's, which differ, and the comparison with the saved copy would fail.
    f.device.links[4] = f.device.links[5] = 0x03;
    CDeviceData before = f.device;
    Panel p;
    QSignalSpy all(&p.w, &Formeqbtns::peqredrawallbtns);
    QSignalSpy one(&p.w, &Formeqbtns::peqredraw);
    QSignalSpy bypass(&p.w, &Formeqbtns::peqredrawbypass);
    for (int ch : {4, 0, 5, 4}) {
        p.load(ch);
        // Twelve ticks cover the five-tick wait twice over, so a batch wrongly started by the load
        // would show up as a frame.
        p.ticks(12);
        for (int b = 0; b < 9; ++b) {
            QCOMPARE(p.slider(Formeqbtns::kFreq, b)->value(), f.device.peq[ch][b].freq);
            QCOMPARE(p.button("btneqbypass", b)->isChecked(), b % 2 == 1);
        }
    }
    QCOMPARE(all.size(), 4);
    QCOMPARE(one.size(), 0);
    QCOMPARE(bypass.size(), 0);
    QCOMPARE(f.port.requests.size(), 0);
    QVERIFY(memcmp(before.peq, f.device.peq, sizeof before.peq) == 0);
    QVERIFY(memcmp(before.peqphase, f.device.peqphase, sizeof before.peqphase) == 0);

    p.button("btnupeqfreq", 3)->click();
    QCOMPARE(f.device.peq[4][3].freq, before.peq[4][3].freq + 1);
    QCOMPARE(f.device.peq[5][3].freq, before.peq[4][3].freq + 1);
    QCOMPARE(one.size(), 1);
    QCOMPARE(one.first().first().toInt(), 3);
    QVERIFY(p.button("btn1eqbtn", 3)->isChecked());
    p.ticks(5);
    // OUT2's record was written through the link, yet only the channel on display is sent.
    QCOMPARE(sentbands(f.port, 0), QStringList{QStringLiteral("4.3")});
}

void TestEqBtns::batching_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("timeline");
    // Tokens: fB up-step of band B's frequency, gB gain, bB bypass click,
    // t a tick, Lc load channel c, S / s raise / lower the suppress flag,
    // off / on the online flag. Timeline: tick:channel.band,...
    QTest::newRow("a lone edit leaves on the fifth tick") << "f0 t t t t t t" << "t5:4.0";
    // The fourth edit makes the batch due, so it skips the rest of the five-tick wait. Four edits
    // of the same band still make a single frame, since a frame carries the whole band.
    QTest::newRow("four edits leave on the next tick") << "f0 f0 g0 f0 t t" << "t1:4.0";
    QTest::newRow("two bands in one batch both leave") << "f2 g5 t t t t t" << "t5:4.2,4.5";
    // Bands leave in the order of their latest edit. Band 1 is edited first, but its second edit
    // moves it behind band 2, giving 2, 1, 7.
    QTest::newRow("four edits of three bands, latest last") << "f1 g2 f1 b7 t" << "t1:4.2,4.1,4.7";
    QTest::newRow("a bypass click counts as one edit") << "b3 t t t t t" << "t5:4.3";
    // Loading another channel must not drop or redirect what is pending: band 1 of channel 4 still
    // goes out under its own channel, next to band 1 of channel 6.
    QTest::newRow("edits on two channels go out for each") << "f1 L6 g1 t t t t t" << "t5:4.1,6.1";
    // The wait runs out while the flag is up, and the batch is kept. The first tick after the flag
    // drops, the seventh, sends it without a new wait.
    QTest::newRow("held while suppressed, sent once it drops") << "S f4 t t t t t t s t" << "t7:4.4";
    // Unlike suppression, being offline discards the batch: five more ticks after coming back
    // online send nothing.
    QTest::newRow("offline: stored, dropped, nothing later") << "off f4 t t t t t on t t t t t" << "";
    QTest::newRow("nothing pending sends nothing") << "t t t t t t t t t t" << "";
}

void TestEqBtns::batching()
{
    QFETCH(QString, script);
    QFETCH(QString, timeline);
    LinkFixture f;
    f.device.online = 1;
    // Frequency 100 and gain 300 lie below their tops of 398 and 450, so each up-click in a script
    // changes a value and counts as an edit.
    for (int ch = 0; ch < 12; ++ch)
        for (int b = 0; b < 9; ++b)
            setband(f.device, ch, b, 0, 100, 300, 14);
    Panel p;
    p.load(4);
    QStringList got;
    int tick = 0;
    for (const QString &tok : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only the f, g, b and L tokens carry a number. For the others toInt() fails and gives 0,
        // which their branches do not use.
        const int n = tok.mid(1).toInt();
        if (tok == QLatin1String("t")) {
            // Remembering the count before the tick ties frames to the tick that sent them. Ticks
            // that send nothing still advance the number but leave no entry in the timeline.
            const int before = f.port.requests.size();
            p.tick();
            ++tick;
            const QStringList sent = sentbands(f.port, before);
            if (!sent.isEmpty())
                got << QStringLiteral("t%1:%2").arg(tick).arg(sent.join(QLatin1Char(',')));
        } else if (tok == QLatin1String("off")) {
            f.device.online = 0;
        } else if (tok == QLatin1String("on")) {
            f.device.online = 1;
        } else if (tok == QLatin1String("S")) {
            f.context.nosendpeq = 1;
        } else if (tok == QLatin1String("s")) {
            f.context.nosendpeq = 0;
        } else if (tok.startsWith(QLatin1Char('L'))) {
            p.load(n);
        } else if (tok.startsWith(QLatin1Char('f'))) {
            p.button("btnupeqfreq", n)->click();
        } else if (tok.startsWith(QLatin1Char('g'))) {
            p.button("btnupeqgain", n)->click();
        } else if (tok.startsWith(QLatin1Char('b'))) {
            p.button("btneqbypass", n)->click();
        }
    }
    QCOMPARE(got.join(QLatin1Char(' ')), timeline);
}

void TestEqBtns::frames_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("expect");
    // The test stores frequency 330 and clicks up once, so the frame has to carry 331. That shows
    // the record is read when the batch leaves.
    QTest::newRow("IN-C peaking band, bypassed") << 2 << 0x80 << bandframe(0x02, 8, 0x80, 331, 312, 17);
    QTest::newRow("OUT8 high shelf") << 11 << 3 << bandframe(0x17, 8, 0x03, 331, 312, 17);
    // The same record has gain 312 and phase 99. A phase band sends 99, which is 63 00, where the
    // other rows send the gain.
    QTest::newRow("OUT1 phase band: the phase in place of the gain") << 4 << 5 << bandframe(0x10, 8, 0x05, 331, 99, 17);
}

// The exact band command, read from the record when it leaves.
void TestEqBtns::frames()
{
    QFETCH(int, ch);
    QFETCH(int, type);
    QFETCH(QByteArray, expect);
    LinkFixture f;
    f.device.online = 1;
    setband(f.device, ch, 8, type, 330, 312, 17, 99);
    Panel p;
    p.load(ch);
    p.button("btnupeqfreq", 8)->click();
    p.ticks(5);
    QCOMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests.first().bytes.toHex(' '), expect.toHex(' '));
}

void TestEqBtns::links_data()
{
    // A mask counts channels within its own group, bit 0 being IN-A or OUT1. For outputs 0x85 has
    // bits 0, 2 and 7 set, so it links OUT1, OUT3 and OUT8, records 4, 6 and 11.
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("OUT1+OUT2 gain") << false << true << 4 << 0x03 << "gain" << QList<int>{4, 5};
    QTest::newRow("OUT1+OUT3+OUT8 frequency") << false << true << 4 << 0x85 << "freq" << QList<int>{4, 6, 11};
    QTest::newRow("OUT1 alone") << false << true << 4 << 0x01 << "gain" << QList<int>{4};
    // The mask names two outputs, but only the flag for inputs is set. An edit must then stay on
    // its own channel: the mask counts only together with the flag of its group.
    QTest::newRow("outputs flag clear") << true << false << 4 << 0x03 << "gain" << QList<int>{4};
    QTest::newRow("IN-A+IN-D Q") << true << false << 0 << 0x09 << "q" << QList<int>{0, 3};
    QTest::newRow("inputs flag clear") << false << true << 0 << 0x09 << "q" << QList<int>{0};
    QTest::newRow("IN-B+IN-C type keeps each bypass") << true << false << 1 << 0x06 << "type" << QList<int>{1, 2};
    QTest::newRow("OUT2+OUT4 bypass keeps each type") << false << true << 5 << 0x0A << "bypass" << QList<int>{5, 7};
    QTest::newRow("OUT5+OUT6 phase") << false << true << 8 << 0x30 << "phase" << QList<int>{8, 9};
}

void TestEqBtns::links()
{
    QFETCH(bool, inputs);
    QFETCH(bool, outputs);
    QFETCH(int, ch);
    QFETCH(int, mask);
    QFETCH(QString, what);
    QFETCH(QList<int>, written);
    LinkFixture f;
    f.device.online = 1;
    f.context.inputlinked = inputs;
    f.context.outputlinked = outputs;
    const int b = 3;
    for (int c = 0; c < 12; ++c) {
        f.device.links[c] = byte(c < 4 ? 1 << c : 1 << (c - 4));
        // Every other channel has its own type and its band bypassed.
        setband(f.device, c, b, (what == QLatin1String("phase") ? 5 : c % 2 ? 3 : 0) | (c == ch ? 0 : 0x80), 320, 300, 4, 50);
    }
    for (int c : written)
        f.device.links[c] = byte(mask);
    Panel p;
    p.load(ch);
    if (what == QLatin1String("gain"))
        p.button("btnupeqgain", b)->click();
    else if (what == QLatin1String("freq"))
        p.button("btnupeqfreq", b)->click();
    else if (what == QLatin1String("q") || what == QLatin1String("phase"))
        p.button("btnupeqq", b)->click();
    else if (what == QLatin1String("type"))
        p.type(b)->setCurrentIndex(4);
    else
        p.button("btneqbypass", b)->click();
    // All twelve channels are compared, so a write that strays to an unlinked channel fails as
    // surely as a missing one.
    for (int c = 0; c < 12; ++c) {
        const peqband &band = f.device.peq[c][b];
        const bool in = written.contains(c);
        const byte owntype = byte((c % 2 ? 3 : 0));
        if (what == QLatin1String("gain"))
            QCOMPARE(band.gain, in ? 301 : 300);
        else if (what == QLatin1String("freq"))
            QCOMPARE(band.freq, in ? 321 : 320);
        else if (what == QLatin1String("q"))
            QCOMPARE(band.q, in ? 5 : 4);
        else if (what == QLatin1String("phase"))
            QCOMPARE(f.device.peqphase[c][b], in ? 51 : 50);
        else if (what == QLatin1String("type"))
            QCOMPARE(band.type, byte((in ? 4 : owntype) | (c == ch ? 0 : 0x80)));
        else
            QCOMPARE(band.type, byte(owntype | (in || c != ch ? 0x80 : 0)));
    }
    p.ticks(5);
    // Linked channels are written in the record, but one frame goes out, for the edited channel.
    // This holds for a type change too, which alters several values of the band at once.
    QCOMPARE(sentbands(f.port, 0), QStringList{QStringLiteral("%1.%2").arg(ch).arg(b)});
}

void TestEqBtns::markerdrag_data()
{
    // Height maps to gain as 450 - 2 * y, a fifth of a dB per pixel: y 75 gives 300, which is 0
    // dB, and y 225 gives 0, which is -30 dB. A gain of -1 marks rows whose band does not exist.
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("freq");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("gain");
    QTest::newRow("top: +15 dB") << 2 << 250 << 0 << 450;
    QTest::newRow("y 75: 0 dB") << 0 << 36 << 75 << 300;
    QTest::newRow("bottom: -30 dB") << 8 << 398 << 225 << 0;
    QTest::newRow("band 9 does nothing") << 9 << 250 << 0 << -1;
    QTest::newRow("band -1 does nothing") << -1 << 250 << 0 << -1;
}

// A drag reaches the band's sliders, which store, announce and send.
void TestEqBtns::markerdrag()
{
    QFETCH(int, band);
    QFETCH(int, freq);
    QFETCH(int, y);
    QFETCH(int, gain);
    LinkFixture f;
    f.device.online = 1;
    for (int b = 0; b < 9; ++b)
        setband(f.device, 6, b, 0, 100, 200, 14);
    Panel p;
    p.load(6);
    QSignalSpy redraw(&p.w, &Formeqbtns::peqredraw);
    p.w.btnschangegainvalue(band, freq, y);
    p.w.btnschanged(band);
    p.ticks(5);
    // Bands 9 and -1 lie just outside the nine strips. The calls must return without storing,
    // announcing, sending or marking a strip as selected.
    if (gain < 0) {
        QCOMPARE(redraw.size(), 0);
        QCOMPARE(f.port.requests.size(), 0);
        for (int b = 0; b < 9; ++b)
            QVERIFY(!p.button("btn1eqbtn", b)->isChecked());
        return;
    }
    QCOMPARE(f.device.peq[6][band].freq, freq);
    QCOMPARE(f.device.peq[6][band].gain, gain);
    // The starting values 100 and 200 are no row's target, so both the frequency and the gain
    // slider move and each announces a redraw. The two changes belong to one band and share one
    // frame.
    QCOMPARE(redraw.size(), 2);
    QVERIFY(p.button("btn1eqbtn", band)->isChecked());
    QCOMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests.first().bytes.toHex(' '), bandframe(0x12, band, 0, freq, gain, 14).toHex(' '));
}

void TestEqBtns::keys_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::newRow("Up in a frequency box") << int(Formeqbtns::kFreq) << 100 << int(Qt::Key_Up) << 101;
    QTest::newRow("Down in a gain box") << int(Formeqbtns::kGain) << 100 << int(Qt::Key_Down) << 99;
    QTest::newRow("Up at the top of the range") << int(Formeqbtns::kGain) << 450 << int(Qt::Key_Up) << 450;
    QTest::newRow("Down at the bottom of a Q range") << int(Formeqbtns::kQ) << 0 << int(Qt::Key_Down) << 0;
    QTest::newRow("another key does nothing") << int(Formeqbtns::kFreq) << 100 << int(Qt::Key_Escape) << 100;
}

void TestEqBtns::keys()
{
    QFETCH(int, quantity);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, after);
    LinkFixture f;
    f.device.online = 1;
    // The start value goes only to the quantity under test; the other two keep ordinary values, so
    // a key that reached the wrong slider would leave the checked one unmoved.
    setband(f.device, 0, 4, 0, quantity == Formeqbtns::kFreq ? start : 100, quantity == Formeqbtns::kGain ? start : 300,
            quantity == Formeqbtns::kQ ? start : 14);
    Panel p;
    p.load(0);
    const auto q = Formeqbtns::Quantity(quantity);
    QVERIFY(focus(p.box(q, 4)));
    QTest::keyClick(p.box(q, 4), Qt::Key(key));
    QCOMPARE(p.slider(q, 4)->value(), after);
    p.ticks(5);
    // A slider already at its end keeps its value and reports no change, so nothing is stored or
    // queued. The same count of zero covers a key the box does not handle.
    QCOMPARE(f.port.requests.size(), after == start ? 0 : 1);
}

QTEST_MAIN(TestEqBtns)
#include "tst_eqbtns.moc"
