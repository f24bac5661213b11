#include "pagewindows.h"

#include "cglobaldata.h"

#include <QEvent>
#include <QMdiSubWindow>

#include <functional>
#include <utility>

namespace {
// Pages are never destroyed while the window lives: the rest of the program
// holds them. Closing a sub-window (its close button, Ctrl+F4, the buttons
// of a maximized page in the menu bar) only hides it.
class HideOnClose : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        auto *w = qobject_cast<QMdiSubWindow *>(watched);
        if (!w)
            return true;
        w->hide();
        // As the editing pages' own close handling does: the overview comes
        // back maximized behind a closed page.
        if (gdata && gdata->maximized && gdata->winmain && w != gdata->winmain)
            gdata->winmain->setWindowState(Qt::WindowMaximized);
        return true;
    }
};
}

void keeppageopen(QMdiSubWindow *w)
{
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->installEventFilter(new HideOnClose(w));
}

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

    for (QMdiSubWindow *w : {gdata->winmain, gdata->wingain, gdata->windelay, gdata->wingeq, gdata->wineq,
                             gdata->winlimit, gdata->winset})
        keeppageopen(w);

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

void bringup(QMdiSubWindow *w)
{
    if (gdata->maximized)
        w->setWindowState(Qt::WindowMaximized);
    // A page hidden by itself (a dialog page rejected) comes back with it.
    if (QWidget *page = w->widget())
        page->show();
    w->show();
    w->setFocus();
}

static std::function<void()> &gainpagefollower()
{
    static std::function<void()> follow;
    return follow;
}

void setgainpagefollower(std::function<void()> follow)
{
    gainpagefollower() = std::move(follow);
}

void setgainpageshown(bool shown)
{
    gdata->gainpageshown = shown ? 1 : 0;
    if (gainpagefollower())
        gainpagefollower()();
}

// Under lock states 2 and 4 only the overview and the program page open.
static void showeditingpage(QMdiSubWindow *w, bool gainpage)
{
    setgainpageshown(gainpage);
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
    setgainpageshown(false);
    bringup(gdata->winset);
}
