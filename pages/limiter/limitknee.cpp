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
