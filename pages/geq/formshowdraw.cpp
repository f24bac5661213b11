/*
 * Paints the response of one channel, picked by gdata->geqchannel from the current device record,
 * and the marker of the last band set. The gains come from the shared gdata->geqdb, not the
 * record, so whoever changes a gain must update geqdb before calling setgeqpoint, which reads the
 * marker's height there and repaints at once.
 */
#include "formshowdraw.h"

#include "geqcurve.h"
#include "ui_formshowdraw.h"

#include "cglobaldata.h"
#include "textplaces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {
const int kChannelBypass = 0x10;
const char *const kPointSkin = ":/graph/skin/GEQpoint.png";
}

FormShowDraw::FormShowDraw(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormShowDraw)
{
    ui->setupUi(this);
    ui->labelbypass->setText(profile::placetext(profile::textplace::showdraw_bypass));
    // These gains are shared state: building the view clears them, so a channel's gains must be
    // filled in afterwards.
    for (double &db : gdata->geqdb)
        db = 0.0;
    ui->labelbypass->hide();
    geqpoint.active = false;
    geqpoint.setactiveimage(QString::fromLatin1(kPointSkin));
    geqpoint.setinactiveimage(QString::fromLatin1(kPointSkin));
    geqpoint.text.clear();
    geqpoint.textcolor = Qt::white;
    geqpoint.x = 300;
    geqpoint.y = kGeqZeroY;
}

FormShowDraw::~FormShowDraw()
{
    delete ui;
}

void FormShowDraw::setgeqpoint(int band, const QString &text)
{
    if (band < 0 || band >= proto::kGeqBands)
        return;
    // A gain of +6 dB gives 80 - 30 = 50, and 0 dB gives 80.
    geqpoint.y = geqmarkery(gdata->geqdb[band]);
    geqpoint.x = geqbandx(band) + 3;
    geqpoint.valuetext = text;
    geqpoint.active = true;
    repaint();
}

void FormShowDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    drawgeqcurve(&painter);
    geqpoint.draw(painter);
}

void FormShowDraw::drawgeqcurve(QPainter *painter)
{
    const CDeviceData *dev = gdata ? gdata->curdevice : nullptr;
    const int c = gdata ? gdata->geqchannel : -1;
    if (!dev || c < 0 || c >= proto::kChannels)
        return;
    if (dev->flags[c] & kChannelBypass) {
        painter->drawLine(2, kGeqZeroY, 809, kGeqZeroY);
        ui->labelbypass->show();
        return;
    }
    ui->labelbypass->hide();
    uint32_t bypassed = 0;
    // Band n becomes bit n, the layout geqcurve expects; 31 bands fit the 32-bit mask.
    for (int n = 0; n < proto::kGeqBands; ++n)
        if (dev->geq[c][n] & proto::kGeqBypassBit)
            bypassed |= 1u << n;
    int ys[kFreqCodes];
    geqcurve(gdata->geqdb, bypassed, ys);

    QPainterPath path;
    path.moveTo(codetowidgetx(0), ys[0]);
    for (int k = 0; k < kFreqCodes; ++k)
        path.lineTo(codetowidgetx(k), ys[k]);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);

    // The curve is already stroked, so closing the path along the view's bottom edge adds no red
    // line round the filled area.
    path.lineTo(codetowidgetx(kFreqCodes - 1), 225);
    path.lineTo(2, 225);
    path.lineTo(2, ys[0]);
    path.closeSubpath();
    QLinearGradient fill(0, 0, 810, 225);
    fill.setColorAt(0, QColor::fromRgbF(1.0f, 100.0f / 255.0f, 0.0f, 0.35f));
    // Over the stroke, with no outline of its own.
    painter->fillPath(path, fill);
}
