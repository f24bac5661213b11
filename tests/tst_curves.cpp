// The frequency grid, the chart background, the magnitude functions and the
// channel-curve model.
#include "channelcurve.h"
#include "chartbackground.h"
#include "curvefixture.h"
#include "filterresponse.h"
#include "freqgrid.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <complex>
#include <limits>

namespace {

// |H(e^jw)| in dB of a normalised section, straight from its transfer
// function: the oracle for the closed formula.
double oracledb(const BiquadCalc &c, double f)
{
    // One sample of delay on the unit circle, e^-jw with w = 2 pi f / fs. At a quarter of the
    // sample rate w is pi/2 and z1 is -j.
    const std::complex<double> z1 = std::polar(1.0, -2.0 * M_PI * f / kSampleRate);
    const std::complex<double> z2 = z1 * z1;
    // The section is scaled so that a0 is 1, which is why the denominator opens with a bare 1.0
    // and has no a0 term.
    const std::complex<double> h = (c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2);
    return 20.0 * std::log10(std::abs(h));
}

// Narrowing to float matters: the table holds doubles, and an entry such as 11.3 becomes slightly
// larger as a float. The lookup tests and the shelf tests depend on that rounding.
float codef(int code) { return float(freqtable[code]); }

// Where N and D cancel (a narrow section far below fs) the closed formula
// loses about eps / alpha^2; elsewhere it is held to 1e-9 dB.
double tolerance(const BiquadCalc &c, double want)
{
    const double eps = std::numeric_limits<double>::epsilon();
    // The first part is a floor of 1e-9 dB that gives way to the cancellation term once alpha
    // drops below about 0.005. The second part grows with the level, so a point at -200 dB is
    // allowed a further 2e-8 dB.
    return std::max(1e-9, 100.0 * eps / (c.alpha * c.alpha)) + 1e-10 * std::abs(want);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds each one from the slot of the
// same name ending in _data, where there is one. The tests climb from the tables through the
// lookups and pixel mappings to the magnitudes and the whole curve. An early failure in the tables
// therefore often explains later ones, since expected values are computed from those same tables.
class TestCurves : public QObject
{
    Q_OBJECT
private slots:
    void tables();
    void freqlookup_data();
    void freqlookup();
    void everycodemapsback();
    void pixellookup_data();
    void pixellookup();
    void pixelmappings();
    void background();
    void magnitudesagainstoracle_data();
    void magnitudesagainstoracle();
    void cornerandidentity();
    void modelbands_data();
    void modelbands();
    void modelbypass();
    void modelshelves_data();
    void modelshelves();
    void modelslopes_data();
    void modelslopes();
    void butterworthtables_data();
    void butterworthtables();
    void inputsgetnocrossover();
    void codesfromrecordareclamped();
};

void TestCurves::tables()
{
    // Strictly rising entries give each code a frequency of its own. The round trip in
    // everycodemapsback and the distinct pixels in pixelmappings could not hold with two equal
    // neighbours.
    for (int i = 1; i < kFreqCodes; ++i)
        QVERIFY2(freqtable[i] > freqtable[i - 1], qPrintable(QString::number(i)));
    // Later tests lean on several of these anchors: 238 is the 1 kHz corner of the Butterworth
    // rows, 274 lies 36 codes above it at 2 kHz, and 6 dB shelves sit on 118 and 327.
    const QList<QPair<int, double>> named = {{0, 10.0}, {35, 19.7}, {65, 35.1}, {114, 90.1}, {115, 94.0},
        {118, 99.0}, {238, 1000.0}, {274, 2000.0}, {308, 3850.0}, {327, 5500.0}, {358, 10100.0},
        {367, 12100.0}, {368, 12200.0}, {382, 16000.0}, {398, 21900.0}};
    for (const auto &n : named)
        QCOMPARE(freqtable[n.first], n.second);
    // The default Q code 14 reads entry 26 of both tables.
    QCOMPARE(qtable[40 - 14], 2.9);
    QCOMPARE(bwtable[40 - 14], 0.5);
    // The tables run against the Q code, entry = 40 - code. Code 40 reads entry 0, the widest band
    // (Q 0.2), and code 0 reads entry 40, the narrowest (Q 86.6).
    QCOMPARE(qtable[0], 0.2);
    QCOMPARE(bwtable[0], 4.75);
    QCOMPARE(qtable[40], 86.6);
    QCOMPARE(bwtable[40], 0.017);
    // The two tables describe the same bands from opposite sides, so Q has to rise wherever
    // bandwidth falls.
    for (int k = 1; k < kQCodes; ++k) {
        QVERIFY(qtable[k] > qtable[k - 1]);
        QVERIFY(bwtable[k] < bwtable[k - 1]);
    }
    QCOMPARE(lightBlueColor(), QColor(144, 199, 229));

    // The Q a band is drawn with, by type; a peaking band's code clamped.
    QCOMPARE(peqbandq(0, 14), 2.9f);
    // The 0x80 bit marks a bypassed band and does not change its Q. Code 99 is clamped to 40 and
    // code -5 to 0 before the table is read.
    QCOMPARE(peqbandq(0x80, 40), float(qtable[0]));
    QCOMPARE(peqbandq(0, 99), float(qtable[0]));
    QCOMPARE(peqbandq(0, -5), float(qtable[40]));
    // Shelves ignore the Q code: types 1 and 3 use 0.707, types 2 and 4 use 0.95, with or without
    // the 0x80 bit.
    QCOMPARE(peqbandq(0x81, 3), 0.707f);
    QCOMPARE(peqbandq(3, 3), 0.707f);
    QCOMPARE(peqbandq(2, 3), 0.95f);
    QCOMPARE(peqbandq(0x84, 3), 0.95f);
    // Types past the shelves get a fixed 2.9 as well. Code 3 would otherwise have read entry 37.
    QCOMPARE(peqbandq(5, 3), 2.9f);
    QCOMPARE(peqbandq(0x0F, 3), 2.9f);
}

// The expected codes follow one rule: the first entry that is not below the given frequency. 1001
// Hz lies past entry 238 (1000 Hz) and so gives 239.
void TestCurves::freqlookup_data()
{
    QTest::addColumn<float>("hz");
    QTest::addColumn<int>("code");
    QTest::newRow("10 Hz") << 10.0f << 0;
    QTest::newRow("1 kHz") << 1000.0f << 238;
    QTest::newRow("21.9 kHz") << 21900.0f << 398;
    // Past the last entry the lookup answers 399, one more than the last code 398, so the result
    // needs a bound before it indexes the table.
    QTest::newRow("above the table") << 22000.0f << 399;
    QTest::newRow("below 10 Hz") << 3.0f << 0;
    QTest::newRow("negative") << -50.0f << 0;
    // 11.3f is about 11.3000002, just above the double 11.3 at code 6, so the first entry not
    // below it is code 7. Taking off 0.005, as the typed rows do, brings it back under its own
    // entry and yields 6.
    QTest::newRow("11.3 lies above its entry") << 11.3f << 7;
    QTest::newRow("19.7 lies above its entry") << 19.7f << 36;
    QTest::newRow("11.3 typed") << 11.3f - 0.005f << 6;
    QTest::newRow("19.7 typed") << 19.7f - 0.005f << 35;
    QTest::newRow("between entries") << 1001.0f << 239;
}

void TestCurves::freqlookup()
{
    QFETCH(float, hz);
    QFETCH(int, code);
    QCOMPARE(freqtoindex(hz), code);
}

void TestCurves::everycodemapsback()
{
    int above = 0;
    for (int i = 0; i < kFreqCodes; ++i) {
        // Half a hundredth is more than the float rounding error and less than the gap to the
        // entry below, so each code comes back as itself.
        QCOMPARE(freqtoindex(float(freqtable[i] - 0.005)), i);
        // Without the 0.005 a code may come back one too high, never further off, and only below
        // 100 Hz. The count of 40 pins how many entries round upwards, so editing a table value
        // there can change it.
        if (freqtoindex(codef(i)) != i) {
            QCOMPARE(freqtoindex(codef(i)), i + 1);
            QVERIFY(freqtable[i] < 100.0);
            ++above;
        }
    }
    QCOMPARE(above, 40);
}

// The answer is the first code whose position lies to the right of x. Code 0 sits on pixel 0, so x
// 0 already gives 1; code 35 sits on pixel 70, so x 70 gives 36. Off the chart the result stops at
// 0 and 399.
void TestCurves::pixellookup_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("code");
    QTest::newRow("left of the chart") << -5 << 0;
    QTest::newRow("x 0") << 0 << 1;
    QTest::newRow("x 1") << 1 << 1;
    QTest::newRow("x 70") << 70 << 36;
    QTest::newRow("x 799") << 799 << 398;
    QTest::newRow("x 800") << 800 << 399;
    QTest::newRow("far right") << 5000 << 399;
}

void TestCurves::pixellookup()
{
    QFETCH(int, x);
    QFETCH(int, code);
    QCOMPARE(xtofreqindex(x), code);
}

void TestCurves::pixelmappings()
{
    // The 800 pixels span log10(21900 / 10) = 3.34 decades, about 239.5 pixels each. 1 kHz is two
    // decades up, at 478.98, and is truncated to 478.
    const QList<QPair<int, int>> codex = {{0, 0}, {35, 70}, {65, 130}, {238, 478}, {274, 551},
        {308, 619}, {382, 767}, {398, 800}};
    for (const auto &c : codex)
        QCOMPARE(codetowidgetx(c.first), c.second);
    // Each code needs a pixel column of its own; if two shared one, the lookup below could not
    // step from each code to the next.
    for (int i = 1; i < kFreqCodes; ++i) {
        QVERIFY(codetowidgetx(i) > codetowidgetx(i - 1));
        // The code just right of a code's own pixel is the next code.
        QCOMPARE(xtofreqindex(codetowidgetx(i - 1)), i);
    }
    // Codes outside the table land on the chart's edges.
    QCOMPARE(codetowidgetx(-3), 0);
    QCOMPARE(codetowidgetx(1000), 800);
    // Panel coordinates are widget coordinates moved right by 30, the left margin of the plot
    // area.
    QCOMPARE(freqtopanelx(10.0), 30);
    QCOMPARE(freqtopanelx(21900.0), 830);
    QCOMPARE(freqtowidgetx(19.7f), 70);
    QCOMPARE(freqtowidgetx(35.1f), 130);
    QCOMPARE(freqtowidgetx(2000.0f), 551);
    QCOMPARE(freqtowidgetx(3850.0f), 619);
    QCOMPARE(freqtowidgetx(16000.0f), 767);
    // The vertical scale is 5 pixels per dB with 0 dB at 75, so +15 dB is the top and -30 dB is
    // 225. For -3.5 dB the sum is 92.5, truncated to 92.
    QCOMPARE(dbtowidgety(15.0f), 0);
    QCOMPARE(dbtowidgety(0.0f), 75);
    QCOMPARE(dbtowidgety(-30.0f), 225);
    QCOMPARE(dbtowidgety(-3.5f), 92);
}

void TestCurves::background()
{
    // Starting from a transparent image lets alpha tell pixels that were never painted from those
    // painted black.
    QImage img(860, 260, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&img);
        drawchartbackground(p);
    }
    const QRgb black = qRgb(0, 0, 0), grid = qRgb(38, 68, 79), blue = lightBlueColor().rgb();
    // The field covers (10, 5)..(849, 254) and nothing more.
    QCOMPARE(img.pixel(10, 5), black);
    QCOMPARE(img.pixel(849, 254), black);
    QCOMPARE(qAlpha(img.pixel(9, 5)), 0);
    QCOMPARE(qAlpha(img.pixel(850, 254)), 0);
    QCOMPARE(qAlpha(img.pixel(10, 255)), 0);

