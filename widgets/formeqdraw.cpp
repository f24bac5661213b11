/*
 * Wraps the curve widget in a panel that paints the chart background and forwards the widget's
 * three signals unchanged, signal to signal, so outside code can connect to the form alone.
 */
#include "formeqdraw.h"
#include "ui_formeqdraw.h"

#include "chartbackground.h"

#include <QPainter>

FormEqDraw::FormEqDraw(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormEqDraw)
{
    ui->setupUi(this);
    // setupUi must run first, because it creates widgetshow.
    connect(ui->widgetshow, &CCurveWidget::btnschangevalue, this, &FormEqDraw::btnschangevalue);
    connect(ui->widgetshow, &CCurveWidget::btnschanged, this, &FormEqDraw::btnschanged);
    connect(ui->widgetshow, &CCurveWidget::btnscutchangevalue, this, &FormEqDraw::btnscutchangevalue);
}

FormEqDraw::~FormEqDraw()
{
    delete ui;
}

CCurveWidget *FormEqDraw::curvewidget() const
{
    return ui->widgetshow;
}

void FormEqDraw::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawchartbackground(p);
}
