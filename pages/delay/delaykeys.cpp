// The full build's typed metres and feet, its arrow keys and its unit
// conversions of the delay page.
#include "formdelay.h"

#include "ui_formdelay.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>

// The strip number goes unused: here every strip shares the one conversion, and typedsteps follows
// the same rule.
DelayDisplay FormDelay::shown(int, int steps) const
{
    return delaydisplay(steps);
}

QString FormDelay::showtext(float value) const
{
    return delaytext(value);
}

int FormDelay::typedsteps(int, DelayUnit unit, const QString &text) const
{
    return delaystepsfor(text, unit);
}

// Up and Down move the strip whose text box has the focus by one step, whichever unit the box
// shows. QDialog's own handler is not called, so Return in a box presses no default button.
void FormDelay::keyPressEvent(QKeyEvent *event)
{
    const int delta = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    for (int u = 0; u < 3; ++u) {
        for (int i = 0; i < 12; ++i) {
            if (!edits[u][i]->hasFocus())
                continue;
            if (delta != 0) {
                // The focus is in the box and not on a slider, so stepschanged needs this mark to
                // take the strip as the edited one and carry its linked channels along.
                drivenstrip = i + 1;
                // At 95239 an Up gives 95240, which fails the range test and leaves the slider
                // alone.
                const int v = sliders[u][i]->value() + delta;
                if (v >= 0 && v <= kDelayTop)
                    sliders[u][i]->setValue(v);
                // setValue has already run stepschanged by now, so the mark is no longer needed.
                drivenstrip = 0;
            }
            return;
        }
    }
}

// Qt connects these slots by their object names, so renaming a box in the form cuts its slot off.
// The number passed is the 1-based strip.
void FormDelay::on_Editdelayme_editingFinished() { typed(1, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_2_editingFinished() { typed(2, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_3_editingFinished() { typed(3, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_4_editingFinished() { typed(4, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_5_editingFinished() { typed(5, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_6_editingFinished() { typed(6, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_7_editingFinished() { typed(7, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_8_editingFinished() { typed(8, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_9_editingFinished() { typed(9, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_10_editingFinished() { typed(10, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_11_editingFinished() { typed(11, DelayUnit::Metres); }
void FormDelay::on_Editdelayme_12_editingFinished() { typed(12, DelayUnit::Metres); }
// A typed foot value moves the feet slider; the slider ring then brings it to the millisecond
// slider, where stepschanged stores it.
void FormDelay::on_Editdelayfe_editingFinished() { typed(1, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_2_editingFinished() { typed(2, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_3_editingFinished() { typed(3, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_4_editingFinished() { typed(4, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_5_editingFinished() { typed(5, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_6_editingFinished() { typed(6, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_7_editingFinished() { typed(7, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_8_editingFinished() { typed(8, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_9_editingFinished() { typed(9, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_10_editingFinished() { typed(10, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_11_editingFinished() { typed(11, DelayUnit::Feet); }
void FormDelay::on_Editdelayfe_12_editingFinished() { typed(12, DelayUnit::Feet); }
