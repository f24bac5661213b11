#include "formshowdraw.h"

#include "ui_formshowdraw.h"

#include "cglobaldata.h"

#include <QPainter>

FormShowDraw::FormShowDraw(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormShowDraw)
{
    ui->setupUi(this);
    for (double &db : gdata->geqdb)
        db = 0.0;
    ui->labelbypass->hide();
}

FormShowDraw::~FormShowDraw()
{
    delete ui;
}

void FormShowDraw::setgeqpoint(int band, const QString &text)
{
    (void)band;
    (void)text;
    repaint();
}

void FormShowDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 0, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    drawgeqcurve(&painter);
}

void FormShowDraw::drawgeqcurve(QPainter *painter)
{
    (void)painter;
}
