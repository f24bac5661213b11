// The parametric-EQ chart's plot area: draws the current PEQ channel's
// response, carries one marker per band and, on outputs, one per crossover
// filter, and reports drags as value codes. It never writes the record and
// sends nothing; the page stores what it reports and calls back
// showpointinfo() to place the marker at the stored value.
#pragma once

#include "choverpoint.h"

#include <QList>
#include <QWidget>

#include <array>

class QLabel;
class CDeviceData;
namespace Ui { class CCurveWidget; }

class CCurveWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CCurveWidget(QWidget *parent = nullptr);
    ~CCurveWidget() override;

    // Places every marker from the record, clears the info texts.
    void updateallpoints();
    // 0..8 a band, 9 the low-pass and 10 the high-pass marker: to its
    // stored value, with its info text, made active.
    void showpointinfo(int index);

    // For the page and the tests.
    CHoverPoint &bandpoint(int k) { return bands[k]; }
    CHoverPoint &lowpasspoint() { return lowpass; }
    CHoverPoint &highpasspoint() { return highpass; }
    const QList<CHoverPoint *> &pointlist() const { return points; }
    const CHoverPoint *grabbedpoint() const { return grabbed; }
    int announcedband() const { return announced; }
    int dragy() const { return dragpos; }
    QLabel *bypasslabel() const;

signals:
    void hoverActived(CHoverPoint *point);
    void hoverMoved(CHoverPoint *point);
    void btnscutchangevalue(int btnnum, int freqvalue);
    void btnschangevalue(int btnnum, int freqvalue, int gainvalue);
    void btnschanged(int btn);

public slots:
    void hoverPointActived(CHoverPoint *point);
    void hoverPointMoved(CHoverPoint *point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void activatepoint(CHoverPoint *point);
    void drawcurve(QPainter &p);
    void setbypasslabel(bool shown);
    int bandof(const CHoverPoint *point) const;
    QString infotext(const CHoverPoint *point) const;
    void placeband(int k);
    bool placecrossover(CHoverPoint &point);

    Ui::CCurveWidget *ui;
    std::array<CHoverPoint, 9> bands;
    CHoverPoint highpass;
    CHoverPoint lowpass;
    QList<CHoverPoint *> points;   // drawing order, front = active
    CHoverPoint *grabbed = nullptr;
    int announced = -1;
    int dragpos = 75;
    // Drag limits in widget x, from single-precision frequencies.
    int xlow;       // 19.7 Hz
    int xhigh;      // 21.9 kHz
    int xlowshelf;  // 2 kHz
    int xhighshelf; // 3.85 kHz
    int xphaselow;  // 35.1 Hz
    int xphasehigh; // 16 kHz
};

// Info text of a marker, from the stored values of channel ch of dev:
// index 0..8 a band, 9 the low-pass, 10 the high-pass filter.
QString curveinfotext(const CDeviceData &dev, int ch, int index);
