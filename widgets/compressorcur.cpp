/*
 * Converts threshold and ratio into chart pixels for painting, and dragged pixels back into those
 * values. Painting and hit testing both derive the handle positions from the public fields through
 * thresholdpoint and endy, so the two agree without cached geometry. A press picks dragtarget,
 * each move rewrites threshold or ratiocode before emitting updateholdvalues, and a release clears
 * the target. Widget y grows downward, so a higher level has a smaller y.
 */
#include "compressorcur.h"

#include "ui_compressorcur.h"

#include <QImage>
#include <algorithm>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace compcurve {

namespace {
// The 270-pixel plot width therefore spans 60 dB, from -40 to +20.
constexpr double kPixelsPerDb = 4.5;
constexpr int kHandleHalf = 4;
// One pixel more than the drawn half size, so a press just outside the square still grabs it.
constexpr int kHitHalf = 5;
}

float slope(int ratiocode)
{
    // Each entry is one over the ratio, so code 2 gives 0.5; codes outside 0..9 take the nearest
    // end.
    static const float table[] = {0.8333333f, 0.6666667f, 0.5f, 0.33333334f, 0.25f,
                                  0.16666667f, 0.1f, 0.05f, 0.025f, 0.0078125f};
    if (ratiocode < 0)
        return table[0];
    return ratiocode > 9 ? table[9] : table[ratiocode];
}

QPoint thresholdpoint(float t)
{
    // At 10 dB the product is 225, which gives the point (225, 58).
    const double product = (double(t) + 40.0) * kPixelsPerDb;
    return QPoint(int(std::trunc(product)), int(std::trunc(kBottom - product)));
}

int endy(QPoint tp, int ratiocode, bool ratiohandle)
{
    if (!ratiohandle)
        return tp.y();
    // From (225, 58) with code 2 the end is 58 - 45 * 0.5 = 35.5, truncated to 35.
    return int(std::trunc(double(tp.y()) - double(kRight - tp.x()) * double(slope(ratiocode))));
}

QRect thresholdsquare(QPoint tp)
{
    return QRect(tp.x() - kHandleHalf, tp.y() - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf);
}

QRect ratiosquare(int yend)
{
    return QRect(kRight - kHandleHalf, yend - kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf);
}

static bool near(QPoint p, QPoint centre)
{
    return std::abs(p.x() - centre.x()) <= kHitHalf && std::abs(p.y() - centre.y()) <= kHitHalf;
}

bool onthresholdhandle(QPoint p, QPoint tp) { return near(p, tp); }
bool onratiohandle(QPoint p, int yend) { return near(p, QPoint(kRight, yend)); }

QPoint belowdiagonal(QPoint p)
{
    // The larger y is the lower point: at x 100, a y of 50 becomes 183. dragstep uses only y, so
    // this is how the pointer's x limits a drag.
    return QPoint(p.x(), std::max(p.y(), kBottom - p.x()));
}

float dragthreshold(int y, float tmin, float tmax)
{
    y = std::min(y, kBottom);
    // A y of 58 gives 225 / 4.5 - 40 = 10 dB; a y above the chart is caught by tmax.
    const float t = float(double(kBottom - y) / kPixelsPerDb - 40.0);
    if (t < tmin)
        return tmin;
    return t > tmax ? tmax : t;
}

int dragratio(int y, float t)
{
    y = std::min(y, kBottom);
    const QPoint tp = thresholdpoint(t);
    const float e = float(kRight - tp.x());
    // Each step rounded to single precision, as the ratio table is.
    const float g[10] = {e - e / 1.2f, e - e / 1.5f, e - e * 0.5f, e - e / 3.0f, e - e * 0.25f,
                         e - e / 6.0f, e - e / 10.0f, e - e / 20.0f, e - e / 40.0f, e - e * 0.0078125f};
    int code = 0;
    // While e is positive, g rises with the code, so the last match is the highest one. At 10 dB e
    // is 45, and a y of 35 selects code 4, since g[4] is 33.75 and g[5] is 37.5. A y smaller than
    // g[0] keeps code 0.
    for (int i = 0; i < 10; ++i)
        if (g[i] <= float(y))
            code = i;
    return code;
}

} // namespace compcurve

