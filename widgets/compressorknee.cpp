// Full and 2013-11 builds: the curve follows the channel's knee type, and the
// handles are open squares.
#include "compressorcur.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>

namespace compcurve {

void drawcurve(QPainter &p, int kneecode, QPoint tp, int yend)
{
    if (kneecode == 1) {
        p.drawLine(QPoint(0, kBottom), tp);
        p.drawLine(tp, QPoint(kRight, yend));
    } else if (kneecode >= 2 && kneecode <= 6) {
        // Soft knee 1 bends 4 pixels above the threshold point, soft knee 5 on it.
        const QPointF control(tp.x(), tp.y() - (6 - kneecode));
        QPainterPath knee(QPointF(0, kBottom));
        knee.cubicTo(control, control, QPointF(kRight, yend));
        p.drawPath(knee);
    }
}

QBrush handlebrush() { return Qt::NoBrush; }

} // namespace compcurve
