/*
 * Turns the stored EQ values of the current channel into a painted curve and markers, and mouse
 * drags back into value codes. A press picks the frontmost shown marker and emits hoverActived,
 * whose slot fills the info text and moves the marker to the front of points; moves then shift the
 * grabbed marker and emit change signals until release. The order of points serves both
 * hit-testing, from the front, and painting, from the back. The record and channel are looked up
 * through gdata at each use, so without a record the markers stay where they are and no curve is
 * drawn.
 */
#include "ccurvewidget.h"
#include "ui_ccurvewidget.h"

#include "cglobaldata.h"
#include "channelcurve.h"
#include "freqgrid.h"
#include "textplaces.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kFlatY = 75;
// At 5 pixels per dB this is -30 dB: (225 - 75) / 5 = 30.
constexpr int kBottomY = 225;
constexpr int kLowPassIndex = 9;
constexpr int kHighPassIndex = 10;

const char *const kActiveSkin = ":/graph/skin/HoverPoint_active.png";
const char *const kInactiveSkin = ":/graph/skin/HoverPoint_inactive.png";

// The record and channel the widget shows, or none before a record exists.
CDeviceData *currentdevice()
{
    return gdata ? gdata->curdevice : nullptr;
}

int currentchannel()
{
    // Clamped so the result can index the record's per-channel arrays; without gdata it is channel
    // 0.
    const int ch = gdata ? gdata->peqchannel : 0;
    return ch < 0 ? 0 : ch >= proto::kChannels ? proto::kChannels - 1 : ch;
}

bool isoutput(int ch)
{
    return ch >= proto::kInputs;
}

QString freqline(int code)
{
    return QStringLiteral("Freq:%1Hz\n").arg(double(float(freqtable[clampfreqcode(code)])), 0, 'f', 1);
}

float banddb(const peqband &b)
{
    // Stored gain is in tenths of a dB with 300 as zero: 420 gives 12.0 dB, 255 gives -4.5 dB.
    return float(b.gain - 300) / 10.0f;
}

void initpoint(CHoverPoint &p, int x, int y, const QString &label)
{
    p.x = x;
    p.y = y;
    p.setactiveimage(kActiveSkin);
    p.setinactiveimage(kInactiveSkin);
    p.text = label;
    p.textcolor = Qt::white;
}

} // namespace

QString curveinfotext(const CDeviceData &dev, int ch, int index)
{
    if (index >= kLowPassIndex) {
        if (!isoutput(ch))
            return QString();
        // Filter records exist for outputs only, so they are indexed from the first output.
        const int o = ch - proto::kInputs;
        return freqline(index == kLowPassIndex ? dev.lpf[o].freq : dev.hpf[o].freq);
    }
    const peqband &b = dev.peq[ch][index];
    const int type = b.type & 0x0F;
    QString s = freqline(b.freq);
    if (type == 5)
        return s + QStringLiteral("Phase: ") + QString::number(dev.peqphase[ch][index]);
    s += QStringLiteral("Gain:%1dB\n").arg(double(banddb(b)), 0, 'f', 1);
    if (type >= 1 && type <= 4)
        return s;
    // The table is read backwards, so a higher Q code picks an earlier entry: code 10 takes entry
    // 30.
    const float width = float(bwtable[40 - clampqcode(b.q)]);
    return s + QStringLiteral("Width:%1").arg(double(width), 0, 'f', 3);
}

CCurveWidget::CCurveWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CCurveWidget)
    , xlow(freqtowidgetx(19.7f))
    , xhigh(freqtowidgetx(21900.0f))
    , xlowshelf(freqtowidgetx(2000.0f))
    , xhighshelf(freqtowidgetx(3850.0f))
    , xphaselow(freqtowidgetx(35.1f))
    , xphasehigh(freqtowidgetx(16000.0f))
{
    ui->setupUi(this);
    ui->labelbypass->setText(profile::placetext(profile::textplace::curve_bypass));
    ui->labelbypass->hide();
    for (int k = 0; k < int(bands.size()); ++k) {
        // Starting places only, until updateallpoints() reads a record. points stores addresses of
        // members, so it owns nothing and must not delete its entries.
        initpoint(bands[k], 50 + 90 * k, 100, QString::number(k + 1));
        points.append(&bands[k]);
    }
    initpoint(highpass, 700, 100, QStringLiteral("H"));
    initpoint(lowpass, 200, 100, QStringLiteral("L"));
    highpass.visible = false;
    lowpass.visible = false;
    points.append(&highpass);
    points.append(&lowpass);
    connect(this, &CCurveWidget::hoverMoved, this, &CCurveWidget::hoverPointMoved);
    connect(this, &CCurveWidget::hoverActived, this, &CCurveWidget::hoverPointActived);
}

