/*
 * Runs a page that shows twelve channels at once and lets the user change mutes, routes and phases
 * in place, or jump to an editing page for the rest. The update methods copy values from gdata and
 * its curdevice record into the widgets; the clicked slots go through mutechannel, routeinput,
 * phaseoutput or jump. Routing and phase commands go out within the click, while mutes pass
 * through the held batch, which sendtimer serves. The methods that read curdevice expect a device
 * to be selected, except timetosend, which checks for one.
 */
#include "formmainview.h"

#include "lockcover.h"
#include "mutetoggle.h"

#include "cglobaldata.h"
#include "commands.h"
#include "pagewindows.h"
#include "textplaces.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

using proto::kChannels;
using proto::kInputs;
using proto::kOutputs;

namespace {

const char *const kMuteOn = "background-image:url(:/buttons/skin/inmuteon.png);";
const char *const kMuteOff = "background-image:url(:/buttons/skin/inmenudef.png);";
const char *const kRouteOff = "background-image:none;color: rgb(255, 255, 255);";
const char *const kRouteSkin[kInputs] = {
    "background-image:url(:/buttons/skin/outa.png);",
    "background-image:url(:/buttons/skin/outb.png);",
    "background-image:url(:/buttons/skin/outc.png);",
    "background-image:url(:/buttons/skin/outd.png);",
};
// An input's index here is also the column its letter takes in an output label, so "A  D" means
// that inputs 0 and 3 are routed to that output.
const char *const kLetters[kInputs] = {"A", "B", "C", "D"};
// Bit of input A..D in an output's routing byte, and what a removal keeps:
// the upper nibble goes with it.
const byte kRouteBit[kInputs] = {0x08, 0x04, 0x02, 0x01};
const byte kRouteKeep[kInputs] = {0x07, 0x0B, 0x0D, 0x0E};
const char *const kBypassLit = "color: rgb(152,176, 255);";
const char *const kBypassDark = "color: rgb(84,84, 84);";
// Label text with no letter set. updateoutlabel starts from it and routeinput compares against it,
// so its length has to match the number of inputs.
const QString kFourBlanks = QStringLiteral("    ");

struct lockcover {
    const char *style;
    QRect geometry;
};
// Indexed by lockstate - 1, so the entries must stay in the order of lock states 1 to 4. The
// rectangles are in the coordinates of the cover's parent.
const lockcover kLockCovers[4] = {
    {"background-image:url(:/back/skin/amainlock01.png);", QRect(30, 0, 855, 610)},
    {"background-image:url(:/back/skin/amainlock02.png);", QRect(30, -2, 855, 610)},
    {"background-image:url(:/back/skin/alockchange.png);", QRect(0, 0, 1014, 700)},
    {"background-image:url(:/back/skin/blacklock.png);", QRect(0, 0, 1014, 700)},
};

} // namespace

