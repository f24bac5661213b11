// The on/off switches of the 2013-06 build, in place of the knee combos:
// byte 0 of a channel's limiter record is 1 (on) or 0 (off). A click goes
// out at once; the linked channels of its group follow without a send.
#include "formlimit.h"

#include "channellinks.h"

#include "cglobaldata.h"
#include "commands.h"

#include <QPushButton>

namespace {
const char *const kSwitchNames[12] = {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                                      "btnlimiton", "btnlimiton_2", "btnlimiton_3", "btnlimiton_4",
                                      "btnlimiton_5", "btnlimiton_6", "btnlimiton_7", "btnlimiton_8"};
constexpr byte kLimitOn = 1;
}

void FormLimit::bindknee(int ch)
{
    switches[ch] = findChild<QPushButton *>(QLatin1String(kSwitchNames[ch]));
}

// Only a byte of exactly 1 is on; any other value (a knee type a later build
// saved) shows off and stays in the record until the switch is clicked.
// setChecked() emits no clicked(), so nothing is sent.
void FormLimit::showknee(int ch, int knee)
{
    switches[ch]->setChecked(knee == kLimitOn);
}

// This build's curve draws a hard knee whatever the record holds.
void FormLimit::curveknee(int) {}

void FormLimit::switched(int ch)
{
    CDeviceData *dev = gdata->curdevice;
    if (!dev)
        return;
    sendchannel = ch;
    if (!chbuttons[ch]->isChecked())
        selectchannel(ch);
    const byte v = switches[ch]->isChecked() ? kLimitOn : 0;
    dev->limits[ch].knee() = v;
    // Refused while the page reloads: it leaves once the flag drops.
    if (gdata->nosendlimit)
        batch.hold(ch);
    else
        sendlimit(ch);
    if (!channellinked(ch))
        return;
    for (int m : linkmembers(ch)) {
        switches[m]->setChecked(v == kLimitOn);
        dev->limits[m].knee() = v;
    }
}

void FormLimit::on_btnlimitinon_clicked() { switched(0); }
void FormLimit::on_btnlimitinon_2_clicked() { switched(1); }
void FormLimit::on_btnlimitinon_3_clicked() { switched(2); }
void FormLimit::on_btnlimitinon_4_clicked() { switched(3); }
void FormLimit::on_btnlimiton_clicked() { switched(4); }
void FormLimit::on_btnlimiton_2_clicked() { switched(5); }
void FormLimit::on_btnlimiton_3_clicked() { switched(6); }
void FormLimit::on_btnlimiton_4_clicked() { switched(7); }
void FormLimit::on_btnlimiton_5_clicked() { switched(8); }
void FormLimit::on_btnlimiton_6_clicked() { switched(9); }
void FormLimit::on_btnlimiton_7_clicked() { switched(10); }
void FormLimit::on_btnlimiton_8_clicked() { switched(11); }
