// The limiter page and its transfer curve against a recording frame layer:
// the curve's geometry, drawing and drags; the page's value boxes, drags to
// the sliders, linked channels, knees, reloads, jumps, model layouts, lock
// covers and the batching of the 0x30 frames. The page's 50 ms timer is
// stopped and its ticks driven by the test.
#include "compressorcur.h"
#include "formlimit.h"
#include "limitvalues.h"
#include "linkfixture.h"
#include "lockcover.h"
#include "shellfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

namespace {

// In record order: knee code, threshold code, ratio code, attack and release. Threshold codes are
// half-dB steps up from -20 dB, so 80 is +20 dB; ratio code 2 is 2:1, attack 10 is 10 ms, and
// release counts 50 ms steps, so 1 is 50 ms. The expected frames and many expected values below
// assume these start bytes.
const byte kDefaults[5] = {0, 80, 2, 10, 1};

// Object names of one parameter's widgets, by channel index.
const char *const kThresholdSliders[12] = {"sldrlimitind", "sldrlimitind_2", "sldrlimitind_3", "sldrlimitind_4",
                                           "sldrlimitd", "sldrlimitd_2", "sldrlimitd_3", "sldrlimitd_4",
                                           "sldrlimitd_5", "sldrlimitd_6", "sldrlimitd_7", "sldrlimitd_8"};
const char *const kKnees[12] = {"comboxlimit", "comboxlimit2", "comboxlimit3", "comboxlimit4",
                                "comboxlimit5", "comboxlimit6", "comboxlimit7", "comboxlimit8",
                                "comboxlimit9", "comboxlimit10", "comboxlimit11", "comboxlimit12"};
// All these tables share one channel index: 0 to 3 are the inputs IN-A to IN-D, 4 to 11 the
// outputs OUT1 to OUT8. The same index addresses device.limits, device.links and the caches in the
// context.
const char *const kButtons[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                  "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};

// The first slider of each bank has no number and the rest count from 1, so channel 1 gives
// sldrlimitina1, channel 4 gives sldrlimita and channel 5 (OUT2) gives sldrlimita1.
QString attackslider(int ch)
{
    if (ch < 4)
        return ch == 0 ? QStringLiteral("sldrlimitina") : QStringLiteral("sldrlimitina%1").arg(ch);
    return ch == 4 ? QStringLiteral("sldrlimita") : QStringLiteral("sldrlimita%1").arg(ch - 4);
}

// Both banks start at suffix 5: channel 0 gives btndelayinmiup_5 and channel 4 gives
// btndelaymiup_5. Only the "in" part of the name tells inputs from outputs.
QString attackup(int ch)
{
    return ch < 4 ? QStringLiteral("btndelayinmiup_%1").arg(5 + ch) : QStringLiteral("btndelaymiup_%1").arg(1 + ch);
}

// The threshold buttons continue the numbering of the same two name families, from 13 in each
// bank: channel 0 gives btndelayinmiup_13, channel 11 gives btndelaymiup_20.
QString thresholdup(int ch)
{
    return ch < 4 ? QStringLiteral("btndelayinmiup_%1").arg(13 + ch) : QStringLiteral("btndelaymiup_%1").arg(9 + ch);
}

// Channel indexes of the 0x30 frames recorded since `from`.
QList<int> sentchannels(const MemoryPort &port, int from)
{
    QList<int> out;
    for (int i = from; i < port.requests.size(); ++i) {
        const QByteArray &b = port.requests[i].bytes;
        // Byte 5 holds the command and byte 7 the channel code, so a shorter frame is passed over
        // before byte 7 is read. Other commands in the recording are ignored.
        if (b.size() > 7 && uint8_t(b[5]) == proto::kCmdLimit) {
            // Inputs are coded 0x00 to 0x03 and outputs from 0x10, so 0x17 becomes 0x17 - 0x10 + 4
            // = 11, which is OUT8.
            const int code = uint8_t(b[7]);
            out.append(code >= 0x10 ? code - 0x10 + 4 : code);
        }
    }
    // The list keeps sending order and repeats, so a comparison with it also checks the order of
    // the channels in a batch.
    return out;
}

// Link masks with each channel alone but for the (channel, mask) pairs given.
QByteArray linkmasks(std::initializer_list<std::pair<int, int>> linked)
{
    // One byte per channel, and the bits count within a bank: the inputs use bits 0 to 3 and the
    // outputs start again at bit 0. fromHex skips the space, which only marks the border between
    // the banks.
    QByteArray m = QByteArray::fromHex("01020408 0102040810204080");
    for (const auto &l : linked)
        m[l.first] = char(l.second);
    return m;
}

// The channels whose limiter record differs from `before`.
QList<int> changedchannels(const limiterrecord (&before)[12], const CDeviceData &device)
{
    QList<int> out;
    for (int ch = 0; ch < 12; ++ch)
        if (!std::equal(std::begin(before[ch].bytes), std::end(before[ch].bytes), device.limits[ch].bytes))
            out << ch;
    return out;
}

// An empty list gives an empty string, which is how the data rows write "nothing changed" or
// "nothing sent".
QString joined(const QList<int> &list)
{
    QStringList s;
    for (int v : list)
        s << QString::number(v);
    return s.join(QLatin1Char(','));
}

// Sends the event straight to the widget, so its handler has run by the time this returns and the
// widget need not be shown. `held` is the button state after the event: left for a press or a
// dragging move, none for a release.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // In Qt a move event names no causing button; the buttons held during a drag are carried by
    // the separate `held` argument.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses the handle of the given kind, drags it to y at the chart's right
// edge (below the diagonal for any y from 13), and lets go.
void dragcurve(CompressorCur *c, bool ratio, int y)
{
    const QPoint tp = compcurve::thresholdpoint(c->threshold);
    // The grab point is worked out from the widget's present threshold and ratio, so the press
    // follows the handle wherever earlier steps left it. For -20 dB and 2:1 the ratio handle is
    // taken at (270, 103).
    const QPoint from = ratio ? QPoint(compcurve::kRight, compcurve::endy(tp, c->ratiocode, true)) : tp;
    mouse(c, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(c, QEvent::MouseMove, QPoint(compcurve::kRight, y), Qt::LeftButton);
    mouse(c, QEvent::MouseButtonRelease, QPoint(compcurve::kRight, y), Qt::NoButton);
}

// The page under test, with the default program's limiter records loaded
// and its send timer held by the test.
struct Page {
    explicit Page(LinkFixture &f)
        : fixture(f)
    {
        // Records and links are written before the page is built and loaded, so the constructor
        // overwrites whatever a test put there earlier. Tests that need other records or masks set
        // them after creating the Page.
        for (auto &r : f.device.limits)
            std::copy(std::begin(kDefaults), std::end(kDefaults), r.bytes);
        for (int ch = 0; ch < 4; ++ch)
            f.device.links[ch] = byte(1 << ch);
        // Output masks are relative to their bank, so OUT1 (channel 4) gets bit 0 again. With
        // these masks each channel is linked only to itself.
        for (int ch = 4; ch < 12; ++ch)
            f.device.links[ch] = byte(1 << (ch - 4));
        page = new FormLimit;
        // Every timer below the page is stopped, so frames go out only when a test calls tick().
        // Otherwise the batching counts would depend on how long a test takes.
        for (QTimer *t : page->findChildren<QTimer *>())
            t->stop();
        // Loads the records into the widgets; until then the sliders show their built-in start
        // values, as form() checks.
        page->updatenewdata();
    }
    // The page is deleted while the fixture still lives, because each test declares the fixture
    // before the Page and locals are destroyed in reverse order.
    ~Page() { delete page; }
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // Finds a widget by object name at any depth below the page. The warning names the missing
    // widget, which a null pointer alone would not tell.
    template <class T> T *get(const QString &name) const
    {
        T *w = page->findChild<T *>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }
    QSlider *slider(const QString &name) const { return get<QSlider>(name); }
    CompressorCur *curve() const { return get<CompressorCur>(QStringLiteral("Compwidget")); }
    // Calls the page's timer slot by name. Page and test share a thread, so the call is direct and
    // any frames are recorded when it returns.
    void tick() { QMetaObject::invokeMethod(page, "timetosend"); }
    // Ticks until the batch is out; returns the channels sent.
    QList<int> flush()
    {
        // Five ticks are enough for any batch that may be sent: up to three changes wait for the
        // fifth tick and more leave on the next one. Frames recorded earlier are left out by
        // starting at this count.
        const int before = fixture.port.requests.size();
        for (int i = 0; i < 5; ++i)
            tick();
        return sentchannels(fixture.port, before);
    }
    // Emits the button's pressed signal without a mouse event, which also works for a button that
    // is hidden in the current layout. The page itself has to mark the button checked and show the
    // channel on the curve.
    void select(int ch) { QMetaObject::invokeMethod(get<QPushButton>(QLatin1String(kButtons[ch])), "pressed"); }

    LinkFixture &fixture;
    FormLimit *page = nullptr;
};

}

// Qt Test runs the private slots in the order declared, and calls a test once for each row of the
// slot of the same name ending in _data. Each test builds its own widgets and fixture, so rows
// share no page state.
class TestLimit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each data row, so a bad warning fails the row that raised it even when all its
    // comparisons passed.
    void cleanup()
    {
        QStringList &bad = shellfixture::badwarnings();
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }
    void geometry_data();
    void geometry();
    void dragthreshold_data();
    void dragthreshold();
    void dragratio_data();
    void dragratio();
    void render_data();
    void render();
    void dragsequence();
    void form();
    void dragtoslider_data();
    void dragtoslider();
    void typed_data();
    void typed();
    void links_data();
    void links();
    void knees_data();
    void knees();
    void reload();
    void jump_data();
    void jump();
    void layouts_data();
    void layouts();
    void locks_data();
    void locks();
    void batching_data();
    void batching();
    void frame();
};

void TestLimit::initTestCase()
{
    // Has to come before any widget is built, so that warnings from the first page are caught too;
    // cleanup() reads the list this fills.
    shellfixture::catchbadwarnings();
    shellfixture::usefastclock();
}

// The chart has 4.5 pixels per dB from -40 dB, and the unity diagonal is x + y = 283. For -20 dB,
// x = 20 * 4.5 = 90 and y = 283 - 90 = 193. The run to the right edge is 270 - 90 = 180 pixels, so
// 2:1 rises 90 and ends at y 103. Squares start 4 pixels left of and above their point.
void TestLimit::geometry_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("handle");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("yend");
    QTest::addColumn<QPoint>("square");
    QTest::addColumn<QPoint>("ratiosquare");
    QTest::newRow("-20 dB, 2:1") << -20.0f << 2 << true << QPoint(90, 193) << 103 << QPoint(86, 189) << QPoint(266, 99);
    // x is 92.25 and y is 190.75, and each loses its fraction separately, giving (92, 190). The
    // sum is 282 rather than 283, hence the pixel above the diagonal. The end is 190 - (270 - 92)
    // / 2 = 101.
    QTest::newRow("-19.5 dB: a pixel above the diagonal") << -19.5f << 2 << true << QPoint(92, 190) << 101
                                                          << QPoint(88, 186) << QPoint(266, 97);
    QTest::newRow("+20 dB: both handles meet") << 20.0f << 2 << true << QPoint(270, 13) << 13 << QPoint(266, 9)
                                               << QPoint(266, 9);
    // With the ratio handle off the line past the threshold stays level, so the end keeps the
    // threshold's y of 193 whatever the ratio code.
    QTest::newRow("no ratio handle: flat") << -20.0f << 2 << false << QPoint(90, 193) << 193 << QPoint(86, 189)
                                           << QPoint(266, 189);
    QTest::newRow("+10 dB, 128:1") << 10.0f << 9 << true << QPoint(225, 58) << 57 << QPoint(221, 54) << QPoint(266, 53);
    // Code 9 is the last ratio step; a higher code must neither read past the ratios nor draw
    // another slope. The rise is 45 / 128, about a third of a pixel, which takes y from 58 to 57.
    QTest::newRow("ratio code 12 slopes as 128:1") << 10.0f << 12 << true << QPoint(225, 58) << 57 << QPoint(221, 54)
                                                   << QPoint(266, 53);
    // The lowest threshold puts the point in the chart's corner and its square partly off the
    // chart, at x -4. The rise is 270 / 1.2 = 225, so the line ends at 283 - 225 = 58.
    QTest::newRow("-40 dB, 1.2:1") << -40.0f << 0 << true << QPoint(0, 283) << 58 << QPoint(-4, 279) << QPoint(266, 54);
}

