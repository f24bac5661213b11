#include "pagewindows.h"

#include "cglobaldata.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <functional>
#include <utility>

namespace {
// The sub-window the user sees: the top of the area's stack among those shown.
QMdiSubWindow *frontwindow(QMdiArea *area)
{
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (!(*it)->isHidden())
            return *it;
    return nullptr;
}

// The page in front is the active one: Ctrl+F4, the keys and the page
// buttons act on the page the user sees. A disabled area (the window busy)
// activates nothing, so the page brought to the front meanwhile is made
// active when the area takes input again.
void activatefront(QMdiArea *area)
{
    if (!area || !area->isEnabled())
        return;
    if (QMdiSubWindow *w = frontwindow(area))
        area->setActiveSubWindow(w);
}

std::function<void()> &frontfollower()
{
    static std::function<void()> follow;
    return follow;
}

void followfront()
{
    if (frontfollower())
        frontfollower()();
}

class ActivateFrontWhenEnabled : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            activatefront(qobject_cast<QMdiArea *>(watched));
        return false;
    }
};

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
        if (auto *w = qobject_cast<QMdiSubWindow *>(watched))
            hidepage(w);
        return true;
    }
};
}

void hidepage(QMdiSubWindow *w)
{
    if (w)
        w->hide();
    QMdiArea *area = w ? w->mdiArea() : nullptr;
    if (!area)
        return;
    // What the user sees now is brought up as a page is: in front and
    // active. The overview, shown, comes back maximized behind a closed
    // page; a closed overview stays closed. With none left, none is active.
    QMdiSubWindow *front = frontwindow(area);
    if (gdata && gdata->maximized && gdata->winmain && w != gdata->winmain && !gdata->winmain->isHidden())
        front = gdata->winmain;
    if (front)
        bringup(front);
    else
        area->setActiveSubWindow(nullptr);
    followfront();
}

bool pageinfront(const QMdiSubWindow *w)
{
    return w && w->mdiArea() && frontwindow(w->mdiArea()) == w;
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

    if (QMdiArea *area = gdata->winmain->mdiArea()) {
        // The pages are maximized as they are brought up. Left to the area, a
        // page made active while another is maximized restores every maximized
        // page, a closed one too, and restoring a page shows it.
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area->installEventFilter(new ActivateFrontWhenEnabled(area));
        // The user raises a page too (a click on one not maximized, Ctrl+Tab).
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *) { followfront(); });
    }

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
    // In front and active at once: the focus alone activates nothing while
    // the area is disabled, nor a page the area still takes for the active
    // one, and a state it already has raises nothing.
    w->raise();
    activatefront(w->mdiArea());
    w->setFocus();
    followfront();
}

void setfrontfollower(std::function<void()> follow)
{
    frontfollower() = std::move(follow);
}

void setgainpageshown(bool shown)
{
    gdata->gainpageshown = shown ? 1 : 0;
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
