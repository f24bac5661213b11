// Arrow keys and typed release times of the full build: Up and Down step the
// slider of the threshold, attack or release box that has the keyboard focus.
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

void FormLimit::on_Editdelayinme_5_editingFinished() { typed(LimitRelease, 0); }
void FormLimit::on_Editdelayinme_6_editingFinished() { typed(LimitRelease, 1); }
void FormLimit::on_Editdelayinme_7_editingFinished() { typed(LimitRelease, 2); }
void FormLimit::on_Editdelayinme_8_editingFinished() { typed(LimitRelease, 3); }
void FormLimit::on_Editdelayme_5_editingFinished() { typed(LimitRelease, 4); }
void FormLimit::on_Editdelayme_6_editingFinished() { typed(LimitRelease, 5); }
void FormLimit::on_Editdelayme_7_editingFinished() { typed(LimitRelease, 6); }
void FormLimit::on_Editdelayme_8_editingFinished() { typed(LimitRelease, 7); }
void FormLimit::on_Editdelayme_9_editingFinished() { typed(LimitRelease, 8); }
void FormLimit::on_Editdelayme_10_editingFinished() { typed(LimitRelease, 9); }
void FormLimit::on_Editdelayme_11_editingFinished() { typed(LimitRelease, 10); }
void FormLimit::on_Editdelayme_12_editingFinished() { typed(LimitRelease, 11); }