    // Across a row between two grid lines: the 30 vertical lines and the
    // right edge, decade lines and edges in light blue.
    const QList<int> xs = {30, 102, 144, 174, 197, 216, 232, 246, 258, 269, 341, 383, 413, 436, 455,
        471, 485, 498, 508, 581, 623, 653, 676, 695, 711, 725, 737, 748, 820, 830, 840};
    // These are 10 Hz, 100 Hz, 1 kHz and 10 kHz, followed by the right edge. 1 kHz is widget pixel
    // 478 plus the margin of 30, giving 508.
    const QList<int> bluexs = {30, 269, 508, 748, 840};
    QList<int> found;
    // Row 150 lies between the horizontal lines at 138 and 163, so any pixel that is not black
    // belongs to a vertical line. Comparing the complete list afterwards catches extra lines as
    // well as missing ones.
    for (int x = 0; x < 860; ++x) {
        const QRgb c = img.pixel(x, 150);
        if (qAlpha(c) && c != black) {
            found << x;
            QCOMPARE(c, bluexs.contains(x) ? blue : grid);
        }
    }
    QCOMPARE(found, xs);

    // Down a column off every vertical line: the ten horizontal lines,
    // the top, 0 dB and bottom lines in light blue.
    QList<int> ys;
    // Column 400 runs between the vertical lines at 383 and 413. The expected lines are 25 pixels
    // apart, which is 5 dB at 5 pixels per dB: 13 is +15 dB, 88 is 0 dB and 238 is -30 dB.
    for (int y = 0; y < 260; ++y) {
        const QRgb c = img.pixel(400, y);
        if (qAlpha(c) && c != black) {
            ys << y;
            QCOMPARE(c, (y == 13 || y == 88 || y == 238) ? blue : grid);
        }
    }
    QCOMPARE(ys, QList<int>({13, 38, 63, 88, 113, 138, 163, 188, 213, 238}));
    // Lines end at the plot area.
    QCOMPARE(img.pixel(29, 150), black);
    QCOMPARE(img.pixel(841, 150), black);
    // Column 102 carries the 20 Hz line, which has to start at y 13 and stop at y 238, so the
    // pixels just beyond both ends stay black.
    QCOMPARE(img.pixel(102, 12), black);
    QCOMPARE(img.pixel(102, 239), black);
}

