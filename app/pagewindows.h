// Sizing and showing of the page sub-windows held in the context record.
#pragma once

#include <functional>

class QMdiSubWindow;

void initsubwindows();
// Makes closing the page's sub-window hide it instead of destroying it.
void keeppageopen(QMdiSubWindow *w);
// Whether the lock state of the device shown lets the editing pages be
// shown: lock states 2 and 4 leave only the overview and the program page.
bool editingallowed();
// Whether the lock state of the device shown lets the page be shown.
bool pageallowed(const QMdiSubWindow *w);
// Shows a page's sub-window (maximized when pages are), in front and active,
// and gives it the focus. A page the lock state forbids stays closed, and
// the page in front keeps the keyboard.
void bringup(QMdiSubWindow *w);
// Closes a page's sub-window, as every way of closing one does: it hides,
// keeping no window state, the overview comes back maximized behind it, and
// the page now in front becomes the active one.
void hidepage(QMdiSubWindow *w);
// The page the user sees: on top among the pages shown and not minimized;
// null when there is none.
QMdiSubWindow *frontpage();
bool pageinfront(const QMdiSubWindow *w);
// What follows the page in front (the main window points it at the gain
// page's meters and its page buttons): run whenever a page is brought up,
// closed, raised, minimized or restored.
void setfrontfollower(std::function<void()> follow);
// The device shown, its online flag or its lock state changed: the pages
// its lock state forbids close (the overview then comes up in front), and
// what follows the page in front follows.
void followfront();
// The page buttons' mark: the gain page asked for last, or another page.
// Its button sets it even where the lock state keeps the page hidden.
void setgainpageshown(bool shown);
void showgainpage();
void showdelaypage();
void showlimitpage();
void showgeqpage();
void showeqpage();
void showsetpage();
