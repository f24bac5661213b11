// The knee control of the full build: one combo per strip with the seven
// knee types. Its index is the limiter record's knee byte.
#include "formlimit.h"

#include "channellinks.h"
#include "compressorcur.h"

#include "cglobaldata.h"

#include <QComboBox>
#include <QPushButton>

namespace {
constexpr int kKneeTypes = 7;
const char *const kKneeNames[12] = {"comboxlimit", "comboxlimit2", "comboxlimit3", "comboxlimit4",
                                    "comboxlimit5", "comboxlimit6", "comboxlimit7", "comboxlimit8",
                                    "comboxlimit9", "comboxlimit10", "comboxlimit11", "comboxlimit12"};
}

void FormLimit::bindknee(int ch)
{
    knees[ch] = findChild<QComboBox *>(QLatin1String(kKneeNames[ch]));
}

// The selected channel's knee goes to the curve with its combo.
void FormLimit::curveknee(int ch)
{
    showknee(ch, gdata->curdevice->limits[ch].knee());
}

// A knee byte the combo cannot show leaves it showing none; the byte stays
// in the record untouched until the user picks a knee.
void FormLimit::showknee(int ch, int knee)
{
    const int index = knee < kKneeTypes ? knee : -1;
    {
        const SendBatch::Reload reload(batch);
        knees[ch]->setCurrentIndex(index);
    }
    if (chbuttons[ch]->isChecked() || ch == sendchannel) {
        curve->kneecode = static_cast<unsigned char>(index < 0 ? 0xFF : index);
        curve->update();
    }
}

void FormLimit::kneechanged(int ch, int index)
{
    // Shown from the record, or no knee at all: nothing to store or spread.
    if (batch.loading() || index < 0 || index >= kKneeTypes)
        return;
    sendchannel = ch;
    if (!chbuttons[ch]->isChecked())
        selectchannel(ch);
    gdata->curdevice->limits[ch].knee() = byte(index);
    curve->kneecode = static_cast<unsigned char>(index);
    curve->update();
    countchange(ch);
    if (!channellinked(ch))
        return;
    for (int m : linkmembers(ch)) {
        knees[m]->setCurrentIndex(index);
        gdata->curdevice->limits[m].knee() = byte(index);
    }
}

void FormLimit::on_comboxlimit_currentIndexChanged(int index) { kneechanged(0, index); }
void FormLimit::on_comboxlimit2_currentIndexChanged(int index) { kneechanged(1, index); }
void FormLimit::on_comboxlimit3_currentIndexChanged(int index) { kneechanged(2, index); }
void FormLimit::on_comboxlimit4_currentIndexChanged(int index) { kneechanged(3, index); }
void FormLimit::on_comboxlimit5_currentIndexChanged(int index) { kneechanged(4, index); }
void FormLimit::on_comboxlimit6_currentIndexChanged(int index) { kneechanged(5, index); }
void FormLimit::on_comboxlimit7_currentIndexChanged(int index) { kneechanged(6, index); }
void FormLimit::on_comboxlimit8_currentIndexChanged(int index) { kneechanged(7, index); }
void FormLimit::on_comboxlimit9_currentIndexChanged(int index) { kneechanged(8, index); }
void FormLimit::on_comboxlimit10_currentIndexChanged(int index) { kneechanged(9, index); }
void FormLimit::on_comboxlimit11_currentIndexChanged(int index) { kneechanged(10, index); }
void FormLimit::on_comboxlimit12_currentIndexChanged(int index) { kneechanged(11, index); }
