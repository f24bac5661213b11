#include "formsetview.h"

FormSetView::FormSetView(QWidget *parent)
    : QWidget(parent)
{
}
