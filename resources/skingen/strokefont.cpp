/*
 * Draws short texts as pen strokes instead of using an installed font. The letters are written as
 * polylines on a small grid and parsed on first use into painter paths, which are then kept and
 * shared by later calls. draw() looks up each character, scales its path to the wanted cap height
 * and strokes it. drawCentered() relies on width() to find the left edge, so width() and draw()
 * must step by the same advance.
 */
#include "strokefont.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <QTransform>

namespace strokefont {

namespace {

// Strokes are separated by '|', points by blanks, coordinates by a comma;
// x runs 0..4 to the right, y 0..6 downwards.
struct Letter {
    char ch;
    const char *strokes;
};

// Keys must be upper case, because draw() upper-cases before the lookup. A repeated key would
// replace the earlier entry. Closed shapes such as 'D' end on their first point, since the parser
// does not close paths.
const Letter kLetters[] = {
    {'A', "0,6 0,2 2,0 4,2 4,6|0,4 4,4"},
    {'B', "0,3 0,0 3,0 4,1 4,2 3,3 0,3 0,6 3,6 4,5 4,4 3,3"},
    {'C', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
    {'D', "0,0 0,6 2,6 4,4 4,2 2,0 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 0,3.6|1.4,2.6 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.6,4.6 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,3 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|3.6,0.8 0.4,5.2"},
    {'1', "1,1 2,0 2,6|1,6 3,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
    {'3', "0,1 1,0 3,0 4,1 4,2 3,3 1.5,3|3,3 4,4 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4 4,4"},
    {'5', "4,0 0,0 0,3 3,3 4,4 4,5 3,6 1,6 0,5"},
    {'6', "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1.5,6"},
    {'8', "1,3 0,2 0,1 1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', "0,5 1,6 3,6 4,5 4,1 3,0 1,0 0,1 0,2 1,3 4,3"},
    {'-', "0.8,3 3.2,3"},
    {'+', "0.4,3 3.6,3|2,1.4 2,4.6"},
    {'/', "0.5,6 3.5,0"},
    {'.', "2,5.7 2,6"},
    {':', "2,1.7 2,2|2,4.7 2,5"},
};

// A letter is 4 units wide, so this leaves a gap of 1.8.
constexpr qreal kAdvance = 5.8; // grid units from one letter to the next

const QHash<QChar, QPainterPath> &letterPaths()
{
    static const QHash<QChar, QPainterPath> paths = [] {
        QHash<QChar, QPainterPath> h;
        for (const Letter &l : kLetters) {
            QPainterPath path;
            const QStringList strokes = QString::fromLatin1(l.strokes).split(QLatin1Char('|'));
            for (const QString &stroke : strokes) {
                const QStringList points = stroke.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (int i = 0; i < points.size(); ++i) {
                    const QStringList xy = points.at(i).split(QLatin1Char(','));
                    const QPointF pt(xy.value(0).toDouble(), xy.value(1).toDouble());
                    if (i == 0)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
            }
            h.insert(QLatin1Char(l.ch), path);
        }
        return h;
    }();
    return paths;
}

} // namespace

qreal width(const QString &text, qreal cap)
{
    if (text.isEmpty())
        return 0;
    const qreal unit = cap / 6.0;
    // The last letter adds its own width, not an advance: two letters at cap 12 (unit 2) give 11.6
    // + 8 = 19.6. The pen's overhang is not counted.
    return (text.size() - 1) * kAdvance * unit + 4.0 * unit;
}

void draw(QPainter &p, const QString &text, const QPointF &topLeft, qreal cap,
          const QColor &color, qreal penWidth)
{
    const qreal unit = cap / 6.0;
    // Zero or less selects 15% of the cap height, but at least 1: cap 12 gives 1.8, cap 5 gives 1.
    if (penWidth <= 0)
        penWidth = qMax<qreal>(1.0, cap * 0.15);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QHash<QChar, QPainterPath> &paths = letterPaths();
    qreal x = topLeft.x();
    for (const QChar c : text) {
        const auto it = paths.constFind(c.toUpper());
        if (it != paths.constEnd()) {
            // Points are scaled first, then moved. Mapping the path rather than the painter keeps
            // the pen width unscaled.
            QTransform t;
            t.translate(x, topLeft.y());
            t.scale(unit, unit);
            p.drawPath(t.map(*it));
        }
        // Characters without a path, such as a blank, still advance, as width() assumes.
        x += kAdvance * unit;
    }
    p.restore();
}

void drawCentered(QPainter &p, const QString &text, const QRectF &box, qreal cap,
                  const QColor &color, qreal penWidth)
{
    const qreal w = width(text, cap);
    draw(p, text, QPointF(box.center().x() - w / 2.0, box.center().y() - cap / 2.0), cap, color,
         penWidth);
}

} // namespace strokefont
