/*
 * Draws the fixed backdrop of a response chart in layers: a black field, the dim grid, then the
 * brighter frame. Later layers repaint lines of earlier ones, so their order matters. The helpers
 * use whatever pen is current, and drawchartbackground() sets it before each.
 */
#include "chartbackground.h"

#include "freqgrid.h"

#include <QPainter>

namespace {

constexpr int kLeft = 30;
constexpr int kRight = 840;
constexpr int kTop = 13;
constexpr int kBottom = 238;
// 75 pixels below the top edge, which puts +15 dB at kTop and -30 dB at kBottom.
constexpr int kZeroDb = 88;

QPen chartpen(const QColor &c)
{
    return QPen(c, 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

void vline(QPainter &p, double hz)
{
    const int x = freqtopanelx(hz);
    p.drawLine(x, kTop, x, kBottom);
}

} // namespace

void drawhgrid(QPainter &p)
{
    // The bottom edge is included: 13 + 9 x 25 = 238.
    for (int y = kTop; y <= kBottom; y += 25)
        p.drawLine(kLeft, y, kRight, y);
}

void drawloggrid(QPainter &p)
{
    for (int hz = 10; hz <= 100; hz += 10)
        vline(p, hz);
    for (int hz = 200; hz <= 1000; hz += 100)
        vline(p, hz);
    for (int hz = 2000; hz <= 10000; hz += 1000)
        vline(p, hz);
    vline(p, 20000);
    vline(p, 21900);
}

void drawchartframe(QPainter &p)
{
    p.drawLine(kLeft, kTop, kRight, kTop);
    p.drawLine(kLeft, kZeroDb, kRight, kZeroDb);
    p.drawLine(kLeft, kBottom, kRight, kBottom);
    p.drawLine(kLeft, kTop, kLeft, kBottom);
    // The decade lines are in the grid too; drawn again here, they stand out in the frame's pen.
    vline(p, 100);
    vline(p, 1000);
    vline(p, 10000);
    p.drawLine(kRight, kTop, kRight, kBottom);
}

void drawchartbackground(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(chartpen(Qt::black));
    p.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // drawRect's outline adds one pixel: (10, 5)..(849, 254), 840 x 250.
    p.drawRect(10, 5, 839, 249);
    p.setPen(chartpen(QColor(38, 68, 79)));
    drawhgrid(p);
    drawloggrid(p);
    p.setPen(chartpen(lightBlueColor()));
    drawchartframe(p);
    p.restore();
}