FormMainView::FormMainView(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    for (QLabel *mark : findChildren<QLabel *>())
        if (mark->objectName().startsWith(QLatin1String("geqbypass")) || mark->objectName().startsWith(QLatin1String("peqbypass")))
            mark->setText(profile::placetext(profile::textplace::overview_bypass));

    // These tables tie widgets to channel numbers: inputs are 0 to 3, outputs 4 to 11. The widget
    // names do not count evenly (btninmute1_3 is channel 1, peqbypass_7 is channel 5), so the
    // position in the table decides, not the suffix.
    QPushButton *const mutes[kChannels] = {btninmute1, btninmute1_3, btninmute1_4, btninmute1_5,
                                           btnoutmute, btnoutmute_2, btnoutmute_3, btnoutmute_4,
                                           btnoutmute_5, btnoutmute_6, btnoutmute_7, btnoutmute_8};
    QLabel *const gains[kChannels] = {label_gaina, label_gainb, label_gainc, label_gaind,
                                      label_gainout1, label_gainout2, label_gainout3, label_gainout4,
                                      label_gainout5, label_gainout6, label_gainout7, label_gainout8};
    QLabel *const delays[kChannels] = {label_delay1, label_delay2, label_delay3, label_delay4,
                                       label_delay5, label_delay6, label_delay7, label_delay8,
                                       label_delay9, label_delay10, label_delay11, label_delay12};
    QLabel *const limits[kChannels] = {label_limit, label_limit1, label_limit2, label_limit3,
                                       label_limit4, label_limit5, label_limit6, label_limit7,
                                       label_limit8, label_limit9, label_limit10, label_limit11};
    QLabel *const geqs[kChannels] = {geqbypass, geqbypass_2, geqbypass_3, geqbypass_4,
                                     geqbypass_5, geqbypass_6, geqbypass_7, geqbypass_8,
                                     geqbypass_9, geqbypass_10, geqbypass_11, geqbypass_12};
    QLabel *const peqs[kChannels] = {peqbypass, peqbypass_2, peqbypass_3, peqbypass_4,
                                     peqbypass_5, peqbypass_7, peqbypass_8, peqbypass_9,
                                     peqbypass_10, peqbypass_11, peqbypass_12, peqbypass_13};
    QPushButton *const routes[kOutputs][kInputs] = {
        {btnoutA, btnoutB, btnoutC, btnoutD}, {btnoutA_2, btnoutB_2, btnoutC_2, btnoutD_2},
        {btnoutA_3, btnoutB_3, btnoutC_3, btnoutD_3}, {btnoutA_4, btnoutB_4, btnoutC_4, btnoutD_4},
        {btnoutA_5, btnoutB_5, btnoutC_5, btnoutD_5}, {btnoutA_6, btnoutB_6, btnoutC_6, btnoutD_6},
        {btnoutA_7, btnoutB_7, btnoutC_7, btnoutD_7}, {btnoutA_8, btnoutB_8, btnoutC_8, btnoutD_8}};
    QLabel *const outs[kOutputs] = {labelout1, labelout2, labelout3, labelout4,
                                    labelout5, labelout6, labelout7, labelout8};
    QPushButton *const phases[kOutputs] = {btnlimitinon, btnlimitinon_2, btnlimitinon_3, btnlimitinon_4,
                                           btnlimiton_5, btnlimiton_6, btnlimiton_7, btnlimiton_8};
    for (int ch = 0; ch < kChannels; ++ch) {
        mutebtn[ch] = mutes[ch];
        gainlabel[ch] = gains[ch];
        delaylabel[ch] = delays[ch];
        limitlabel[ch] = limits[ch];
        geqmark[ch] = geqs[ch];
        peqmark[ch] = peqs[ch];
    }
    // The routes table is written with one output per row, but routebtn is addressed input first,
    // as the record's matrix is, so the indices are swapped here.
    for (int o = 0; o < kOutputs; ++o) {
        for (int i = 0; i < kInputs; ++i)
            routebtn[i][o] = routes[o][i];
        outlabel[o] = outs[o];
        phasebtn[o] = phases[o];
    }

    btninmute1->setText(QString());
    btneq1->setText(QString());
    // Off has three characters, which updateoutlabel takes as the sign to start over from four
    // blanks.
    for (QLabel *l : outlabel)
        l->setText(QStringLiteral("Off"));
    widgetlockback->hide();

    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &FormMainView::timetosend);
    // The batch hands over the channels that are due, and each of them gets one sendgain call.
    held.bind(sendtimer, [](const QList<int> &channels) {
        for (int ch : channels)
            sendgain(ch);
    });
}

FormMainView::~FormMainView() = default;

// Mutes go out after their pause, or once a reload that suppressed them has ended.
void FormMainView::timetosend()
{
    // A tick without a selected device does nothing, so whatever the batch holds stays there for a
    // later one.
    if (!gdata || !gdata->curdevice)
        return;
    held.tick(gdata->nosendgain != 0);
}

