// The graphic-EQ page against a recording frame layer: the response curve as
// a table, the band positions and marker heights, the tooltips, the batching
// timeline with its exact 0x21 and 0x22 frames, linked channels, reset-all,
// loads, jumps, model layouts and the lock cover. The page's 50 ms timer is
// stopped and its ticks driven by the test, except where reset-all needs it.
#include "formgeq.h"
#include "formshowdraw.h"
#include "filterresponse.h"
#include "geqcurve.h"
#include "linkfixture.h"

#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Started once in initTestCase; fastclock reads elapsed() from it, so the clock may be installed
// only after that start.
QElapsedTimer fastbase;
// Runs ten times as fast as real time and wraps within 0..990, so a wait counted as 400 ms on this
// clock lasts about 40 ms.
int fastclock() { return int((fastbase.elapsed() * 10) % 1000); }
// Counts its reads: a wait in delayms reads it at least once per millisecond.
int clockreads = 0;
int countingclock()
{
    // Time moves by one per read and wraps after 999, so the read count stands for the length of
    // the waits, whatever the speed of the machine.
    ++clockreads;
    return clockreads % 1000;
}

QString member(const char *family, int n)
{
    // The first widget of a family carries the bare name and later ones a suffix: n = 1 gives
    // "slidergeqgain", n = 2 gives "slidergeqgain_2".
    return n == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(n);
}

// Checks a recorded request is a whole frame to (0x48, 1) and names it as
// "cmd:payload" in hex, e.g. "21:10042c01".
QString framename(const QByteArray &b)
{
    // Eleven bytes is a frame with an empty payload: three header bytes, model, id, command,
    // length, checksum and three trailer bytes. Testing this first keeps the fixed indexes below
    // in range.
    if (b.size() < 11 || b.left(3) != hexbytes("112233") || b.right(3) != hexbytes("445566"))
        return QStringLiteral("bad:") + QString::fromLatin1(b.toHex());
    // The cast matters because char may be signed; a byte of 0x80 or more would otherwise turn
    // negative here and in the sum.
    const int len = uint8_t(b[6]);
    // The stated length must account for the whole buffer before it is used to index the payload;
    // four payload bytes make 7 + 4 + 1 + 3 = 15.
    if (b.size() != 7 + len + 1 + 3 || uint8_t(b[3]) != 0x48 || uint8_t(b[4]) != 1)
        return QStringLiteral("bad:") + QString::fromLatin1(b.toHex());
    // The checksum covers id, command, length and payload but not the model byte. For
    // "21:00002d01" it is 1 + 0x21 + 4 + 0x2d + 1 = 0x54, already within the seven bits kept.
    int sum = uint8_t(b[4]) + uint8_t(b[5]) + len;
    for (int i = 0; i < len; ++i)
        sum += uint8_t(b[7 + i]);
    if (uint8_t(b[7 + len]) != (sum & 0x7F))
        return QStringLiteral("badsum:") + QString::fromLatin1(b.toHex());
    return QString::fromLatin1(b.mid(5, 1).toHex() + ":" + b.mid(7, len).toHex());
}

// Callers pass the request count taken before an action, so the result holds what that action
// sent, in order; it is empty if nothing was sent.
QStringList sentsince(const MemoryPort &port, int from)
{
    QStringList out;
    for (int i = from; i < port.requests.size(); ++i)
        out << framename(port.requests[i].bytes);
    return out;
}

// A real FormGeq with finders for its widgets by zero-based band or channel. The tests declare
// their LinkFixture before the Page, so the page is destroyed before the fixture.
struct Page {
    Page()
    {
        // This stops the timers once, after the page member has been built. A later start(), as in
        // resetall, makes a timer run again.
        for (QTimer *t : page.findChildren<QTimer *>())
            t->stop();
    }
    QSlider *slider(int n) { return page.findChild<QSlider *>(member("slidergeqgain", n + 1)); }
    QPushButton *pass(int n) { return page.findChild<QPushButton *>(member("btngeqpass", n + 1)); }
    QPushButton *reset(int n) { return page.findChild<QPushButton *>(member("btngeqset0", n + 1)); }
    QPushButton *button(const char *name) { return page.findChild<QPushButton *>(QLatin1String(name)); }
    QPushButton *chbutton(int k)
    {
        // Index order is the channel order of the records: 0..3 are the inputs, 4..11 the outputs.
        // k must stay within 0..11.
        static const char *const names[12] = {"btngeqina", "btngeqinb", "btngeqinc", "btngeqind",
                                              "btngeqout1", "btngeqout2", "btngeqout3", "btngeqout4",
                                              "btngeqout5", "btngeqout6", "btngeqout7", "btngeqout8"};
        return button(names[k]);
    }
    // Called by name on the same thread, so the slot has finished when tick() returns. The
    // compiler does not check the string; a renamed slot needs the same change here.
    void tick() { QMetaObject::invokeMethod(&page, "timetosend"); }
    void load() { QMetaObject::invokeMethod(&page, "updatenewdata"); }
    FormGeq page;
};