using namespace compcurve;

CompressorCur::CompressorCur(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CompressorCur)
{
    ui->setupUi(this);
}

CompressorCur::~CompressorCur()
{
    delete image;
    delete ui;
}

void CompressorCur::paintEvent(QPaintEvent *)
{
    // Created on the first paint and then reused, so chart() is null until then and old pixels
    // must be cleared each time.
    if (!image)
        image = new QImage(kChartSize, kChartSize, QImage::Format_ARGB32);
    const QColor clear(255, 255, 255, 0);
    image->fill(clear);
    QPainter p(image);
    const QPainter::CompositionMode mode = p.compositionMode();
    // Source mode replaces pixels; blending a fully transparent colour over them would change
    // nothing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), clear);
    p.setCompositionMode(mode);

    const QPen grid(QColor(150, 150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(grid);
    p.drawLine(0, kTop, 0, kBottom);
    p.drawLine(0, kBottom, kRight, kBottom);
    p.drawLine(kRight, kBottom, kRight, kTop);
    p.drawLine(kRight, kTop, 0, kTop);
    for (int x = 45; x <= kRight; x += 45)
        p.drawLine(x, kTop, x, kBottom);
    for (int y = kTop; y < kBottom; y += 45)
        p.drawLine(0, y, kRight, y);
    p.setRenderHint(QPainter::Antialiasing, true);

    const QPoint tp = thresholdpoint(threshold);
    const int yend = endy(tp, ratiocode, ratiohandle != 0);
    p.setPen(QPen(QColor(Qt::green), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    drawcurve(p, kneecode, tp, yend);

    const QPen red(QColor(Qt::red), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen green(QColor(Qt::green), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    p.setBrush(handlebrush());
    p.setPen(dragtarget == kThresholdHandle ? green : red);
    p.drawRect(thresholdsquare(tp));
    if (ratiohandle) {
        p.setPen(dragtarget == kRatioHandle ? green : red);
        p.drawRect(ratiosquare(yend));
    }

    QLinearGradient fill(0, 0, 300, 300);
    fill.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.15f));
    p.setBrush(fill);
    p.setPen(grid);
    // The shaded area keeps straight edges whatever kneecode is.
    const QPolygon area({QPoint(0, kBottom), tp, QPoint(kRight, yend), QPoint(kRight, kBottom)});
    p.drawPolygon(area, Qt::WindingFill);
    p.end();

    QPainter w(this);
    w.drawImage(0, 0, *image);
}

void CompressorCur::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint at = event->position().toPoint();
        const QPoint tp = thresholdpoint(threshold);
        const int yend = endy(tp, ratiocode, ratiohandle != 0);
        if (onthresholdhandle(at, tp))
            dragtarget = kThresholdHandle;
        // Tested second: where the squares overlap the ratio handle wins.
        if (ratiohandle && onratiohandle(at, yend))
            dragtarget = kRatioHandle;
    }
    update();
}

void CompressorCur::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = belowdiagonal(event->position().toPoint());
    if (dragtarget == kNone)
        return;
    // The value is stored before the signal, so a directly connected slot reads the new one.
    dragstep(at);
    emit updateholdvalues();
}

void CompressorCur::dragstep(QPoint p)
{
    if (dragtarget == kThresholdHandle) {
        threshold = dragthreshold(p.y(), thresholdmin, thresholdmax);
    } else if (dragtarget == kRatioHandle) {
        // Returns before lastdragtarget is recorded, though mouseMoveEvent still emits its signal.
        if (!ratiohandle)
            return;
        ratiocode = static_cast<unsigned char>(dragratio(p.y(), threshold));
    }
    update();
    lastdragtarget = dragtarget;
}

void CompressorCur::mouseReleaseEvent(QMouseEvent *)
{
    dragtarget = kNone;
    update();
}