// Refreshes the page for the selected device and fits it to the model. The lock, marks, lines,
// routes and phases are redrawn before guitype is checked, so a value outside 0..2 still gets
// current contents and leaves the strips as they were. Mute buttons and the gain, delay and
// limiter texts are not touched here; they have update methods of their own.
void FormMainView::updatemainview(int guitype)
{
    updatemainlock();
    updategeqbypass();
    updatepeqbypass();
    widgetdrawlines->repaint();
    updateabcdbtn();
    updatephasebtns();
    if (guitype < 0 || guitype > 2)
        return;
    const bool fourinputs = guitype == 0;
    // Stops at the sixth output: the strips of the seventh and eighth are shown only for type 0,
    // which has inputs C and D as well.
    for (int o = 0; o < 6; ++o) {
        routebtn[2][o]->setVisible(fourinputs);
        routebtn[3][o]->setVisible(fourinputs);
    }
    widgetintone_3->setVisible(fourinputs);
    widgetintone_4->setVisible(fourinputs);
    // Type 0 keeps all eight outputs, type 1 loses the last two and type 2 the last four.
    widgetout_5->setVisible(guitype != 2);
    widgetout_6->setVisible(guitype != 2);
    widgetout_7->setVisible(fourinputs);
    widgetout_8->setVisible(fourinputs);
}

// Picks the cover from the device's lock state. An offline device or a state outside 1..4 takes
// the cover away, which also gives back the controls it had disabled.
void FormMainView::updatemainlock()
{
    const CDeviceData *d = gdata->curdevice;
    const int lock = d->lockstate;
    if (!d->online || lock < 1 || lock > 4) {
        showlockcover(widgetlockback, false);
        return;
    }
    const lockcover &c = kLockCovers[lock - 1];
    widgetlockback->setStyleSheet(QLatin1String(c.style));
    // The geometry has to be in place before showlockcover runs, because that reads it to decide
    // which controls lie under the cover. Going from one lock state to another thus also enables
    // the controls that the new rectangle no longer meets.
    widgetlockback->setGeometry(c.geometry);
    showlockcover(widgetlockback, true);
}

// The text comes from gdata->gaindb, not from the record in curdevice, so that array has to be up
// to date before the call. The delay and limiter texts work the same way from their own arrays,
// and all three ignore a channel outside the twelve.
void FormMainView::updategainvalues(int ch)
{
    if (ch < 0 || ch >= kChannels)
        return;
    gainlabel[ch]->setText(QStringLiteral("%1dB").arg(double(gdata->gaindb[ch]), 0, 'f', 1));
}

void FormMainView::updatedelayvalues(int ch)
{
    if (ch < 0 || ch >= kChannels)
        return;
    delaylabel[ch]->setText(QStringLiteral("%1").arg(double(gdata->delaymsec[ch]), 0, 'f', 2) + QStringLiteral("ms"));
}

void FormMainView::updatelimitvalues(int ch)
{
    if (ch < 0 || ch >= kChannels)
        return;
    // The code counts half dB steps up from -20: code 24 gives 12 - 20, shown as -8.0dB, and code
    // 80 gives 20.0dB.
    const float db = float(gdata->thresholdcache[ch]) * 0.5f - 20.0f;
    limitlabel[ch]->setText(QStringLiteral("%1").arg(double(db), 0, 'f', 1) + QStringLiteral("dB"));
}

// Any nonzero mute byte counts as muted. togglemute runs this at once and again after its pause,
// and curdevice is read afresh each time because another device may be selected by then.
void FormMainView::updatemetubtn()
{
    const CDeviceData *d = gdata->curdevice;
    for (int ch = 0; ch < kChannels; ++ch)
        mutebtn[ch]->setStyleSheet(QLatin1String(d->gains[ch].mute ? kMuteOn : kMuteOff));
}

// Sets or clears one input's letter in the text of an output label. Each letter has a fixed
// column, so the others keep their places: switching B on turns "A  D" into "AB D". A text shorter
// than four characters, such as Off, is replaced with blanks first. The string is changed in
// place, and the caller has to write it back to the label.
void FormMainView::updateoutlabel(bool on, const QString &letter, QString &text)
{
    if (text.size() < 4)
        text = kFourBlanks;
    int pos = -1;
    for (int i = 0; i < kInputs; ++i)
        if (letter == QLatin1String(kLetters[i]))
            pos = i;
    if (pos < 0)
        return;
    text.replace(pos, 1, on ? letter : QStringLiteral(" "));
}

