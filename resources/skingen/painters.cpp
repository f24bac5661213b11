/*
 * Draws one picture of the skin from its table entry. paintSkin opens a painter on the caller's
 * image, picks a routine by the entry's look and passes it the full rectangle with the variant,
 * label or glyph that look uses. The routines build up layers from shared parts: raised faces,
 * sunken wells, grooves, key faces that return the colour for what is drawn on them, then glyphs,
 * lamps and stroke-font words. Later steps cover earlier ones, so their order matters. The
 * painter's pen and brush carry over from step to step, and each part sets its own before it
 * draws.
 */
#include "painters.h"
#include "strokefont.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

using skin::Glyph;
using skin::Look;
using skin::Spec;

namespace {

// ---------------------------------------------------------------------------
// Palette.  Dark graphite panels, light glyphs, the orange that the style
// sheet uses for pressed page-button text, green and red for on/off.

const QColor kInk(222, 226, 232);        // light text and glyphs
const QColor kInkSoft(190, 196, 205);    // glyphs at rest
const QColor kInkDim(140, 147, 157);     // headings, scale marks
const QColor kOrange(255, 174, 74);      // = rgb(255, 174, 74) of the style sheet
const QColor kOrangeDark(42, 22, 5);     // glyphs on a lit orange face
const QColor kGreen(64, 214, 112);
const QColor kRed(226, 64, 54);
const QColor kEdge(8, 9, 10);            // outer edge of dark parts

// Route colours, the same as the overview's routing lines (inputs A..D).
const QColor kRoute[4] = {QColor(252, 213, 82), QColor(4, 228, 7), QColor(228, 4, 4),
                          QColor(79, 100, 205)};

constexpr qreal kPi = 3.14159265358979323846;

// The gradient is tied to the coordinates of r, not to the shape filled with it. A shape reaching
// past r gets the end colours there, and one that is partly clipped shows just part of the run.
QLinearGradient vgrad(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Takes the colour by value, so the shared palette entries keep their own alpha.
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// Corners follow the shorter side within 2 to 6 pixels: a side of 20 gives 3.6, while 40 would
// give 7.2 and is held at 6.
qreal keyRadius(const QRectF &r)
{
    return qBound<qreal>(2.0, qMin(r.width(), r.height()) * 0.18, 6.0);
}

// A rounded face: gradient fill, one-pixel border, a highlight along the
// inner top edge.
void face(QPainter &p, const QRectF &outer, qreal radius, const QColor &top, const QColor &bottom,
          const QColor &border, const QColor &shine)
{
    // Half a pixel inwards puts the centre of the one-pixel pen on pixel centres. A left edge at 0
    // is drawn at 0.5 and fills column 0 exactly; without this the smoothed border would smear
    // over two columns.
    const QRectF r = outer.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(border, 1));
    p.setBrush(vgrad(r, top, bottom));
    p.drawRoundedRect(r, radius, radius);
    // A shine with alpha 0 stands for no highlight; the pressed keys use it to lose their raised
    // look.
    if (shine.alpha() > 0) {
        // Keeps the highlight off the rounded corners: with radius 6 it starts 4.2 pixels in, and
        // small radii still leave 1.5.
        const qreal inset = qMax<qreal>(radius * 0.7, 1.5);
        p.setPen(QPen(shine, 1));
        p.drawLine(QPointF(r.left() + inset, r.top() + 1), QPointF(r.right() - inset, r.top() + 1));
    }
}

// A recessed well: darker than its surroundings, with a faint lit lower edge.
void well(QPainter &p, const QRectF &outer, qreal radius, int depth = 80)
{
    const QRectF r = outer.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    // depth is the alpha of a black fill, so a well darkens whatever panel is already there. It
    // has to be drawn after its panel; the callers use 40 for a light shade up to 170 for a nearly
    // black slot.
    p.setBrush(QColor(0, 0, 0, depth));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // r ends half a pixel above outer's lower edge, so this line falls on the pixel row just below
    // outer. A well therefore needs one free row under it, and a well that touches the picture's
    // bottom loses its lit edge.
    p.drawLine(QPointF(r.left() + radius, r.bottom() + 1), QPointF(r.right() - radius, r.bottom() + 1));
}

// A vertical separator groove: one dark and one light line.
void separator(QPainter &p, qreal x, qreal y0, qreal y1)
{
    // Takes up two pixel columns, x and x + 1. The offsets of 0.5 and 1.5 keep each line within
    // one column as long as x is a whole number.
    p.setPen(QPen(QColor(0, 0, 0, 140), 1));
    p.drawLine(QPointF(x + 0.5, y0), QPointF(x + 0.5, y1));
    p.setPen(QPen(QColor(255, 255, 255, 20), 1));
    p.drawLine(QPointF(x + 1.5, y0), QPointF(x + 1.5, y1));
}

// The standard dark strip or group panel.
void darkPanel(QPainter &p, const QRectF &r, qreal radius = 6)
{
    face(p, r, radius, QColor(48, 52, 59), QColor(30, 33, 38), kEdge, QColor(255, 255, 255, 34));
}

// ---------------------------------------------------------------------------
// Keys.  State 0 normal, 1 hover, 2 pressed, 3 lit; the result is the colour
// in which the key's glyph or label is drawn.

QColor darkKey(QPainter &p, const QRectF &r, int state)
{
    const qreal rad = keyRadius(r);
    // An unlisted state falls into the default branch and draws the key at rest. The returned
    // colour belongs to the face just painted, so a caller that adds a glyph or a label should use
    // it rather than choose its own.
    switch (state) {
    case 1:
        face(p, r, rad, QColor(80, 86, 96), QColor(47, 51, 57), QColor(18, 19, 22),
             QColor(255, 255, 255, 60));
        return Qt::white;
    case 2: {
        // Pressed reverses the light: the gradient runs from dark to lighter and the highlight is
        // left out, so the key seems to sink.
        face(p, r, rad, QColor(20, 22, 25), QColor(36, 39, 44), kEdge, QColor(0, 0, 0, 0));
        const QRectF in = r.adjusted(1.5, 1.5, -1.5, -1.5);
        p.setPen(QPen(withAlpha(kOrange, 200), 1));
        p.setBrush(Qt::NoBrush);
        // The ring lies 1.5 pixels inside the key, so its radius is one smaller to run parallel to
        // the outer corner.
        p.drawRoundedRect(in, qMax<qreal>(rad - 1, 1), qMax<qreal>(rad - 1, 1));
        return kOrange;
    }
    case 3:
        face(p, r, rad, QColor(246, 170, 86), QColor(196, 106, 30), QColor(74, 38, 8),
             QColor(255, 232, 196, 150));
        // The lit face is bright orange, on which the light glyph colours of the other states
        // would hardly show.
        return kOrangeDark;
    default:
        face(p, r, rad, QColor(62, 67, 75), QColor(36, 39, 44), kEdge, QColor(255, 255, 255, 42));
        return kInkSoft;
    }
}

// Uses the state numbers of darkKey. Its four faces are all bright, so one near-black serves as
// the glyph colour for each of them.
QColor lightKey(QPainter &p, const QRectF &r, int state)
{
    const qreal rad = keyRadius(r);
    switch (state) {
    case 1:
        face(p, r, rad, QColor(240, 242, 245), QColor(190, 195, 202), QColor(70, 75, 82),
             QColor(255, 255, 255, 190));
        break;
    case 2:
        face(p, r, rad, QColor(160, 166, 174), QColor(206, 210, 216), QColor(60, 64, 70),
             QColor(0, 0, 0, 0));
        break;
    case 3:
        face(p, r, rad, QColor(255, 210, 146), QColor(238, 142, 40), QColor(110, 60, 12),
             QColor(255, 246, 224, 190));
        break;
    default:
        face(p, r, rad, QColor(226, 229, 233), QColor(168, 174, 182), QColor(62, 66, 72),
             QColor(255, 255, 255, 160));
        break;
    }
    return QColor(20, 20, 20);
}

// ---------------------------------------------------------------------------
// Glyphs, drawn into the square or rectangle g.

qreal side(const QRectF &g)
{
    return qMin(g.width(), g.height());
}

// Cuts the largest centred square out of g, so a glyph keeps its shape on a key that is wider than
// tall: a 40 x 20 area gives the 20 x 20 square that starts 10 pixels in.
QRectF square(const QRectF &g)
{
    const qreal s = side(g);
    return QRectF(g.center().x() - s / 2, g.center().y() - s / 2, s, s);
}

// Turns fractions of g into a point, with 0, 0 at the top left and y growing downwards. In a 20 x
// 20 square at the origin, 0.2, 0.5 is the point 4, 10. Glyph outlines given this way scale with
// the key.
QPointF at(const QRectF &g, qreal fx, qreal fy)
{
    return QPointF(g.left() + fx * g.width(), g.top() + fy * g.height());
}

void triangle(QPainter &p, const QPointF &a, const QPointF &b, const QPointF &c, const QColor &col)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    // No outline, so the triangle keeps its exact size. The pen stays off afterwards, and a caller
    // that goes on with lines must set one.
    p.setPen(Qt::NoPen);
    p.setBrush(col);
    p.drawPath(path);
}

