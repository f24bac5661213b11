#include "pagewindows.h"

#include "cglobaldata.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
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

// The window states beside the normal one: a page's shape.
constexpr Qt::WindowStates kShape = Qt::WindowMinimized | Qt::WindowMaximized;

// What follows the page in front (the meters, the page buttons); it
// changes no window.
void follow()
{
    if (frontfollower())
        frontfollower()();
}

// Hides a page shown and puts it back to the normal state; false when it was
// closed already. Hidden first: the state hook leaves hidden pages alone, and
// nothing the area does next (activating the page behind) can reach it. Its
// state then goes back to normal with the area none the wiser: the area
// restores, and so shows, a hidden page still maximized when it activates
// another, a hidden page given a state by the usual road shows itself, and
// one leaving the minimized state takes itself for shown and asks to be
// activated, which a disabled page cannot be.
bool closewindow(QMdiSubWindow *w)
{
    if (w->isHidden())
        return false;
    w->hide();
    if (w->windowState() & kShape) {
        w->setEnabled(false);
        w->overrideWindowState(w->windowState() & ~kShape);
        w->setEnabled(true);
    }
    return true;
}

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
        follow();
    }
}

// A page's own state changes: the user's minimize, restore or maximize, and
// those the area makes when it activates a page. A closed page's are its
// closing's, and nothing follows them.
void statechanged(QMdiSubWindow *w, Qt::WindowStates before, Qt::WindowStates now)
{
    if (w->isHidden() || (before & kShape) == (now & kShape))
        return;
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized) && w->mdiArea())
        bringupsuccessor(w->mdiArea(), w);
    else
        follow();
}

// A page refused by the lock state: the page in front keeps the keyboard
// (the click on its button took it) and what follows the front stays on it.
void refused()
{
    activatefront(pagearea(), true);
    follow();
}

// The menu of a page's window: a page kept on top would cover the page
// brought up over it, whose keys would then act on a page out of sight. One
// page is in front at a time, so it offers no "Stay on Top".
void dropstayontop(QMdiSubWindow *w)
{
    // The only item of the window's menu that can be checked.
    if (QMenu *menu = w->systemMenu())
        for (QAction *a : menu->actions())
            if (a->isCheckable())
                menu->removeAction(a);
}
}

bool editingallowed()
{
    if (!gdata || !gdata->curdevice)
        return true;
    const byte lock = gdata->curdevice->lockstate;
    return lock != 2 && lock != 4;
}

bool pageallowed(const QMdiSubWindow *w)
{
    return (gdata && (w == gdata->winmain || w == gdata->winset)) || editingallowed();
}

void hidepage(QMdiSubWindow *w)
{
    if (!w)
        return;
    closewindow(w);
    if (QMdiArea *area = w->mdiArea())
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
    dropstayontop(w);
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
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *) { follow(); });
    }

    gdata->eqjump = gdata->gainjump = gdata->geqjump = gdata->delayjump = gdata->limitjump = 0;
    gdata->peqchannel = gdata->geqchannel = 0;
}

void bringup(QMdiSubWindow *w)
{
    if (!w)
        return;
    if (!pageallowed(w)) {
        refused();
        return;
    }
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
    follow();
}

void followfront()
{
    if (!gdata || !gdata->winmain)
        return;
    // The pages the lock state forbids, shown while it allowed them (another
    // device, a connect, a lock set), close all at once; the overview, the
    // page the lock leaves, comes up in front. No road shows them again:
    // bringing up a page asks pageallowed.
    bool closed = false;
    for (QMdiSubWindow *w : editingpages())
        if (w && !pageallowed(w))
            closed = closewindow(w) || closed;
    if (closed)
        bringup(gdata->winmain);
    else
        follow();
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
