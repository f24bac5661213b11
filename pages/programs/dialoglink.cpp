#include "dialoglink.h"

DialogLink::DialogLink(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Link"));
}

void DialogLink::refreshlink(byte model)
{
    Q_UNUSED(model);
}