void TestCurves::magnitudesagainstoracle_data()
{
    QTest::addColumn<int>("kind");   // 0 peaking, else the pass filter's n, negative for high-pass
    QTest::addColumn<float>("f0");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    // Rows for the pass filters leave gain and q at 0, as those sections take only a corner and n.
    // A new kind needs a case in the switch of the test, where anything unlisted is treated as
    // high-pass 5.
    QTest::newRow("peak 1 kHz +6 Q2.9") << 0 << 1000.0f << 6.0f << 2.9f;
    QTest::newRow("peak 100 Hz -12 Q0.707") << 0 << 99.0f << -12.0f << 0.707f;
    QTest::newRow("peak 10 kHz +15 Q0.2") << 0 << 10100.0f << 15.0f << 0.2f;
    QTest::newRow("peak 21.9 kHz -30 Q4.3") << 0 << 21900.0f << -30.0f << 4.3f;
    QTest::newRow("peak 200 Hz +3 Q86.6") << 0 << 202.0f << 3.0f << 86.6f;
    QTest::newRow("peak 20 Hz +10 Q4.3") << 0 << 20.1f << 10.0f << 4.3f;
    QTest::newRow("low-pass 2 at 1 kHz") << 2 << 1000.0f << 0.0f << 0.0f;
    QTest::newRow("low-pass 3 at 80 Hz") << 3 << 80.3f << 0.0f << 0.0f;
    QTest::newRow("low-pass 5 at 16 kHz") << 5 << 16000.0f << 0.0f << 0.0f;
    QTest::newRow("high-pass 2 at 19.7 Hz") << -2 << 19.7f << 0.0f << 0.0f;
    QTest::newRow("high-pass 3 at 1 kHz") << -3 << 1000.0f << 0.0f << 0.0f;
    QTest::newRow("high-pass 5 at 5.5 kHz") << -5 << 5500.0f << 0.0f << 0.0f;
}