void TestLimit::geometry()
{
    QFETCH(float, threshold);
    QFETCH(int, ratio);
    QFETCH(bool, handle);
    QFETCH(QPoint, point);
    QFETCH(int, yend);
    QFETCH(QPoint, square);
    QFETCH(QPoint, ratiosquare);
    const QPoint tp = compcurve::thresholdpoint(threshold);
    QCOMPARE(tp, point);
    QCOMPARE(compcurve::endy(tp, ratio, handle), yend);
    QCOMPARE(compcurve::thresholdsquare(tp), QRect(square, QSize(8, 8)));
    QCOMPARE(compcurve::ratiosquare(yend), QRect(ratiosquare, QSize(8, 8)));
    // The grab area reaches 5 pixels each way from the point, diagonally too, so it is slightly
    // larger than the 8 x 8 square that is drawn. The sixth pixel misses.
    QVERIFY(compcurve::onthresholdhandle(tp + QPoint(5, -5), tp));
    QVERIFY(!compcurve::onthresholdhandle(tp + QPoint(6, 0), tp));
    // The ratio handle is centred on x 270, so x 265 is its last column to the left and 264 misses
    // even at the exact height.
    QVERIFY(compcurve::onratiohandle(QPoint(265, yend + 5), yend));
    QVERIFY(!compcurve::onratiohandle(QPoint(264, yend), yend));
}

// The inverse of the threshold point: dB = (283 - y) / 4.5 - 40, held between the lower limit
// passed in and `top`. y 136 gives 147 / 4.5 - 40, about -7.33 dB.
void TestLimit::dragthreshold_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("top");
    QTest::addColumn<float>("threshold");
    QTest::newRow("y 136") << 136 << 20.0f << float(147.0 / 4.5 - 40.0);
    QTest::newRow("y 13: the top") << 13 << 20.0f << 20.0f;
    QTest::newRow("above the chart: held at the top") << -40 << 20.0f << 20.0f;
    // 90 / 4.5 - 40 is exactly -20, so this row meets the lower limit without clamping; the two
    // rows after it are clamped.
    QTest::newRow("y 193: the bottom") << 193 << 20.0f << -20.0f;
    QTest::newRow("below y 193 stays at the bottom") << 250 << 20.0f << -20.0f;
    QTest::newRow("below the chart") << 400 << 20.0f << -20.0f;
    // y 13 alone would give 20 dB. The 16 dB limit wins, which shows that the top comes from the
    // argument and is no constant.
    QTest::newRow("the widget's own top, 16 dB") << 13 << 16.0f << 16.0f;
}

void TestLimit::dragthreshold()
{
    QFETCH(int, y);
    QFETCH(float, top);
    QFETCH(float, threshold);
    QCOMPARE(compcurve::dragthreshold(y, -20.0f, top), threshold);
}

