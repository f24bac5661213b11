#include "formgain.h"

FormGain::FormGain(QWidget *parent)
    : QWidget(parent)
{
}