void flat(CDeviceData &d)
{
    // Word 300 is 0 dB with the bypass bit clear: the code is 300 plus ten times the gain in dB,
    // and bit 0x8000 marks a bypassed band.
    for (auto &ch : d.geq)
        for (int &w : ch)
            w = 300;
}

}

// Qt Test runs the private slots as tests, initTestCase first; a slot ending in _data fills the
// table, and its partner then runs once for each row.
class TestGeq : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void curve_data();
    void curve();
    void bandpositions();
    void marker_data();
    void marker();
    void tooltips_data();
    void tooltips();
    void batching_data();
    void batching();
    void links_data();
    void links();
    void resetall_data();
    void resetall();
    void loadchangesnothing();
    void jumps_data();
    void jumps();
    void repeatedclickwhileloading();
    void layouts_data();
    void layouts();
    void locks_data();
    void locks();
    void form();
};

void TestGeq::initTestCase()
{
    fastbase.start();
    setdelaymsclock(fastclock);
}

void TestGeq::curve_data()
{
    QTest::addColumn<QList<int>>("codes");       // band:code pairs, others 300
    QTest::addColumn<uint32_t>("bypassed");
    QTest::addColumn<int>("peakat");             // frequency code of the highest point, -1 for flat
    QTest::addColumn<int>("peaky");              // its y (bounds: peaky .. peaky + 2)
    QTest::addColumn<int>("edgey");              // y at 10 Hz and at 21.9 kHz
    QTest::newRow("all flat") << QList<int>{} << 0u << -1 << 75 << 75;
    QList<int> allup;
    for (int n = 0; n < 31; ++n)
        allup << n << 450;
    // Bits 0 to 30 cover the 31 bands. All are set to +15 dB, yet the curve must stay at 75
    // because a bypassed band counts as 0 dB.
    QTest::newRow("all bypassed") << allup << 0x7FFFFFFFu << -1 << 75 << 75;
    // The zero line is y = 75 and one dB is five pixels upwards, so +15 dB ends at 75 - 75 = 0.
    QTest::newRow("band 17 at +15 dB") << QList<int>{17, 450} << 0u << 200 << 0 << 75;
    QTest::newRow("band 17 at +15 dB, bypassed") << QList<int>{17, 450} << (1u << 17) << -1 << 75 << 75;
    // Neighbouring bells add up at the centre: -35 is 110 pixels above the zero line, or 22 dB, so
    // the curve must not be clamped at the top edge.
    QTest::newRow("bands 16..18 at +15 dB leave the top") << QList<int>{16, 450, 17, 450, 18, 450} << 0u << 200 << -35
                                                          << 75;
}

void TestGeq::curve()
{
    QFETCH(QList<int>, codes);
    QFETCH(uint32_t, bypassed);
    QFETCH(int, peakat);
    QFETCH(int, peaky);
    QFETCH(int, edgey);
    // Bands missing from the row stay at 0 dB. Codes become dB as the page does it, for example
    // (450 - 300) / 10 = 15.
    double db[31] = {};
    for (int i = 0; i + 1 < codes.size(); i += 2)
        db[codes[i]] = (codes[i + 1] - 300) / 10.0;
    int ys[kFreqCodes];
    geqcurve(db, bypassed, ys);
    // Point for point the sum of the shared peaking response, each band
    // truncated on its own.
    for (int k = 0; k < kFreqCodes; k += 7) {
        // Truncating before adding is part of the expected result: two bands giving 0.6 pixel each
        // add 0, while truncating their sum would give 1.
        int sum = 0;
        for (int n = 0; n < 31; ++n)
            sum += int(5.0 * calcpeakdb(float(geqfreqtable[n]), float((bypassed >> n) & 1u ? 0.0 : db[n]), 4.3f,
                                        float(freqtable[k])));
        QCOMPARE(ys[k], 75 - sum);
    }
    // Far from the raised bands each contribution is below one pixel and truncates to nothing, so
    // both ends must sit on the zero line.
    QCOMPARE(ys[0], edgey);
    QCOMPARE(ys[kFreqCodes - 1], edgey);
    // A negative peakat marks a flat row. There every point is checked, not one in seven, and the
    // search for a peak is skipped.
    if (peakat < 0) {
        for (int k = 0; k < kFreqCodes; ++k)
            QCOMPARE(ys[k], 75);
        return;
    }
    // Smaller y is higher on screen, so the minimum is the peak. With equal values min_element
    // takes the first, the left end of a truncated plateau, hence the 30 Hz tolerance below.
    const int top = int(std::min_element(std::begin(ys), std::end(ys)) - std::begin(ys));
    // The highest point is the table frequency nearest the band centre (1016 Hz).
    QVERIFY2(qAbs(freqtable[top] - 1016) < 30, qPrintable(QString::number(freqtable[top])));
    // Truncation can leave the peak up to two pixels low. For a negative peaky only this lower
    // limit of height is checked, since the sum may rise further.
    QVERIFY2(ys[top] <= peaky + 2 && (peaky >= 0 ? ys[top] >= peaky : true), qPrintable(QString::number(ys[top])));
    Q_UNUSED(peakat);
}

