#include "pagewindows.h"

#include "cglobaldata.h"

#include <QMdiSubWindow>

static void placehidden(QMdiSubWindow *w, int height)
{
    w->resize(919, height);
    w->setGeometry(0, 0, 919, height);
    w->hide();
}

void initsubwindows()
{
    gdata->maximized = 1;
    gdata->curdevice = new CDeviceData;

    gdata->winmain->setWindowState(Qt::WindowMaximized);
    gdata->winmain->resize(919, 605);
    gdata->winmain->setGeometry(0, 0, 919, 605);

    for (QMdiSubWindow *w : {gdata->wingain, gdata->windelay, gdata->winlimit, gdata->wineq})
        placehidden(w, 605);
    for (QMdiSubWindow *w : {gdata->wingeq, gdata->winset})
        placehidden(w, 608);

    gdata->eqjump = gdata->gainjump = gdata->geqjump = gdata->delayjump = gdata->limitjump = 0;
    gdata->peqchannel = gdata->geqchannel = 0;
}

static void bringup(QMdiSubWindow *w)
{
    if (gdata->maximized)
        w->setWindowState(Qt::WindowMaximized);
    w->show();
    w->setFocus();
}

// Under lock states 2 and 4 only the overview and the program page open.
static void showeditingpage(QMdiSubWindow *w, bool gainpage)
{
    gdata->gainpageshown = gainpage ? 1 : 0;
    const byte lock = gdata->curdevice->lockstate;
    if (lock == 2 || lock == 4)
        return;
    bringup(w);
}

void showgainpage() { showeditingpage(gdata->wingain, true); }
void showdelaypage() { showeditingpage(gdata->windelay, false); }
void showlimitpage() { showeditingpage(gdata->winlimit, false); }
void showgeqpage() { showeditingpage(gdata->wingeq, false); }
void showeqpage() { showeditingpage(gdata->wineq, false); }

void showsetpage()
{
    gdata->gainpageshown = 0;
    bringup(gdata->winset);
}
