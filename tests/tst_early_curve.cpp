// The limiter's transfer curve as each build draws it: the geometry of the
// threshold and ratio points (the same in every build) against worked
// examples, and a render probe of the 2013-06 build's hard knee with its
// filled handles, written to a PNG beside the test.
#include "compressorcur.h"

#include <QImage>
#include <QtTest>

#if defined(PROCCTL_VARIANT_early)
constexpr bool kEarly = true;
#else
constexpr bool kEarly = false;
#endif

class TestEarlyCurve : public QObject
{
    Q_OBJECT
private slots:
    void points_data();
    void points();
    void render_data();
    void render();
};

void TestEarlyCurve::points_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("segment");
    QTest::addColumn<QPoint>("tp");
    QTest::addColumn<int>("yend");

    QTest::newRow("0 dB, 2:1") << 0.0f << 2 << true << QPoint(180, 103) << 58;
    QTest::newRow("+20 dB, the top right corner") << 20.0f << 2 << true << QPoint(270, 13) << 13;
    QTest::newRow("-20 dB, 128:1") << -20.0f << 9 << true << QPoint(90, 193) << 191;
    QTest::newRow("-20 dB, 1.2:1") << -20.0f << 0 << true << QPoint(90, 193) << 43;
    // 58 - 45 x 0.33333334 falls just below 43.
    QTest::newRow("+10 dB, 3:1") << 10.0f << 3 << true << QPoint(225, 58) << 42;
    QTest::newRow("dragged to row 100") << 0.6666667f << 2 << true << QPoint(183, 99) << 55;
    QTest::newRow("ratio beyond the table") << -20.0f << 10 << true << QPoint(90, 193) << 191;
    QTest::newRow("no ratio segment") << -20.0f << 0 << false << QPoint(90, 193) << 193;
}

void TestEarlyCurve::points()
{
    QFETCH(float, threshold);
    QFETCH(int, ratio);
    QFETCH(bool, segment);
    QFETCH(QPoint, tp);
    QFETCH(int, yend);
    QCOMPARE(compcurve::thresholdpoint(threshold), tp);
    QCOMPARE(compcurve::endy(tp, ratio, segment), yend);
}

void TestEarlyCurve::render_data()
{
    QTest::addColumn<int>("knee");
    QTest::addColumn<int>("drag");
    QTest::newRow("soft knee code, no handle held") << 3 << int(compcurve::kNone);
    QTest::newRow("knee off, threshold handle held") << 0 << int(compcurve::kThresholdHandle);
    QTest::newRow("hard knee, ratio handle held") << 1 << int(compcurve::kRatioHandle);
}

static bool greenish(QRgb c) { return qAlpha(c) > 100 && qGreen(c) > 150 && qRed(c) < 120 && qBlue(c) < 120; }
static bool reddish(QRgb c) { return qAlpha(c) > 100 && qRed(c) > 150 && qGreen(c) < 120 && qBlue(c) < 120; }

void TestEarlyCurve::render()
{
    QFETCH(int, knee);
    QFETCH(int, drag);
    CompressorCur curve;
    curve.resize(285, 285);
    curve.threshold = 0.0f;
    curve.ratiocode = 2;
    curve.ratiohandle = 1;
    curve.kneecode = static_cast<unsigned char>(knee);
    curve.dragtarget = static_cast<unsigned char>(drag);
    const QImage shot = curve.grab().toImage();
    QVERIFY(curve.chart());
    const QImage &img = *curve.chart();
    QCOMPARE(img.size(), QSize(283, 283));
    QCOMPARE(img.format(), QImage::Format_ARGB32);
    shot.save(QStringLiteral("%1/limitcurve_%4_%2_%3.png")
                  .arg(QCoreApplication::applicationDirPath(), QString::number(knee), QString::number(drag), QLatin1String(kEarly ? "early" : "full")));

    // Inside the threshold handle (176, 99 .. 184, 107), clear of both lines
    // and of the fill under the curve.
    const QRgb inside = img.pixel(177, 100);
    const QRgb ratioinside = img.pixel(272, 55);
    // Handle outlines: green for the held one, red otherwise.
    const QRgb thresholdedge = img.pixel(176, 100);
    const QRgb ratioedge = img.pixel(266, 56);
    QCOMPARE(greenish(thresholdedge), drag == compcurve::kThresholdHandle);
    QCOMPARE(reddish(thresholdedge), drag != compcurve::kThresholdHandle);
    QCOMPARE(greenish(ratioedge), drag == compcurve::kRatioHandle);
    QCOMPARE(reddish(ratioedge), drag != compcurve::kRatioHandle);
    // The hard knee's line above the threshold, at x 190 (y 98).
    const bool hardline = greenish(img.pixel(190, 98));
    if (kEarly) {
        QCOMPARE(inside, qRgba(192, 192, 192, 255));
        QCOMPARE(ratioinside, qRgba(192, 192, 192, 255));
        QVERIFY(hardline);
    } else {
        QCOMPARE(qAlpha(inside), 0);
        QCOMPARE(qAlpha(ratioinside), 0);
        QCOMPARE(hardline, knee == 1);
    }
}

QTEST_MAIN(TestEarlyCurve)
#include "tst_early_curve.moc"