void TestGeq::bandpositions()
{
    // Written out because the spacing is not quite even: 72 + 24 * n fits most bands, but band 2
    // is at 119 instead of 120 and band 30 at 793 instead of 792.
    const int expected[31] = {72, 96, 119, 144, 168, 192, 216, 240, 264, 288, 312, 336, 360, 384, 408, 432,
                              456, 480, 504, 528, 552, 576, 600, 624, 648, 672, 696, 720, 744, 768, 793};
    for (int n = 0; n < 31; ++n)
        QCOMPARE(geqbandx(n), expected[n]);
    // The first and last frequency codes must land on the two ends of the 800 pixel plot.
    QCOMPARE(codetowidgetx(0), 0);
    QCOMPARE(codetowidgetx(kFreqCodes - 1), 800);
}

void TestGeq::marker_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // The marker sits three pixels right of geqbandx, and its y is 80 minus five per dB: band 0
    // gives 72 + 3 = 75, and -30 dB gives 80 + 150 = 230.
    QTest::newRow("band 0 at -30 dB") << 0 << 0 << 75 << 230;
    QTest::newRow("band 0 at 0 dB") << 0 << 300 << 75 << 80;
    QTest::newRow("band 30 at +15 dB") << 30 << 450 << 796 << 5;
    // Half a pixel is truncated towards zero on both sides, so -0.1 and +0.1 dB both stay at 80;
    // -0.2 dB is the first step that moves the marker, to 81.
    QTest::newRow("-0.1 dB") << 5 << 299 << 195 << 80;
    QTest::newRow("+0.1 dB") << 5 << 301 << 195 << 80;
    QTest::newRow("-0.2 dB") << 5 << 298 << 195 << 81;
}

void TestGeq::marker()
{
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(int, x);
    QFETCH(int, y);
    LinkFixture f;
    Page p;
    auto *view = p.page.findChild<FormShowDraw *>(QStringLiteral("widgetgeqshow"));
    QVERIFY(view);
    // Before any slider moves, the marker has its starting x and is inactive.
    QCOMPARE(view->marker().x, 300);
    QVERIFY(!view->marker().active);
    // A slider reports a value only when it changes, so it is first put on a different one.
    // Without this, a code equal to the starting value would leave the marker untouched.
    p.slider(band)->setValue(code == 0 ? 1 : 0);
    p.slider(band)->setValue(code);
    QCOMPARE(view->marker().x, x);
    QCOMPARE(view->marker().y, y);
    QVERIFY(view->marker().active);
    QCOMPARE(view->marker().valuetext, FormGeq::bandtooltip(band, code));
}

void TestGeq::tooltips_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The code 0..450 shows as -30.0 to 15.0 dB with one decimal; the frequency carries a decimal
    // only where the band has one, as in 25.2Hz.
    QTest::newRow("band 0 at 0 dB") << 0 << 300 << "Gain:0.0dB\nFreq:20Hz";
    QTest::newRow("band 0 at the bottom") << 0 << 0 << "Gain:-30.0dB\nFreq:20Hz";
    QTest::newRow("band 0 at the top") << 0 << 450 << "Gain:15.0dB\nFreq:20Hz";
    QTest::newRow("band 1, -0.1 dB") << 1 << 299 << "Gain:-0.1dB\nFreq:25.2Hz";
    QTest::newRow("band 17") << 17 << 325 << "Gain:2.5dB\nFreq:1016Hz";
    QTest::newRow("band 30") << 30 << 100 << "Gain:-20.0dB\nFreq:20480Hz";
}