CCurveWidget::~CCurveWidget()
{
    delete ui;
}

QLabel *CCurveWidget::bypasslabel() const
{
    return ui->labelbypass;
}

int CCurveWidget::bandof(const CHoverPoint *point) const
{
    for (int k = 0; k < int(bands.size()); ++k) {
        if (point == &bands[k])
            return k;
    }
    return -1;
}

QString CCurveWidget::infotext(const CHoverPoint *point) const
{
    const CDeviceData *dev = currentdevice();
    if (!dev)
        return QString();
    const int k = bandof(point);
    // Anything that is neither a band nor the low-pass marker counts as the high-pass.
    const int index = k >= 0 ? k : point == &lowpass ? kLowPassIndex : kHighPassIndex;
    return curveinfotext(*dev, currentchannel(), index);
}

void CCurveWidget::placeband(int k)
{
    const CDeviceData *dev = currentdevice();
    if (!dev)
        return;
    const peqband &b = dev->peq[currentchannel()][k];
    bands[k].x = codetowidgetx(b.freq);
    bands[k].y = dbtowidgety(banddb(b));
}

// An input has no crossover record: its markers stay where they are.
bool CCurveWidget::placecrossover(CHoverPoint &point)
{
    const CDeviceData *dev = currentdevice();
    const int ch = currentchannel();
    if (!dev || !isoutput(ch))
        return false;
    const int o = ch - proto::kInputs;
    point.x = codetowidgetx(&point == &lowpass ? dev->lpf[o].freq : dev->hpf[o].freq);
    point.y = kFlatY;
    return true;
}

void CCurveWidget::updateallpoints()
{
    for (int k = 0; k < int(bands.size()); ++k) {
        placeband(k);
        bands[k].valuetext.clear();
        bands[k].active = false;
    }
    // Hiding a crossover marker also stops a drag of it, because mouseMoveEvent() ignores a
    // grabbed marker that is not shown.
    const bool output = isoutput(currentchannel()) && currentdevice();
    for (CHoverPoint *p : {&lowpass, &highpass}) {
        if (output) {
            placecrossover(*p);
            p->valuetext.clear();
            p->active = false;
        }
        p->visible = output;
    }
    update();
}

void CCurveWidget::showpointinfo(int index)
{
    CHoverPoint *p = nullptr;
    if (index >= 0 && index < int(bands.size())) {
        placeband(index);
        p = &bands[index];
    } else if (index == kLowPassIndex || index == kHighPassIndex) {
        p = index == kLowPassIndex ? &lowpass : &highpass;
        // On an input this leaves the marker untouched and inactive markers stay so.
        if (!placecrossover(*p))
            return;
    } else {
        return;
    }
    p->valuetext = infotext(p);
    // Set here because activatepoint() returns early for a marker already in front, whose flag
    // updateallpoints() may have cleared.
    p->active = true;
    activatepoint(p);
    update();
}

void CCurveWidget::activatepoint(CHoverPoint *point)
{
    if (points.front() == point)
        return;
    // The methods here leave no shown marker active but the one in front, so clearing that one
    // flag keeps a single info box on screen.
    points.front()->active = false;
    points.removeOne(point);
    point->active = true;
    points.prepend(point);
}

void CCurveWidget::hoverPointActived(CHoverPoint *point)
{
    point->valuetext = infotext(point);
    activatepoint(point);
    update();
    const int k = bandof(point);
    // Pressing the same band again emits nothing, even if a crossover marker was pressed in
    // between, since only bands update announced.
    if (k >= 0 && k != announced) {
        announced = k;
        emit btnschanged(k);
    }
}

void CCurveWidget::hoverPointMoved(CHoverPoint *)
{
    update();
}

void CCurveWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A marker that is not shown is never hit: the hidden crossover
    // markers of an input stand for no record.
    for (CHoverPoint *p : std::as_const(points)) {
        if (p->shown() && p->contains(at.x(), at.y())) {
            grabbed = p;
            p->active = true;
            // The connected slot reorders points while this loop still walks it, so the return
            // must follow the emit directly.
            emit hoverActived(p);
            return;
        }
    }
}

void CCurveWidget::mouseReleaseEvent(QMouseEvent *)
{
    grabbed = nullptr;
}

void CCurveWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!grabbed || !grabbed->shown())
        return;
    const QPoint at = event->position().toPoint();
    const int x = at.x();
    // Keeps the height inside the plot, from +15 dB at y 0 to -30 dB at y 225. dragy() reports
    // this value even when the marker itself is held on the 0 dB line.
    dragpos = qBound(0, at.y(), kBottomY);
    CHoverPoint *p = grabbed;
    auto moveto = [p](int px, int py) {
        p->x = px;
        p->y = py;
    };

    if (p == &lowpass || p == &highpass) {
        const int btn = p == &lowpass ? 0 : 1;
        // At an end stop the code is given outright instead of being computed from x, and
        // hoverMoved is not emitted, so this branch requests no repaint itself.
        if (btn == 0 && x >= xhigh) {
            moveto(xhigh, kFlatY);
            emit btnscutchangevalue(0, kFreqCodes - 1);
        } else if (btn == 1 && x <= xlow) {
            moveto(xlow, kFlatY);
            emit btnscutchangevalue(1, 35);
        } else {
            moveto(x, kFlatY);
            emit btnscutchangevalue(btn, xtofreqindex(x));
            emit hoverMoved(p);
        }
        return;
    }

    // points holds only the nine bands and the two crossover markers, so k is a valid band index
    // here.
    const int k = bandof(p);
    const CDeviceData *dev = currentdevice();
    const int type = dev ? dev->peq[currentchannel()][k].type & 0x0F : 0;
    // Each pixel limit is paired with the code to report there; change both together, or the
    // stored frequency will not match the place where the marker stops.
    int left = xlow, leftcode = 35, right = xhigh, rightcode = kFreqCodes - 1;
    int y = dragpos;
    // Shelves are confined to their own side of the chart: a type 1 band dragged past xlowshelf
    // stops there and reports code 274. Type 5 has no gain to drag, so its y is fixed at 0 dB.
    if (type == 1 || type == 2) {
        right = xlowshelf;
        rightcode = 274;
    } else if (type == 3 || type == 4) {
        left = xhighshelf;
        leftcode = 308;
    } else if (type == 5) {
        left = xphaselow;
        leftcode = 65;
        right = xphasehigh;
        rightcode = 382;
        y = kFlatY;
    }
    if (x <= left) {
        moveto(left, y);
        // The last argument is a widget y, not a gain: y 50 stands for (75 - 50) / 5 = +5 dB.
        emit btnschangevalue(k, leftcode, y);
    } else if (x >= right) {
        moveto(right, y);
        emit btnschangevalue(k, rightcode, y);
    } else {
        moveto(x, y);
        emit btnschangevalue(k, xtofreqindex(x), y);
        emit hoverMoved(p);
    }
}

void CCurveWidget::setbypasslabel(bool shown)
{
    // isVisibleTo() gives the label's own state even while the chart is hidden, when isVisible()
    // would be false regardless.
    if (ui->labelbypass->isVisibleTo(this) != shown)
        ui->labelbypass->setVisible(shown);
}

void CCurveWidget::drawcurve(QPainter &p)
{
    const CDeviceData *dev = currentdevice();
    if (!dev)
        return;
    const int ch = currentchannel();
    const bool bypass = dev->flags[ch] & 0x01;
    if (!isoutput(ch) && bypass) {
        p.drawLine(2, kFlatY, 809, kFlatY);
        setbypasslabel(true);
        return;
    }
    // An output's bands draw flat while bypassed; its crossover stays.
    setbypasslabel(isoutput(ch) && bypass);

    const curvepoints y = channelcurve(*dev, ch);
    QPainterPath path(QPointF(codetowidgetx(0), y[0]));
    for (int i = 0; i < kFreqCodes; ++i)
        path.lineTo(codetowidgetx(i), y[i]);
    // Stroked before the path is extended along the bottom, so the sides and base of the filled
    // area get no outline.
    p.strokePath(path, p.pen());

    path.lineTo(codetowidgetx(kFreqCodes - 1), kBottomY);
    path.lineTo(2, kBottomY);
    path.lineTo(2, y[0]);
    // Confines the opacity to the fill, since the markers are painted afterwards with the same
    // painter.
    p.save();
    p.setOpacity(0.35);
    p.fillPath(path, QColor(255, 0, 0));
    p.restore();
}

void CCurveWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    drawcurve(p);
    // Back to front, so the front marker ends up on top, matching the one a press finds first.
    for (auto it = points.crbegin(); it != points.crend(); ++it)
        (*it)->draw(p);
}