// Draws the routes from the matrix, not from the routing bytes. Each label's text is read back and
// rewritten once per input, so after the four passes each column agrees with the matrix.
void FormMainView::updateabcdbtn()
{
    const CDeviceData *d = gdata->curdevice;
    for (int i = 0; i < kInputs; ++i) {
        for (int o = 0; o < kOutputs; ++o) {
            const bool on = d->matrix[i][o] != 0;
            routebtn[i][o]->setStyleSheet(QLatin1String(on ? kRouteSkin[i] : kRouteOff));
            QString text = outlabel[o]->text();
            updateoutlabel(on, QLatin1String(kLetters[i]), text);
            outlabel[o]->setText(text);
        }
    }
}

// Only the value 1 checks a button. setChecked does not emit clicked, so a refresh sends no phase
// command.
void FormMainView::updatephasebtns()
{
    for (int o = 0; o < kOutputs; ++o)
        phasebtn[o]->setChecked(gdata->curdevice->phase[o] == 1);
}

// The lit colour follows bit 0x10 of the channel's flags byte. updatepeqbypass tests bit 0x01 of
// the same byte, so a value of 0x11 lights both marks.
void FormMainView::updategeqbypass()
{
    for (int ch = 0; ch < kChannels; ++ch)
        geqmark[ch]->setStyleSheet(QLatin1String((gdata->curdevice->flags[ch] & 0x10) ? kBypassLit : kBypassDark));
}

void FormMainView::updatepeqbypass()
{
    for (int ch = 0; ch < kChannels; ++ch)
        peqmark[ch]->setStyleSheet(QLatin1String((gdata->curdevice->flags[ch] & 0x01) ? kBypassLit : kBypassDark));
}

// The edited channel is sent; linked channels follow in the record only.
void FormMainView::mutechannel(int ch)
{
    // The pause inside togglemute lets other events in, so this call can return with another
    // device selected; code added after it must not rely on the earlier one.
    togglemute(ch, held, [this]() { updatemetubtn(); });
}

// Turns one route over. The matrix entry decides the direction, and matrix and routing byte are
// changed together so that they keep agreeing. With A and B routed the byte's low bits are 0x0C;
// removing A masks with 0x07 and leaves 0x04, and adding D then sets 0x01, giving 0x05.
void FormMainView::routeinput(int input, int o)
{
    CDeviceData *d = gdata->curdevice;
    QString text = outlabel[o]->text();
    const QString letter = QLatin1String(kLetters[input]);
    if (d->matrix[input][o]) {
        routebtn[input][o]->setStyleSheet(QLatin1String(kRouteOff));
        updateoutlabel(false, letter, text);
        // Four blanks mean that the last letter has just gone, so the label returns to Off.
        if (text == kFourBlanks)
            text = QStringLiteral("Off");
        outlabel[o]->setText(text);
        d->routing[o] &= kRouteKeep[input];
        d->matrix[input][o] = 0;
    } else {
        routebtn[input][o]->setStyleSheet(QLatin1String(kRouteSkin[input]));
        d->routing[o] |= kRouteBit[input];
        d->matrix[input][o] = 1;
        updateoutlabel(true, letter, text);
        outlabel[o]->setText(text);
    }
    // FormDrawLines paints from the matrix and repaint() draws at once, so the entry must have
    // been changed before this point.
    widgetdrawlines->repaint();
    // Outputs are counted from 1 in this call, while sendphase takes them from 0.
    sendrouting(o + 1);
}

// The click has already toggled the button; linked outputs follow in the
// record and on their buttons, without a command of their own.
void FormMainView::phaseoutput(int o)
{
    CDeviceData *d = gdata->curdevice;
    const byte s = phasebtn[o]->isChecked() ? 1 : 0;
    d->phase[o] = s;
    sendphase(o);
    if (!gdata->outputlinked)
        return;
    // links is indexed by channel, so the outputs start at kInputs. The mask has one bit per
    // output, bit 0 for the first: for o = 1 a mask of 0x0B names outputs 0, 1 and 3, and the loop
    // below changes 0 and 3.
    const byte mask = d->links[kInputs + o];
    // With only its own bit set the output has no partners.
    if (mask == byte(1 << o))
        return;
    for (int k = 0; k < kOutputs; ++k) {
        if (k == o || !(mask & (1 << k)))
            continue;
        d->phase[k] = s;
        // This does not raise clicked, so phaseoutput is not entered again for the linked output.
        phasebtn[k]->setChecked(s == 1);
    }
}