// The closed formula against |H| from the transfer function over the whole
// table. Narrow bands at low frequencies lose up to a few 1e-5 dB near their
// centre to cancellation in N and D; elsewhere it is exact to 1e-9 dB.
void TestCurves::magnitudesagainstoracle()
{
    QFETCH(int, kind);
    QFETCH(float, f0);
    QFETCH(float, gain);
    QFETCH(float, q);
    // The section function fills in the coefficients for the oracle, while the calls in the loop
    // work only from f0, gain and q. The two results are therefore reached by separate routes.
    BiquadCalc c;
    if (kind == 0)
        peaksection(c, f0, gain, q);
    else if (kind > 0)
        lowpasssection(c, f0, kind);
    else
        highpasssection(c, f0, -kind);
    for (int i = 0; i < kFreqCodes; ++i) {
        const float f = codef(i);
        double got;
        switch (kind) {
        case 0: got = calcpeakdb(f0, gain, q, f); break;
        case 2: got = calclowpassdb2(f0, f); break;
        case 3: got = calclowpassdb3(f0, f); break;
        case 5: got = calclowpassdb5(f0, f); break;
        case -2: got = calchighpassdb2(f0, f); break;
        case -3: got = calchighpassdb3(f0, f); break;
        default: got = calchighpassdb5(f0, f); break;
        }
        const double want = oracledb(c, f);
        const double tol = tolerance(c, want);
        // This checks the tolerance itself: for ordinary bands from 1 kHz up it must stay at its
        // floor, so that the cancellation allowance cannot hide a real error there.
        if (kind == 0 && f0 >= 1000.0f && q <= 4.3f)
            QVERIFY(tol <= 1e-9 + 1e-10 * std::abs(want));
        QVERIFY2(std::abs(got - want) <= tol,
                 qPrintable(QStringLiteral("code %1: %2 vs %3").arg(i).arg(got, 0, 'g', 15).arg(want, 0, 'g', 15)));
    }
}

void TestCurves::cornerandidentity()
{
    const float fs[] = {10.0f, 19.7f, 99.0f, 1000.0f, 10100.0f, 21900.0f};
    const float qs[] = {0.2f, 0.707f, 2.9f, 86.6f};
    for (float f0 : fs) {
        for (float q : qs) {
            // A band with no gain has to be exactly flat. QCOMPARE on doubles is relative, so
            // against 0.0 it leaves practically no room for error.
            for (int i = 0; i < kFreqCodes; i += 7)
                QCOMPARE(calcpeakdb(f0, 0.0f, q, codef(i)), 0.0);
            for (float g : {-30.0f, -3.5f, 6.0f, 15.0f}) {
                BiquadCalc c;
                // This overload also fills c, whose alpha the tolerance below needs. At its centre
                // a bell reaches its full gain whatever its Q.
                const double atf0 = calcpeakdb(c, f0, g, q, f0);
                QVERIFY(std::abs(atf0 - g) <= tolerance(c, g));
            }
        }
        // At the corner a pass section gives 20 log10 Q.
        for (int n : {2, 3, 5}) {
            // With Q = 1/sqrt(n) the corner level is -10 log10 n. The root is rounded to float,
            // which can shift the level by several 1e-7 dB, hence the bound of 1e-6 below.
            const double want = 20.0 * std::log10(1.0 / double(std::sqrt(float(n))));
            const double lp = n == 2 ? calclowpassdb2(f0, f0) : n == 3 ? calclowpassdb3(f0, f0) : calclowpassdb5(f0, f0);
            const double hp = n == 2 ? calchighpassdb2(f0, f0) : n == 3 ? calchighpassdb3(f0, f0) : calchighpassdb5(f0, f0);
            QVERIFY2(std::abs(lp - want) < 1e-6, qPrintable(QString::number(lp)));
            QVERIFY2(std::abs(hp - want) < 1e-6, qPrintable(QString::number(hp)));
        }
    }
    // The same levels as plain numbers, independent of the expression above: 10 log10 of 2, 3 and
    // 5.
    QVERIFY(std::abs(calclowpassdb2(1000, 1000) + 3.0103) < 1e-4);
    QVERIFY(std::abs(calclowpassdb3(1000, 1000) + 4.7712) < 1e-4);
    QVERIFY(std::abs(calclowpassdb5(1000, 1000) + 6.9897) < 1e-4);
}

