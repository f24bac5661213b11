/*
 * Keeps twelve channel strips, the current device record and the levels shown on the meters in
 * step. A slider change is the central event: step buttons, typed dB values, another page's edits
 * and loads from the record all set a slider, and sliderchanged then decides whether the value is
 * only shown or also stored and counted for sending. The send timer drains two batches, one for
 * gains and one for mutes, through the same sender. drivingstrip marks an edit made without slider
 * focus, so it must be set before the slider moves and cleared after. A second timer requests
 * levels while meterswanted allows it.
 */
#include "formgain.h"

#include "channellinks.h"
#include "lockcover.h"
#include "modellayout.h"
#include "mutetoggle.h"
#include "pageicon.h"
#include "pagewindows.h"
#include "profile.h"
#include "typedentry.h"
#include "ui_formgain.h"

#include "cglobaldata.h"
#include "commands.h"
#include "hextext.h"
#include "numbertext.h"
#include "replywait.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// Codes are tenths of a dB with an offset of 40 dB: 0 is -40.0 dB, 365 is -3.5 dB, 400 is 0.0 dB
// and 520 is +12.0 dB.
const int kTopCode = 520;
const char *const kMuteOn = "background-image:url(:/gain/skin/gainm1.png);";
const char *const kMuteOff = "background-image:url(:/gain/skin/gainm0.png);";

// dB of a gain code, each step rounded to single precision as the overview
// shows it.
float gaindbof(int code)
{
    const float tenth = float(code) / 10.0f;
    return tenth - 40.0f;
}

}

FormGain::FormGain(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormGain)
{
    // Before the form: its dB boxes take the page's locale when made.
    setLocale(numbertext::locale());
    // The on_... slots have no connect call in this constructor: setupUi links them by object
    // name, so a widget renamed in the form silently loses its handler.
    ui->setupUi(this);
    setpageicon(this);

    // The first strip's widgets carry the bare family name and the others a suffix: strip 1 is
    // "lineEdit", strip 2 is "lineEdit_2". The widgetgain containers are numbered from 1 without
    // an underscore, so they are looked up separately.
    auto named = [this](const char *family, int strip) {
        const QString name = strip == 1 ? QString::fromLatin1(family)
                                        : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(strip);
        return findChild<QWidget *>(name);
    };
    QPushButton *const channelbuttons[12] = {ui->btnina, ui->btninb, ui->btninc, ui->btnind,
                                             ui->btnout1, ui->btnout2, ui->btnout3, ui->btnout4,
                                             ui->btnout5, ui->btnout6, ui->btnout7, ui->btnout8};
    for (int i = 0; i < 12; ++i) {
        const int s = i + 1;
        sliders[i] = qobject_cast<QSlider *>(named("vlSliderGain", s));
        boxes[i] = qobject_cast<QDoubleSpinBox *>(named("lineEdit", s));
        mutes[i] = qobject_cast<QPushButton *>(named("btngainm", s));
        meters[i] = named("widgetlights", s);
        strips[i] = findChild<QWidget *>(QStringLiteral("widgetgain%1").arg(s));
        chbuttons[i] = channelbuttons[i];
        sliders[i]->setRange(0, kTopCode);
    }

    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &FormGain::timetosend);
    // Where a send pauses the meters, each send holds their requests off
    // for another interval, while they are asked for at all. The send may
    // be aimed at another device than the one shown: the timer keeps the
    // shown one's state.
    const SendBatch::Sender sendchannels = [this](const QList<int> &channels) {
        // Read before the stop, so that a send does not start a meter timer that was not running.
        const bool pause = profile::gainsendstopsmeter && metertimer->isActive();
        if (pause)
            metertimer->stop();
        for (int ch : channels)
            sendgain(ch);
        if (pause)
            metertimer->start();
    };
    // Both batches share the timer and the sender, so whatever mutebatch sends also leaves through
    // sendgain for its channel.
    batch.bind(sendtimer, sendchannels);
    mutebatch.bind(sendtimer, sendchannels);
    curchannel = 0;
    ui->widgetgainlockback->hide();
    for (QWidget *m : meters)
        m->show();
    // The sender above reaches this timer through this, so it has to exist before the first send
    // tick. followmeters below uses it at once.
    metertimer = new QTimer(this);
    metertimer->setObjectName(QStringLiteral("metertimer"));
    metertimer->setInterval(profile::meterinterval);
    connect(metertimer, &QTimer::timeout, this, &FormGain::timetosendlight);
    followmeters();
    countingstrip = drivingstrip = 0;
    for (int i = 0; i < 12; ++i)
        showineffect(boxes[i], [this, i]() { return double(gaindbof(sliders[i]->value())); });
}

