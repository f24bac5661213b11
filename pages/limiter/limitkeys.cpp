// Arrow keys of the full build: Up and Down step the slider of the
// threshold, attack or release box that has the keyboard focus.
#include "formlimit.h"

#include <QKeyEvent>
#include <QLineEdit>

void FormLimit::keyPressEvent(QKeyEvent *event)
{
    const int delta = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (delta == 0)
        return;
    for (LimitParam p : {LimitThreshold, LimitAttack, LimitRelease})
        for (int ch = 0; ch < 12; ++ch)
            if (edits[p][ch]->hasFocus()) {
                step(p, ch, delta);
                return;
            }
}