void TestCurves::modelbands_data()
{
    QTest::addColumn<int>("ch");
    // Gain codes are tenths of a dB around 300, so 360 is +6 dB and 150 is -15 dB. The code 300 in
    // the last row is 0 dB, so that band leaves the curve at 75.
    QTest::addColumn<QList<int>>("band");   // index, type, freq, gain, q
    QTest::newRow("input bell") << 0 << QList<int>{0, 0, 238, 360, 14};
    QTest::newRow("output cut") << 7 << QList<int>{4, 0, 150, 150, 30};
    QTest::newRow("narrow low") << 11 << QList<int>{8, 0, 40, 420, 0};
    QTest::newRow("phase band holds 0 dB") << 5 << QList<int>{2, 5, 238, 300, 14};
}

// One band: each point is 75 less the band's own truncated pixel offset.
void TestCurves::modelbands()
{
    QFETCH(int, ch);
    QFETCH(QList<int>, band);
    CDeviceData dev;
    makeflat(dev);
    peqband &b = dev.peq[ch][band[0]];
    b = peqband{byte(band[1]), band[2], band[3], band[4]};
    const curvepoints y = channelcurve(dev, ch);
    const float f0 = codef(band[2]);
    const float g = float(band[3] - 300) / 10.0f;
    // The cast truncates towards zero on both sides of the 0 dB line: +3.3 dB is 16.5 pixels and
    // gives 75 - 16 = 59, while -3.3 dB gives 75 + 16 = 91.
    for (int i = 0; i < kFreqCodes; ++i)
        QCOMPARE(y[i], 75 - int(5.0 * calcpeakdb(f0, g, bandqvalue(b), codef(i))));
    // At its centre a bell reaches its gain, up to one pixel lost when the
    // formula lands just short of a whole pixel.
    if (band[1] == 0)
        QVERIFY(std::abs(y[band[2]] - (75 - int(5.0f * g))) <= 1);

    // Two bands: each one's offset is truncated by itself, then summed.
    dev.peq[ch][(band[0] + 1) % 9] = peqband{0, 300, 333, 20};
    const curvepoints y2 = channelcurve(dev, ch);
    // The second offset is taken from the first curve, which already contains the 75. Summing
    // before truncating would differ: offsets of 2.6 and 2.6 make 2 + 2 = 4 pixels here, not 5.
    for (int i = 0; i < kFreqCodes; ++i)
        QCOMPARE(y2[i], y[i] - int(5.0 * calcpeakdb(codef(300), 3.3f, float(qtable[20]), codef(i))));
}

void TestCurves::modelbypass()
{
    CDeviceData dev;
    makeflat(dev);
    curvepoints flat;
    flat.fill(75);
    QCOMPARE(channelcurve(dev, 0), flat);
    QCOMPARE(channelcurve(dev, 9), flat);

    // A bypassed band adds nothing.
    dev.peq[6][3] = peqband{0x80, 238, 450, 14};
    QCOMPARE(channelcurve(dev, 6), flat);

    // Every band of a bypassed output is flat; its crossover stays.
    CDeviceData xo;
    makeflat(xo);
    // Crossover entries are indexed by output and bands by channel. With four inputs in front,
    // output 2 is channel 6.
    xo.hpf[2] = xoverentry{2, 118};
    xo.lpf[2] = xoverentry{6, 358};
    const curvepoints crossonly = channelcurve(xo, 6);
    QVERIFY(crossonly != flat);
    for (int k = 0; k < 9; ++k)
        xo.peq[6][k] = peqband{byte(k % 6), 100 + 30 * k, 100 + 40 * k, k};
    // The bands must visibly change the curve before the flag is set, otherwise the comparison
    // after it would prove nothing.
    QVERIFY(channelcurve(xo, 6) != crossonly);
    xo.flags[6] = 0x01;
    QCOMPARE(channelcurve(xo, 6), crossonly);
    // The graphic EQ's bypass bit is not the parametric one.
    xo.flags[6] = 0x10;
    QVERIFY(channelcurve(xo, 6) != crossonly);
}