// A ratio r is taken once y reaches run - run / r, counted from the top of the widget. With a run
// of 180 pixels, 2:1 starts at 180 - 90 = 90 and 10:1 at 180 - 18 = 162.
void TestLimit::dragratio_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("ratio");
    // At -20 dB the curve runs 180 pixels: 1.2:1 is taken from y 30, 2:1
    // from 90, 10:1 from 162, 128:1 from about 178.6.
    const struct {
        // The pairs sit on both sides of a step, such as 89 and 90 or 178 and 179. y 103, where
        // the 2:1 handle is drawn, reads back as code 2, so grabbing that handle without moving it
        // keeps the ratio. Values off the chart fall to the first or last code.
        int y, ratio;
    } rows[] = {{-5, 0}, {29, 0}, {30, 0}, {59, 0}, {60, 1}, {89, 1}, {90, 2}, {103, 2}, {120, 3}, {135, 4},
                {149, 4}, {150, 5}, {162, 6}, {171, 7}, {175, 7}, {176, 8}, {178, 8}, {179, 9}, {283, 9}, {400, 9}};
    for (const auto &r : rows)
        QTest::newRow(qPrintable(QStringLiteral("-20 dB, y %1").arg(r.y))) << -20.0f << r.y << r.ratio;
    // At +20 dB the run is 0 pixels, so every step starts at y 0 and the last one wins.
    QTest::newRow("+20 dB: any y is 128:1") << 20.0f << 0 << 9;
    // Above the chart no step is reached, not even the one at 0, so the result falls back to code
    // 0.
    QTest::newRow("+20 dB above the chart") << 20.0f << -1 << 0;
}

void TestLimit::dragratio()
{
    QFETCH(float, threshold);
    QFETCH(int, y);
    QFETCH(int, ratio);
    QCOMPARE(compcurve::dragratio(y, threshold), ratio);
}

// `target` is the handle being dragged: 0 the threshold, 1 the ratio, 0xFF none. The two rows with
// a drag expect only that handle's square to turn green while the other stays red.
void TestLimit::render_data()
{
    QTest::addColumn<int>("knee");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("greenline");
    QTest::addColumn<bool>("greensquare");
    QTest::addColumn<bool>("greenratio");
    QTest::newRow("knee off: no curve") << 0 << 0xFF << false << false << false;
    QTest::newRow("hard knee") << 1 << 0xFF << true << false << false;
    QTest::newRow("dragging the threshold handle") << 1 << 0 << true << true << false;
    // The knee is off here, so this row also shows that the handle squares are drawn without a
    // curve.
    QTest::newRow("dragging the ratio handle") << 0 << 1 << false << false << true;
    QTest::newRow("knee code 9 draws no curve") << 9 << 0xFF << false << false << false;
}

// The chart pixels: grid lines, the hard knee's line, and the handle
// squares in red (green while dragged). No text is probed.
void TestLimit::render()
{
    QFETCH(int, knee);
    QFETCH(int, target);
    QFETCH(bool, greenline);
    QFETCH(bool, greensquare);
    QFETCH(bool, greenratio);
    CompressorCur c;
    c.resize(285, 285);
    c.threshold = -20.0f;
    c.thresholdmax = 20.0f;
    c.ratiocode = 2;
    c.ratiohandle = 1;
    c.kneecode = byte(knee);
    c.dragtarget = byte(target);
    // grab() paints the widget at once without showing it. The chart image is read only
    // afterwards, since painting is what fills it.
    c.grab();
    QVERIFY(c.chart());
    const QImage &img = *c.chart();
    QCOMPARE(img.size(), QSize(283, 283));
    QCOMPARE(img.format(), QImage::Format_ARGB32);
    // Grid lines, drawn without antialiasing, away from the curve.
    for (QPoint at : {QPoint(45, 30), QPoint(180, 20), QPoint(20, 58), QPoint(0, 100), QPoint(100, 58)}) {
        const QColor px = img.pixelColor(at);
        QVERIFY2(qAbs(px.red() - 150) <= 2 && qAbs(px.green() - 150) <= 2 && qAbs(px.alpha() - 150) <= 2,
                 qPrintable(QStringLiteral("grid at %1,%2: %3").arg(at.x()).arg(at.y()).arg(px.name(QColor::HexArgb))));
    }
    // Off the grid and the curve: transparent.
    QCOMPARE(img.pixelColor(20, 30).alpha(), 0);
    // Grey has equal red and green, so at 150 it passes neither test; grid and outline pixels
    // cannot be taken for a curve or a handle. The alpha limit rules out transparent pixels.
    auto green = [](QColor px) { return px.alpha() > 60 && px.green() > 100 && px.red() < 100; };
    auto red = [](QColor px) { return px.alpha() > 60 && px.red() > 100 && px.green() < 100; };
    // The hard knee's lower line passes (45, 238); the polygon outline is grey.
    QCOMPARE(green(img.pixelColor(45, 238)), greenline);
    // The left edge of the threshold square (86, 189, 8 x 8).
    const QColor square = img.pixelColor(86, 191);
    // The probe is on the square's outline, away from its centre where the curve passes, so the
    // curve's own green cannot hide a wrong handle colour.
    QVERIFY(greensquare ? green(square) : red(square));
    // The right edge of the ratio square (266, 99, 8 x 8).
    const QColor ratio = img.pixelColor(274, 101);
    QVERIFY(greenratio ? green(ratio) : red(ratio));
}

