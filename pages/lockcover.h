// The pages' lock covers. A cover is a widget stacked above the page's
// controls while the processor is locked; it stops the mouse by itself, and
// showlockcover() makes the controls under it take no keyboard input either
// (Tab and the arrow keys included) by disabling them until it goes.
#pragma once

#include "profile.h"

#include <QRect>

class QWidget;

// A cover's rectangle as the build's profile gives it.
inline QRect coverplace(const profile::rect &r) { return QRect(r.x, r.y, r.width, r.height); }

// Shows (shown) or hides the cover at its current geometry. Shown, every
// control of the cover's parent whose rectangle meets the cover is disabled;
// hidden, or moved off them, exactly the controls it disabled are enabled
// again. Call it whenever the cover's geometry or visibility changes.
void showlockcover(QWidget *cover, bool shown);

// True while `control` is disabled by a lock cover.
bool coveredbylock(const QWidget *control);