void TestCurves::modelshelves_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("gain");
    // The position is what freqtoindex gives for the float frequency. 99 Hz is exact as a float
    // and stays at 118, while 11.3 and 19.7 round up and move from 6 to 7 and from 35 to 36.
    QTest::addColumn<int>("j");   // the shelf's table position
    QTest::newRow("low shelf 6 dB at 99 Hz +6") << 1 << 118 << 360 << 118;
    QTest::newRow("low shelf 12 dB at 99 Hz +6") << 2 << 118 << 360 << 118;
    QTest::newRow("low shelf at 11.3 Hz, one code up") << 1 << 6 << 240 << 7;
    QTest::newRow("high shelf 6 dB at 5.5 kHz -9") << 3 << 327 << 210 << 327;
    QTest::newRow("high shelf 12 dB at 19.7 Hz +12") << 4 << 35 << 420 << 36;
}

void TestCurves::modelshelves()
{
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(int, gain);
    QFETCH(int, j);
    CDeviceData dev;
    makeflat(dev);
    dev.peq[4][0] = peqband{byte(type), code, gain, 3};
    const curvepoints y = channelcurve(dev, 4);
    const float f0 = codef(code), g = float(gain - 300) / 10.0f;
    const float q = type == 1 || type == 3 ? 0.707f : 0.95f;
    // The level of the flat part is the bell's value at its own centre, where Q drops out, so the
    // 3.0 is arbitrary. Rounding just short of a whole pixel may cost one pixel, which the next
    // check allows.
    const int full = 75 - int(5.0 * calcpeakdb(f0, g, 3.0f, f0));
    QVERIFY(std::abs(full - (75 - int(5.0f * g))) <= 1);
    const bool low = type <= 2;
    for (int i = 0; i < kFreqCodes; ++i) {
        // Position j itself belongs to the flat side. Beyond it the curve follows an ordinary bell
        // with the shelf's fixed Q. For the high shelf at code 35 the flat part begins at 36, so
        // point 35 still comes from the bell.
        const bool shelfside = low ? i <= j : i >= j;
        QCOMPARE(y[i], shelfside ? full : 75 - int(5.0 * calcpeakdb(f0, g, q, codef(i))));
    }
}

void TestCurves::modelslopes_data()
{
    QTest::addColumn<int>("slope");
    // n picks the second-order section and the scales are pixels per dB. Steeper slopes stretch
    // the same section instead of computing a higher order: 5, 8, 11, 14 for high-pass and 5, 10,
    // 15, 20 for low-pass. Slopes 5, 8 and 11 have their own test with tables.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("highscale");
    QTest::addColumn<int>("lowscale");
    QTest::newRow("Bessel 12") << 1 << 3 << 5 << 5;
    QTest::newRow("Butterworth 12") << 2 << 2 << 5 << 5;
    QTest::newRow("Linkwitz-Riley 12") << 3 << 5 << 5 << 5;
    QTest::newRow("Bessel 24") << 4 << 3 << 8 << 10;
    QTest::newRow("Linkwitz-Riley 24") << 6 << 5 << 8 << 10;
    QTest::newRow("Bessel 36") << 7 << 3 << 11 << 15;
    QTest::newRow("Linkwitz-Riley 36") << 9 << 5 << 11 << 15;
    QTest::newRow("Bessel 48") << 10 << 3 << 14 << 20;
    QTest::newRow("Linkwitz-Riley 48") << 12 << 5 << 14 << 20;
    // Slope 0 and anything above 12 means no filter, so both terms must be 0.
    QTest::newRow("flat") << 0 << 0 << 0 << 0;
    QTest::newRow("above 12") << 13 << 0 << 0 << 0;
    QTest::newRow("255") << 255 << 0 << 0 << 0;
}

// The scaled families over the whole table, each filter alone and both
// together on one output.
void TestCurves::modelslopes()
{
    QFETCH(int, slope);
    QFETCH(int, n);
    QFETCH(int, highscale);
    QFETCH(int, lowscale);
    const int hcode = 150, lcode = 330;
    auto hp = [&](float f) {
        return n == 3 ? calchighpassdb3(codef(hcode), f) : n == 2 ? calchighpassdb2(codef(hcode), f) : calchighpassdb5(codef(hcode), f);
    };
    auto lp = [&](float f) {
        return n == 3 ? calclowpassdb3(codef(lcode), f) : n == 2 ? calclowpassdb2(codef(lcode), f) : calclowpassdb5(codef(lcode), f);
    };
    CDeviceData dev;
    makeflat(dev);
    dev.hpf[3] = xoverentry{byte(slope), hcode};
    dev.lpf[3] = xoverentry{byte(slope), lcode};
    const curvepoints y = channelcurve(dev, 7);
    for (int i = 0; i < kFreqCodes; ++i) {
        const float f = codef(i);
        // Loss is negative dB, so the minus sign yields a positive term that moves the point down
        // the screen. Each term is truncated separately before the sum, and n = 0 skips the
        // section altogether.
        const int ht = n ? -int(double(highscale) * hp(f)) : 0;
        const int lt = n ? -int(double(lowscale) * lp(f)) : 0;
        QCOMPARE(highpassterm(slope, codef(hcode), i), ht);
        QCOMPARE(lowpassterm(slope, codef(lcode), i), lt);
        QCOMPARE(y[i], 75 + ht + lt);
    }
}

