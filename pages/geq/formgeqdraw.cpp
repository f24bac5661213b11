/*
 * Paints the chart background itself and passes the marker on to the child response view, which
 * lies on top and does the band range check.
 */
#include "formgeqdraw.h"

#include "chartbackground.h"
#include "formshowdraw.h"
#include "ui_formgeqdraw.h"

#include <QPainter>

FormGeqDraw::FormGeqDraw(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormGeqDraw)
{
    ui->setupUi(this);
}

FormGeqDraw::~FormGeqDraw()
{
    delete ui;
}

void FormGeqDraw::setgeqpoint(int band, const QString &text)
{
    ui->widgetgeqshow->setgeqpoint(band, text);
}

void FormGeqDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawchartbackground(painter);
}