// The editing page is told before it is shown; the page buttons follow the
// page in front, whether or not the lock lets the page open.
void FormMainView::jump(jumpfamily family, int channel)
{
    // Channels are counted from 1 here. The number is stored in gdata before the signal because
    // the signal carries none: a directly connected slot runs inside the emit and would otherwise
    // find the channel of the previous jump.
    switch (family) {
    case JumpGain:
        gdata->gainjump = channel;
        emit updategaindlg();
        showgainpage();
        break;
    case JumpDelay:
        gdata->delayjump = channel;
        emit updatedelaydlg();
        showdelaypage();
        break;
    case JumpGeq:
        gdata->geqjump = channel;
        emit updategeqdlg();
        showgeqpage();
        break;
    case JumpLimit:
        gdata->limitjump = channel;
        emit updatelimitdlg();
        showlimitpage();
        break;
    case JumpEq:
        gdata->eqjump = channel;
        emit updateeqdlg();
        showeqpage();
        break;
    }
#if PROCCTL_PAGE_REPORTS
    // The page numbers of the main window's page buttons: the families' order.
    emit sChangeButtonview(int(family) + 1);
#endif
}

// These slots are joined to their buttons by name through setupUi, so renaming a slot alone breaks
// its link without a compile error. The argument is the channel counted from 0 and has to match
// the button's place in the constructor's mutes table.
void FormMainView::on_btninmute1_clicked() { mutechannel(0); }
void FormMainView::on_btninmute1_3_clicked() { mutechannel(1); }
void FormMainView::on_btninmute1_4_clicked() { mutechannel(2); }
void FormMainView::on_btninmute1_5_clicked() { mutechannel(3); }
void FormMainView::on_btnoutmute_clicked() { mutechannel(4); }
void FormMainView::on_btnoutmute_2_clicked() { mutechannel(5); }
void FormMainView::on_btnoutmute_3_clicked() { mutechannel(6); }
void FormMainView::on_btnoutmute_4_clicked() { mutechannel(7); }
void FormMainView::on_btnoutmute_5_clicked() { mutechannel(8); }
void FormMainView::on_btnoutmute_6_clicked() { mutechannel(9); }
void FormMainView::on_btnoutmute_7_clicked() { mutechannel(10); }
void FormMainView::on_btnoutmute_8_clicked() { mutechannel(11); }

// The letter gives the input and the suffix the output, both passed from 0: no suffix is output 0
// and _8 is output 7. Each pair has to match the routes table, since routeinput restyles
// routebtn[input][o], not the button that was clicked.
void FormMainView::on_btnoutA_clicked() { routeinput(0, 0); }
void FormMainView::on_btnoutB_clicked() { routeinput(1, 0); }
void FormMainView::on_btnoutC_clicked() { routeinput(2, 0); }
void FormMainView::on_btnoutD_clicked() { routeinput(3, 0); }
void FormMainView::on_btnoutA_2_clicked() { routeinput(0, 1); }
void FormMainView::on_btnoutB_2_clicked() { routeinput(1, 1); }
void FormMainView::on_btnoutC_2_clicked() { routeinput(2, 1); }
void FormMainView::on_btnoutD_2_clicked() { routeinput(3, 1); }
void FormMainView::on_btnoutA_3_clicked() { routeinput(0, 2); }
void FormMainView::on_btnoutB_3_clicked() { routeinput(1, 2); }
void FormMainView::on_btnoutC_3_clicked() { routeinput(2, 2); }
void FormMainView::on_btnoutD_3_clicked() { routeinput(3, 2); }
void FormMainView::on_btnoutA_4_clicked() { routeinput(0, 3); }
void FormMainView::on_btnoutB_4_clicked() { routeinput(1, 3); }
void FormMainView::on_btnoutC_4_clicked() { routeinput(2, 3); }
void FormMainView::on_btnoutD_4_clicked() { routeinput(3, 3); }
void FormMainView::on_btnoutA_5_clicked() { routeinput(0, 4); }
void FormMainView::on_btnoutB_5_clicked() { routeinput(1, 4); }
void FormMainView::on_btnoutC_5_clicked() { routeinput(2, 4); }
void FormMainView::on_btnoutD_5_clicked() { routeinput(3, 4); }
void FormMainView::on_btnoutA_6_clicked() { routeinput(0, 5); }
void FormMainView::on_btnoutB_6_clicked() { routeinput(1, 5); }
void FormMainView::on_btnoutC_6_clicked() { routeinput(2, 5); }
void FormMainView::on_btnoutD_6_clicked() { routeinput(3, 5); }
void FormMainView::on_btnoutA_7_clicked() { routeinput(0, 6); }
void FormMainView::on_btnoutB_7_clicked() { routeinput(1, 6); }
void FormMainView::on_btnoutC_7_clicked() { routeinput(2, 6); }
void FormMainView::on_btnoutD_7_clicked() { routeinput(3, 6); }
void FormMainView::on_btnoutA_8_clicked() { routeinput(0, 7); }
void FormMainView::on_btnoutB_8_clicked() { routeinput(1, 7); }
void FormMainView::on_btnoutC_8_clicked() { routeinput(2, 7); }
void FormMainView::on_btnoutD_8_clicked() { routeinput(3, 7); }

