// A draggable marker on a response chart: a picture per state, a label, and
// while active an info box. A plain value type: its owner positions it,
// hit-tests it, picks the active one and asks it to draw in its own paint.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class QPainter;

class CHoverPoint
{
public:
    CHoverPoint() = default;

    bool hidden = false;     // set: draws nothing
    int x = 0;               // centre, in the owner's coordinates
    int y = 0;
    int width = 20;          // the square an owner hit-tests around the centre
    int height = 20;
    bool visible = true;     // clear: draws nothing
    bool active = false;     // shows the active picture and the info box
    // Owned by value, so copies share nothing. A path that did not load
    // still counts as set: an empty image that draws as nothing.
    std::optional<QImage> activeimage;
    std::optional<QImage> inactiveimage;
    QString text;            // label drawn on the marker
    QString valuetext;       // info box text, may hold several lines
    QColor textcolor = Qt::black;

    void setactiveimage(const QString &path);
    void setinactiveimage(const QString &path);

    // Neither hidden nor cleared visible: drawn, and hit by a press.
    bool shown() const { return visible && !hidden; }
    // The owner's hit square: (x - h/2, y - h/2), width x height.
    bool contains(int px, int py) const;

    // Where the info text is centred: below right of the centre, reaching
    // up from y 112 on and left from x 400 on, keeping its far edges.
    QRect infobox() const;

    // Changes the painter's pen and leaves it so.
    void draw(QPainter &p) const;
};
