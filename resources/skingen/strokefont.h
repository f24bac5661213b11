// A small stroke font for the few words drawn into the skins.
//
// Letters are polylines on a 4 x 6 grid, stroked with round caps, so the
// pictures do not depend on the fonts installed on the machine that runs
// the generator.  Only upper-case letters, digits and - + / . : are known;
// lower-case input is drawn upper-case, anything else as a blank.

#ifndef PROCCTL_SKINGEN_STROKEFONT_H
#define PROCCTL_SKINGEN_STROKEFONT_H

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace strokefont {

// Width of text drawn with capital height cap.
qreal width(const QString &text, qreal cap);

// Draws text with its top left corner at topLeft.  penWidth 0 picks a width
// that suits the capital height.
void draw(QPainter &p, const QString &text, const QPointF &topLeft, qreal cap,
          const QColor &color, qreal penWidth = 0);

// Draws text centred in box.
void drawCentered(QPainter &p, const QString &text, const QRectF &box, qreal cap,
                  const QColor &color, qreal penWidth = 0);

} // namespace strokefont

#endif // PROCCTL_SKINGEN_STROKEFONT_H
