// A build's own wording of a caption may need more room than the form gives
// it (the 2013-06 build's lock levels and name dialog). The widget grows to
// the right, to the width its text asks for, as far as its parent and its
// window reach; a text that fits leaves the form's geometry as it is.
#pragma once

#include <QWidget>

#include <algorithm>

inline void growtotext(QWidget *w)
{
    const int x = w->mapTo(w->window(), QPoint(0, 0)).x();
    const int room = std::max(w->width(), std::min(w->parentWidget()->width() - w->x(), w->window()->width() - x));
    w->resize(std::clamp(w->sizeHint().width(), w->width(), room), w->height());
}