void glyphArrow(QPainter &p, const QRectF &g0, Glyph dir, const QColor &c)
{
    const QRectF g = square(g0);
    switch (dir) {
    case Glyph::Left:
        triangle(p, at(g, 0.2, 0.5), at(g, 0.75, 0.15), at(g, 0.75, 0.85), c);
        break;
    case Glyph::Right:
        triangle(p, at(g, 0.8, 0.5), at(g, 0.25, 0.15), at(g, 0.25, 0.85), c);
        break;
    case Glyph::Up:
        triangle(p, at(g, 0.5, 0.2), at(g, 0.12, 0.75), at(g, 0.88, 0.75), c);
        break;
    // Stands for down: glyph() passes on just the four directions, and the other three have their
    // own case.
    default:
        triangle(p, at(g, 0.5, 0.8), at(g, 0.12, 0.25), at(g, 0.88, 0.25), c);
        break;
    }
}

void glyphSpeaker(QPainter &p, const QRectF &g0, bool muted, const QColor &c)
{
    const QRectF g = square(g0);
    QPainterPath body;
    body.moveTo(at(g, 0.08, 0.36));
    body.lineTo(at(g, 0.28, 0.36));
    body.lineTo(at(g, 0.52, 0.14));
    body.lineTo(at(g, 0.52, 0.86));
    body.lineTo(at(g, 0.28, 0.64));
    body.lineTo(at(g, 0.08, 0.64));
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(body);
    // The stroke grows with the glyph but keeps a minimum, so small keys still show it: a side of
    // 20 gives 1.6, and anything below 15 stays at 1.2.
    const qreal w = qMax<qreal>(1.2, side(g) * 0.08);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    if (muted) {
        p.drawLine(at(g, 0.64, 0.36), at(g, 0.92, 0.64));
        p.drawLine(at(g, 0.92, 0.36), at(g, 0.64, 0.64));
    } else {
        const QPointF o = at(g, 0.5, 0.5);
        for (int i = 1; i <= 2; ++i) {
            // The radii come to 0.32 and 0.48 of the side around the square's centre, so the outer
            // wave ends just inside the right edge at 0.98.
            const qreal rr = side(g) * (0.16 + 0.16 * i);
            // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock.
            // Starting at -40 and sweeping 80 centres the arc on the horizontal, to the right of
            // the speaker.
            p.drawArc(QRectF(o.x() - rr, o.y() - rr, 2 * rr, 2 * rr), -40 * 16, 80 * 16);
        }
    }
}

void glyphPadlock(QPainter &p, const QRectF &g0, bool open, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    const qreal w = qMax<qreal>(1.5, s * 0.11);
    // shackle
    const qreal lift = open ? s * 0.14 : 0;
    // Opening lifts the ring by 0.14 of the side, which puts its top at 0.06 - 0.14 = -0.08, above
    // the glyph's square. An open lock therefore needs some margin around it.
    const QRectF arc(g.left() + s * 0.30, g.top() + s * 0.06 - lift, s * 0.40, s * 0.40);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(arc, 0, 180 * 16);
    const qreal ya = arc.center().y();
    // The leg runs down to 0.48 while the body begins at 0.44, so the body, painted later, hides
    // the flat end.
    p.drawLine(QPointF(arc.left(), ya), QPointF(arc.left(), g.top() + s * 0.48));
    // On an open lock this leg ends at 0.17 of the side, far above the body at 0.44, and the gap
    // between them is what reads as unlocked. On a closed one it matches the left leg.
    p.drawLine(QPointF(arc.right(), ya), QPointF(arc.right(), open ? ya + s * 0.05 : g.top() + s * 0.48));
    // body
    const QRectF body(g.left() + s * 0.16, g.top() + s * 0.44, s * 0.68, s * 0.50);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(body, s * 0.07, s * 0.07);
    // keyhole
    p.setBrush(QColor(0, 0, 0, 150));
    // The keyhole is half-transparent black laid over the body, not a cut-out, so it darkens
    // whatever colour the lock was given.
    const QPointF k(body.center().x(), body.top() + body.height() * 0.42);
    const qreal kr = s * 0.065;
    p.drawEllipse(k, kr, kr);
    p.drawRect(QRectF(k.x() - kr * 0.45, k.y(), kr * 0.9, body.height() * 0.32));
}

void glyphGear(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    const QPointF o = g.center();
    // The whole outline is joined into one path before it is painted. Painted one by one,
    // overlapping teeth and disc would show seams at their smoothed edges, and the hole could not
    // let the key face through.
    QPainterPath gear;
    gear.addEllipse(o, s * 0.33, s * 0.33);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // One tooth, laid out around the origin and pointing up, from 0.49 to 0.27 of the side
        // away from the centre. Its foot lies inside the disc of radius 0.33, so no gap opens at
        // the rim.
        tooth.addRect(QRectF(-s * 0.085, -s * 0.49, s * 0.17, s * 0.22));
        QTransform t;
        // The transform applied last in code acts first on the points: the tooth turns around the
        // origin, then moves to the gear's centre. In the other order the teeth would circle the
        // picture's corner.
        t.translate(o.x(), o.y());
        t.rotate(45.0 * i);
        gear = gear.united(t.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(o, s * 0.13, s * 0.13);
    gear = gear.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(gear);
}

void glyphChain(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    const QPointF o = g.center();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, qMax<qreal>(1.5, s * 0.1)));
    // i is -1 and then 1, for one link on either side of the centre. They run from -0.44 to 0.10
    // and from -0.10 to 0.44 of the side, so they overlap by 0.20 and look hooked together.
    for (int i = -1; i <= 1; i += 2) {
        // Each link starts from the unmoved painter; without save and restore the second would be
        // shifted and turned twice.
        p.save();
        p.translate(o);
        p.rotate(-45);
        const QRectF link(-s * 0.27 + i * s * 0.17, -s * 0.13, s * 0.54, s * 0.26);
        p.drawRoundedRect(link, s * 0.13, s * 0.13);
        p.restore();
    }
}

