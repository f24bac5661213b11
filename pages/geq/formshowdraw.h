// The graphic-EQ response view laid over the chart's plot area: the summed
// response of the shown channel's 31 bands, filled below, and the marker on
// the band edited last; a flat line and a label while the channel's graphic
// EQ is bypassed. It reads the gains and bypass bits from the records on
// every paint.
#pragma once

#include "choverpoint.h"

#include <QString>
#include <QWidget>

class QPaintEvent;
class QPainter;
namespace Ui {
class FormShowDraw;
}

class FormShowDraw : public QWidget
{
    Q_OBJECT
public:
    explicit FormShowDraw(QWidget *parent = nullptr);
    ~FormShowDraw() override;
    FormShowDraw(const FormShowDraw &) = delete;
    FormShowDraw &operator=(const FormShowDraw &) = delete;

    // Moves the marker to band (0..30) at the height of its gain, with text.
    void setgeqpoint(int band, const QString &text);
    const CHoverPoint &marker() const { return geqpoint; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawgeqcurve(QPainter *painter);

    CHoverPoint geqpoint;
    Ui::FormShowDraw *ui;
};
