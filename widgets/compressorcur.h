// The limiter's static transfer curve: output level against input level for
// one channel's knee, threshold and ratio, with a handle on the threshold
// point and one on the curve's right end. It stores nothing and sends
// nothing: each drag step only emits updateholdvalues(), and the page turns
// the dragged value into a slider change. GUI thread only.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class QBrush;
class QImage;
class QPainter;
namespace Ui {
class CompressorCur;
}

// The chart's geometry in chart pixels (origin top left, plot area x 0..270,
// y 13..283, 4.5 pixels per dB from -40 dB at the bottom left).
namespace compcurve {

constexpr int kChartSize = 283;
constexpr int kRight = 270;
constexpr int kTop = 13;
constexpr int kBottom = 283;
constexpr unsigned char kNone = 0xFF;
constexpr unsigned char kThresholdHandle = 0;
constexpr unsigned char kRatioHandle = 1;

// Output dB per input dB above the threshold, for ratio codes 0..9 (and
// 1:128 beyond).
float slope(int ratiocode);
// x_t, y_t of threshold t dB; y_t lies a pixel above the diagonal whenever
// the pixel position has a fraction.
QPoint thresholdpoint(float t);
// y of the curve's right end (x 270); flat when there is no ratio handle.
int endy(QPoint tp, int ratiocode, bool ratiohandle);
// The drawn 8 x 8 handle squares.
QRect thresholdsquare(QPoint tp);
QRect ratiosquare(int yend);
// Press tests: within 5 pixels of the handle's centre, edges included.
bool onthresholdhandle(QPoint p, QPoint tp);
bool onratiohandle(QPoint p, int yend);
// A dragged point never goes above the unity diagonal.
QPoint belowdiagonal(QPoint p);
// Threshold under a threshold-handle drag to y (y clamped to the chart),
// held in [tmin, tmax].
float dragthreshold(int y, float tmin, float tmax);
// Ratio code under a ratio-handle drag to y with threshold t: the largest
// ratio whose end point is no more than about 13 pixels above y.
int dragratio(int y, float t);

// What each build draws of the curve itself (compressorknee.cpp, one per
// build): the line from the bottom left through the threshold point to the
// end (x 270, yend), shaped by the knee where the build has knee types, and
// the brush the two handle squares are filled with.
void drawcurve(QPainter &p, int kneecode, QPoint tp, int yend);
QBrush handlebrush();

} // namespace compcurve

class CompressorCur : public QWidget
{
    Q_OBJECT
public:
    explicit CompressorCur(QWidget *parent = nullptr);
    ~CompressorCur() override;
    CompressorCur(const CompressorCur &) = delete;
    CompressorCur &operator=(const CompressorCur &) = delete;

    // Drawn into the chart image and copied to the widget; tests read it.
    const QImage *chart() const { return image; }

    // Written by the limiter page, which asks for a repaint after each.
    unsigned char dragtarget = compcurve::kNone;
    unsigned char lastdragtarget = 0;   // the page reads it and sets it to none
    unsigned char kneecode = 0;         // 0 off, 1 hard, 2..6 soft knee 1..5
    unsigned char ratiocode = 2;
    unsigned char ratiohandle = 0;      // 1: curve slopes by the ratio, handle shown
    float thresholdmax = 16.0f;
    float thresholdmin = -20.0f;
    float threshold = 10.0f;

signals:
    void updateholdvalues();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void dragstep(QPoint p);

    Ui::CompressorCur *ui;
    QImage *image = nullptr;
};
