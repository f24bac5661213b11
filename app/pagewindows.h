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
// The gain page is the page last opened, or another is; then runs what
// follows that (the main window points it at the gain page's meters).
void setgainpageshown(bool shown);
void setgainpagefollower(std::function<void()> follow);
void showgainpage();
void showdelaypage();
void showlimitpage();
void showgeqpage();
void showeqpage();
void showsetpage();