// Press, move and release as the mouse sends them: each move while a handle
// is held is one drag step and one updateholdvalues().
void TestLimit::dragsequence()
{
    CompressorCur c;
    c.resize(285, 285);
    c.thresholdmax = 20.0f;
    c.ratiohandle = 1;
    c.threshold = -20.0f;
    c.ratiocode = 2;
    QSignalSpy spy(&c, &CompressorCur::updateholdvalues);
    // Hovering over the chart with no handle held must change nothing and emit nothing.
    mouse(&c, QEvent::MouseMove, QPoint(90, 150), Qt::NoButton);
    QCOMPARE(spy.count(), 0);
    // Off the centre (90, 193) by 4 and 5 pixels: still inside the grab area, though outside the
    // drawn square.
    mouse(&c, QEvent::MouseButtonPress, QPoint(94, 198), Qt::LeftButton);
    QCOMPARE(c.dragtarget, compcurve::kThresholdHandle);
    // 160 + 136 = 296 is more than 283, so the pointer is below the diagonal and its height alone
    // sets the threshold; x plays no part.
    mouse(&c, QEvent::MouseMove, QPoint(160, 136), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(c.threshold, float(147.0 / 4.5 - 40.0));
    QCOMPARE(c.lastdragtarget, compcurve::kThresholdHandle);
    // Above the unity diagonal the point drops onto it: x 200 means -20 dB
    // below y 83, here +4.44 dB.
    mouse(&c, QEvent::MouseMove, QPoint(200, 20), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(c.threshold, float(200.0 / 4.5 - 40.0));
    // A move to the same place still counts as a step and emits again, so a receiver cannot take
    // the signal to mean that the value changed.
    mouse(&c, QEvent::MouseMove, QPoint(200, 20), Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    mouse(&c, QEvent::MouseButtonRelease, QPoint(200, 20), Qt::NoButton);
    QCOMPARE(c.dragtarget, compcurve::kNone);
    mouse(&c, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
    QCOMPARE(spy.count(), 3);

    // The ratio handle, then a press beside both handles starts nothing.
    c.threshold = -20.0f;
    // The threshold is put back to -20 dB first because the ratio handle's height depends on it:
    // with 2:1 it sits at y 103 again.
    mouse(&c, QEvent::MouseButtonPress, QPoint(270, 103), Qt::LeftButton);
    QCOMPARE(c.dragtarget, compcurve::kRatioHandle);
    // At a run of 180 pixels, y 165 lies at or past the 10:1 step at 162 but before the next one
    // at 171, hence code 6.
    mouse(&c, QEvent::MouseMove, QPoint(270, 165), Qt::LeftButton);
    QCOMPARE(c.ratiocode, byte(6));
    QCOMPARE(c.lastdragtarget, compcurve::kRatioHandle);
    QCOMPARE(spy.count(), 4);
    mouse(&c, QEvent::MouseButtonRelease, QPoint(270, 165), Qt::NoButton);
    mouse(&c, QEvent::MouseButtonPress, QPoint(150, 250), Qt::LeftButton);
    QCOMPARE(c.dragtarget, compcurve::kNone);
    mouse(&c, QEvent::MouseMove, QPoint(150, 200), Qt::LeftButton);
    QCOMPARE(spy.count(), 4);
    mouse(&c, QEvent::MouseButtonRelease, QPoint(150, 200), Qt::NoButton);

    // Without the ratio handle its square takes no press; at +20 dB where
    // the squares meet the ratio handle wins.
    c.ratiohandle = 0;
    mouse(&c, QEvent::MouseButtonPress, QPoint(270, 103), Qt::LeftButton);
    QCOMPARE(c.dragtarget, compcurve::kNone);
    mouse(&c, QEvent::MouseButtonRelease, QPoint(270, 103), Qt::NoButton);
    c.ratiohandle = 1;
    c.threshold = 20.0f;
    // At +20 dB both handles are centred on (270, 13), so this press is inside both grab areas and
    // only the order of the hit tests decides.
    mouse(&c, QEvent::MouseButtonPress, QPoint(270, 13), Qt::LeftButton);
    QCOMPARE(c.dragtarget, compcurve::kRatioHandle);
    // With no run left, y 0 already reaches the last step, so the code jumps from 6 to 9.
    mouse(&c, QEvent::MouseMove, QPoint(270, 0), Qt::LeftButton);
    QCOMPARE(c.ratiocode, byte(9));
}

// The form as built: its widgets, their start state and the page's ranges.
void TestLimit::form()
{
    LinkFixture f;
    // Built directly rather than through Page, because Page loads records and this test needs the
    // widgets as the form creates them. The fixture comes first, since the page fills the caches
    // in its context.
    FormLimit page;
    // The search is recursive, so the number covers the whole widget tree, including the inner
    // widgets Qt makes for combo boxes. Adding or removing a widget anywhere in the form changes
    // it.
    QCOMPARE(page.findChildren<QWidget *>().size(), 241 + 0);
    QCOMPARE(page.maximumSize(), QSize(1014, 1000));
    for (int ch = 0; ch < 12; ++ch) {
        auto *knee = page.findChild<QComboBox *>(QLatin1String(kKnees[ch]));
        QVERIFY(knee);
        QCOMPARE(knee->count(), 7);
        QCOMPARE(knee->itemText(1), QStringLiteral("硬拐"));
        QCOMPARE(knee->itemText(6), QStringLiteral("软拐5"));
        auto *s = page.findChild<QSlider *>(attackslider(ch));
        QVERIFY(s);
        QCOMPARE(s->minimum(), 1);
        QCOMPARE(s->maximum(), 100);
        QCOMPARE(s->value(), 4);
        QCOMPARE(page.findChild<QSlider *>(QLatin1String(kThresholdSliders[ch]))->maximum(), 80);
        auto *button = page.findChild<QPushButton *>(QLatin1String(kButtons[ch]));
        QVERIFY(button->isCheckable() && button->autoExclusive() && button->autoRepeat());
        // No channel button starts checked; a selection is shown only after a channel has been
        // chosen.
        QVERIFY(!button->isChecked());
    }
    QVERIFY(!page.findChild<QLineEdit *>(QStringLiteral("Editdelayfe_12"))->isEnabled());
    QVERIFY(!page.findChild<QLineEdit *>(QStringLiteral("Editdelayinfe_5"))->isEnabled());
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("btndelaymiup_20"))->autoRepeat());
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("widgetlimitlockback_2"))->geometry(), QRect(341, 490, 611, 481));
    auto *curve = page.findChild<CompressorCur *>(QStringLiteral("Compwidget"));
    QCOMPARE(curve->geometry(), QRect(39, 127, 285, 285));
    QCOMPARE(curve->thresholdmax, 20.0f);
    QCOMPARE(curve->ratiohandle, byte(1));
    // Until a record is loaded the caches hold what the sliders show.
    QCOMPARE(f.context.thresholdcache[7], 5);
    QCOMPARE(f.context.ratiocache[0], 5);
}

// A dragged threshold lands on the whole dB at or below the pointer's value, and the code is then
// (dB + 20) * 2. y 136 means -7.33 dB, so -8 dB and code 24; y 150 means -10.44 dB, so -11 dB and
// code 18.
void TestLimit::dragtoslider_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("ratio");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("box");
    QTest::addColumn<float>("shown");
    QTest::newRow("threshold to y 136: -8 dB") << 5 << false << 136 << 24 << "-8.0dBu" << -8.0f;
    QTest::newRow("threshold to y 150: -11 dB") << 0 << false << 150 << 18 << "-11.0dBu" << -11.0f;
    QTest::newRow("threshold to the top") << 11 << false << 13 << 80 << "20.0dBu" << 20.0f;
    // (283 - 100) / 4.5 - 40 is about 0.67 dB, which drops to 0 dB, code 40.
    QTest::newRow("threshold to y 100: 0 dB, toward zero") << 2 << false << 100 << 40 << "0.0dBu" << 0.0f;
    QTest::newRow("ratio to 10:1") << 4 << true << 165 << 6 << "10:1" << 6.0f;
    QTest::newRow("ratio to 1.2:1") << 1 << true << 20 << 0 << "1.2:1" << 0.0f;
}

// A drag on the curve sets the current channel's slider, and the slider's
// handler does the rest: box, record, cache, the curve snapped to the code.
void TestLimit::dragtoslider()
{
    QFETCH(int, channel);
    QFETCH(bool, ratio);
    QFETCH(int, y);
    QFETCH(int, code);
    QFETCH(QString, box);
    QFETCH(float, shown);
    LinkFixture f;
    Page p(f);
    // The curve edits the current channel, so the selection has to come before the drag; otherwise
    // the drag would move another channel's sliders.
    p.select(channel);
    QSignalSpy overview(p.page, &FormLimit::updatelimitvalues);
    CompressorCur *c = p.curve();
    // From -20 dB, the threshold handle at (90, 193).
    p.slider(QLatin1String(kThresholdSliders[channel]))->setValue(0);
    // Anything still pending is sent here, so that the count of 1 checked at the end belongs to
    // the drag alone. The signal spy is cleared below for the same reason.
    p.flush();
    QCOMPARE(c->threshold, -20.0f);
    overview.clear();
    dragcurve(c, ratio, y);
    const byte stored = ratio ? f.device.limits[channel].ratio() : f.device.limits[channel].threshold();
    QCOMPARE(int(stored), code);
    QCOMPARE(ratio ? f.context.ratiocache[channel] : f.context.thresholdcache[channel], code);
    QCOMPARE(ratio ? float(c->ratiocode) : c->threshold, shown);
    // The curve alone leaves lastdragtarget set after a step, as dragsequence() shows. With the
    // page attached it must be back to none, because the page has taken the step over.
    QCOMPARE(c->lastdragtarget, compcurve::kNone);
    // Ratio boxes are numbered from 5 in both banks, while threshold boxes have no number on the
    // first channel and count from 2 after it. Channel 5 gives Editdelayfe_6 for the ratio and
    // Editlimithold_2 for the threshold.
    const QString boxname = ratio ? (channel < 4 ? QStringLiteral("Editdelayinfe_%1").arg(5 + channel)
                                                 : QStringLiteral("Editdelayfe_%1").arg(1 + channel))
                                  : (channel < 4 ? (channel == 0 ? QStringLiteral("Editlimitinhold")
                                                                 : QStringLiteral("Editlimitinhold_%1").arg(channel + 1))
                                                 : (channel == 4 ? QStringLiteral("Editlimithold")
                                                                 : QStringLiteral("Editlimithold_%1").arg(channel - 3)));
    QCOMPARE(p.get<QLineEdit>(boxname)->text(), box);
    QCOMPARE(p.page->pendingcount(), 1);
    if (!ratio) {
        QCOMPARE(overview.count(), 1);
        QCOMPARE(overview.at(0).at(0).toInt(), channel);
    }
}

