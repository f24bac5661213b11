#include "formdelay.h"

FormDelay::FormDelay(QWidget *parent)
    : QWidget(parent)
{
}
