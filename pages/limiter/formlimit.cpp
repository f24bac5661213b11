#include "formlimit.h"

FormLimit::FormLimit(QWidget *parent)
    : QWidget(parent)
{
}