// Each row sets the slider to `start`, puts `text` in the box and finishes the edit as `how` says.
// `code` is the slider value and record byte expected, `shown` the text left in the box. When the
// slider does not move, the box keeps what was typed, as "abc" does with attack already at 1.
void TestLimit::typed_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    const QString att = QStringLiteral("Editdelaymi_6"), atts = QStringLiteral("sldrlimita1");         // OUT2
    const QString rel = QStringLiteral("Editdelayinme_6"), rels = QStringLiteral("sldrlimitinb1");     // IN-B
    const QString thi = QStringLiteral("Editlimitinhold_2"), this_ = QStringLiteral("sldrlimitind_2"); // IN-B
    const QString tho = QStringLiteral("Editlimithold_3"), thos = QStringLiteral("sldrlimitd_3");      // OUT3
    QTest::newRow("attack 25ms") << att << atts << 10 << "25ms" << "return" << 25 << "25ms";
    // Attack is limited to 1 to 100. Text that is not a number counts as 0 and so ends at the
    // minimum, as the "abc" row shows.
    QTest::newRow("attack 500 caps at 100") << att << atts << 10 << "500" << "return" << 100 << "100ms";
    QTest::newRow("attack -5 is the minimum") << att << atts << 10 << "-5" << "return" << 1 << "1ms";
    QTest::newRow("attack abc is the minimum") << att << atts << 10 << "abc" << "return" << 1 << "1ms";
    QTest::newRow("attack abc at the minimum stays") << att << atts << 1 << "abc" << "return" << 1 << "abc";
    QTest::newRow("attack left by Tab applies") << att << atts << 10 << "42" << "tab" << 42 << "42ms";
    // Release goes in steps of 50 ms and drops the remainder: 120 / 50 gives 2, shown as 100 ms,
    // and 75 gives 1. The cap is 20 steps, or 1000 ms.
    QTest::newRow("release 120 ms") << rel << rels << 5 << "120 ms" << "return" << 2 << "100ms";
    QTest::newRow("release 2000") << rel << rels << 5 << "2000" << "return" << 20 << "1000ms";
    QTest::newRow("release 75") << rel << rels << 5 << "75" << "return" << 1 << "50ms";
    QTest::newRow("release 10000") << rel << rels << 5 << "10000" << "return" << 20 << "1000ms";
    // Release boxes and input threshold boxes take a value only on Return, while attack boxes and
    // output threshold boxes also take it when they lose focus. The "tab" rows hold each kind to
    // its own behaviour.
    QTest::newRow("release left by Tab applies nothing") << rel << rels << 5 << "500" << "tab" << 5 << "500";
    QTest::newRow("threshold -6.5dBu") << thi << this_ << 80 << "-6.5dBu" << "return" << 27 << "-6.5dBu";
    // Typed thresholds keep half-dB steps, unlike dragged ones, and cut toward 0 dB from both
    // sides: 1.3 becomes 1.0 (code 42) and -1.3 becomes -1.0 (code 38).
    QTest::newRow("threshold 1.3 moves toward 0") << thi << this_ << 80 << "1.3" << "return" << 42 << "1.0dBu";
    QTest::newRow("threshold -1.3 moves toward 0") << thi << this_ << 80 << "-1.3" << "return" << 38 << "-1.0dBu";
    QTest::newRow("threshold 25 caps at 80") << thi << this_ << 0 << "25" << "return" << 80 << "20.0dBu";
    QTest::newRow("threshold -30 is 0") << thi << this_ << 80 << "-30" << "return" << 0 << "-20.0dBu";
    // Infinite and huge values have to be limited before they become a slider code, because
    // converting an out-of-range floating-point value to an integer is undefined in C++. A nan has
    // no order to clamp by and is taken as 0 dBu, code 40.
    QTest::newRow("threshold inf") << thi << this_ << 0 << "inf" << "return" << 80 << "20.0dBu";
    QTest::newRow("threshold -inf") << tho << thos << 80 << "-inf" << "return" << 0 << "-20.0dBu";
    QTest::newRow("threshold nan is 0 dBu") << tho << thos << 80 << "nan" << "return" << 40 << "0.0dBu";
    QTest::newRow("threshold 1e30") << tho << thos << 0 << "1e30" << "return" << 80 << "20.0dBu";
    QTest::newRow("threshold -1e30") << tho << thos << 80 << "-1e30dBu" << "return" << 0 << "-20.0dBu";
    QTest::newRow("threshold xyz is 0 dBu") << tho << thos << 80 << "xyz" << "return" << 40 << "0.0dBu";
    QTest::newRow("output threshold left by Tab applies") << tho << thos << 80 << "3" << "tab" << 46 << "3.0dBu";
    QTest::newRow("input threshold left by Tab applies nothing") << thi << this_ << 80 << "3" << "tab" << 80 << "3";
    QTest::newRow("Up in an attack box at 100 stays") << att << atts << 100 << "x" << "up" << 100 << "x";
    // Up and Down step the slider by one and ignore the text in the box. The new value then
    // replaces the "x"; at either end of the range nothing moves and the "x" stays.
    QTest::newRow("Up in a threshold box") << tho << thos << 40 << "x" << "up" << 41 << "0.5dBu";
    QTest::newRow("Down in a release box") << rel << rels << 5 << "x" << "down" << 4 << "200ms";
    QTest::newRow("Down in a release box at 1 stays") << rel << rels << 1 << "x" << "down" << 1 << "x";
}

void TestLimit::typed()
{
    QFETCH(QString, box);
    QFETCH(QString, slider);
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(int, code);
    QFETCH(QString, shown);
    LinkFixture f;
    Page p(f);
    p.page->show();
    // Keyboard focus is given only in an active window, so the test waits for activation before
    // setting focus and sending keys.
    QVERIFY(QTest::qWaitForWindowActive(p.page));
    QSlider *s = p.slider(slider);
    // The slider is set before the text, because a slider change rewrites its box and would wipe
    // what was typed.
    s->setValue(start);
    auto *edit = p.get<QLineEdit>(box);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->setText(text);
    if (how == QLatin1String("return"))
        QTest::keyClick(edit, Qt::Key_Return);
    else if (how == QLatin1String("up"))
        QTest::keyClick(edit, Qt::Key_Up);
    else if (how == QLatin1String("down"))
        QTest::keyClick(edit, Qt::Key_Down);
    else
        p.get<QLineEdit>(QStringLiteral("Editdelayme_12"))->setFocus();
    QCOMPARE(s->value(), code);
    QCOMPARE(edit->text(), shown);
    // Finds the channel from the box name: the boxes with "in" belong to IN-B (1), Editdelaymi_6
    // to OUT2 (5) and the remaining one to OUT3 (6). A data row for another channel needs this
    // line extended.
    const int ch = box.contains(QLatin1String("in")) ? 1 : box == QLatin1String("Editdelaymi_6") ? 5 : 6;
    // Picks the byte in the record: 1 is the threshold, 4 the release, 3 the attack. The threshold
    // names are tested first and everything unmatched is taken as attack.
    const int at = slider.startsWith(QLatin1String("sldrlimitind")) || slider.startsWith(QLatin1String("sldrlimitd")) ? 1
                   : slider.endsWith(QLatin1String("b1"))                                                           ? 4
                                                                                                                     : 3;
    QCOMPARE(int(f.device.limits[ch].bytes[at]), code);
}