void TestGeq::tooltips()
{
    QFETCH(int, band);
    QFETCH(int, code);
    QFETCH(QString, text);
    LinkFixture f;
    Page p;
    // Moves away first so that the second setValue is a real change and refreshes the tooltip,
    // even when the slider already stood at the code.
    p.slider(band)->setValue(code == 1 ? 2 : 1);
    p.slider(band)->setValue(code);
    QCOMPARE(p.slider(band)->toolTip(), text);
    QCOMPARE(f.context.geqdb[band], (code - 300) / 10.0);
}

void TestGeq::batching_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("timeline");
    // The payload is channel, band, then the word with its low byte first: 301 is 0x012d and
    // appears as 2d01.
    QTest::newRow("one step waits for the fifth tick") << "s0=301 t t t t t t" << "t5 21:00002d01";
    // The fourth counted change makes the batch due at the next tick instead of the fifth. One
    // frame leaves with the last value, 304 = 0x0130.
    QTest::newRow("four steps go out on the next tick, the latest value") << "s0=301 s0=302 s0=303 s0=304 t t t t t t"
                                                                          << "t1 21:00003001";
    QTest::newRow("several steps per tick: one command per tick")
        << "s3=301 s3=302 s3=303 s3=304 t s3=305 s3=306 s3=307 s3=308 t" << "t1 21:00033001 t2 21:00033401";
    QTest::newRow("two bands in one batch are both sent") << "s2=310 s6=290 t t t t t" << "t5 21:00023601 21:00062201";
    // The order within a batch follows the latest change of each band, so the second move of band
    // 2 puts it behind band 6.
    QTest::newRow("a band changed again goes last") << "s2=310 s6=290 s2=311 t t t t t"
                                                    << "t5 21:00062201 21:00023701";
    // The bypass bit joins the gain in one word: 300 | 0x8000 = 0x812c, sent as 2c81.
    QTest::newRow("a band bypass goes out at once") << "p4" << "now 21:00042c81";
    // The click sends its own band at once and leaves the waiting move alone, which still goes out
    // at the fifth tick.
    QTest::newRow("a bypass click during a pending batch")
        << "s2=310 p5 t t t t t" << "now 21:00052c81 t5 21:00023601";
    QTest::newRow("a bypassed band keeps its bit when moved") << "p4 s4=320 t t t t t"
                                                              << "now 21:00042c81 t5 21:00044081";
    QTest::newRow("channel bypass") << "x" << "now 22:0010";
    QTest::newRow("channel bypass off again") << "x x" << "now 22:0010 now 22:0000";
    // Outputs are numbered from 0x10, so OUT3 is 0x12. Its flags 0x03 gain the bypass bit 0x10 and
    // go out together as 0x13.
    QTest::newRow("channel bypass on OUT3 keeps the parametric bits") << "c6 f3 x" << "now 22:1213";
    // The pending bands are sent under the old channel number before the page moves on; the five
    // ticks afterwards must find nothing left.
    QTest::newRow("a channel switch sends what is pending first") << "s2=310 s9=280 c5 t t t t t"
                                                                 << "now 21:00023601 21:00091801";
    QTest::newRow("edits on the new channel go out for it") << "c4 s2=310 t t t t t" << "t5 21:10023601";
    QTest::newRow("nothing pending sends nothing") << "t t t t t t t t t t" << "";
    // Edits made offline must be dropped, not kept: the ticks after the device is back online send
    // nothing.
    QTest::newRow("offline: nothing is sent, nothing queued") << "off s2=310 p3 x t t t t t on t t t t t" << "";
}