FormGain::~FormGain()
{
    // The functions handed to showineffect read the sliders through this, so they are ended first.
    // Deleting ui frees only the struct of pointers; the widgets are children and go with the
    // QWidget base afterwards.
    endshowineffect(this);
    delete ui;
}



// Takes a 0-based channel and does not check it; the callers pass 0 to 11. setChecked does not
// emit clicked, so no click handler runs from here.
void FormGain::makecurrent(int ch)
{
    curchannel = ch;
    if (!chbuttons[ch]->isChecked())
        chbuttons[ch]->setChecked(true);
}

// counts rises with each counted change, which lets sliderchanged see whether the handlers nested
// inside it have already counted one.
void FormGain::countchange(int ch)
{
    batch.count(ch);
    ++counts;
}

// s is the 1-based strip and c the 0-based channel used for arrays and the record. Writing the box
// causes no loop, because the page listens only to its editingFinished.
void FormGain::sliderchanged(int s, int v)
{
    const int c = s - 1;
    const float db = gaindbof(v);
    CDeviceData *dev = gdata->curdevice;
    if (batch.loading()) {
        // The record set this value: show it, nothing more.
        boxes[c]->setValue(double(db));
        gdata->gaindb[c] = db;
        emit updategainvalues(c);
        return;
    }
    // An unlinked channel needs no test for who made the change: outside a load, each change is
    // stored and counted.
    if (!channellinked(c)) {
        makecurrent(c);
        boxes[c]->setValue(double(db));
        gdata->gaindb[c] = db;
        dev->gains[c].gain = v;
        countchange(c);
        emit updategainvalues(c);
        return;
    }

    boxes[c]->setValue(double(db));
    gdata->gaindb[c] = db;
    emit updategainvalues(c);
    dev->gains[c].gain = v;

    // Separates the strip the user edits from the members that follow it. Followers run this same
    // handler with user false, so they do not set the group again.
    const bool user = sliders[c]->hasFocus() || drivingstrip == s;
    const int before = counts;
    const QList<int> group = linkmembers(c);
    if (user) {
        // Picks the one strip that counts the edit for the whole group: the last member listed
        // above the edited one, or the edited strip itself if none is above. Editing strip 2 of a
        // group of strips 1 to 4 moves countingstrip from 2 to 3 to 4.
        if (s != 1)
            countingstrip = s;
        for (int m : group)
            if (m > c)
                countingstrip = m + 1;
        // Each setValue that changes a slider runs sliderchanged for that member before returning,
        // and that nested call stores the member's gain. countingstrip must therefore be final
        // before this loop. A slider already at v emits nothing.
        for (int m : group)
            sliders[m]->setValue(v);
    }
    // In the example of strips 1 to 4, only the nested call for strip 4 passes this test, so one
    // drag counts one channel and channel 4 becomes the current one. Strips 1 and 5 are left to
    // the check below.
    if (countingstrip == s && s != 1 && s != 5) {
        makecurrent(c);
        countchange(c);
    }
    // A group whose mask names no other member, or whose counting member
    // already held the value, would otherwise never send the edit.
    if (user && counts == before) {
        makecurrent(c);
        countchange(c);
    }
}

