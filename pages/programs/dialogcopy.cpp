#include "dialogcopy.h"

DialogCopy::DialogCopy(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Copy"));
}

void DialogCopy::refreshcopy(byte model)
{
    Q_UNUSED(model);
}