// These are the buttons held in phasebtn, in the same order; the name changes from limitinon to
// limiton at the fifth output.
void FormMainView::on_btnlimitinon_clicked() { phaseoutput(0); }
void FormMainView::on_btnlimitinon_2_clicked() { phaseoutput(1); }
void FormMainView::on_btnlimitinon_3_clicked() { phaseoutput(2); }
void FormMainView::on_btnlimitinon_4_clicked() { phaseoutput(3); }
void FormMainView::on_btnlimiton_5_clicked() { phaseoutput(4); }
void FormMainView::on_btnlimiton_6_clicked() { phaseoutput(5); }
void FormMainView::on_btnlimiton_7_clicked() { phaseoutput(6); }
void FormMainView::on_btnlimiton_8_clicked() { phaseoutput(7); }

// The jump slots pass channels from 1, unlike the mute slots: inputs are 1 to 4, outputs 5 to 12.
// An input's suffix is one more than its channel (_5 is channel 4), an output's four less (_8 is
// channel 12).
void FormMainView::on_btningain1_clicked() { jump(JumpGain, 1); }
void FormMainView::on_btningain1_3_clicked() { jump(JumpGain, 2); }
void FormMainView::on_btningain1_4_clicked() { jump(JumpGain, 3); }
void FormMainView::on_btningain1_5_clicked() { jump(JumpGain, 4); }
void FormMainView::on_btnoutgain2_clicked() { jump(JumpGain, 5); }
void FormMainView::on_btnoutgain2_2_clicked() { jump(JumpGain, 6); }
void FormMainView::on_btnoutgain2_3_clicked() { jump(JumpGain, 7); }
void FormMainView::on_btnoutgain2_4_clicked() { jump(JumpGain, 8); }
void FormMainView::on_btnoutgain2_5_clicked() { jump(JumpGain, 9); }
void FormMainView::on_btnoutgain2_6_clicked() { jump(JumpGain, 10); }
void FormMainView::on_btnoutgain2_7_clicked() { jump(JumpGain, 11); }
void FormMainView::on_btnoutgain2_8_clicked() { jump(JumpGain, 12); }

// Suffixes relate to channels as in the gain slots, so btnindelay1_3 is channel 2 and
// btnoutdelay_3 is channel 7.
void FormMainView::on_btnindelay1_clicked() { jump(JumpDelay, 1); }
void FormMainView::on_btnindelay1_3_clicked() { jump(JumpDelay, 2); }
void FormMainView::on_btnindelay1_4_clicked() { jump(JumpDelay, 3); }
void FormMainView::on_btnindelay1_5_clicked() { jump(JumpDelay, 4); }
void FormMainView::on_btnoutdelay_clicked() { jump(JumpDelay, 5); }
void FormMainView::on_btnoutdelay_2_clicked() { jump(JumpDelay, 6); }
void FormMainView::on_btnoutdelay_3_clicked() { jump(JumpDelay, 7); }
void FormMainView::on_btnoutdelay_4_clicked() { jump(JumpDelay, 8); }
void FormMainView::on_btnoutdelay_5_clicked() { jump(JumpDelay, 9); }
void FormMainView::on_btnoutdelay_6_clicked() { jump(JumpDelay, 10); }
void FormMainView::on_btnoutdelay_7_clicked() { jump(JumpDelay, 11); }
void FormMainView::on_btnoutdelay_8_clicked() { jump(JumpDelay, 12); }

