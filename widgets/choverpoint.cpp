/*
 * Loads a marker's pictures, hit-tests it and paints it from its centre point.
 */
#include "choverpoint.h"

#include <QPainter>

void CHoverPoint::setactiveimage(const QString &path)
{
    activeimage.emplace(path);
}

void CHoverPoint::setinactiveimage(const QString &path)
{
    inactiveimage.emplace(path);
}

bool CHoverPoint::contains(int px, int py) const
{
    // The square is half-open: with the default size, a centre at x 100 covers 90 to 109.
    const int left = x - height / 2;
    const int top = y - height / 2;
    return px >= left && px < left + width && py >= top && py < top + height;
}

QRect CHoverPoint::infobox() const
{
    const int left = x >= 400 ? x - 150 : x;
    const int top = y >= 112 ? y - 120 : y + 5;
    // Both corners are inclusive. A marker at (500, 150) gets (350, 30) to (579, 234); one at
    // (100, 50) gets (100, 55) to (179, 134).
    return QRect(QPoint(left, top), QPoint(x + 79, y + 84));
}

void CHoverPoint::draw(QPainter &p) const
{
    if (!shown())
        return;
    const QRect labelbox(x - 8, y - 8, 20, 20);

    if (active && activeimage) {
        p.drawImage(x - 10, y - 10, *activeimage);
        p.setPen(QColor(0, 255, 0));
        p.drawText(infobox(), Qt::AlignCenter, valuetext);
    } else if (!active && inactiveimage) {
        p.drawImage(x - 10, y - 10, *inactiveimage);
    }
    // Set again because the info text may have left the pen green.
    p.setPen(textcolor);
    p.drawText(labelbox, Qt::AlignCenter, text);
}
