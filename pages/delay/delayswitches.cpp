// The delay switches of the full and 2013-11 builds: an on/off switch per
// strip, the delay record's on flag (0x80 on, 0 off). A click goes out at
// once; the linked channels of its group follow without a send.
#include "formdelay.h"

#include "channellinks.h"
#include "ui_formdelay.h"

#include "cglobaldata.h"
#include "commands.h"

#include <QPushButton>

namespace {
const byte kDelayOn = 0x80;
}

void FormDelay::bindswitches()
{
    QPushButton *const onoff[12] = {ui->delayswitch1, ui->delayswitch2, ui->delayoswitch3, ui->delayswitch4,
                                    ui->delayswitch01, ui->delayswitch02, ui->delayswitch03, ui->delayswitch04,
                                    ui->delayswitch05, ui->delayswitch06, ui->delayswitch07, ui->delayswitch08};
    for (int i = 0; i < 12; ++i)
        switches[i] = onoff[i];
}

// setChecked() emits no clicked(), so nothing is sent.
void FormDelay::showswitches()
{
    for (int i = 0; i < 12; ++i)
        switches[i]->setChecked(gdata->curdevice->delays[i].on == kDelayOn);
}

void FormDelay::switched(int n)
{
    const int k = n - 1;
    makecurrent(k);
    const bool on = switches[k]->isChecked();
    gdata->curdevice->delays[k].on = on ? kDelayOn : 0;
    if (gdata->nosenddelay)
        batch.hold(k);
    else
        senddelay(k);
    if (channellinked(k)) {
        for (int m : linkmembers(k)) {
            switches[m]->setChecked(on);
            gdata->curdevice->delays[m].on = on ? kDelayOn : 0;
        }
    }
}

void FormDelay::on_delayswitch1_clicked() { switched(1); }
void FormDelay::on_delayswitch2_clicked() { switched(2); }
void FormDelay::on_delayoswitch3_clicked() { switched(3); }
void FormDelay::on_delayswitch4_clicked() { switched(4); }
void FormDelay::on_delayswitch01_clicked() { switched(5); }
void FormDelay::on_delayswitch02_clicked() { switched(6); }
void FormDelay::on_delayswitch03_clicked() { switched(7); }
void FormDelay::on_delayswitch04_clicked() { switched(8); }
void FormDelay::on_delayswitch05_clicked() { switched(9); }
void FormDelay::on_delayswitch06_clicked() { switched(10); }
void FormDelay::on_delayswitch07_clicked() { switched(11); }
void FormDelay::on_delayswitch08_clicked() { switched(12); }
