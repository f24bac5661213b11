// Lock covers of the full build: the upper one over the curve, the inputs
// and the upper output rows, the lower one over the rest of the outputs;
// neither covers the output-group buttons.
#include "formlimit.h"

#include "lockcover.h"
#include "ui_formlimit.h"

#include "cglobaldata.h"

QRect FormLimit::coverrect(int cover)
{
    return cover == 0 ? QRect(0, 50, 951, 441) : QRect(341, 490, 611, 481);
}

void FormLimit::updatelimitlock()
{
    const CDeviceData *dev = gdata->curdevice;
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    showlockcover(ui->widgetlimitlockback, locked);
    showlockcover(ui->widgetlimitlockback_2, locked);
}