// Here the suffix is the channel number itself, for inputs and outputs alike.
void FormMainView::on_btngeq_clicked() { jump(JumpGeq, 1); }
void FormMainView::on_btngeq_2_clicked() { jump(JumpGeq, 2); }
void FormMainView::on_btngeq_3_clicked() { jump(JumpGeq, 3); }
void FormMainView::on_btngeq_4_clicked() { jump(JumpGeq, 4); }
void FormMainView::on_btngeq_5_clicked() { jump(JumpGeq, 5); }
void FormMainView::on_btngeq_6_clicked() { jump(JumpGeq, 6); }
void FormMainView::on_btngeq_7_clicked() { jump(JumpGeq, 7); }
void FormMainView::on_btngeq_8_clicked() { jump(JumpGeq, 8); }
void FormMainView::on_btngeq_9_clicked() { jump(JumpGeq, 9); }
void FormMainView::on_btngeq_10_clicked() { jump(JumpGeq, 10); }
void FormMainView::on_btngeq_11_clicked() { jump(JumpGeq, 11); }
void FormMainView::on_btngeq_12_clicked() { jump(JumpGeq, 12); }

// Input suffixes equal the channel here, unlike those of the gain and delay slots; output suffixes
// are still four less, so btnoutlimit_4 is channel 8.
void FormMainView::on_btninlimit_clicked() { jump(JumpLimit, 1); }
void FormMainView::on_btninlimit_2_clicked() { jump(JumpLimit, 2); }
void FormMainView::on_btninlimit_3_clicked() { jump(JumpLimit, 3); }
void FormMainView::on_btninlimit_4_clicked() { jump(JumpLimit, 4); }
void FormMainView::on_btnoutlimit_clicked() { jump(JumpLimit, 5); }
void FormMainView::on_btnoutlimit_2_clicked() { jump(JumpLimit, 6); }
void FormMainView::on_btnoutlimit_3_clicked() { jump(JumpLimit, 7); }
void FormMainView::on_btnoutlimit_4_clicked() { jump(JumpLimit, 8); }
void FormMainView::on_btnoutlimit_5_clicked() { jump(JumpLimit, 9); }
void FormMainView::on_btnoutlimit_6_clicked() { jump(JumpLimit, 10); }
void FormMainView::on_btnoutlimit_7_clicked() { jump(JumpLimit, 11); }
void FormMainView::on_btnoutlimit_8_clicked() { jump(JumpLimit, 12); }

// Input suffixes run one ahead of the channel again: btneq1_3 is channel 2, while btnouteq_3 is
// channel 7.
void FormMainView::on_btneq1_clicked() { jump(JumpEq, 1); }
void FormMainView::on_btneq1_3_clicked() { jump(JumpEq, 2); }
void FormMainView::on_btneq1_4_clicked() { jump(JumpEq, 3); }
void FormMainView::on_btneq1_5_clicked() { jump(JumpEq, 4); }
void FormMainView::on_btnouteq_clicked() { jump(JumpEq, 5); }
void FormMainView::on_btnouteq_2_clicked() { jump(JumpEq, 6); }
void FormMainView::on_btnouteq_3_clicked() { jump(JumpEq, 7); }
void FormMainView::on_btnouteq_4_clicked() { jump(JumpEq, 8); }
void FormMainView::on_btnouteq_5_clicked() { jump(JumpEq, 9); }
void FormMainView::on_btnouteq_6_clicked() { jump(JumpEq, 10); }
void FormMainView::on_btnouteq_7_clicked() { jump(JumpEq, 11); }
void FormMainView::on_btnouteq_8_clicked() { jump(JumpEq, 12); }