// Script: sB=V sets band B's slider to V, pB clicks band B's bypass, x the
// channel bypass, cK channel button K, fF sets the channel's flags byte to F
// (hex), t is one timer tick, off/on take the device offline and back.
// Timeline: "now" for frames sent outside a tick, tK for tick K.
void TestGeq::batching()
{
    QFETCH(QString, script);
    QFETCH(QString, timeline);
    LinkFixture f;
    flat(f.device);
    f.device.online = 1;
    Page p;
    // The page loads the flattened record before anything is counted, so the script starts from 0
    // dB sliders.
    p.load();
    const int start = f.port.requests.size();
    QStringList got;
    int tick = 0;
    for (const QString &tok : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Counted anew for each token, so frames are credited to the step that sent them; a token
        // that sends nothing leaves no entry in the timeline.
        const int before = f.port.requests.size();
        QString when = QStringLiteral("now");
        if (tok == QLatin1String("t")) {
            p.tick();
            when = QStringLiteral("t%1").arg(++tick);
        } else if (tok == QLatin1String("off")) {
            f.device.online = 0;
        } else if (tok == QLatin1String("on")) {
            f.device.online = 1;
        } else if (tok == QLatin1String("x")) {
            p.button("btneqbypassxx")->click();
        } else if (tok.startsWith(QLatin1Char('s'))) {
            const QStringList bv = tok.mid(1).split(QLatin1Char('='));
            p.slider(bv[0].toInt())->setValue(bv[1].toInt());
        } else if (tok.startsWith(QLatin1Char('p'))) {
            p.pass(tok.mid(1).toInt())->click();
        } else if (tok.startsWith(QLatin1Char('c'))) {
            p.chbutton(tok.mid(1).toInt())->click();
        } else if (tok.startsWith(QLatin1Char('f'))) {
            // Acts on the channel shown at that moment, so in a script it has to follow the cK
            // token it belongs to.
            f.device.flags[p.page.currentchannel()] = byte(tok.mid(1).toInt(nullptr, 16));
        }
        const QStringList sent = sentsince(f.port, before);
        if (!sent.isEmpty())
            got << when + QLatin1Char(' ') + sent.join(QLatin1Char(' '));
    }
    QCOMPARE(got.join(QLatin1Char(' ')), timeline);
    QVERIFY(f.port.requests.size() >= start);
    // The counter that holds back sending during a load must be back at zero, or later edits would
    // stay unsent.
    QCOMPARE(f.context.nosendgeq, byte(0));
}

void TestGeq::links_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("inputslinked");
    QTest::addColumn<int>("outputslinked");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("written");   // channels whose band 5 took the word
    // Mask bits count from the first channel of the same side: for an output, bits 0 and 1 are
    // OUT1 and OUT2, so 0x83 with OUT8 in bit 7 gives channels 4, 5 and 11.
    QTest::newRow("OUT1 linked with OUT2") << 4 << 0 << 1 << 0x03 << QList<int>{4, 5};
    QTest::newRow("OUT1 with OUT2 and OUT8") << 4 << 0 << 1 << 0x83 << QList<int>{4, 5, 11};
    QTest::newRow("outputs not linked: no copy") << 4 << 0 << 0 << 0x03 << QList<int>{4};
    QTest::newRow("own bit only: no copy") << 4 << 1 << 1 << 0x01 << QList<int>{4};
    QTest::newRow("IN-B with IN-A and IN-D") << 1 << 1 << 0 << 0x0B << QList<int>{0, 1, 3};
    // The side's own switch decides: linked outputs do not make an input copy its word, even with
    // partners in its mask.
    QTest::newRow("inputs not linked: no copy") << 1 << 0 << 1 << 0x0B << QList<int>{1};
}

// A band move and a band bypass copy the word into the linked channels'
// records; only the edited channel is sent. The channel bypass follows the
// same group.
void TestGeq::links()
{
    QFETCH(int, channel);
    QFETCH(int, inputslinked);
    QFETCH(int, outputslinked);
    QFETCH(int, mask);
    QFETCH(QList<int>, written);
    LinkFixture f;
    flat(f.device);
    f.device.online = 1;
    f.device.links[channel] = byte(mask);
    f.context.inputlinked = byte(inputslinked);
    f.context.outputlinked = byte(outputslinked);
    // Starting from 0x01 shows that the other flag bit survives: a channel in the group ends at
    // 0x11, the rest stay at 0x01.
    for (int c = 0; c < 12; ++c)
        f.device.flags[c] = 0x01;
    Page p;
    p.chbutton(channel)->click();
    // Taken after the channel click, so nothing from opening the channel is counted.
    const int before = f.port.requests.size();
    // The move waits in the batch, while the two clicks below send at once. The fifth tick then
    // sends the band again, so the same band frame is expected before and after the 0x22 frame.
    p.slider(5)->setValue(350);
    p.pass(5)->click();
    p.button("btneqbypassxx")->click();
    for (int i = 0; i < 5; ++i)
        p.tick();
    for (int c = 0; c < 12; ++c) {
        const bool hit = written.contains(c);
        // 350 | 0x8000 is 0x815e, the 5e81 in the frames below.
        QCOMPARE(f.device.geq[c][5], hit ? 350 | 0x8000 : 300);
        QCOMPARE(f.device.flags[c], byte(hit ? 0x11 : 0x01));
    }
    // Inputs are sent as 0..3 and outputs from 0x10, so channel 11 becomes 0x17.
    const QString code = QString::fromLatin1(QByteArray(1, char(channel < 4 ? channel : channel - 4 + 0x10)).toHex());
    const QString bandframe = QStringLiteral("21:") + code + QStringLiteral("055e81");
    QCOMPARE(sentsince(f.port, before), (QStringList{bandframe, QStringLiteral("22:") + code + QStringLiteral("11"), bandframe}));
}