void TestCurves::butterworthtables_data()
{
    QTest::addColumn<int>("slope");
    QTest::addColumn<bool>("high");
    // d is the distance from the corner in codes. Many rows sit in pairs on either side of a step
    // in the table, such as 25 and 24 or 15 and 14, so a boundary moved by one code fails.
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("k");      // 0: a plain term c, no r
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("inner"); // -trunc(k r - c)
    // Corner at code 238 (1 kHz): the high-pass table reaches d 36
    // (2 kHz), the low-pass table d -36 (500 Hz).
    QTest::newRow("B24 hp d 36, at 2 fc") << 5 << true << 36 << 10 << 2 << false;
    QTest::newRow("B24 hp d 37, past 2 fc") << 5 << true << 37 << 0 << 0 << false;
    QTest::newRow("B24 hp d 25") << 5 << true << 25 << 10 << 2 << false;
    QTest::newRow("B24 hp d 24") << 5 << true << 24 << 10 << 3 << false;
    QTest::newRow("B24 hp d 15") << 5 << true << 15 << 10 << 4 << false;
    QTest::newRow("B24 hp d 14") << 5 << true << 14 << 10 << 5 << false;
    QTest::newRow("B24 hp d 6") << 5 << true << 6 << 10 << 6 << false;
    QTest::newRow("B24 hp d 0") << 5 << true << 0 << 10 << 6 << false;
    QTest::newRow("B24 hp d -1") << 5 << true << -1 << 10 << 3 << false;
    QTest::newRow("B24 hp d -4") << 5 << true << -4 << 10 << 2 << false;
    QTest::newRow("B24 hp d -10") << 5 << true << -10 << 10 << 2 << false;
    QTest::newRow("B24 hp d -11") << 5 << true << -11 << 10 << 0 << false;
    QTest::newRow("B24 lp d -37, below fc/2") << 5 << false << -37 << 0 << 0 << false;
    QTest::newRow("B24 lp d -36, at fc/2") << 5 << false << -36 << 9 << 1 << false;
    QTest::newRow("B24 lp d -30") << 5 << false << -30 << 9 << 1 << false;
    QTest::newRow("B24 lp d -29") << 5 << false << -29 << 9 << 2 << false;
    QTest::newRow("B24 lp d -7") << 5 << false << -7 << 9 << 5 << false;
    QTest::newRow("B24 lp d -6") << 5 << false << -6 << 9 << 6 << false;
    QTest::newRow("B24 lp d 2") << 5 << false << 2 << 9 << 6 << false;
    QTest::newRow("B24 lp d 3") << 5 << false << 3 << 9 << 4 << false;
    QTest::newRow("B24 lp d 15") << 5 << false << 15 << 9 << 2 << false;
    // Here c is subtracted before truncation and the result negated, so it pushes the curve down
    // by 1 pixel. In the plain form a c of 1 lifts it by 1.
    QTest::newRow("B24 lp d 16") << 5 << false << 16 << 9 << 1 << true;
    QTest::newRow("B24 lp d 35") << 5 << false << 35 << 9 << 1 << true;
    QTest::newRow("B24 lp d 36") << 5 << false << 36 << 9 << -4 << false;
    QTest::newRow("B36 hp d 15") << 8 << true << 15 << 0 << 0 << false;
    // Near the edge of the passband the term is a fixed number of pixels, 1 and then 3, and the
    // response is not consulted until d 8.
    QTest::newRow("B36 hp d 14") << 8 << true << 14 << 0 << 1 << false;
    QTest::newRow("B36 hp d 11") << 8 << true << 11 << 0 << 1 << false;
    QTest::newRow("B36 hp d 10") << 8 << true << 10 << 0 << 3 << false;
    QTest::newRow("B36 hp d 9") << 8 << true << 9 << 0 << 3 << false;
    QTest::newRow("B36 hp d 8") << 8 << true << 8 << 14 << 20 << false;
    QTest::newRow("B36 hp d -5") << 8 << true << -5 << 14 << 15 << false;
    QTest::newRow("B36 hp d -30") << 8 << true << -30 << 14 << 7 << false;
    QTest::newRow("B36 hp d -31") << 8 << true << -31 << 14 << 0 << false;
    // For the 48 dB slope the factor changes along the curve too, from 17 through 18 to 19, not
    // only the constant.
    QTest::newRow("B48 hp d -1") << 11 << true << -1 << 17 << 26 << false;
    QTest::newRow("B48 hp d -4") << 11 << true << -4 << 17 << 26 << false;
    QTest::newRow("B48 hp d -13") << 11 << true << -13 << 18 << 19 << false;
    QTest::newRow("B48 hp d -31") << 11 << true << -31 << 19 << 0 << false;
    QTest::newRow("B36 lp d -15") << 8 << false << -15 << 0 << 0 << false;
    QTest::newRow("B36 lp d -14") << 8 << false << -14 << 0 << 1 << false;
    QTest::newRow("B36 lp d -9") << 8 << false << -9 << 0 << 3 << false;
    QTest::newRow("B36 lp d -8") << 8 << false << -8 << 14 << 20 << false;
    QTest::newRow("B36 lp d 0") << 8 << false << 0 << 14 << 22 << false;
    QTest::newRow("B36 lp d 1") << 8 << false << 1 << 14 << 23 << false;
    QTest::newRow("B36 lp d 30") << 8 << false << 30 << 14 << 10 << false;
    QTest::newRow("B36 lp d 31") << 8 << false << 31 << 14 << 0 << false;
    QTest::newRow("B48 lp d 9") << 11 << false << 9 << 17 << 32 << false;
    QTest::newRow("B48 lp d 24") << 11 << false << 24 << 18 << 24 << false;
    QTest::newRow("B48 lp d 40") << 11 << false << 40 << 19 << 0 << false;
}

