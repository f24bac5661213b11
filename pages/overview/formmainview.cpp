#include "formmainview.h"

FormMainView::FormMainView(QWidget *parent)
    : QWidget(parent)
{
}