// A step is a tenth of a dB. One that would leave the range is dropped: at 520, up gives 521 and
// the slider stays. drivingstrip makes a linked group follow, although the slider itself may not
// have focus.
void FormGain::step(int s, int delta)
{
    drivingstrip = s;
    const int v = sliders[s - 1]->value() + delta;
    if (v >= 0 && v <= kTopCode)
        sliders[s - 1]->setValue(v);
    drivingstrip = 0;
}

void FormGain::boxfinished(int s)
{
    // Where the build asks for it, leaving the box is not an entry.
    if (profile::gaintypedneedsfocus && !boxes[s - 1]->hasFocus())
        return;
    drivingstrip = s;
    // The dB value is turned back into a code, dropping anything finer than a tenth: -3.5 gives t
    // = 35 and code 365, while 0.25 gives t = -2.5, cut to -2, and code 402.
    const double t = boxes[s - 1]->value() * -10.0;
    // The box keeps its range, but a value that is not finite must not reach
    // the integer conversion.
    double code = std::isnan(t) ? 0.0 : 400.0 - std::trunc(t);
    // Clamping while still a double also catches infinities: plus infinity ends at 520 and minus
    // infinity at 0.
    code = std::min(std::max(code, 0.0), double(kTopCode));
    // If the slider already holds this code, no handler runs and nothing is counted.
    sliders[s - 1]->setValue(int(code));
    drivingstrip = 0;
}

// The redraw is passed to togglemute as a function; the signal afterwards tells listeners outside
// the page that mutes have changed.
void FormGain::mutepressed(int s)
{
    const int c = s - 1;
    makecurrent(c);
    togglemute(c, mutebatch, [this]() { updatemutebtns(); });
    emit upmetubtns();
}

// The look comes from the record, not from the buttons' own state, so this can run after a click,
// a load or a jump alike. It needs a current device.
void FormGain::updatemutebtns()
{
    for (int i = 0; i < 12; ++i)
        mutes[i]->setStyleSheet(QString::fromLatin1(gdata->curdevice->gains[i].mute ? kMuteOn : kMuteOff));
}

void FormGain::timetosend()
{
    if (!gdata || !gdata->curdevice)
        return;
    // Both batches are told when a load holds sending back, since they share one timer.
    batch.tick(gdata->nosendgain != 0);
    mutebatch.tick(gdata->nosendgain != 0);
}

bool FormGain::meterswanted()
{
    return gdata && gdata->curdevice && gdata->curdevice->online && pageinfront(gdata->wingain);
}

void FormGain::followmeters()
{
    // Levels of a device no longer shown, or gone offline, would look like
    // a live signal: the meters show none until the shown device answers.
    if (litfor && (!gdata || litfor != gdata->curdevice || !gdata->curdevice->online)) {
        litfor = nullptr;
        for (int i = 0; i < 12; ++i)
            setmeter(i, 0);
    }
    // A running timer is left alone, because start() would begin its interval again and frequent
    // calls could keep putting off the next request.
    if (!meterswanted())
        metertimer->stop();
    else if (!metertimer->isActive())
        metertimer->start();
}

void FormGain::timetosendlight()
{
    // A tick that finds nothing to ask for (a change not followed yet)
    // stops the timer.
    if (!meterswanted()) {
        followmeters();
        return;
    }
    sendreadlight();
}

void FormGain::readlight(QString strdata)
{
    // The meters are the shown device's, asked while it is online: a late
    // reply of one shown before lights nothing.
    if (!replywait::from(gdata->curdevice) || !gdata->curdevice->online)
        return;
    // Remembers whose levels are lit, so that followmeters can put them out once that device is
    // switched away or goes offline.
    litfor = gdata->curdevice;
    // Each channel has two hex digits in order: channel 0 reads characters 0 and 1, channel 3
    // reads 6 and 7.
    for (int i = 0; i < 12; ++i)
        setmeter(i, hexbyte(hexstrtobytes(strdata.mid(2 * i, 2)), 0));
}

