#include "formeq.h"

FormEq::FormEq(QWidget *parent)
    : QDialog(parent)
{
    sldrdelaymi = new QSlider(Qt::Horizontal, this);
    sldrdelaymi->setObjectName(QStringLiteral("sldrdelaymi"));
    sldrdelaymi->setRange(0, 95239);
    sldrdelaymi->hide();
}
