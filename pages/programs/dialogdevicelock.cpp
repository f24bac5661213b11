#include "dialogdevicelock.h"

DialogDeviceLock::DialogDeviceLock(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Set Lock"));
}

void DialogDeviceLock::refreshlock()
{
}
