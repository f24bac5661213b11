// The full build's pieces of the EQ dialog: the view update follows the
// overview's channel, typed delays and crossover frequencies, and the arrow
// keys.
#include "formeq.h"

#include "ui_formeq.h"

#include "cglobaldata.h"
#include "protocol.h"

#include <QKeyEvent>
#include <QLineEdit>

// The channel a view update shows: the one stored for this page, else the
// one already shown.
int FormEq::viewchannel() const
{
    const int n = gdata->eqjump;
    return n >= 1 && n <= proto::kChannels ? n - 1 : curchannel;
}

void FormEq::viewjump()
{
    updateeq();
}

void FormEq::on_Editdelaymi_editingFinished() { typeddelay(kMs); }
void FormEq::on_Editdelayme_editingFinished() { typeddelay(kMetres); }
void FormEq::on_Editdelayfe_editingFinished() { typeddelay(kFeet); }
void FormEq::on_Editeqfreqhigh_editingFinished() { typedcrossover(kHighPass); }
void FormEq::on_Editeqfreqlow_editingFinished() { typedcrossover(kLowPass); }

// Up and Down step the slider of the focused box; no key reaches the dialog's
// own handling, so Escape and Return neither close it nor press a button.
void FormEq::keyPressEvent(QKeyEvent *event)
{
    stepfocusedbox(event->key());
    event->accept();
}

bool FormEq::stepfocusedbox(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int delta = key == Qt::Key_Up ? 1 : -1;
    const struct {
        QLineEdit *box;
        QSlider *slider;
    } pairs[] = {
        {ui->Editeqfreqhigh, ui->sldreqfreqhigh}, {ui->Editeqfreqlow, ui->sldreqfreqlow},
        {ui->Editdelaymi, ui->sldrdelaymi}, {ui->Editdelayme, ui->sldrdelayme}, {ui->Editdelayfe, ui->sldrdelayfe},
    };
    for (const auto &p : pairs) {
        if (p.box->hasFocus()) {
            const int v = p.slider->value() + delta;
            if (v >= p.slider->minimum() && v <= p.slider->maximum())
                p.slider->setValue(v);
            return true;
        }
    }
    return false;
}
