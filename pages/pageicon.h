// The window icon the gain, limiter, parametric EQ and program pages ask
// for. It is read from a file on the disk, where there is usually none: then
// the page keeps the icon every page shows, and the menu bar of a maximized
// page shows its window-menu button with it.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QWidget>

inline void setpageicon(QWidget *page)
{
    const QPixmap picture(QStringLiteral("/gain/skin/crcone1.png"));
    if (!picture.isNull())
        page->setWindowIcon(QIcon(picture));
}
