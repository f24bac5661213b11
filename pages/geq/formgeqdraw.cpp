#include "formgeqdraw.h"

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
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    painter.setBrush(Qt::black);
    painter.drawRect(10, 5, 840, 250);
}