void TestGeq::resetall_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QList<int>>("moved");     // bands off 0 dB, with code 200 + band
    QTest::addColumn<QStringList>("frames");
    // Band 2 is bypassed in all the rows, so its reset word is 0x812c, while band 9 gets plain
    // 0x012c.
    QTest::newRow("two bands off 0 dB, one bypassed")
        << true << QList<int>{2, 9} << QStringList{"21:00022c81", "21:00092c01"};
    QTest::newRow("every band at 0 dB") << true << QList<int>{} << QStringList{};
    // Offline, the records must still return to 300, but no frame may leave.
    QTest::newRow("offline") << false << QList<int>{2, 9} << QStringList{};
}

// Each band off 0 dB goes to 300 and out during its 400 ms wait, in band
// order, keeping its bypass bit; a band at 0 dB is skipped without a wait.
void TestGeq::resetall()
{
    QFETCH(bool, online);
    QFETCH(QList<int>, moved);
    QFETCH(QStringList, frames);
    LinkFixture f;
    flat(f.device);
    for (int n : moved)
        f.device.geq[0][n] = 200 + n;
    f.device.geq[0][2] |= 0x8000;
    f.device.online = online ? 1 : 0;
    Page p;
    // The test wrote the record directly, so the page has to load it before reset-all can work
    // from sliders that match.
    p.load();
    const int before = f.port.requests.size();
    // Reset-all relies on the running timer to send each band during its wait, so the timer
    // stopped by Page is started again.
    p.page.findChild<QTimer *>(QStringLiteral("sendtimer"))->start(FormGeq::kSendInterval);
    clockreads = 0;
    // The counting clock is installed just around the click, which returns after the whole reset,
    // so the count covers those waits and nothing else.
    setdelaymsclock(countingclock);
    p.button("btngeqset0_32")->click();
    const int reads = clockreads;
    setdelaymsclock(fastclock);
    for (int n = 0; n < 31; ++n)
        QCOMPARE(f.device.geq[0][n] & 0x7FFF, 300);
    QCOMPARE(f.device.geq[0][2] & 0x8000, 0x8000);
    // No reads at all proves that bands at 0 dB cost no wait; two moved bands need at least 800
    // reads.
    if (moved.isEmpty())
        QCOMPARE(reads, 0);
    else
        QVERIFY(reads >= 400 * moved.size());
    QTRY_COMPARE(sentsince(f.port, before), frames);
    // A further 300 ms with the timer still running would bring out a repeated or late frame,
    // which the second comparison then catches.
    QTest::qWait(300);
    QCOMPARE(sentsince(f.port, before), frames);
}

// Showing a channel whose linked partners differ from it writes no record,
// counts nothing and sends nothing, however many ticks follow.
void TestGeq::loadchangesnothing()
{
    LinkFixture f;
    f.device.online = 1;
    for (int c = 0; c < 12; ++c)
        for (int n = 0; n < 31; ++n)
            f.device.geq[c][n] = (c * 37 + n * 11) % 451 | (n % 5 == 0 ? 0x8000 : 0);
    f.device.geq[4][3] = 470;   // above the slider's top
    f.device.links[4] = f.device.links[5] = 0x03;
    f.context.outputlinked = 1;
    // Copied before the page exists, so a write made while building it would be noticed too.
    CDeviceData before = f.device;
    Page p;
    const int sent = f.port.requests.size();
    // Visits both linked outputs and ends on channel 4, whose record the checks below expect on
    // the page.
    for (int k : {4, 5, 0, 11, 4}) {
        p.chbutton(k)->click();
        QCOMPARE(f.context.nosendgeq, byte(0));
    }
    p.page.updategeqview(0);
    for (int i = 0; i < 10; ++i)
        p.tick();
    QCOMPARE(f.port.requests.size(), sent);
    QVERIFY(memcmp(before.geq, f.device.geq, sizeof before.geq) == 0);
    QVERIFY(memcmp(before.flags, f.device.flags, sizeof before.flags) == 0);
    // What the page shows is the record of the shown channel.
    QCOMPARE(p.page.currentchannel(), 4);
    // The slider stops at its maximum of 450, while the memcmp above requires the record to keep
    // its 470.
    QCOMPARE(p.slider(3)->value(), 450);
    // Channel 4, band 7 gives 148 + 77 = 225, shown as -7.5 dB in geqdb.
    QCOMPARE(p.slider(7)->value(), (4 * 37 + 7 * 11) % 451);
    QCOMPARE(p.pass(5)->isChecked(), true);
    QCOMPARE(f.context.geqdb[7], ((4 * 37 + 7 * 11) % 451 - 300) / 10.0);
}

