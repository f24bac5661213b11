#include "pagewindows.h"

#include "cglobaldata.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <array>
#include <functional>
#include <utility>

namespace {
// The sub-window the user sees: the top of the area's stack among those
// shown; none while the area itself is hidden (no device picked yet). A
// minimized page is a title bar at the foot of the area, not the page in
// front.
QMdiSubWindow *frontwindow(QMdiArea *area)
{
    if (area->isHidden())
        return nullptr;
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (!(*it)->isHidden() && !(*it)->isMinimized())
            return *it;
    return nullptr;
}

QMdiArea *pagearea()
{
    return gdata && gdata->winmain ? gdata->winmain->mdiArea() : nullptr;
}

// The page in front is the active one: the close key, Ctrl+Tab and the menu
// bar's window buttons act on the page the user sees. A disabled area (the
// window busy) activates nothing, so the page brought to the front meanwhile
// is made active when the area takes input again, and takes the keyboard
// unless it is in the page area already.
void activatefront(QMdiArea *area, bool takefocus)
{
    if (!area || !area->isEnabled())
        return;
    QMdiSubWindow *w = frontwindow(area);
    if (!w)
        return;
    area->setActiveSubWindow(w);
    if (takefocus && !area->isAncestorOf(QApplication::focusWidget()))
        w->setFocus();
}

std::function<void()> &frontfollower()
{
    static std::function<void()> follow;
    return follow;
}

std::array<QMdiSubWindow *, 5> editingpages()
{
    return {gdata->wingain, gdata->windelay, gdata->wingeq, gdata->wineq, gdata->winlimit};
}

class ActivateFrontWhenEnabled : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            activatefront(qobject_cast<QMdiArea *>(watched), true);
        return false;
    }
};

// Pages are never destroyed while the window lives: the rest of the program
// holds them. Closing a sub-window (its close button, the close key, the
// buttons of a maximized page in the menu bar) only hides it.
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

// What the user sees once page w has left the front (closed or minimized)
// is brought up as a page is: in front and active. The overview, shown
// (minimized too), comes back maximized behind it; a closed overview stays
// closed. With none left, none is active.
void bringupsuccessor(QMdiArea *area, QMdiSubWindow *w)
{
    QMdiSubWindow *front = frontwindow(area);
    QMdiSubWindow *overview = gdata ? gdata->winmain : nullptr;
    if (gdata && gdata->maximized && overview && w != overview && !overview->isHidden())
        front = overview;
    if (front)
        bringup(front);
    else {
        area->setActiveSubWindow(nullptr);
        followfront();
    }
}

void statechanged(QMdiSubWindow *w, Qt::WindowStates before, Qt::WindowStates now)
{
    constexpr Qt::WindowStates kShape = Qt::WindowMinimized | Qt::WindowMaximized;
    if ((before & kShape) == (now & kShape))
        return;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized) && w->mdiArea())
        bringupsuccessor(w->mdiArea(), w);
    else
        followfront();
}
}

bool pageallowed(const QMdiSubWindow *w)
{
    if (!gdata || !gdata->curdevice || w == gdata->winmain || w == gdata->winset)
        return true;
    const byte lock = gdata->curdevice->lockstate;
    return lock != 2 && lock != 4;
}

void hidepage(QMdiSubWindow *w)
{
    if (w && !w->isHidden()) {
        // A closed page keeps no window state: the area restores every
        // maximized page when another one is activated, and restoring a
        // hidden page would show it again.
        if (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
            w->showNormal();
        w->hide();
    }
    if (QMdiArea *area = w ? w->mdiArea() : nullptr)
        bringupsuccessor(area, w);
}

QMdiSubWindow *frontpage()
{
    QMdiArea *area = pagearea();
    return area ? frontwindow(area) : nullptr;
}

bool pageinfront(const QMdiSubWindow *w)
{
    return w && w->mdiArea() && frontwindow(w->mdiArea()) == w;
}

void keeppageopen(QMdiSubWindow *w)
{
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->installEventFilter(new HideOnClose(w));
    QObject::connect(w, &QMdiSubWindow::windowStateChanged, w,
                     [w](Qt::WindowStates before, Qt::WindowStates now) { statechanged(w, before, now); });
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
        area->installEventFilter(new ActivateFrontWhenEnabled(area));
        // The user raises a page too (a click on one, Ctrl+Tab).
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *) { followfront(); });
    }

    gdata->eqjump = gdata->gainjump = gdata->geqjump = gdata->delayjump = gdata->limitjump = 0;
    gdata->peqchannel = gdata->geqchannel = 0;
}

void bringup(QMdiSubWindow *w)
{
    if (!w || !pageallowed(w))
        return;
    // Maximized as the area keeps the active page: one page is maximized at
    // a time, and its buttons and title are the menu bar's.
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
    activatefront(w->mdiArea(), false);
    w->setFocus();
    followfront();
}

void followfront()
{
    if (!gdata || !gdata->winmain)
        return;
    // Every road to a page ends here: a page the lock state forbids, shown
    // while it was allowed (another device, a connect), closes.
    for (QMdiSubWindow *w : editingpages())
        if (w && !w->isHidden() && !pageallowed(w))
            hidepage(w);
    if (frontfollower())
        frontfollower()();
}

void setfrontfollower(std::function<void()> follow)
{
    frontfollower() = std::move(follow);
}

void setgainpageshown(bool shown)
{
    gdata->gainpageshown = shown ? 1 : 0;
}

// Under lock states 2 and 4 only the overview and the program page open
// (bringup asks pageallowed).
static void showeditingpage(QMdiSubWindow *w, bool gainpage)
{
    setgainpageshown(gainpage);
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
