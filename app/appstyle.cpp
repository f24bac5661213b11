#include "appstyle.h"

#include <QFile>
#include <QWidget>

bool applystylesheet(QWidget *window)
{
    QFile style(QStringLiteral(":/style/style.txt"));
    if (!style.open(QIODevice::ReadOnly))
        return false;
    // The rules are ASCII; only comments may hold other bytes.
    window->setStyleSheet(QString::fromLatin1(style.readAll()));
    return true;
}
