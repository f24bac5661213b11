// Sizing and showing of the page sub-windows held in the context record.
#pragma once

#include <functional>

class QMdiSubWindow;

void initsubwindows();
// Makes closing the page's sub-window hide it instead of destroying it.
void keeppageopen(QMdiSubWindow *w);
// Shows a page's sub-window (maximized when pages are), in front and active,
// and gives it the focus.
void bringup(QMdiSubWindow *w);
// Closes a page's sub-window, as every way of closing one does: it hides,
// the overview comes back maximized behind it, and the page now in front
// becomes the active one.
void hidepage(QMdiSubWindow *w);
// True while w is the page the user sees: on top among the pages shown.
bool pageinfront(const QMdiSubWindow *w);
// What follows the page in front (the main window points it at the gain
// page's meters): run whenever a page is brought up, closed or raised.
void setfrontfollower(std::function<void()> follow);
// The page buttons' mark: the gain page asked for last, or another page.
// Its button sets it even where the lock state keeps the page hidden.
void setgainpageshown(bool shown);
void showgainpage();
void showdelaypage();
void showlimitpage();
void showgeqpage();
void showeqpage();
void showsetpage();