void glyphCopy(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    const qreal w = qMax<qreal>(1.2, s * 0.08);
    const QRectF back(g.left() + s * 0.10, g.top() + s * 0.04, s * 0.52, s * 0.64);
    const QRectF front(g.left() + s * 0.38, g.top() + s * 0.32, s * 0.52, s * 0.64);
    p.setPen(QPen(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(back, s * 0.05, s * 0.05);
    // The front sheet is filled thinly, so the outline of the back sheet still shows through where
    // the two overlap.
    p.setBrush(withAlpha(c, 70));
    p.drawRoundedRect(front, s * 0.05, s * 0.05);
    p.setPen(QPen(c, qMax<qreal>(1.0, s * 0.06)));
    for (int i = 0; i < 3; ++i) {
        // Three text lines at 0.28, 0.50 and 0.72 of the sheet's height.
        const qreal y = front.top() + front.height() * (0.28 + 0.22 * i);
        p.drawLine(QPointF(front.left() + s * 0.09, y), QPointF(front.right() - s * 0.09, y));
    }
}

void glyphMixer(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    // Middle of each fader cap as a fraction of the side from the top. Half the cap's height,
    // 0.07, is taken off below to get its upper edge.
    const qreal knob[3] = {0.30, 0.68, 0.46};
    for (int i = 0; i < 3; ++i) {
        // The tracks stand at 0.2, 0.5 and 0.8 of the side, evenly around the middle.
        const qreal x = g.left() + s * (0.2 + 0.3 * i);
        p.setPen(QPen(withAlpha(c, 170), qMax<qreal>(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, g.top() + s * 0.06), QPointF(x, g.bottom() - s * 0.06));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(x - s * 0.11, g.top() + s * knob[i] - s * 0.07, s * 0.22, s * 0.14),
                          s * 0.03, s * 0.03);
    }
}

void glyphPort(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    QPainterPath shell;
    shell.moveTo(at(g, 0.04, 0.30));
    shell.lineTo(at(g, 0.96, 0.30));
    shell.lineTo(at(g, 0.84, 0.72));
    shell.lineTo(at(g, 0.16, 0.72));
    shell.closeSubpath();
    p.setPen(QPen(c, qMax<qreal>(1.2, s * 0.08), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shell);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal r = qMax<qreal>(0.8, s * 0.045);
    // Five pins above four, with the lower row moved by half the pitch: it starts at 0.29 instead
    // of 0.22, and both rows advance by 0.14.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(at(g, 0.22 + 0.14 * i, 0.44), r, r);
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(at(g, 0.29 + 0.14 * i, 0.59), r, r);
}

// Plug and socket; joined when connected.  accent marks the state.
void glyphPlug(QPainter &p, const QRectF &g0, bool joined, const QColor &c, const QColor &accent)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    // The gap is applied on both sides of the middle. Joined, the pins end exactly where the
    // socket begins; parted, 0.20 of the side lies between them.
    const qreal gap = joined ? 0 : s * 0.10;
    const qreal cy = g.center().y();
    const qreal w = qMax<qreal>(1.3, s * 0.08);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
    // cables
    p.drawLine(QPointF(g.left(), cy), QPointF(g.left() + s * 0.16, cy));
    p.drawLine(QPointF(g.right() - s * 0.16, cy), QPointF(g.right(), cy));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // plug body with two pins, socket to its right
    const qreal mid = g.center().x();
    const qreal pinLen = s * 0.14;
    const qreal plugLeft = g.left() + s * 0.14;
    // The plug's body is measured back from the pin tips, so parting the two shortens the body and
    // leaves the cable where it is.
    const qreal plugRight = mid - gap - pinLen;
    p.drawRoundedRect(QRectF(plugLeft, cy - s * 0.2, plugRight - plugLeft, s * 0.4), s * 0.05, s * 0.05);
    p.drawRect(QRectF(plugRight, cy - s * 0.12, pinLen, s * 0.06));
    p.drawRect(QRectF(plugRight, cy + s * 0.06, pinLen, s * 0.06));
    const qreal socketLeft = mid + gap;
    const qreal socketRight = g.right() - s * 0.14;
    p.drawRoundedRect(QRectF(socketLeft, cy - s * 0.22, socketRight - socketLeft, s * 0.44), s * 0.05, s * 0.05);
    // A transparent accent means no state dot, as for the plain plug glyph. Otherwise the dot sits
    // above the joint.
    if (accent.alpha() > 0) {
        p.setBrush(accent);
        p.drawEllipse(QPointF(mid, cy - s * 0.36), s * 0.08, s * 0.08);
    }
}

void glyphHome(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    QPainterPath house;
    house.moveTo(at(g, 0.5, 0.08));
    house.lineTo(at(g, 0.94, 0.48));
    house.lineTo(at(g, 0.80, 0.48));
    house.lineTo(at(g, 0.80, 0.92));
    house.lineTo(at(g, 0.20, 0.92));
    house.lineTo(at(g, 0.20, 0.48));
    house.lineTo(at(g, 0.06, 0.48));
    house.closeSubpath();
    QPainterPath door;
    door.addRect(QRectF(g.left() + s * 0.42, g.top() + s * 0.62, s * 0.16, s * 0.30));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The door is taken out of the shape rather than painted over it, so the key's face shows
    // through in any state.
    p.drawPath(house.subtracted(door));
}

void glyphClose(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    p.setPen(QPen(c, qMax<qreal>(1.5, side(g) * 0.14), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at(g, 0.2, 0.2), at(g, 0.8, 0.8));
    p.drawLine(at(g, 0.8, 0.2), at(g, 0.2, 0.8));
}

void glyphBars(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    const qreal h[5] = {0.45, 0.75, 0.58, 0.90, 0.38};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal bw = s * 0.13;
    for (int i = 0; i < 5; ++i) {
        const qreal x = g.left() + s * 0.06 + i * s * 0.19;
        // The bars stand on the lower edge, so the top is worked out from the height. Five bars
        // 0.13 wide at a pitch of 0.19 reach from 0.06 to 0.95 of the side.
        p.drawRect(QRectF(x, g.bottom() - s * h[i], bw, s * h[i]));
    }
}

void glyphBell(QPainter &p, const QRectF &g0, const QColor &c)
{
    const QRectF g = square(g0);
    const qreal s = side(g);
    p.setPen(QPen(withAlpha(c, 150), qMax<qreal>(1.0, s * 0.05)));
    p.drawLine(at(g, 0.0, 0.78), at(g, 1.0, 0.78));
    QPainterPath bell;
    for (int i = 0; i <= 40; ++i) {
        const qreal fx = i / 40.0;
        // Distance from the middle in units of 0.16, the width of a Gaussian curve. At fx = 0.5
        // the curve peaks at 0.78 - 0.62 = 0.16, where the dot is set below; at the ends d is
        // about 3.1, and the curve all but meets the base line at 0.78.
        const qreal d = (fx - 0.5) / 0.16;
        const qreal fy = 0.78 - 0.62 * std::exp(-0.5 * d * d);
        if (i == 0)
            bell.moveTo(at(g, fx, fy));
        else
            bell.lineTo(at(g, fx, fy));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, qMax<qreal>(1.4, s * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bell);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at(g, 0.5, 0.16), s * 0.07, s * 0.07);
}

void glyph(QPainter &p, Glyph gl, const QRectF &g, const QColor &c)
{
    // Save and restore confine the glyph's pen, brush and smoothing, so the caller's painter comes
    // back as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (gl) {
    case Glyph::Mixer: glyphMixer(p, g, c); break;
    case Glyph::Gear: glyphGear(p, g, c); break;
    case Glyph::Chain: glyphChain(p, g, c); break;
    case Glyph::Copy: glyphCopy(p, g, c); break;
    case Glyph::Padlock: glyphPadlock(p, g, false, c); break;
    case Glyph::Unlock: glyphPadlock(p, g, true, c); break;
    case Glyph::Port: glyphPort(p, g, c); break;
    // The plain plug is shown parted and without a dot. The versions that show a link state are
    // drawn by paintToolKey, which calls glyphPlug itself.
    case Glyph::Plug: glyphPlug(p, g, false, c, QColor(0, 0, 0, 0)); break;
    case Glyph::Home: glyphHome(p, g, c); break;
    case Glyph::Close: glyphClose(p, g, c); break;
    case Glyph::Bars: glyphBars(p, g, c); break;
    case Glyph::Bell: glyphBell(p, g, c); break;
    case Glyph::Left:
    case Glyph::Right:
    case Glyph::Up:
    case Glyph::Down: glyphArrow(p, g, gl, c); break;
    case Glyph::None: break;
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// The lamp of a two-state control: lit, a green lens with a glow around it;
// unlit, a dark red lens that catches a little light.  Every on/off picture
// draws its state with it, so one colour means on wherever the user looks.

void lamp(QPainter &p, const QPointF &o, qreal radius, bool lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (lit) {
        // The glow reaches 2.2 times the lens radius, so a lamp of radius 4.5 needs 9.9 pixels of
        // room on each side or its light is cut off. Up to 0.4 of that distance the glow is even,
        // which the lens then covers.
        QRadialGradient glow(o, radius * 2.2);
        glow.setColorAt(0.4, withAlpha(kGreen, 120));
        glow.setColorAt(1.0, withAlpha(kGreen, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(o, radius * 2.2, radius * 2.2);
    }
    // darker(330) divides the brightness by 3.3, leaving a red that is visible but plainly not
    // lit.
    const QColor base = lit ? kGreen : kRed.darker(330);
    // The gradient's centre is moved up and to the left, so the lens seems to be lit from there,
    // as the round keys are.
    QRadialGradient lens(o - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    lens.setColorAt(0, lit ? kGreen.lighter(150) : base.lighter(200));
    lens.setColorAt(1, lit ? kGreen.darker(115) : base);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(lens);
    p.drawEllipse(o, radius, radius);
    p.restore();
}

// ---------------------------------------------------------------------------
// Level meter: 33 segments of 3 pixels with 1-pixel gaps, 12 pixels wide,
// red at the top, then amber, then green.  The gain strip carries the lit
// column at (39, 295); the unlit column of the meter cover is laid over it
// from the top, so both must have the same segments.

void ledColumn(QPainter &p, const QPointF &origin, bool lit)
{
    for (int i = 0; i < 33; ++i) {
        QColor on, off;
        // Counted from the top: segments 0 to 4 are red, 5 to 11 amber and the remaining 21 green.
        // The lit and unlit colours are chosen in the same branch, so the two columns cannot
        // differ in where a zone ends.
        if (i < 5) {
            on = QColor(236, 58, 46);
            off = QColor(52, 22, 20);
        } else if (i < 12) {
            on = QColor(246, 196, 60);
            off = QColor(48, 40, 18);
        } else {
            on = QColor(70, 218, 104);
            off = QColor(20, 42, 26);
        }
        // The extra 1 puts the gap above each segment. Segment 0 fills rows 1 to 3 and segment 32
        // rows 129 to 131, so a column is 132 pixels high. The gap rows are not painted and show
        // what is underneath.
        const QRectF seg(origin.x(), origin.y() + 1 + 4 * i, 12, 3);
        p.fillRect(seg, lit ? on : off);
        if (lit)
            p.fillRect(QRectF(seg.left(), seg.top(), seg.width(), 1), on.lighter(130));
    }
}

// ---------------------------------------------------------------------------
// Backgrounds.

void paintLogo(QPainter &p, const QRectF &r)
{
    // Apart from the centre, the sizes in here are fixed pixels made for a 37-pixel logo. There
    // the centre is at x 14.8 and the outer wave ends near 32.7, inside the face. A larger table
    // entry would get a bigger plate with the same small cone.
    face(p, r, 7, QColor(52, 56, 63), QColor(22, 24, 27), kEdge, QColor(255, 255, 255, 50));
    const QPointF o(r.left() + r.width() * 0.40, r.center().y());
    // speaker cone
    QRadialGradient cone(o, 9);
    cone.setColorAt(0, QColor(255, 206, 140));
    cone.setColorAt(0.55, kOrange);
    cone.setColorAt(1, QColor(170, 92, 20));
    p.setPen(QPen(QColor(30, 16, 4), 1));
    p.setBrush(cone);
    p.drawEllipse(o, 8.5, 8.5);
    p.setBrush(QColor(40, 22, 6));
    p.setPen(Qt::NoPen);
    p.drawEllipse(o, 2.6, 2.6);
    // sound waves
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const qreal rr = 12.5 + 4.5 * i;
        // The outer wave is fainter, alpha 150 against 220, as if the sound were fading.
        p.setPen(QPen(withAlpha(kOrange, 220 - 70 * i), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(o.x() - rr, o.y() - rr, 2 * rr, 2 * rr), -38 * 16, 76 * 16);
    }
}

void paintLockCover(QPainter &p, const QRectF &r, int variant, const char *label)
{
    QColor accent = kOrange;
    if (variant == 2)
        accent = kRed;
    else if (variant == 3)
        accent = QColor(150, 156, 165);
    // Variant 3 hides what it covers completely. The others are slightly transparent, with an
    // alpha of 228 to 236, so the page below still shimmers through.
    if (variant == 3) {
        p.fillRect(r, vgrad(r, QColor(16, 17, 19), QColor(8, 9, 10)));
    } else {
        p.fillRect(r, vgrad(r, QColor(14, 15, 17, 228), QColor(6, 7, 8, 236)));
        // a thin frame in the accent colour marks the covered area
        p.setPen(QPen(withAlpha(accent, 70), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    // The plate takes 15 percent of the shorter side within 24 to 64 pixels: a cover 300 pixels
    // high and wider than that gets a radius of 45. The padlock and the label are sized from R, so
    // they follow along.
    const qreal R = qBound<qreal>(24, qMin(r.width(), r.height()) * 0.15, 64);
    // Raised by about a third of the radius, so that plate and label together look centred.
    const QPointF o(r.center().x(), r.center().y() - R * 0.35);
    QRadialGradient plate(o, R);
    plate.setColorAt(0, QColor(44, 48, 54));
    plate.setColorAt(1, QColor(24, 26, 29));
    p.setBrush(plate);
    p.setPen(QPen(withAlpha(accent, 200), 2));
    p.drawEllipse(o, R, R);
    glyph(p, Glyph::Padlock, QRectF(o.x() - R * 0.55, o.y() - R * 0.58, R * 1.1, R * 1.1), accent);
    // Without a label the cover shows the padlock alone; the null pointer must not reach
    // fromLatin1 and the drawing call with no word to draw.
    if (label)
        strokefont::drawCentered(p, QString::fromLatin1(label),
                                 QRectF(r.left(), o.y() + R + 8, r.width(), R * 0.42), R * 0.36,
                                 withAlpha(accent, 230));
}

void paintMainBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vgrad(r, QColor(28, 30, 34), QColor(15, 16, 18)));
    // device list column
    const QRectF list(0, 0, 88, r.height());
    p.fillRect(list, vgrad(list, QColor(36, 39, 44), QColor(22, 24, 27)));
    p.setPen(QPen(kEdge, 1));
    // The lines at 87.5 and 88.5 fill pixel columns 87 and 88: the dark one ends the list column,
    // the light one follows, and the top band starts right after them at 89.
    p.drawLine(QPointF(87.5, 0), QPointF(87.5, r.height()));
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    p.drawLine(QPointF(88.5, 0), QPointF(88.5, r.height()));
    // top band behind the toolbar and the link status
    const QRectF band(89, 0, r.width() - 89, 44);
    p.fillRect(band, vgrad(band, QColor(40, 43, 49), QColor(26, 28, 32)));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(89, 43.5), QPointF(r.width(), 43.5));
    p.setPen(QPen(QColor(255, 255, 255, 16), 1));
    p.drawLine(QPointF(89, 44.5), QPointF(r.width(), 44.5));
    // The wells are placed in absolute pixels and do not follow the picture's size. They have to
    // be moved by hand whenever the controls over them move.
    well(p, QRectF(106, 3, 436, 40), 6, 60);   // toolbar
    well(p, QRectF(764, 8, 123, 24), 4, 70);   // link status text
}

void paintOverviewBack(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vgrad(r, QColor(26, 28, 32), QColor(14, 15, 17)));
    const QRectF inputs(0, 104, 374, 274);
    const QRectF outputs(445, 22, 480, 530);
    // The fill is just a breath of white, so each group stands out from the background without
    // covering its gradient.
    for (const QRectF &f : {inputs, outputs}) {
        p.setPen(QPen(QColor(255, 255, 255, 20), 1));
        p.setBrush(QColor(255, 255, 255, 6));
        p.drawRoundedRect(f.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
    // Both headings keep the same distances to their frames: the text starts 17 pixels above and
    // the orange rule 5 pixels above, as in 104 - 87 and 22 - 5. Moving a frame means moving its
    // heading and rule too.
    strokefont::draw(p, QStringLiteral("INPUTS"), QPointF(10, 87), 9, kInkDim);
    strokefont::draw(p, QStringLiteral("OUTPUTS"), QPointF(455, 5), 9, kInkDim);
    p.fillRect(QRectF(10, 99, 24, 2), withAlpha(kOrange, 160));
    p.fillRect(QRectF(455, 17, 24, 2), withAlpha(kOrange, 160));
}

void paintStatusBar(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vgrad(r, QColor(38, 41, 46), QColor(18, 19, 21)));
    p.setPen(QPen(QColor(64, 69, 77), 1));
    // A light row on top of a dark one makes the bar's upper edge look raised.
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(0, 1.5), QPointF(r.width(), 1.5));
    well(p, QRectF(3, 3, 94, 24), 4, 60);
}

void paintMenuBar(QPainter &p, const QRectF &r)
{
    p.fillRect(r, vgrad(r, QColor(218, 221, 225), QColor(170, 175, 182)));
    p.setPen(QPen(QColor(240, 242, 244), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(r.width(), 0.5));
    p.setPen(QPen(QColor(104, 110, 118), 1));
    // Half a pixel short of the height is the centre of the last pixel row; at the full height
    // half of the line would fall outside the picture.
    p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
}

// Perforated panel behind dialogs and page bodies.  Their labels come in
// black (default text), grey 176 and white, so the metal is a mid graphite
// on which all three read.  The hole pitch (9 x 7) divides the tile
// (423 x 273), so the picture tiles without seams.
void paintGrille(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(92, 96, 104));
    for (int y = 0; y < int(r.height()); y += 7) {
        for (int x = 0; x < int(r.width()); x += 9) {
            // A hole is two dark rows with a lighter row below, as if light caught its lower rim.
            // On the 423 x 273 tile this gives 47 holes across and 39 down, and none of them
            // touches the tile's edge.
            p.fillRect(QRect(x + 3, y + 2, 3, 2), QColor(62, 65, 71));
            p.fillRect(QRect(x + 3, y + 4, 3, 1), QColor(110, 115, 123));
        }
    }
}

void paintInStrip(QPainter &p, const QRectF &r)
{
    darkPanel(p, r);
    // The grooves stand at fixed columns, while their length follows the strip's height and stops
    // 8 pixels short of either end.
    for (qreal x : {32.0, 86.0, 151.0, 199.0, 245.0, 300.0})
        separator(p, x, 8, r.height() - 8);
    well(p, QRectF(305, 14, 60, 32), 4);
}

void paintOutStrip(QPainter &p, const QRectF &r)
{
    darkPanel(p, r);
    well(p, QRectF(14, 14, 62, 32), 4);
    // Drawn after the well, whose right edge at 76 stays clear of the first groove at 79.
    for (qreal x : {79.0, 153.0, 208.0, 254.0, 297.0, 359.0, 384.0, 434.0})
        separator(p, x, 8, r.height() - 8);
}

// Group panels.  Plain group panels carry labels in the default (black)
// text, so they are a lighter graphite than the strips; the crossover rows
// hold only controls and stay dark.
void paintPanel(QPainter &p, const QRectF &r, int variant)
{
    if (variant == 1) {
        darkPanel(p, r);
        // The 18 pixels are three spaces of 6: above, between and below the two wells. A height of
        // 100 gives wells of 41 that start at 6 and 53.
        const qreal h = (r.height() - 18) / 2;
        well(p, QRectF(6, 6, r.width() - 12, h), 4, 50);
        well(p, QRectF(6, 12 + h, r.width() - 12, h), 4, 50);
        return;
    }
    face(p, r, 6, QColor(112, 117, 125), QColor(88, 92, 99), kEdge, QColor(255, 255, 255, 60));
    p.setPen(QPen(QColor(0, 0, 0, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4.5, 4.5, -4.5, -4.5), 4, 4);
}

void paintChartBack(QPainter &p, const QRectF &r)
{
    face(p, r, 5, QColor(20, 22, 25), QColor(13, 14, 16), kEdge, QColor(255, 255, 255, 20));
    const QRectF plot = r.adjusted(34, 12, -12, -24);
    // logarithmic frequency grid, 20 Hz to 20 kHz
    const qreal l0 = std::log10(20.0), l1 = std::log10(20000.0);
    for (int dec = 1; dec <= 4; ++dec) {
        for (int m = 1; m <= 9; ++m) {
            const qreal f = m * std::pow(10.0, dec);
            // The loops run from 10 to 90000, so the ends have to be cut off. The limits
            // themselves stay: 2 * 10 and 2 * 10000 both get their line.
            if (f < 20 || f > 20000)
                continue;
            // Places a frequency by its logarithm over the three decades: 200 Hz lies (2.301 -
            // 1.301) / 3, one third, of the way across. Rounding and then adding 0.5 keeps the
            // line one sharp pixel wide.
            const qreal x = std::round(plot.left() + (std::log10(f) - l0) / (l1 - l0) * plot.width()) + 0.5;
            // The full powers of ten, where m is 1, are brighter than the lines between them.
            p.setPen(QPen(QColor(255, 255, 255, m == 1 ? 34 : 12), 1));
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
    }
    for (int i = 0; i <= 6; ++i) {
        const qreal y = std::round(plot.top() + plot.height() * i / 6.0) + 0.5;
        // Seven lines split the height into sixths, and the middle one is brighter than the rest.
        p.setPen(QPen(QColor(255, 255, 255, i == 3 ? 40 : 14), 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));
}

void paintTitlePlate(QPainter &p, const QRectF &r, const char *label)
{
    darkPanel(p, r);
    // The lettering takes about a third of the plate's height, up to 13: a plate 30 pixels high
    // gets 9.6.
    const qreal cap = qMin<qreal>(13, r.height() * 0.32);
    const QString text = QString::fromLatin1(label ? label : "");
    // The text's box is moved up by 2 pixels to make room for the orange rule under the word.
    strokefont::drawCentered(p, text, QRectF(r.left(), r.top() - 2, r.width(), r.height()), cap, kInk);
    // The rule is half as wide as the text, so it follows the label's length and needs no number
    // of its own.
    const qreal w = strokefont::width(text, cap) * 0.5;
    p.fillRect(QRectF(r.center().x() - w / 2, r.center().y() + cap / 2 + 2, w, 2), kOrange);
}

void paintButtonBar(QPainter &p, const QRectF &r, int divider)
{
    face(p, r, 5, QColor(44, 47, 53), QColor(24, 26, 30), kEdge, QColor(255, 255, 255, 32));
    // The table's variant is used here as a position: it is the x of the groove, and 0 means a bar
    // without one.
    if (divider > 0)
        separator(p, divider, 5, r.height() - 5);
}

void paintDelayBack(QPainter &p, const QRectF &r, int variant, const char *label)
{
    // Only variant 0 paints the ground and the two frames. For the others everything below the
    // band keeps what the image held before, which is transparency when the caller has just
    // cleared it.
    if (variant == 0) {
        p.fillRect(r, vgrad(r, QColor(26, 28, 32), QColor(14, 15, 17)));
        for (const QRectF &f : {QRectF(35, 66, 412, 318), QRectF(455, 54, 452, 522)}) {
            p.setPen(QPen(QColor(255, 255, 255, 18), 1));
            p.setBrush(QColor(255, 255, 255, 5));
            p.drawRoundedRect(f.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
    }
    const QRectF band(0, 0, r.width(), 60);
    p.fillRect(band, vgrad(band, QColor(46, 50, 56), QColor(28, 30, 34)));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(0, 59.5), QPointF(r.width(), 59.5));
    strokefont::draw(p, QString::fromLatin1(label ? label : ""), QPointF(18, 10), 13, kInk);
    p.fillRect(QRectF(18, 28, 30, 2), kOrange);
    // Must equal the offset in paintDelayStrip, since the unit names are meant to stand over the
    // wells drawn there.
    const int off = variant == 0 ? 31 : 46;
    const char *const units[3] = {"MS", "M", "FT"};
    for (int strip : {40, 500}) {
        for (int k = 0; k < 3; ++k) {
            // Centre of the well that paintDelayStrip draws for column k: it starts 5 pixels
            // before the offset and is 108 wide, and -5 + 54 = 49. The strip at 40 in variant 0
            // has its second heading at 40 + 31 + 120 + 49 = 240.
            const qreal cx = strip + off + 120 * k + 49;
            strokefont::drawCentered(p, QString::fromLatin1(units[k]), QRectF(cx - 40, 38, 80, 12), 8,
                                     kInkDim);
        }
    }
}

void paintDelayStrip(QPainter &p, const QRectF &r, int variant)
{
    darkPanel(p, r);
    // The same offsets as in paintDelayBack; changing one without the other pushes the headings
    // off their wells.
    const int off = variant == 0 ? 31 : 46;
    for (int k = 0; k < 3; ++k)
        well(p, QRectF(off + 120 * k - 5, 5, 108, r.height() - 10), 5, 45);
}

void paintGainStrip(QPainter &p, const QRectF &r)
{
    darkPanel(p, r);
    well(p, QRectF(26, 40, 36, 222), 5, 55);   // slider with its step keys
    well(p, QRectF(8, 258, 62, 28), 5, 40);    // value box
    well(p, QRectF(36, 291, 19, 141), 3, 150); // meter
    // Comes after the meter's well, which would otherwise darken the segments. The column covers x
    // 39 to 51 and y 295 to 427, within the well's 36 to 55 and 291 to 432.
    ledColumn(p, QPointF(39, 295), true);
    // light scale cards under the scale labels, which are drawn in the
    // default (black) text: slider marks at x 1..22, meter marks at x 10..31
    face(p, QRectF(1, 66, 22, 164), 3, QColor(200, 204, 210), QColor(170, 175, 182), QColor(40, 43, 48),
         QColor(255, 255, 255, 140));
    face(p, QRectF(9, 288, 24, 147), 3, QColor(200, 204, 210), QColor(170, 175, 182), QColor(40, 43, 48),
         QColor(255, 255, 255, 140));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // These short ticks lead from the scale card, which ends at x 23, to the slider's well, which
    // begins at 26. The meter's ticks below do the same between 33 and 36.
    for (qreal y : {78.0, 110.0, 137.0, 164.0, 191.0, 218.0})
        p.drawLine(QPointF(24, y + 0.5), QPointF(28, y + 0.5));
    for (qreal y : {298.0, 319.0, 341.0, 362.0, 383.0, 404.0, 425.0})
        p.drawLine(QPointF(34, y + 0.5), QPointF(36, y + 0.5));
    // seat of the mute button
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.setBrush(QColor(0, 0, 0, 60));
    // A dark disc of radius 16 centred at 38, 453, left empty for the button that is shown over
    // it.
    p.drawEllipse(QPointF(38, 453), 16, 16);
}

void paintLimitBack(QPainter &p, const QRectF &r, int variant, const char *label)
{
    p.fillRect(r, vgrad(r, QColor(26, 28, 32), QColor(14, 15, 17)));
    const QRectF band(0, 0, r.width(), 50);
    p.fillRect(band, vgrad(band, QColor(46, 50, 56), QColor(28, 30, 34)));
    p.setPen(QPen(kEdge, 1));
    p.drawLine(QPointF(0, 49.5), QPointF(r.width(), 49.5));
    QString title = QString::fromLatin1(label ? label : "");
    // Variant 1 gets the longer title and, further down, the long column names; other variants use
    // the short ones.
    if (variant == 1)
        title += QStringLiteral(" / COMPRESSOR");
    strokefont::draw(p, title, QPointF(18, 9), 12, kInk);
    p.fillRect(QRectF(18, 25, 30, 2), kOrange);
    // column headings over the strips (strips at x 390)
    const char *const shortNames[5] = {"KNEE", "ATK", "REL", "RATIO", "THR"};
    const char *const longNames[5] = {"KNEE", "ATTACK", "RELEASE", "RATIO", "THRESHOLD"};
    // Centres in page coordinates, for strips that begin at x 390. They go with the wells of
    // paintLimitStrip and lie slightly to their right: the second well's middle is 91 - 6 + 53 =
    // 138, its heading's 140.
    const qreal centres[5] = {390 + 60, 390 + 140, 390 + 248, 390 + 357, 390 + 465};
    for (int i = 0; i < 5; ++i)
        strokefont::drawCentered(p, QString::fromLatin1(variant == 1 ? longNames[i] : shortNames[i]),
                                 QRectF(centres[i] - 50, 32, 100, 12), 8, kInkDim);
    // dark frame behind the transfer curve (285 x 285 at 39, 127)
    face(p, QRectF(33, 121, 297, 297), 4, QColor(10, 11, 12), QColor(16, 17, 19), QColor(70, 75, 83),
         QColor(0, 0, 0, 0));
    // light band under the curve for the black scale marks
    face(p, QRectF(34, 413, 318, 16), 3, QColor(196, 200, 206), QColor(164, 169, 176), QColor(60, 64, 70),
         QColor(255, 255, 255, 120));
    // strip area; the output group keys bring their own faces, since models
    // with four outputs hide them
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    p.setBrush(QColor(255, 255, 255, 5));
    // The coordinates already end in .5, so this outline is sharp without the usual adjustment.
    p.drawRoundedRect(QRectF(342.5, 48.5, 580, 645), 8, 8);
}

void paintLimitStrip(QPainter &p, const QRectF &r, int variant)
{
    darkPanel(p, r);
    // This strip has a layout of its own, with a caption plate and four wells at other columns,
    // and returns before the common wells are drawn.
    if (variant == 3) {
        // light plate for the black two-line caption above the switch
        face(p, QRectF(27, 4, 26, r.height() - 8), 4, QColor(200, 204, 210), QColor(164, 169, 176),
             QColor(40, 43, 48), QColor(255, 255, 255, 140));
        for (int c : {56, 176, 286, 396})
            well(p, QRectF(c - 2, 5, 103, r.height() - 10), 5, 45);
        return;
    }
    well(p, QRectF(26, 5, 60, r.height() - 10), 5, 45);
    for (int c : {91, 199, 308, 416})
        well(p, QRectF(c - 6, 5, 106, r.height() - 10), 5, 45);
    // A narrow bar at the left edge tells two kinds of strip apart, blue for 1 and orange for 2;
    // variant 0 has none.
    if (variant == 1 || variant == 2) {
        const QColor tint = variant == 1 ? QColor(74, 170, 206) : kOrange;
        p.fillRect(QRectF(6, 10, 3, r.height() - 20), tint);
    }
}

// ---------------------------------------------------------------------------
// Keys with their looks.

void paintPageTab(QPainter &p, const QRectF &r, int state)
{
    p.save();
    p.setClipRect(r);
    // The face is 6 pixels taller than the tab, more than its corner radius of 5. The clip cuts
    // off the lower corners and border, so the tab runs straight into the page under it.
    const QRectF t = r.adjusted(0, 0, 0, 6); // round only the top corners
    switch (state) {
    case 1:
        face(p, t, 5, QColor(82, 88, 97), QColor(46, 50, 56), QColor(16, 17, 19), QColor(255, 255, 255, 64));
        break;
    case 2:
        face(p, t, 5, QColor(18, 20, 22), QColor(34, 37, 41), kEdge, QColor(0, 0, 0, 0));
        // Measured from r, not from the taller t, whose lower edge lies outside the clip and would
        // take the orange bar with it.
        p.fillRect(QRectF(r.left() + 3, r.bottom() - 3, r.width() - 6, 3), kOrange);
        p.setPen(QPen(withAlpha(kOrange, 90), 1));
        p.drawLine(QPointF(r.left() + 4, r.top() + 1.5), QPointF(r.right() - 4, r.top() + 1.5));
        break;
    default:
        face(p, t, 5, QColor(64, 69, 77), QColor(36, 39, 44), kEdge, QColor(255, 255, 255, 46));
        break;
    }
    p.restore();
}

void paintOnlineBadge(QPainter &p, const QRectF &r, bool online, const char *label)
{
    // A radius of half the height makes the two ends full half circles.
    face(p, r, r.height() / 2, QColor(46, 50, 56), QColor(26, 28, 32), kEdge, QColor(255, 255, 255, 34));
    // The lamp stands 11 pixels from the left edge, and its glow of 4.5 * 2.2 = 9.9 just fits.
    lamp(p, QPointF(r.left() + 11, r.center().y()), 4.5, online);
    strokefont::draw(p, QString::fromLatin1(label ? label : ""), QPointF(r.left() + 22, r.center().y() - 4), 8,
                     online ? kInk : kInkDim);
}

void paintCircleBadge(QPainter &p, const QRectF &r, int dots)
{
    const QPointF o = r.center();
    p.setPen(QPen(kInkDim, 1.2));
    p.setBrush(QColor(32, 35, 39));
    p.drawEllipse(o, 6.6, 6.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kOrange);
    // Counts of 0 and 1 both draw one larger dot in the middle.
    if (dots <= 1) {
        p.drawEllipse(o, 2.2, 2.2);
        return;
    }
    for (int i = 0; i < dots; ++i) {
        // Starts at twelve o'clock and goes clockwise, because y grows downwards: three dots lie
        // at -90, 30 and 150 degrees.
        const qreal a = -kPi / 2 + 2 * kPi * i / dots;
        // The dots reach 3.0 + 1.6 = 4.6 from the centre and so stay inside the ring of radius
        // 6.6.
        p.drawEllipse(o + QPointF(std::cos(a), std::sin(a)) * 3.0, 1.6, 1.6);
    }
}

void paintToolKey(QPainter &p, const QRectF &r, int variant, Glyph gl)
{
    // Variants 0 to 3 are the key states. Higher ones are link states of the plug, which are drawn
    // on a key at rest.
    QColor c = darkKey(p, r, variant > 3 ? 0 : variant);
    // A smaller margin on keys under 30 pixels wide keeps their glyph readable; on the wider ones
    // the plug gets a little more room than the other glyphs.
    const qreal m = r.width() < 30 ? 4 : (gl == Glyph::Plug ? 5 : 7);
    const QRectF g = r.adjusted(m, m, -m, -m);
    // Variant 4 is the parted plug with a red dot, 5 the joined one with a green dot. glyph() has
    // no way to pass either, so glyphPlug is called here with its own save and restore.
    if (gl == Glyph::Plug && variant >= 4) {
        const bool joined = variant == 5;
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        glyphPlug(p, g, joined, joined ? kInk : kInkSoft, joined ? kGreen : kRed);
        p.restore();
        return;
    }
    glyph(p, gl, g, c);
}

void paintJumpKey(QPainter &p, const QRectF &r, int state, Glyph gl)
{
    const QColor c = darkKey(p, r, state);
    glyph(p, gl, r.adjusted(8, 8, -8, -8), c);
}

void paintMuteKey(QPainter &p, const QRectF &r, bool muted)
{
    // Muted has a red face that darkKey does not offer. In the other case darkKey's returned
    // colour is not needed, as it equals the one chosen below for a key at rest.
    if (muted)
        face(p, r, 4, QColor(232, 78, 66), QColor(150, 34, 26), QColor(50, 10, 8), QColor(255, 200, 190, 120));
    else
        darkKey(p, r, 0);
    const QColor c = muted ? Qt::white : kInkSoft;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The box is 16 high, and the glyph takes its smaller side: a key 20 pixels wide leaves 14, so
    // the speaker is drawn 14 x 14.
    glyphSpeaker(p, QRectF(r.left() + 3, r.center().y() - 8, r.width() - 6, 16), muted, c);
    // indicator dot above the glyph
    p.setPen(Qt::NoPen);
    // The dot stays visible when not muted, as a dull red that looks like an unlit lamp.
    p.setBrush(muted ? QColor(255, 220, 210) : QColor(70, 30, 28));
    p.drawEllipse(QPointF(r.center().x(), r.top() + 7), 2, 2);
    p.restore();
}

void roundFace(QPainter &p, const QRectF &r, const QColor &inner, const QColor &outer, const QColor &border)
{
    const QPointF o = r.center();
    // Three quarters of a pixel less than the half side keeps the border's outer half and its
    // smoothing inside the picture.
    const qreal rad = qMin(r.width(), r.height()) / 2 - 0.75;
    // The bright spot lies up and to the left, and the gradient is larger than the disc, so the
    // dark colour is reached at the lower right.
    QRadialGradient g(o - QPointF(rad * 0.3, rad * 0.35), rad * 1.3);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawEllipse(o, rad, rad);
}

void paintMuteRound(QPainter &p, const QRectF &r, bool muted)
{
    if (muted)
        roundFace(p, r, QColor(246, 104, 90), QColor(150, 32, 24), QColor(50, 10, 8));
    else
        roundFace(p, r, QColor(84, 90, 99), QColor(30, 33, 37), kEdge);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // A square of 0.56 of the diameter fits into the round face: its half diagonal is about 0.40
    // of the diameter, less than the radius of 0.5.
    const qreal s = qMin(r.width(), r.height()) * 0.56;
    glyphSpeaker(p, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), muted,
                 muted ? Qt::white : kInkSoft);
    p.restore();
}

void paintLampKey(QPainter &p, const QRectF &r, bool lit)
{
    roundFace(p, r, QColor(84, 90, 99), QColor(30, 33, 37), kEdge);
    // a recessed seat around the lens
    const QPointF o(skin::lampKeyLamp.x + 0.5, skin::lampKeyLamp.y);
    // The seat is painted first. The lens of 4.4 leaves a dark ring 1.8 pixels wide around it, and
    // when lit the glow, 9.7 in radius, spreads over the ring.
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(o, 6.2, 6.2);
    lamp(p, o, 4.4, lit);
}

void paintDeviceKey(QPainter &p, const QRectF &r, int state)
{
    // Only state 3 changes this key; every other state gives the same grey face.
    if (state == 3)
        face(p, r, 4, QColor(244, 196, 132), QColor(206, 136, 56), QColor(72, 40, 8), QColor(255, 240, 214, 170));
    else
        face(p, r, 4, QColor(142, 148, 157), QColor(98, 104, 112), QColor(24, 26, 29), QColor(255, 255, 255, 96));
}

void paintRouteChip(QPainter &p, const QRectF &r, int input)
{
    // The bound keeps an input outside 0 to 3 from reading past the table of four colours: 7 would
    // use the last one.
    const QColor c = kRoute[qBound(0, input, 3)];
    face(p, r, 3, c.lighter(112), c.darker(165), c.darker(400), QColor(255, 255, 255, 110));
}

void paintToggle(QPainter &p, const QRectF &r, bool on, const char *label)
{
    face(p, r, 4, QColor(52, 56, 63), QColor(27, 29, 33), kEdge, QColor(255, 255, 255, 36));
    // The lamp's place is a shared constant rather than a number in here, so code that needs the
    // same spot can use the same value.
    lamp(p, QPointF(skin::toggleLamp.x, skin::toggleLamp.y), 3, on);
    strokefont::drawCentered(p, QString::fromLatin1(label ? label : ""), QRectF(r.left(), 12, r.width(), 7), 6,
                             kInk, 1.1);
    well(p, QRectF(r.center().x() - 4, 23, 8, 30), 3, 170);
    // The lever is 12 high and stays within the slot from 23 to 53: on puts it at 24 to 36, off at
    // 40 to 52.
    const QRectF lever(r.left() + 5, on ? 24 : 40, r.width() - 10, 12);
    face(p, lever, 2.5, QColor(222, 226, 231), QColor(130, 136, 144), QColor(30, 32, 36), QColor(255, 255, 255, 150));
    p.setPen(QPen(QColor(40, 43, 48), 1));
    p.drawLine(QPointF(lever.left() + 3, lever.center().y()), QPointF(lever.right() - 3, lever.center().y()));
}

void paintStepKey(QPainter &p, const QRectF &r, int state, Glyph dir)
{
    const QColor c = darkKey(p, r, state);
    glyph(p, dir, r.adjusted(3.5, 3.5, -3.5, -3.5), c);
}

void paintLcdField(QPainter &p, const QRectF &r, int state)
{
    // The faces run from darker to lighter and have no highlight, which makes the field look sunk
    // into its panel.
    if (state == 1)
        face(p, r, 4, QColor(214, 218, 222), QColor(244, 245, 247), QColor(96, 102, 110), QColor(0, 0, 0, 0));
    else
        face(p, r, 4, QColor(196, 200, 206), QColor(232, 234, 237), QColor(90, 96, 104), QColor(0, 0, 0, 0));
    p.setPen(QPen(QColor(0, 0, 0, 46), 1));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
    // State 2 keeps the resting face and adds an orange ring inside the border.
    if (state == 2) {
        p.setPen(QPen(withAlpha(kOrange, 220), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    }
}

void paintComboField(QPainter &p, const QRectF &r)
{
    face(p, r, 6, QColor(54, 58, 65), QColor(32, 35, 39), kEdge, QColor(255, 255, 255, 36));
    // Sets off 22 pixels on the right for the arrow. The groove takes the first two, the lighter
    // tint the next 19, and the last one is left to the border.
    const qreal x = r.right() - 22;
    p.fillRect(QRectF(x + 2, 2, 19, r.height() - 4), QColor(255, 255, 255, 10));
    separator(p, x, 4, r.height() - 4);
}

void paintComboArrow(QPainter &p, const QRectF &r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    triangle(p, QPointF(r.left() + 4.5, r.top() + 6.5), QPointF(r.right() - 4.5, r.top() + 6.5),
             QPointF(r.center().x(), r.top() + 12), kInk);
}

// The style sheet tiles this picture along the whole groove: the slot runs
// from edge to edge and the ticks keep their pitch across the seam, so the
// copies join without gaps.
void paintHGroove(QPainter &p, const QRectF &r)
{
    const QRectF slot(0, 6, r.width(), 5);
    p.fillRect(slot, QColor(0, 0, 0, 200));
    p.fillRect(slot.adjusted(0, 1, 0, -1), QColor(6, 7, 8));
    p.fillRect(QRectF(0, slot.bottom() + 1, r.width(), 1), QColor(255, 255, 255, 36));
    p.setPen(QPen(QColor(255, 255, 255, 52), 1));
    for (int i = 0; i < 8; ++i) {
        // Eight ticks from the left edge on and none at the right one, because the next tile's
        // first tick falls there: a width of 80 puts them at 0, 10, up to 70. The first and the
        // fifth are longer.
        const qreal x = std::round(r.width() * i / 8.0) + 0.5;
        p.drawLine(QPointF(x, 14), QPointF(x, i % 4 == 0 ? 18 : 16));
    }
}

void paintHKnob(QPainter &p, const QRectF &r, int state)
{
    face(p, r, 3, QColor(232, 235, 239), QColor(132, 138, 147), QColor(36, 39, 43), QColor(255, 255, 255, 180));
    // Only the line in the middle shows the pressed state; a hovered knob looks like one at rest.
    p.setPen(QPen(state == 2 ? kOrange : QColor(40, 43, 48), 2));
    p.drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom() - 3));
}

void paintVGroove(QPainter &p, const QRectF &r, int variant)
{
    const qreal cx = r.center().x();
    // Variant 0 has the wider slot and no scale; the others have a narrow slot with marks on both
    // sides.
    const qreal sw = variant == 0 ? 6 : 4;
    const QRectF slot(cx - sw / 2, 3, sw, r.height() - 6);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1));
    p.setBrush(QColor(6, 7, 8));
    p.drawRoundedRect(slot, sw / 2, sw / 2);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(slot.right() + 1, slot.top() + 2), QPointF(slot.right() + 1, slot.bottom() - 2));
    if (variant == 0)
        return;
    const int marks = 12;
    for (int i = 0; i <= marks; ++i) {
        // Thirteen marks spread from 8 pixels below the top to 8 above the bottom: a height of 160
        // gives a step of 12. Rounding keeps each one on a single pixel row, so neighbouring steps
        // may differ by a pixel at other heights.
        const qreal y = std::round(8 + (r.height() - 16) * i / double(marks)) + 0.5;
        // Every fourth mark is longer and brighter, which includes the first, the middle and the
        // last.
        const qreal len = i % 4 == 0 ? 6 : 4;
        p.setPen(QPen(QColor(255, 255, 255, i % 4 == 0 ? 70 : 44), 1));
        p.drawLine(QPointF(cx - sw / 2 - 2 - len, y), QPointF(cx - sw / 2 - 2, y));
        p.drawLine(QPointF(cx + sw / 2 + 2, y), QPointF(cx + sw / 2 + 2 + len, y));
    }
}

void paintFaderCap(QPainter &p, const QRectF &r, int state)
{
    const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    // Light at both ends and dark in the middle, so the cap looks hollowed for a finger.
    g.setColorAt(0.00, QColor(112, 119, 129));
    g.setColorAt(0.14, QColor(64, 69, 77));
    g.setColorAt(0.50, QColor(40, 43, 49));
    g.setColorAt(0.86, QColor(64, 69, 77));
    g.setColorAt(1.00, QColor(96, 102, 111));
    p.setPen(QPen(kEdge, 1));
    p.setBrush(g);
    p.drawRoundedRect(b, 3, 3);
    // Rounded down to a whole pixel, so the index line fills two full rows even on a cap of odd
    // height.
    const qreal mid = std::floor(r.height() / 2);
    for (qreal y = 5; y < r.height() - 5; y += 4) {
        // Leaves out grip lines near the index line. At a height of 40 the middle is 20, so those
        // at 17 and 21 are dropped and 13 and 25 are the nearest ones kept.
        if (std::abs(y - mid) < 4)
            continue;
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.drawLine(QPointF(4, y + 0.5), QPointF(r.width() - 4, y + 0.5));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(4, y + 1.5), QPointF(r.width() - 4, y + 1.5));
    }
    p.fillRect(QRectF(2, mid - 1, r.width() - 4, 2), state == 2 ? kOrange : QColor(240, 242, 245));
}

void paintRoundKnob(QPainter &p, const QRectF &r, int state)
{
    roundFace(p, r, QColor(150, 156, 165), QColor(36, 39, 44), kEdge);
    const QPointF o = r.center();
    // The pressed state shows twice, in a ring 3 pixels inside the edge and in the colour of the
    // grip lines.
    if (state == 2) {
        p.setPen(QPen(kOrange, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(o, r.width() / 2 - 3, r.height() / 2 - 3);
    }
    p.setPen(QPen(state == 2 ? kOrange : QColor(30, 32, 36), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(o.x() - 5, o.y() + 3 * i), QPointF(o.x() + 5, o.y() + 3 * i));
}

void paintMarker(QPainter &p, const QRectF &r, int variant)
{
    const QPointF o = r.center();
    // Variant 1 is the large bright dot with a glow, 2 a small dot, and any other value a
    // half-transparent grey disc that lets the curve behind it show.
    switch (variant) {
    case 1: {
        QRadialGradient glow(o, r.width() / 2);
        // The glow begins to fade at 0.45 of the half width and is gone at the picture's edge, so
        // no hard rim is seen. It is drawn before the dot, which has to lie on top.
        glow.setColorAt(0.45, withAlpha(kOrange, 110));
        glow.setColorAt(1.0, withAlpha(kOrange, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(o, r.width() / 2, r.height() / 2);
        p.setBrush(kOrange);
        p.setPen(QPen(Qt::white, 1.6));
        p.drawEllipse(o, 6.5, 6.5);
        break;
    }
    case 2:
        p.setBrush(kOrange);
        p.setPen(QPen(QColor(255, 236, 210), 1.2));
        p.drawEllipse(o, 4.4, 4.4);
        break;
    default:
        p.setBrush(QColor(40, 44, 50, 170));
        p.setPen(QPen(QColor(200, 205, 212, 210), 1.6));
        p.drawEllipse(o, 6.5, 6.5);
        break;
    }
}

void paintGroupKey(QPainter &p, const QRectF &r, int state, const char *label)
{
    const QColor c = darkKey(p, r, state);
    // The label takes the colour darkKey returned, so it changes with the face; a missing label
    // gives an empty string.
    strokefont::drawCentered(p, QString::fromLatin1(label ? label : ""), r, 9, c, 1.5);
}

} // namespace

// Expects an image that the caller has already cleared, because rounded and round looks do not
// touch their corners and would leave old pixels there. The painter ends on return, after which
// the image can be read or converted.
void paintSkin(QImage &img, const Spec &s)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Uses the table's size, not the image's. With a device pixel ratio set on the image, as for
    // the program icon, the painter scales these units, so the same routine fills 16 pixels as
    // well as 128.
    const QRectF r(0, 0, s.width, s.height);
    // What variant means depends on the look: a key state, a layout, a count of dots, an input or
    // an x position. A look without a case would leave the image as it came.
    switch (s.look) {
    case Look::Logo: paintLogo(p, r); break;
    case Look::LockCover: paintLockCover(p, r, s.variant, s.label); break;
    case Look::MainBack: paintMainBack(p, r); break;
    case Look::OverviewBack: paintOverviewBack(p, r); break;
    case Look::StatusBar: paintStatusBar(p, r); break;
    case Look::MenuBar: paintMenuBar(p, r); break;
    case Look::Grille:
        // The grille is made of whole-pixel blocks, and smoothing could only blur them and disturb
        // the tiling.
        p.setRenderHint(QPainter::Antialiasing, false);
        paintGrille(p, r);
        break;
    case Look::InStrip: paintInStrip(p, r); break;
    case Look::OutStrip: paintOutStrip(p, r); break;
    case Look::Panel: paintPanel(p, r, s.variant); break;
    case Look::ChartBack: paintChartBack(p, r); break;
    case Look::TitlePlate: paintTitlePlate(p, r, s.label); break;
    case Look::ButtonBar: paintButtonBar(p, r, s.variant); break;
    case Look::DelayBack: paintDelayBack(p, r, s.variant, s.label); break;
    case Look::DelayStrip: paintDelayStrip(p, r, s.variant); break;
    case Look::GainStrip: paintGainStrip(p, r); break;
    case Look::LimitBack: paintLimitBack(p, r, s.variant, s.label); break;
    case Look::LimitStrip: paintLimitStrip(p, r, s.variant); break;
    case Look::PageTab: paintPageTab(p, r, s.variant); break;
    // The returned glyph colour is dropped here, since these pictures are bare faces.
    case Look::DarkKey: darkKey(p, r, s.variant); break;
    case Look::LightKey: lightKey(p, r, s.variant); break;
    case Look::DeviceKey: paintDeviceKey(p, r, s.variant); break;
    case Look::ToolKey: paintToolKey(p, r, s.variant, s.glyph); break;
    case Look::JumpKey: paintJumpKey(p, r, s.variant, s.glyph); break;
    // For the mute and lamp keys, 3 is the lit state of the key numbering, and any other variant
    // counts as off.
    case Look::MuteKey: paintMuteKey(p, r, s.variant == 3); break;
    case Look::MuteRound: paintMuteRound(p, r, s.variant == 3); break;
    case Look::LampKey: paintLampKey(p, r, s.variant == 3); break;
    case Look::RouteChip: paintRouteChip(p, r, s.variant); break;
    case Look::OnlineBadge: paintOnlineBadge(p, r, s.variant == 1, s.label); break;
    case Look::CircleBadge: paintCircleBadge(p, r, s.variant); break;
    // Counts the other way round from the badge above: here variant 0 is on.
    case Look::Toggle: paintToggle(p, r, s.variant == 0, s.label); break;
    case Look::StepKey: paintStepKey(p, r, s.variant, s.glyph); break;
    case Look::LcdField: paintLcdField(p, r, s.variant); break;
    case Look::ComboField: paintComboField(p, r); break;
    case Look::ComboArrow: paintComboArrow(p, r); break;
    case Look::HGroove: paintHGroove(p, r); break;
    case Look::HKnob: paintHKnob(p, r, s.variant); break;
    case Look::VGroove: paintVGroove(p, r, s.variant); break;
    case Look::FaderCap: paintFaderCap(p, r, s.variant); break;
    case Look::RoundKnob: paintRoundKnob(p, r, s.variant); break;
    case Look::LedColumn:
        // Fills the gaps between the segments first. Otherwise they would stay transparent, and a
        // column laid over another would show it through them.
        p.fillRect(r, QColor(10, 11, 12));
        ledColumn(p, QPointF(0, 0), s.variant == 1);
        break;
    case Look::Marker: paintMarker(p, r, s.variant); break;
    case Look::GroupKey: paintGroupKey(p, r, s.variant, s.label); break;
    }
}