// An edit writes the value to all linked channels, but only one of them is counted, sent and made
// current: the highest one whose value really changed. `changed` lists the records that differ at
// once, `sent` the channels in the frames that follow.
void TestLimit::links_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::addColumn<bool>("outputs");
    QTest::addColumn<QByteArray>("masks");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("current");
    const QByteArray inab = linkmasks({{0, 0x03}, {1, 0x03}});
    const QByteArray insabc = linkmasks({{0, 0x07}, {1, 0x07}, {2, 0x07}});
    // 0x52 has bits 1, 4 and 6 set, which are OUT2, OUT5 and OUT7 within the output bank, or
    // channels 5, 8 and 10.
    const QByteArray outs257 = linkmasks({{5, 0x52}, {8, 0x52}, {10, 0x52}});
    const QByteArray emptyout1 = linkmasks({{4, 0}});
    auto row = [](const char *what, bool in, bool out, const QByteArray &m, int ch, const char *method,
                  const char *changed, const char *sent, int current) {
        QTest::newRow(what) << in << out << m << ch << QString::fromLatin1(method) << changed << sent << current;
    };
    row("IN-A attack dragged in IN-A+IN-B: IN-B counts", true, false, inab, 0, "focus", "0,1", "1", 1);
    row("IN-B attack dragged in IN-A+IN-B", true, false, inab, 1, "focus", "0,1", "1", 1);
    row("IN-B threshold stepped in IN-A+IN-B+IN-C: IN-C counts", true, false, insabc, 1, "threshold", "0,1,2", "2", 2);
    // The masks link IN-A and IN-B, but the inputs flag is clear, so the edit stays on IN-A. The
    // set outputs flag must not matter for an input.
    row("IN-A attack stepped, inputs flag clear", false, true, inab, 0, "button", "0", "0", 0);
    row("OUT2 attack stepped in OUT2+OUT5+OUT7: OUT7 counts", false, true, outs257, 5, "button", "5,8,10", "10", 10);
    row("OUT7 attack typed in OUT2+OUT5+OUT7", false, true, outs257, 10, "typed", "5,8,10", "10", 10);
    row("IN-A threshold by curve in IN-A+IN-B", true, false, inab, 0, "curve", "0,1", "1", 1);
    // IN-B already has attack 11 when IN-A steps from 10 to 11, so IN-B does not change and IN-A
    // itself is sent and stays current.
    row("highest already holds the value: the edited one is sent", true, false, inab, 0, "preset", "0", "0", 0);
    // A mask of 0 does not even contain the channel itself; the edited channel must be handled all
    // the same.
    row("OUT1 with mask 0x00 is still sent", false, true, emptyout1, 4, "button", "4", "4", 4);
    // Without focus, a slider change writes its own record but does not spread to IN-B and queues
    // no frame.
    row("a slider changed by program is no user's change", true, false, inab, 0, "program", "0", "", 0);
}

// Records changed and channels sent by one edit of a linked channel.
void TestLimit::links()
{
    QFETCH(bool, inputs);
    QFETCH(bool, outputs);
    QFETCH(QByteArray, masks);
    QFETCH(int, channel);
    QFETCH(QString, method);
    QFETCH(QString, changed);
    QFETCH(QString, sent);
    QFETCH(int, current);
    LinkFixture f;
    f.device.online = 1;
    Page p(f);
    p.page->show();
    QVERIFY(QTest::qWaitForWindowActive(p.page));
    if (method == QLatin1String("preset")) {
        // Done while every channel is still linked only to itself, so that presetting IN-B does
        // not reach IN-A.
        p.slider(attackslider(1))->setValue(11);   // IN-B already at the value IN-A gets
        p.flush();
    }
    // The masks go in after the Page is built, because its constructor resets the links to single
    // channels.
    std::copy(masks.begin(), masks.end(), f.device.links);
    f.context.inputlinked = inputs;
    f.context.outputlinked = outputs;
    limiterrecord before[12];
    std::copy(std::begin(f.device.limits), std::end(f.device.limits), before);
    if (method == QLatin1String("focus")) {
        QSlider *s = p.slider(attackslider(channel));
        // Focus on the slider is what makes the following setValue() count as the user's change;
        // the "program" method sets the same value without it.
        s->setFocus();
        QTRY_VERIFY(s->hasFocus());
        s->setValue(11);
    } else if (method == QLatin1String("button") || method == QLatin1String("preset")) {
        p.get<QPushButton>(attackup(channel))->click();
    } else if (method == QLatin1String("threshold")) {
        // Steps down, because the default threshold of 80 is the top of the range and an up step
        // would change nothing.
        p.get<QPushButton>(QStringLiteral("btndelayinmidown_%1").arg(13 + channel))->click();
    } else if (method == QLatin1String("typed")) {
        auto *edit = p.get<QLineEdit>(QStringLiteral("Editdelaymi_%1").arg(1 + channel));
        // setText() does not emit editingFinished, so the signal is raised by hand; no focus or
        // key event is needed on this path.
        edit->setText(QStringLiteral("11ms"));
        emit edit->editingFinished();
    } else if (method == QLatin1String("curve")) {
        p.select(channel);
        dragcurve(p.curve(), false, 150);
    } else if (method == QLatin1String("program")) {
        p.slider(attackslider(channel))->setValue(11);
    }
    // Compared before any tick: records change during the edit itself, and only the frames wait
    // for the timer.
    const QList<int> differ = changedchannels(before, f.device);
    QCOMPARE(joined(differ), changed);
    QCOMPARE(joined(p.flush()), sent);
    QCOMPARE(p.page->currentchannel(), current);
    // The program change selects no channel, so there is no checked button to expect for it.
    if (method != QLatin1String("program"))
        QVERIFY(p.get<QPushButton>(QLatin1String(kButtons[current]))->isChecked());
}

void TestLimit::knees_data()
{
    QTest::addColumn<QByteArray>("masks");
    QTest::addColumn<int>("bad");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("current");
    const QByteArray alone = linkmasks({});
    const QByteArray inab = linkmasks({{0, 0x03}, {1, 0x03}});
    const QByteArray outs257 = linkmasks({{5, 0x52}, {8, 0x52}, {10, 0x52}});
    QTest::newRow("IN-A alone") << alone << -1 << 0 << 3 << "0" << "0" << 0;
    QTest::newRow("IN-A in IN-A+IN-B: both sent, IN-B current") << inab << -1 << 0 << 3 << "0,1" << "0,1" << 1;
    // The channel picked is queued first and the other linked ones follow in ascending order, so
    // OUT5 gives 8, 5, 10. The last one queued ends up current, here OUT7.
    QTest::newRow("OUT5 in OUT2+OUT5+OUT7") << outs257 << -1 << 8 << 6 << "5,8,10" << "8,5,10" << 10;
    QTest::newRow("a bad knee byte loads as none") << inab << 1 << 1 << -1 << "" << "" << 0;
    // Picking on IN-B queues 1 and then 0, which leaves IN-A current. The pick also replaces the
    // bad byte on IN-B, so both records change.
    QTest::newRow("a bad knee byte, then a knee picked") << inab << 1 << 1 << 2 << "0,1" << "1,0" << 0;
}

// Knee picks reach every linked channel, each one counted; a knee byte the
// combos cannot show is neither stored nor spread.
void TestLimit::knees()
{
    QFETCH(QByteArray, masks);
    QFETCH(int, bad);
    QFETCH(int, channel);
    QFETCH(int, index);
    QFETCH(QString, changed);
    QFETCH(QString, sent);
    QFETCH(int, current);
    LinkFixture f;
    f.device.online = 1;
    Page p(f);
    std::copy(masks.begin(), masks.end(), f.device.links);
    f.context.inputlinked = f.context.outputlinked = 1;
    if (bad >= 0) {
        // The combo has 7 entries, so 9 matches none and the box shows index -1. That change of
        // index during the load must not be taken for a pick.
        f.device.limits[bad].knee() = 9;
        p.page->updatenewdata();
        QCOMPARE(p.get<QComboBox>(QLatin1String(kKnees[bad]))->currentIndex(), -1);
        QCOMPARE(p.page->pendingcount(), 0);
    }
    // Taken after the bad byte is in place, so that only changes caused by the pick are counted.
    limiterrecord before[12];
    std::copy(std::begin(f.device.limits), std::end(f.device.limits), before);
    if (index >= 0)
        p.get<QComboBox>(QLatin1String(kKnees[channel]))->setCurrentIndex(index);
    const QList<int> differ = changedchannels(before, f.device);
    QCOMPARE(joined(differ), changed);
    for (int ch : differ)
        QCOMPARE(int(f.device.limits[ch].knee()), index);
    // The byte the combo could not show has to survive in the record unchanged.
    if (bad >= 0 && index < 0)
        QCOMPARE(int(f.device.limits[bad].knee()), 9);
    QCOMPARE(joined(p.flush()), sent);
    QCOMPARE(p.page->currentchannel(), current);
    if (index >= 0)
        QCOMPARE(int(p.curve()->kneecode), index);
}

