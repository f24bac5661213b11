// Lock covers of the 2013-11 build: narrower than the full build's, still
// over every channel strip; the painted lock image ends 10 pixels further left.
#include "formlimit.h"

#include "lockcover.h"
#include "ui_formlimit.h"

#include "cglobaldata.h"

QRect FormLimit::coverrect(int cover)
{
    return cover == 0 ? QRect(0, 50, 941, 441) : QRect(341, 490, 591, 481);
}

void FormLimit::updatelimitlock()
{
    const CDeviceData *dev = gdata->curdevice;
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    showlockcover(ui->widgetlimitlockback, locked);
    showlockcover(ui->widgetlimitlockback_2, locked);
}
