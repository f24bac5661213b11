// The full build's typed band values and arrow keys of the band strips.
#include "formeqbtns.h"

#include <QKeyEvent>

// Up and Down step the slider of the focused box; the panel keeps every key.
void Formeqbtns::keyPressEvent(QKeyEvent *event)
{
    // The key is handed on unfiltered, and nothing here depends on whether it moved a slider: the
    // accept below follows in either case.
    stepfocusedbox(event->key());
    // An accepted key stops at this panel. An ignored one would go on to the parent widget and
    // could reach the dialog, whose own key handler steps other boxes.
    event->accept();
}

// Qt's connect-by-name finds these slots from the box's object name, so renaming a box or slot on
// one side alone cuts the link without a build error. The box without a suffix is index 0 and
// suffix n is index n - 1: Editeqfreq_4 passes 3.
void Formeqbtns::on_Editeqfreq_editingFinished() { boxfinished(kFreq, 0); }
void Formeqbtns::on_Editeqfreq_2_editingFinished() { boxfinished(kFreq, 1); }
void Formeqbtns::on_Editeqfreq_3_editingFinished() { boxfinished(kFreq, 2); }
void Formeqbtns::on_Editeqfreq_4_editingFinished() { boxfinished(kFreq, 3); }
void Formeqbtns::on_Editeqfreq_5_editingFinished() { boxfinished(kFreq, 4); }
void Formeqbtns::on_Editeqfreq_6_editingFinished() { boxfinished(kFreq, 5); }
void Formeqbtns::on_Editeqfreq_7_editingFinished() { boxfinished(kFreq, 6); }
void Formeqbtns::on_Editeqfreq_8_editingFinished() { boxfinished(kFreq, 7); }
void Formeqbtns::on_Editeqfreq_9_editingFinished() { boxfinished(kFreq, 8); }
// Return, Enter and loss of focus all emit editingFinished, so a call here does not prove that a
// value was typed.
void Formeqbtns::on_Editeqgain_editingFinished() { boxfinished(kGain, 0); }
void Formeqbtns::on_Editeqgain_2_editingFinished() { boxfinished(kGain, 1); }
void Formeqbtns::on_Editeqgain_3_editingFinished() { boxfinished(kGain, 2); }
void Formeqbtns::on_Editeqgain_4_editingFinished() { boxfinished(kGain, 3); }
void Formeqbtns::on_Editeqgain_5_editingFinished() { boxfinished(kGain, 4); }
void Formeqbtns::on_Editeqgain_6_editingFinished() { boxfinished(kGain, 5); }
void Formeqbtns::on_Editeqgain_7_editingFinished() { boxfinished(kGain, 6); }
void Formeqbtns::on_Editeqgain_8_editingFinished() { boxfinished(kGain, 7); }
void Formeqbtns::on_Editeqgain_9_editingFinished() { boxfinished(kGain, 8); }
void Formeqbtns::on_Editeqq_editingFinished() { boxfinished(kQ, 0); }
void Formeqbtns::on_Editeqq_2_editingFinished() { boxfinished(kQ, 1); }
void Formeqbtns::on_Editeqq_3_editingFinished() { boxfinished(kQ, 2); }
void Formeqbtns::on_Editeqq_4_editingFinished() { boxfinished(kQ, 3); }
void Formeqbtns::on_Editeqq_5_editingFinished() { boxfinished(kQ, 4); }
void Formeqbtns::on_Editeqq_6_editingFinished() { boxfinished(kQ, 5); }
void Formeqbtns::on_Editeqq_7_editingFinished() { boxfinished(kQ, 6); }
void Formeqbtns::on_Editeqq_8_editingFinished() { boxfinished(kQ, 7); }
// Suffix 9 gives index 8, the last of the nine strips.
void Formeqbtns::on_Editeqq_9_editingFinished() { boxfinished(kQ, 8); }