// A reload shows the record and nothing else; the caches follow it, and a
// user's edit during the reload's wait goes out once the wait ends.
void TestLimit::reload()
{
    LinkFixture f;
    f.device.online = 1;
    Page p(f);
    // Clears whatever building the page may have queued, so that the frame count below stands for
    // a quiet page.
    p.flush();
    const int frames = f.port.requests.size();
    // The slider stops at 80, so the box, the curve and the cache follow 80 (+20 dB), while the
    // record keeps its 90. Writing the shown value back would alter the device's data on a mere
    // reload.
    f.device.limits[6].threshold() = 90;   // beyond the slider: shown at its end
    f.device.limits[6].ratio() = 7;
    f.device.limits[3].knee() = 4;
    f.device.limits[3].release() = 12;
    limiterrecord before[12];
    std::copy(std::begin(f.device.limits), std::end(f.device.limits), before);
    p.select(6);
    p.page->updatenewdata();
    QCOMPARE(changedchannels(before, f.device), QList<int>{});
    QCOMPARE(p.page->pendingcount(), 0);
    QCOMPARE(f.context.thresholdcache[6], 80);
    QCOMPARE(f.context.ratiocache[6], 7);
    QCOMPARE(f.context.thresholdcache[0], 80);
    QCOMPARE(p.get<QLineEdit>(QStringLiteral("Editlimithold_3"))->text(), QStringLiteral("20.0dBu"));
    // Release code 12 is 12 * 50 = 600 ms.
    QCOMPARE(p.get<QLineEdit>(QStringLiteral("Editdelayinme_8"))->text(), QStringLiteral("600ms"));
    QCOMPARE(p.get<QComboBox>(QStringLiteral("comboxlimit4"))->currentIndex(), 4);
    QCOMPARE(int(p.curve()->ratiocode), 7);
    QCOMPARE(p.curve()->threshold, 20.0f);
    p.select(3);
    QCOMPARE(int(p.curve()->kneecode), 4);
    QCOMPARE(p.flush(), QList<int>{});
    // Counts frames of every command, so the reload may not have sent anything else either.
    QCOMPARE(f.port.requests.size(), frames);

    // An edit while sending is suppressed waits for the flag to drop.
    f.context.nosendlimit = 1;
    p.get<QPushButton>(attackup(9))->click();
    QCOMPARE(p.flush(), QList<int>{});
    f.context.nosendlimit = 0;
    const int from = f.port.requests.size();
    // One tick is enough here: the five ticks in the flush above used up the batch's wait while
    // sending was held back.
    p.tick();
    QCOMPARE(sentchannels(f.port, from), QList<int>{9});
    QCOMPARE(int(f.device.limits[9].attack()), 11);
}

// limitjump counts channels from 1, so n = 10 selects index 9, OUT6. Only 1 to 12 are valid;
// anything else leaves IN-B (index 1), selected beforehand, as the current channel.
void TestLimit::jump_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("lowergroup");
    QTest::newRow("OUT6 shows OUT5-8") << 10 << 9 << true;
    QTest::newRow("OUT2 shows OUT1-4") << 6 << 5 << false;
    QTest::newRow("IN-C") << 3 << 2 << false;
    QTest::newRow("0 is ignored") << 0 << 1 << false;
    QTest::newRow("13 is ignored") << 13 << 1 << false;
    QTest::newRow("-1 is ignored") << -1 << 1 << false;
}

// A jump selects the channel as a channel button does, knee included.
void TestLimit::jump()
{
    QFETCH(int, n);
    QFETCH(int, current);
    QFETCH(bool, lowergroup);
    LinkFixture f;
    f.device.online = 1;
    for (int ch = 0; ch < 12; ++ch)
        f.device.limits[ch].knee() = byte(ch % 7);
    Page p(f);
    // Gives each channel its own mix of values, so a curve still showing another channel is
    // noticed. The remainders keep the knee within the combo's 7 entries and the ratio within
    // codes 0 to 9.
    for (int ch = 0; ch < 12; ++ch) {
        f.device.limits[ch].knee() = byte(ch % 7);
        f.device.limits[ch].threshold() = byte(4 * ch);
        f.device.limits[ch].ratio() = byte(ch % 10);
    }
    p.page->updatenewdata();
    p.select(1);
    p.flush();
    f.context.limitjump = n;
    p.page->updatelimit();
    QCOMPARE(p.page->currentchannel(), current);
    QVERIFY(p.get<QPushButton>(QLatin1String(kButtons[current]))->isChecked());
    QCOMPARE(int(p.curve()->ratiocode), current % 10);
    // The code 4 * ch in half-dB steps gives 2 * ch - 20 dB; for OUT6, index 9, that is code 36
    // and -2 dB.
    QCOMPARE(p.curve()->threshold, 2.0f * current - 20.0f);
    QCOMPARE(int(p.curve()->kneecode), current % 7);
    QCOMPARE(p.get<QPushButton>(QStringLiteral("btnout58"))->isChecked(), lowergroup);
    QCOMPARE(p.get<QPushButton>(QStringLiteral("btnout14"))->isChecked(), !lowergroup);
    // isVisibleTo() tells whether the strip would be seen if the page were shown, which this test
    // never does.
    QCOMPARE(p.get<QWidget>(QStringLiteral("widgetlimit10"))->isVisibleTo(p.page), lowergroup);
    QCOMPARE(p.get<QWidget>(QStringLiteral("widgetlimit6"))->isVisibleTo(p.page), !lowergroup);
    // A jump sends only what the user changed.
    QCOMPARE(joined(p.flush()), QString());
}

// Type 0 has four inputs and shows the outputs in two groups of four, with the current channel
// deciding the group. Types 1 and 2 have two inputs and no group buttons. Their outputs start 128
// pixels higher, at 308 - 2 * 64, in place of the two missing 64-pixel input rows.
void TestLimit::layouts_data()
{
    QTest::addColumn<int>("guitype");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("groups");
    QTest::newRow("0x48 at IN-A: OUT1-4") << 0 << 0 << "0,1,2,3,4,5,6,7" << QList<int>{308, 372, 436, 500} << true;
    QTest::newRow("0x48 at OUT6: OUT5-8") << 0 << 9 << "0,1,2,3,8,9,10,11" << QList<int>{308, 372, 436, 500} << true;
    QTest::newRow("0x26: OUT1-6 from y 180") << 1 << 9 << "0,1,4,5,6,7,8,9"
                                             << QList<int>{180, 244, 308, 372, 436, 500} << false;
    QTest::newRow("0x24: OUT1-4 from y 180") << 2 << 0 << "0,1,4,5,6,7" << QList<int>{180, 244, 308, 372} << false;
}

void TestLimit::layouts()
{
    QFETCH(int, guitype);
    QFETCH(int, current);
    QFETCH(QString, visible);
    QFETCH(QList<int>, rows);
    QFETCH(bool, groups);
    LinkFixture f;
    Page p(f);
    // Starts from the smallest layout, so that strips hidden and moved by it have to be shown and
    // placed again by the layout under test.
    p.page->updatelimitview(2);   // from another layout
    p.select(current);
    p.page->updatelimitview(guitype);
    QList<int> shown;
    for (int ch = 0; ch < 12; ++ch) {
        auto *strip = p.get<QWidget>(QStringLiteral("widgetlimit%1").arg(ch + 1));
        auto *button = p.get<QPushButton>(QLatin1String(kButtons[ch]));
        QCOMPARE(strip->isVisibleTo(p.page), button->isVisibleTo(p.page));
        if (strip->isVisibleTo(p.page))
            shown << ch;
    }
    QCOMPARE(joined(shown), visible);
    // Channels were collected in index order, so the inputs come first and skipping four or two of
    // them leaves the outputs from top to bottom.
    const QList<int> outs = shown.mid(guitype == 0 ? 4 : 2);
    QCOMPARE(outs.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        auto *strip = p.get<QWidget>(QStringLiteral("widgetlimit%1").arg(outs[i] + 1));
        QCOMPARE(strip->geometry(), QRect(390, rows[i], 523, 64));
        QCOMPARE(p.get<QPushButton>(QLatin1String(kButtons[outs[i]]))->x(), 350);
    }
    QCOMPARE(p.get<QPushButton>(QStringLiteral("btnout14"))->isVisibleTo(p.page), groups);
    QCOMPARE(p.page->currentchannel(), current);
}