void TestGeq::jumps_data()
{
    // A jump is the channel index plus one, so 6 means channel 5; values outside 1..12 leave the
    // shown channel alone.
    QTest::addColumn<int>("jump");
    QTest::addColumn<int>("channel");
    QTest::newRow("OUT2 (6)") << 6 << 5;
    QTest::newRow("IN-A (1)") << 1 << 0;
    QTest::newRow("OUT8 (12)") << 12 << 11;
    QTest::newRow("none (0) keeps IN-C") << 0 << 2;
    QTest::newRow("13 keeps IN-C") << 13 << 2;
    QTest::newRow("-1 keeps IN-C") << -1 << 2;
}

void TestGeq::jumps()
{
    QFETCH(int, jump);
    QFETCH(int, channel);
    LinkFixture f;
    flat(f.device);
    f.device.online = 1;
    // 333 marks the expected channel, so the slider check proves that its record was loaded, not
    // just its button checked.
    f.device.geq[channel][4] = 333;
    Page p;
    p.chbutton(2)->click();
    f.context.geqjump = jump;
    const int before = f.port.requests.size();
    p.page.updategeq();
    QCOMPARE(p.page.currentchannel(), channel);
    QCOMPARE(f.context.geqchannel, channel);
    QVERIFY(p.chbutton(channel)->isChecked());
    QCOMPARE(p.slider(4)->value(), 333);
    QCOMPARE(f.context.nosendgeq, byte(0));
    // The band commands still reach the processor afterwards.
    p.slider(4)->setValue(334);
    for (int i = 0; i < 5; ++i)
        p.tick();
    // Five ticks flush the one pending move; a larger count would mean the jump itself had sent or
    // queued something.
    QCOMPARE(f.port.requests.size(), before + 1);
}

// A held channel button repeats its click; a repeat that comes while the
// button's own load waits is ignored instead of nesting another load.
void TestGeq::repeatedclickwhileloading()
{
    LinkFixture f;
    flat(f.device);
    Page p;
    // The -1 stays if the inner call has not run, so a timer that did not fire during the wait
    // fails the checks below.
    int nestedreads = -1;
    int otherreads = -1;
    // The zero timer fires only when events are handled, which happens inside the wait of the
    // outer click, so this click lands in the middle of that load.
    QTimer::singleShot(0, &p.page, [&]() {
        const int at = clockreads;
        p.chbutton(4)->click();
        nestedreads = clockreads - at;
        // Still one: the outer load is holding back sending, and the ignored click has added no
        // second level.
        QCOMPARE(f.context.nosendgeq, byte(1));
    });
    clockreads = 0;
    setdelaymsclock(countingclock);
    p.chbutton(4)->click();
    // Another channel clicked during a wait is loaded.
    QTimer::singleShot(0, &p.page, [&]() {
        const int at = clockreads;
        p.chbutton(6)->click();
        otherreads = clockreads - at;
    });
    p.chbutton(5)->click();
    setdelaymsclock(fastclock);
    QCOMPARE(nestedreads, 0);
    // Unlike the repeat, a click on another channel runs a full load of its own, with at least one
    // clock read per millisecond of kLoadWait.
    QVERIFY(otherreads >= FormGeq::kLoadWait);
    // The load of channel 5 finishes after the nested one of channel 6, and must not put its own
    // channel back.
    QCOMPARE(p.page.currentchannel(), 6);
    QVERIFY(p.chbutton(6)->isChecked());
    QCOMPARE(f.context.nosendgeq, byte(0));
}

void TestGeq::layouts_data()
{
    QTest::addColumn<int>("guitype");
    QTest::addColumn<QString>("shown");
    // Character k stands for chbutton(k): four inputs, then eight outputs, so "110011111100" shows
    // IN-A, IN-B and OUT1 to OUT6.
    QTest::newRow("4 in / 8 out") << 0 << "111111111111";
    QTest::newRow("2 in / 6 out") << 1 << "110011111100";
    QTest::newRow("2 in / 4 out") << 2 << "110011110000";
    QTest::newRow("unknown changes nothing") << 7 << "111111111111";
}

