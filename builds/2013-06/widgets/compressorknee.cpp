// 2013-06 build: no knee types. The curve always has a hard knee (1:1 up to
// the threshold, the ratio's slope above it) and the handles are filled with
// the chart's light gray.
#include "compressorcur.h"

#include <QBrush>
#include <QPainter>

namespace compcurve {

void drawcurve(QPainter &p, int, QPoint tp, int yend)
{
    p.drawLine(QPoint(0, kBottom), tp);
    p.drawLine(tp, QPoint(kRight, yend));
}

QBrush handlebrush() { return QBrush(QColor(192, 192, 192)); }

} // namespace compcurve