// The page is covered for locks 1 and 3, the values with the lowest bit set, and only while the
// device is online.
void TestLimit::locks_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("covered");
    QTest::newRow("online, unlocked") << true << 0 << false;
    QTest::newRow("online, lock 1") << true << 1 << true;
    QTest::newRow("online, lock 2") << true << 2 << false;
    QTest::newRow("online, lock 3") << true << 3 << true;
    QTest::newRow("online, lock 4") << true << 4 << false;
    QTest::newRow("offline, lock 3") << false << 3 << false;
}

// Both covers follow the lock, and what they cover takes no input; the
// output-group buttons stay free.
void TestLimit::locks()
{
    QFETCH(bool, online);
    QFETCH(int, lock);
    QFETCH(bool, covered);
    LinkFixture f;
    Page p(f);
    f.device.online = online;
    f.device.lockstate = byte(lock);
    p.page->updatelimitview(0);
    QCOMPARE(p.get<QWidget>(QStringLiteral("widgetlimitlockback"))->isVisibleTo(p.page), covered);
    QCOMPARE(p.get<QWidget>(QStringLiteral("widgetlimitlockback_2"))->isVisibleTo(p.page), covered);
    for (const char *name : {"btnina", "sldrlimitina", "Editlimithold_4", "btndelaymiup_20", "comboxlimit8"})
        QVERIFY2(p.get<QWidget>(QLatin1String(name))->isEnabled() == !covered, name);
    // The group buttons must work under a lock so that all outputs can still be viewed. It also
    // matters for the next step, since click() does nothing on a disabled button.
    QVERIFY(p.get<QPushButton>(QStringLiteral("btnout58"))->isEnabled());
    // Switching the group under a cover keeps the new strips covered.
    p.get<QPushButton>(QStringLiteral("btnout58"))->click();
    // This slider belongs to OUT8, which is shown only after the switch to the second group, so
    // the lock has to be applied to strips that appear later too.
    QCOMPARE(p.get<QWidget>(QStringLiteral("sldrlimitd_8"))->isEnabled(), !covered);
    // Unlocked again, every control takes input.
    f.device.lockstate = 0;
    // Only the lock is refreshed, without a new layout, so this call alone has to enable every
    // control again.
    p.page->updatelimitlock();
    for (const char *name : {"btnina", "sldrlimitd_8", "Editlimithold_4", "comboxlimit8"})
        QVERIFY(p.get<QWidget>(QLatin1String(name))->isEnabled());
}

void TestLimit::batching_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("timeline");
    // Up to three changes are held until the fifth tick, and repeated steps on one channel give a
    // single frame with its latest record. The limit counts changes, not channels: the four steps
    // of the next row all hit channel 0 and still leave at once.
    QTest::newRow("three changes wait for the fifth tick") << "a0 a0 a0 t t t t t t t" << "t5:0";
    QTest::newRow("a fourth change goes out on the next tick") << "a0 a0 a0 a0 t t t t t" << "t1:0";
    QTest::newRow("four right after a send") << "a0 a0 a0 a0 t a1 a1 a1 a1 t" << "t1:0 t2:1";
    // The wait starts afresh after a send: the batch leaves at tick 1, channel 5 changes after it,
    // and the fifth tick from there is tick 6.
    QTest::newRow("a change after a send starts a new batch") << "a0 a0 a0 a0 t a5 t t t t t" << "t1:0 t6:5";
    QTest::newRow("two channels in one batch are both sent") << "a0 a7 t t t t t" << "t5:0,7";
    // A channel changed again moves to the end of the queue instead of being listed twice.
    QTest::newRow("a channel changed again goes last") << "a0 a7 a0 t t t t t" << "t5:7,0";
    QTest::newRow("nothing pending sends nothing") << "t t t t t t t t t t" << "";
    QTest::newRow("a jump out of range keeps the changes") << "a3 j13 t t t t t" << "t5:3";
    QTest::newRow("a jump in range sends only the edited channel") << "a3 j9 t t t t t" << "t5:3";
    // The fourth change makes the batch due at the first tick. Being offline it sends nothing but
    // is still cleared, so coming back online does not send old edits.
    QTest::newRow("offline changes are counted and cleared") << "off a1 a1 a1 a1 t on t t t t t" << "";
    // Holding differs from being offline: the batch is kept and its wait runs on. By tick 7 the
    // wait is long over, so it leaves on the first tick after the release.
    QTest::newRow("suppressed changes leave when the flag drops") << "hold a2 t t t t t t release t" << "t7:2";
}

// Script: aN steps channel N's attack up, jN jumps to channel number N, t is
// one timer tick, off/on take the device offline and back, hold/release
// raise and lower the suppress flag. Timeline: tK:channels for every tick K
// that sent.
void TestLimit::batching()
{
    QFETCH(QString, script);
    QFETCH(QString, timeline);
    LinkFixture f;
    f.device.online = 1;
    Page p(f);
    // Empties the queue before the script starts; the timeline counts ticks from here, so these
    // five are not included.
    p.flush();
    QStringList got;
    int tick = 0;
    for (const QString &tok : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (tok == QLatin1String("t")) {
            const int before = f.port.requests.size();
            p.tick();
            ++tick;
            const QList<int> sent = sentchannels(f.port, before);
            // Only ticks that sent something are noted, so a frame at an unexpected tick shows up
            // as an extra entry.
            if (!sent.isEmpty())
                got << QStringLiteral("t%1:%2").arg(tick).arg(joined(sent));
        } else if (tok == QLatin1String("off") || tok == QLatin1String("on")) {
            f.device.online = tok == QLatin1String("on");
        } else if (tok == QLatin1String("hold") || tok == QLatin1String("release")) {
            f.context.nosendlimit = tok == QLatin1String("hold");
        } else if (tok.startsWith(QLatin1Char('a'))) {
            p.get<QPushButton>(attackup(tok.mid(1).toInt()))->click();
        } else if (tok.startsWith(QLatin1Char('j'))) {
            f.context.limitjump = tok.mid(1).toInt();
            p.page->updatelimit();
        }
    }
    QCOMPARE(got.join(QLatin1Char(' ')), timeline);
}

// The bytes of one limiter command: channel code and the five record bytes.
void TestLimit::frame()
{
    LinkFixture f;
    f.device.online = 1;
    Page p(f);
    p.flush();
    p.get<QPushButton>(attackup(0))->click();
    p.get<QComboBox>(QStringLiteral("comboxlimit12"))->setCurrentIndex(3);
    // The default threshold of 80 is already the top of the slider, so this step must leave the
    // byte at 0x50 in OUT8's frame.
    p.get<QPushButton>(thresholdup(11))->click();
    const int from = f.port.requests.size();
    for (int i = 0; i < 5; ++i)
        p.tick();
    // Two channels were edited, so two frames are due, although OUT8 had two of its controls used.
    QCOMPARE(f.port.requests.size() - from, 2);
    // After the command 30, 06 is the number of bytes that follow for the channel code and the
    // record: 00 for IN-A, then knee 00, threshold 50, ratio 02, attack 0b and release 01. Against
    // this frame the second one adds 17 and 03 and takes 1 off the attack, 19 hex in all, and the
    // byte after the record rises by the same amount, from 15 to 2e.
    QCOMPARE(f.port.requests[from].bytes, hexbytes("11 22 33 48 01 30 06 00 00 50 02 0b 01 15 44 55 66"));
    // OUT8: knee 3, threshold 80 stays at the top, ratio 2:1, 10 ms, 50 ms.
    QCOMPARE(f.port.requests[from + 1].bytes, hexbytes("11 22 33 48 01 30 06 17 03 50 02 0a 01 2e 44 55 66"));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class declared in a .cpp file has its generated code compiled in
// that same file.
QTEST_MAIN(TestLimit)
#include "tst_limit.moc"