void TestCurves::butterworthtables()
{
    QFETCH(int, slope);
    QFETCH(bool, high);
    QFETCH(int, d);
    QFETCH(int, k);
    QFETCH(int, c);
    QFETCH(bool, inner);
    const int corner = 238;
    const int i = corner + d;
    const float fc = codef(corner), f = codef(i);
    // The steeper slopes also start from the second-order Butterworth response; k and c do the
    // rest.
    const double r = high ? calchighpassdb2(fc, f) : calclowpassdb2(fc, f);
    // At d 0 on the 24 dB high-pass r is -3.0103, so 10 r truncates to -30 and the term is 30 - 6
    // = 24, which puts the point at y 99.
    const int want = k == 0 ? c : inner ? -int(double(k) * r - double(c)) : -int(double(k) * r) - c;
    const int got = high ? highpassterm(slope, fc, i) : lowpassterm(slope, fc, i);
    QCOMPARE(got, want);

    CDeviceData dev;
    makeflat(dev);
    (high ? dev.hpf : dev.lpf)[0] = xoverentry{byte(slope), corner};
    // The same term must pass unchanged through the whole model. Output 0 is channel 4.
    QCOMPARE(channelcurve(dev, 4)[i], 75 + want);
}

void TestCurves::inputsgetnocrossover()
{
    CDeviceData dev;
    makeflat(dev);
    // The slopes run from 1 to 8 for high-pass and from 5 to 12 for low-pass, so the outputs
    // together cover scaled and table-driven families.
    for (int o = 0; o < proto::kOutputs; ++o) {
        dev.hpf[o] = xoverentry{byte(1 + o), 200};
        dev.lpf[o] = xoverentry{byte(5 + o), 250};
    }
    curvepoints flat;
    flat.fill(75);
    for (int ch = 0; ch < proto::kInputs; ++ch)
        QCOMPARE(channelcurve(dev, ch), flat);
    // The outputs must differ from flat, which shows that the entries above take effect and that
    // the inputs are flat because they ignore them.
    for (int ch = proto::kInputs; ch < proto::kChannels; ++ch)
        QVERIFY(channelcurve(dev, ch) != flat);
}

// Codes from a processor or a file are clamped to the tables.
void TestCurves::codesfromrecordareclamped()
{
    CDeviceData wild, clamped;
    makeflat(wild);
    makeflat(clamped);
    // Frequency codes are held to 0..398 and Q codes to 0..40, so 4000 acts as 398 and 200 as 40.
    // The gains are equal in both records, which leaves clamping as the only difference.
    wild.peq[5][0] = peqband{0, 4000, 360, 200};
    clamped.peq[5][0] = peqband{0, 398, 360, 40};
    wild.peq[5][1] = peqband{2, -7, 240, -9};
    clamped.peq[5][1] = peqband{2, 0, 240, 0};
    wild.hpf[1] = xoverentry{3, -100};
    clamped.hpf[1] = xoverentry{3, 0};
    wild.lpf[1] = xoverentry{11, 65535};
    clamped.lpf[1] = xoverentry{11, 398};
    QCOMPARE(channelcurve(wild, 5), channelcurve(clamped, 5));
    curvepoints flat;
    flat.fill(75);
    // Channel numbers outside 0..11 give a flat curve instead of reading past the arrays.
    QCOMPARE(channelcurve(wild, -1), flat);
    QCOMPARE(channelcurve(wild, 12), flat);
}

// No application object is created. Painting on a QImage works without one as long as no text is
// drawn, so a test that needs fonts or widgets would require a different main macro.
QTEST_APPLESS_MAIN(TestCurves)
#include "tst_curves.moc"