void TestGeq::layouts()
{
    QFETCH(int, guitype);
    QFETCH(QString, shown);
    LinkFixture f;
    Page p;
    // isVisible() is true only while the parents are shown as well, so the page must be shown
    // before the buttons are read.
    p.page.show();
    f.context.geqjump = 2;
    p.page.updategeqview(guitype);
    QString got;
    for (int k = 0; k < 12; ++k)
        got += p.chbutton(k)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, shown);
    // The pending jump of 2 is carried out by updategeqview too, even for a layout it does not
    // know.
    QCOMPARE(p.page.currentchannel(), 1);
}

void TestGeq::locks_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("lockstate");
    QTest::addColumn<bool>("covered");
    QTest::addColumn<bool>("bypassenabled");
    // The cover needs both an online device and lock state 1 or 3; states 2 and 4 leave the page
    // open.
    QTest::newRow("offline, locked record") << 0 << 1 << false << true;
    QTest::newRow("online, unlocked") << 1 << 0 << false << true;
    QTest::newRow("online, lock 1") << 1 << 1 << true << false;
    QTest::newRow("online, lock 2") << 1 << 2 << false << true;
    QTest::newRow("online, lock 3") << 1 << 3 << true << false;
    QTest::newRow("online, lock 4") << 1 << 4 << false << true;
}

void TestGeq::locks()
{
    QFETCH(int, online);
    QFETCH(int, lockstate);
    QFETCH(bool, covered);
    QFETCH(bool, bypassenabled);
    LinkFixture f;
    Page p;
    p.page.show();
    f.device.online = byte(online);
    f.device.lockstate = byte(lockstate);
    p.page.updategeqlock();
    auto *cover = p.page.findChild<QWidget *>(QStringLiteral("widgetgeqlockback"));
    QCOMPARE(cover->isVisible(), covered);
    QCOMPARE(p.button("btneqbypassxx")->isEnabled(), bypassenabled);
    // The controls are disabled as well as covered, so the keyboard cannot reach them either.
    QCOMPARE(p.slider(0)->isEnabled(), !covered);
    QCOMPARE(p.reset(30)->isEnabled(), !covered);
    // The channel buttons still select channels.
    QVERIFY(p.chbutton(4)->isEnabled());
    p.chbutton(4)->click();
    QCOMPARE(p.page.currentchannel(), 4);
    // Clearing the state has no effect by itself; the next updategeqlock call hides the cover and
    // enables the controls again.
    f.device.lockstate = 0;
    p.page.updategeqlock();
    QVERIFY(!cover->isVisible());
    QVERIFY(p.slider(0)->isEnabled());
}

// The families of the form: names, places and stacking.
void TestGeq::form()
{
    LinkFixture f;
    Page p;
    QCOMPARE(p.page.minimumSize(), QSize(1014, 700));
    auto *back = p.page.findChild<QWidget *>(QStringLiteral("widgetgeq"));
    QCOMPARE(back->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 152);
    QCOMPARE(p.page.findChildren<QWidget *>().size(), 165 + 22);   // and the view's own 22
    for (int n = 0; n < 31; ++n) {
        // Sliders stand edge to edge, 27 pixels apart: band 30 starts at 35 + 810 = 845.
        QCOMPARE(p.slider(n)->geometry(), QRect(35 + 27 * n, 285, 27, 263));
        QCOMPARE(p.slider(n)->maximum(), 450);
        QCOMPARE(p.pass(n)->y(), 560);
        QCOMPARE(p.reset(n)->x(), p.pass(n)->x());
        QVERIFY(p.pass(n)->isCheckable());
        QCOMPARE(p.reset(n)->text(), QStringLiteral("s"));
    }
    QCOMPARE(p.pass(10)->x(), 309);
    QCOMPARE(p.pass(20)->x(), 579);
    for (int k = 0; k < 12; ++k) {
        QVERIFY(p.chbutton(k)->autoRepeat() && p.chbutton(k)->autoExclusive());
        // Inputs start at x = 10 and outputs at 280, both in steps of 60, so OUT8 is at 280 + 420
        // = 700.
        QCOMPARE(p.chbutton(k)->pos(), QPoint(k < 4 ? 10 + 60 * k : 280 + 60 * (k - 4), 4));
    }
    // Qt stacks siblings in child order, so the lock cover has to come last to lie above the other
    // controls.
    QCOMPARE(back->children().last(), p.page.findChild<QWidget *>(QStringLiteral("widgetgeqlockback")));
}

QTEST_MAIN(TestGeq)
#include "tst_geq.moc"