// The widget gets shorter as the level rises: level 1 gives height 118, level 30 gives 60, and
// from 60 up it is 0. Level 0 gets 135, more than the formula's 120.
void FormGain::setmeter(int ch, int level)
{
    const int height = level == 0 ? 135 : std::max(0, 120 - 2 * level);
    meters[ch]->setGeometry(39, 295, 12, height);
    meters[ch]->show();
}

void FormGain::updategainlock()
{
    const CDeviceData *dev = gdata->curdevice;
    QWidget *cover = ui->widgetgainlockback;
    if (!dev || !dev->online) {
        showlockcover(cover, false);
        return;
    }
    // States 1 and 2 cover the top 510 pixels of the page, state 3 covers 700. The geometry is set
    // before the cover is shown, as the same widget serves both sizes.
    if (dev->lockstate == 1 || dev->lockstate == 2) {
        cover->setGeometry(0, 0, 1014, 510);
        showlockcover(cover, true);
    } else if (dev->lockstate == 3) {
        cover->setGeometry(0, 0, 1014, 700);
        showlockcover(cover, true);
    } else {
        showlockcover(cover, false);
    }
}

void FormGain::updategainview(int guitype)
{
    view.run(
        guitype, [this]() { updategainlock(); }, [this]() { updatenewdata(); },
        [this](int type) {
            for (int i = 0; i < 12; ++i) {
                strips[i]->setVisible(modelhaschannel(type, i));
                chbuttons[i]->setVisible(modelhaschannel(type, i));
            }
        });
}

void FormGain::updatenewdata()
{
    // The ticket identifies this load, so that after the wait it can tell whether another has
    // started since.
    const int ticket = loads.start();
    gdata->nosendgain = 1;
    {
        // While reload lives, the slider handlers only display. Its block closes before the wait,
        // so an edit made during the wait is treated as an edit, with the flag holding its sending
        // back.
        const SendBatch::Reload reload(batch);
        for (int i = 0; i < 12; ++i)
            sliders[i]->setValue(gdata->curdevice->gains[i].gain);
        updatemutebtns();
        emit upmetubtns();
    }
    // A newer load started during the wait lowers the flag itself.
    if (loads.wait(this, ticket, 200))
        gdata->nosendgain = 0;
}

// Takes a 1-based strip. Out of range, currentchannel() reports -1 until another strip is made
// current.
void FormGain::selectchannel(int s)
{
    // A channel out of range selects none: nothing is sent for it.
    if (s < 1 || s > 12) {
        curchannel = -1;
        return;
    }
    makecurrent(s - 1);
}

void FormGain::updategain()
{
    selectchannel(gdata->gainjump);
    updatemutebtns();
}

// Takes a gain code set elsewhere for a 0-based channel. Marking the strip as driven makes it
// count as a user edit, so linked strips follow and the change is sent.
void FormGain::messgeformpeq(int cur, int value)
{
    if (cur < 0 || cur > 11)
        return;
    drivingstrip = cur + 1;
    sliders[cur]->setValue(value);
    drivingstrip = 0;
}

// The ignored event keeps Qt from closing the widget; the page is only hidden and keeps its state.
void FormGain::closeEvent(QCloseEvent *event)
{
    hidepage(gdata->wingain);
    event->ignore();
}

