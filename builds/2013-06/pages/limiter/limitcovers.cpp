// Lock covers of the 2013-06 build: the upper one over the whole top of the
// page, the lower one over the remaining output rows; together over every
// channel strip.
#include "formlimit.h"

#include "lockcover.h"
#include "ui_formlimit.h"

#include "cglobaldata.h"

QRect FormLimit::coverrect(int cover)
{
    return cover == 0 ? QRect(0, 0, 1014, 491) : QRect(340, 490, 600, 491);
}

void FormLimit::updatelimitlock()
{
    const CDeviceData *dev = gdata->curdevice;
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    showlockcover(ui->widgetlimitlockback, locked);
    showlockcover(ui->widgetlimitlockback_2, locked);
}
