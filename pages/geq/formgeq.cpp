#include "formgeq.h"

FormGeq::FormGeq(QWidget *parent)
    : QWidget(parent)
{
}