// These slots pass 1-based strip numbers, matching the object names; the one without a suffix is
// strip 1.
void FormGain::on_vlSliderGain_valueChanged(int value) { sliderchanged(1, value); }
void FormGain::on_vlSliderGain_2_valueChanged(int value) { sliderchanged(2, value); }
void FormGain::on_vlSliderGain_3_valueChanged(int value) { sliderchanged(3, value); }
void FormGain::on_vlSliderGain_4_valueChanged(int value) { sliderchanged(4, value); }
void FormGain::on_vlSliderGain_5_valueChanged(int value) { sliderchanged(5, value); }
void FormGain::on_vlSliderGain_6_valueChanged(int value) { sliderchanged(6, value); }
void FormGain::on_vlSliderGain_7_valueChanged(int value) { sliderchanged(7, value); }
void FormGain::on_vlSliderGain_8_valueChanged(int value) { sliderchanged(8, value); }
void FormGain::on_vlSliderGain_9_valueChanged(int value) { sliderchanged(9, value); }
void FormGain::on_vlSliderGain_10_valueChanged(int value) { sliderchanged(10, value); }
void FormGain::on_vlSliderGain_11_valueChanged(int value) { sliderchanged(11, value); }
void FormGain::on_vlSliderGain_12_valueChanged(int value) { sliderchanged(12, value); }
void FormGain::on_btnup_clicked() { step(1, 1); }
void FormGain::on_btndown_clicked() { step(1, -1); }
void FormGain::on_btnup_2_clicked() { step(2, 1); }
void FormGain::on_btndown_2_clicked() { step(2, -1); }
void FormGain::on_btnup_3_clicked() { step(3, 1); }
void FormGain::on_btndown_3_clicked() { step(3, -1); }
void FormGain::on_btnup_4_clicked() { step(4, 1); }
void FormGain::on_btndown_4_clicked() { step(4, -1); }
void FormGain::on_btnup_5_clicked() { step(5, 1); }
void FormGain::on_btndown_5_clicked() { step(5, -1); }
void FormGain::on_btnup_6_clicked() { step(6, 1); }
void FormGain::on_btndown_6_clicked() { step(6, -1); }
void FormGain::on_btnup_7_clicked() { step(7, 1); }
void FormGain::on_btndown_7_clicked() { step(7, -1); }
void FormGain::on_btnup_8_clicked() { step(8, 1); }
void FormGain::on_btndown_8_clicked() { step(8, -1); }
void FormGain::on_btnup_9_clicked() { step(9, 1); }
void FormGain::on_btndown_9_clicked() { step(9, -1); }
void FormGain::on_btnup_10_clicked() { step(10, 1); }
void FormGain::on_btndown_10_clicked() { step(10, -1); }
void FormGain::on_btnup_11_clicked() { step(11, 1); }
void FormGain::on_btndown_11_clicked() { step(11, -1); }
void FormGain::on_btnup_12_clicked() { step(12, 1); }
void FormGain::on_btndown_12_clicked() { step(12, -1); }
void FormGain::on_btngainm_clicked() { mutepressed(1); }
void FormGain::on_btngainm_2_clicked() { mutepressed(2); }
void FormGain::on_btngainm_3_clicked() { mutepressed(3); }
void FormGain::on_btngainm_4_clicked() { mutepressed(4); }
void FormGain::on_btngainm_5_clicked() { mutepressed(5); }
void FormGain::on_btngainm_6_clicked() { mutepressed(6); }
void FormGain::on_btngainm_7_clicked() { mutepressed(7); }
void FormGain::on_btngainm_8_clicked() { mutepressed(8); }
void FormGain::on_btngainm_9_clicked() { mutepressed(9); }
void FormGain::on_btngainm_10_clicked() { mutepressed(10); }
void FormGain::on_btngainm_11_clicked() { mutepressed(11); }
void FormGain::on_btngainm_12_clicked() { mutepressed(12); }
void FormGain::on_lineEdit_editingFinished() { boxfinished(1); }
void FormGain::on_lineEdit_2_editingFinished() { boxfinished(2); }
void FormGain::on_lineEdit_3_editingFinished() { boxfinished(3); }
void FormGain::on_lineEdit_4_editingFinished() { boxfinished(4); }
void FormGain::on_lineEdit_5_editingFinished() { boxfinished(5); }
void FormGain::on_lineEdit_6_editingFinished() { boxfinished(6); }
void FormGain::on_lineEdit_7_editingFinished() { boxfinished(7); }
void FormGain::on_lineEdit_8_editingFinished() { boxfinished(8); }
void FormGain::on_lineEdit_9_editingFinished() { boxfinished(9); }
void FormGain::on_lineEdit_10_editingFinished() { boxfinished(10); }
void FormGain::on_lineEdit_11_editingFinished() { boxfinished(11); }
void FormGain::on_lineEdit_12_editingFinished() { boxfinished(12); }
