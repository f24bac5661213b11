/*
 * Edits the graphic equaliser of one channel at a time, with a slider, a bypass button and a reset
 * button per band. Slider changes are shown, written to the current device record and counted in a
 * batch that the send timer drains; bypass clicks go out at once unless a load is holding sending
 * back. Switching channel first flushes what is pending, then loads the new channel's bands from
 * the record. Loads and the full reset wait with delays during which other events can run, so
 * tickets, loadingchannel and resetting guard against overlapping calls. Linked channels receive
 * the same values in the record only.
 */
#include "formgeq.h"

#include "channellinks.h"
#include "formgeqdraw.h"
#include "lockcover.h"
#include "modellayout.h"
#include "pagewindows.h"
#include "ui_formgeq.h"

#include "cglobaldata.h"
#include "commands.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace {
// Band codes are tenths of a dB around 300: 0 is -30.0 dB, 300 is 0.0 dB and 450 is +15.0 dB.
const int kZeroCode = 300;
const int kTopCode = 450;
// In a channel's flags, this bit bypasses the whole equaliser, while the low four bits are the
// parametric EQ's and have to survive a change to it.
const int kChannelBypass = 0x10;
const int kPeqFlags = 0x0F;

// Indexed by the 0-based band. The bands are a third of an octave apart, so the frequency doubles
// every three entries: 20, 40, 80 Hz.
const char *const kBandFreqs[proto::kGeqBands] = {
    "20Hz", "25.2Hz", "31.7Hz", "40Hz", "50.4Hz", "63.5Hz", "80Hz", "101Hz", "127Hz", "160Hz", "202Hz",
    "254Hz", "320Hz", "403Hz", "508Hz", "640Hz", "806Hz", "1016Hz", "1280Hz", "1613Hz", "2032Hz", "2560Hz",
    "3225Hz", "4064Hz", "5120Hz", "6451Hz", "8127Hz", "10240Hz", "12902Hz", "16255Hz", "20480Hz"};

// Packs channel and band into one batch key. With 31 bands, channel 2 band 5 is 2 * 31 + 5 = 67,
// and the sender gets back 67 / 31 = 2 and 67 % 31 = 5.
int batchkey(int ch, int n) { return ch * proto::kGeqBands + n; }
double dbofcode(int v) { return (v - kZeroCode) / 10.0; }
bool validchannel(int ch) { return ch >= 0 && ch < proto::kChannels; }
}

FormGeq::FormGeq(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormGeq)
{
    ui->setupUi(this);
    // Band 1's widgets have the bare family name and later ones a suffix from _2 up. The arrays
    // are 0-based, so entry n holds the widget numbered n + 1.
    auto named = [this](const char *family, int n) {
        const QString name = n == 1 ? QString::fromLatin1(family)
                                    : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(n);
        return findChild<QWidget *>(name);
    };
    for (int n = 0; n < proto::kGeqBands; ++n) {
        sliders[n] = qobject_cast<QSlider *>(named("slidergeqgain", n + 1));
        passes[n] = qobject_cast<QPushButton *>(named("btngeqpass", n + 1));
        resets[n] = qobject_cast<QPushButton *>(named("btngeqset0", n + 1));
        // The range also clamps what a load sets, which updatenewdata allows for in its
        // comparison.
        sliders[n]->setRange(0, kTopCode);
    }
    QPushButton *const channelbuttons[proto::kChannels] = {
        ui->btngeqina, ui->btngeqinb, ui->btngeqinc, ui->btngeqind, ui->btngeqout1, ui->btngeqout2,
        ui->btngeqout3, ui->btngeqout4, ui->btngeqout5, ui->btngeqout6, ui->btngeqout7, ui->btngeqout8};
    std::copy(std::begin(channelbuttons), std::end(channelbuttons), chbuttons);

    channel = 0;
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("sendtimer"));
    timer->setInterval(kSendInterval);
    connect(timer, &QTimer::timeout, this, &FormGeq::timetosend);
    // Keys carry their channel, so a queued band is sent for the channel it was edited on,
    // whichever one the page shows by then.
    batch.bind(timer, [](const QList<int> &keys) {
        for (int key : keys)
            sendgeqband(key / proto::kGeqBands, key % proto::kGeqBands);
    });
    ui->widgetgeqlockback->hide();
}

FormGeq::~FormGeq()
{
    delete ui;
}

// Code 345 on band 0 reads "Gain:4.5dB" with "Freq:20Hz" on a second line. n must be a valid band,
// as it indexes the table unchecked.
QString FormGeq::bandtooltip(int n, int v)
{
    return QStringLiteral("Gain:%1dB\nFreq:%2").arg(dbofcode(v), 0, 'f', 1).arg(QLatin1String(kBandFreqs[n]));
}

// What the view shows of band n at code v: its dB for the curve, the
// slider's tooltip and the marker.
void FormGeq::showband(int n, int v)
{
    gdata->geqdb[n] = dbofcode(v);
    const QString text = bandtooltip(n, v);
    sliders[n]->setToolTip(text);
    ui->widgetgeqdraw->setgeqpoint(n, text);
}

// Runs for user moves, resets and loads alike. The view is updated in each case; only what follows
// the loading check changes the record.
void FormGeq::sliderchanged(int n, int v)
{
    showband(n, v);
    // A load only shows the record: it writes, counts and sends nothing.
    if (batch.loading())
        return;
    // copytolinked takes the band from this member, not from an argument, so it has to be set
    // before that call.
    band = uint8_t(n);
    // The record is written with gain and bypass together, so the button's present state goes
    // along with each gain change.
    const bool bypass = passes[n]->isChecked();
    gdata->curdevice->setgeqvalue(channel, n, v, bypass);
    batch.count(batchkey(channel, n));
    copytolinked(bypass, v);
}

// Writes the band set by the caller into each linked channel's record. No batch key is counted for
// those channels; only the page's own channel is.
void FormGeq::copytolinked(bool bypass, int code)
{
    if (!channellinked(channel))
        return;
    for (int m : linkmembers(channel))
        gdata->curdevice->setgeqvalue(m, band, code, bypass);
}

// The button has already toggled when clicked arrives, so isChecked is the new state. The gain is
// taken from the slider and written back unchanged beside it.
void FormGeq::bypassclicked(int n)
{
    band = uint8_t(n);
    const int v = sliders[n]->value();
    const bool bypass = passes[n]->isChecked();
    // The record comes before the send, since sendgeqband is given only a channel and a band and
    // no value.
    gdata->curdevice->setgeqvalue(channel, n, v, bypass);
    if (gdata->nosendgeq) {
        // Held while a load waits: the batch sends it once the load ends.
        batch.hold(batchkey(channel, n));
    } else {
        sendgeqband(channel, n);
    }
    ui->widgetgeqdraw->repaint();
    copytolinked(bypass, v);
}

// Goes through the slider, so sliderchanged stores, counts and copies to linked channels as for a
// drag. A band already at 0 dB emits nothing, and the bypass state stays as it is.
void FormGeq::resetband(int n)
{
    sliders[n]->setValue(kZeroCode);
}

void FormGeq::on_btngeqset0_32_clicked()
{
    // A second click while the first still waits would reset the same bands twice.
    if (resetting)
        return;
    resetting = true;
    // The waits below can let other events run, and the page may be deleted in one of them. The
    // pointer then becomes null, while this would be left dangling.
    QPointer<FormGeq> self(this);
    const int ch = channel;
    const CDeviceData *dev = gdata->curdevice;
    for (int n = 0; n < proto::kGeqBands; ++n) {
        // A channel or device switched during the waits ends the reset:
        // the click named the channel shown when it was made.
        if (channel != ch || gdata->curdevice != dev)
            break;
        // The bypass bit is masked off, so a bypassed band at code 300 also counts as flat.
        // Skipped bands cost no wait, which keeps the reset short when few bands are off zero.
        if ((dev->geq[ch][n] & 0x7FFF) == kZeroCode)
            continue;
        resetband(n);
        // Each changed band gets kResetWaits pauses of 100 ms before the next one, spacing the
        // changes out. Checking self after each pause means no member is touched once the page is
        // gone.
        for (int i = 0; i < kResetWaits; ++i) {
            delayms(100);
            if (!self)
                return;
        }
    }
    // Reached both after the last band and when a switch cut the reset short, so the button works
    // again in either case.
    resetting = false;
}

void FormGeq::on_btneqbypassxx_clicked()
{
    // Uses the shared channel number, which switchchannel keeps equal to the page's own.
    const int c = gdata->geqchannel;
    CDeviceData *dev = gdata->curdevice;
    if (!validchannel(c))
        return;
    // The new state is the opposite of the record's, not the button's. Flags 0x05 become 0x15 on
    // the first click and 0x05 again on the second.
    const bool on = !(dev->flags[c] & kChannelBypass);
    const byte set = on ? byte(kChannelBypass) : byte(0);
    dev->flags[c] = byte((dev->flags[c] & kPeqFlags) | set);
    // The button follows the record, whatever the click made of it.
    ui->btneqbypassxx->setChecked(on);
    ui->widgetgeqdraw->repaint();
    sendeqbypass(1);
    // Each linked channel keeps its own parametric-EQ bits.
    if (channellinked(c))
        for (int m : linkmembers(c))
            dev->flags[m] = byte((dev->flags[m] & kPeqFlags) | set);
    emit geqbypassalltomain();
}

void FormGeq::timetosend()
{
    if (!gdata || !gdata->curdevice)
        return;
    // The flag tells the batch that a load is still waiting, so what is pending stays held for
    // now.
    batch.tick(gdata->nosendgeq != 0);
}

// Makes k the page channel; what is pending for the old one goes out first.
void FormGeq::switchchannel(int k)
{
    // The flush comes before the channel changes and passes on the hold flag, so a load in
    // progress is respected here too.
    batch.sendnow(gdata->nosendgeq != 0);
    channel = gdata->geqchannel = k;
}

void FormGeq::updatenewdata()
{
    // Without a valid channel or a device there is nothing to show, and the flag is left as it
    // was.
    if (!validchannel(channel) || !gdata->curdevice)
        return;
    const int ch = channel;
    const int ticket = loads.start();
    // Lets channelclicked recognise a repeated click on the channel being loaded. It goes back to
    // -1 only when the newest load finishes.
    loadingchannel = ch;
    gdata->nosendgeq = 1;
    {
        // Marks slider changes as coming from the record, so sliderchanged stops after updating
        // the view. The block ends before the wait, so edits made during it are real edits again.
        const SendBatch::Reload reload(batch);
        const CDeviceData *dev = gdata->curdevice;
        // setChecked does not emit clicked, so bypassclicked does not run and nothing is sent by
        // filling in the buttons.
        for (int n = 0; n < proto::kGeqBands; ++n)
            passes[n]->setChecked(dev->geq[ch][n] & proto::kGeqBypassBit);
        for (int n = 0; n < proto::kGeqBands; ++n) {
            // The low 15 bits hold the gain code. The comparison uses the clamped value because
            // the slider does the same: a stored 470 leaves a slider at 450 unmoved, and the curve
            // then takes 15.0 dB.
            const int v = dev->geq[ch][n] & 0x7FFF;
            // An unchanged slider runs no handler; the view still takes
            // the band's value, which may not be what it last showed.
            if (sliders[n]->value() == std::min(v, kTopCode))
                gdata->geqdb[n] = dbofcode(sliders[n]->value());
            sliders[n]->setValue(v);
        }
        ui->btneqbypassxx->setChecked(dev->flags[ch] & kChannelBypass);
    }
    // Drawn once after all bands are in place, so the curve does not mix the old channel with the
    // new one.
    ui->widgetgeqdraw->repaint();
    // A newer load started during the wait has set the flag and the widgets.
    if (!loads.wait(this, ticket, kLoadWait))
        return;
    loadingchannel = -1;
    gdata->nosendgeq = 0;
}

void FormGeq::channelclicked(int k)
{
    // Auto-repeat clicks the held button again while its load waits.
    if (k == loadingchannel) {
        // A click may have toggled the button off, so it is checked again. Starting another load
        // here would renew the wait with each repeat and keep sending held back for as long as the
        // button is down.
        chbuttons[k]->setChecked(true);
        return;
    }
    switchchannel(k);
    updatenewdata();
}

void FormGeq::updategeq()
{
    // No channel, or none that exists, keeps the page's channel.
    const int n = gdata->geqjump;
    // geqjump is 1-based: 1 selects channel 0, and 0 counts as no channel.
    if (n < 1 || n > proto::kChannels)
        return;
    switchchannel(n - 1);
    // Checked before the load waits, so that a newer load's channel, checked
    // after it, is the one left checked.
    chbuttons[n - 1]->setChecked(true);
    updatenewdata();
}

void FormGeq::updategeqlock()
{
    const CDeviceData *dev = gdata->curdevice;
    if (!dev || !dev->online) {
        showlockcover(ui->widgetgeqlockback, false);
        return;
    }
    // Unlike the gain page, state 2 does not lock this one. The bypass button is disabled as well
    // as the cover being shown.
    const bool locked = dev->lockstate == 1 || dev->lockstate == 3;
    ui->btneqbypassxx->setEnabled(!locked);
    showlockcover(ui->widgetgeqlockback, locked);
}

void FormGeq::closeEvent(QCloseEvent *event)
{
    // Hides the page and refuses the close, so the widget and its pending batch stay alive.
    hidepage(gdata->wingeq);
    event->ignore();
}

// These slots pass 0-based bands, one less than the suffix: slidergeqgain_2 is band 1 and the bare
// name is band 0.
void FormGeq::on_slidergeqgain_valueChanged(int value) { sliderchanged(0, value); }
void FormGeq::on_slidergeqgain_2_valueChanged(int value) { sliderchanged(1, value); }
void FormGeq::on_slidergeqgain_3_valueChanged(int value) { sliderchanged(2, value); }
void FormGeq::on_slidergeqgain_4_valueChanged(int value) { sliderchanged(3, value); }
void FormGeq::on_slidergeqgain_5_valueChanged(int value) { sliderchanged(4, value); }
void FormGeq::on_slidergeqgain_6_valueChanged(int value) { sliderchanged(5, value); }
void FormGeq::on_slidergeqgain_7_valueChanged(int value) { sliderchanged(6, value); }
void FormGeq::on_slidergeqgain_8_valueChanged(int value) { sliderchanged(7, value); }
void FormGeq::on_slidergeqgain_9_valueChanged(int value) { sliderchanged(8, value); }
void FormGeq::on_slidergeqgain_10_valueChanged(int value) { sliderchanged(9, value); }
void FormGeq::on_slidergeqgain_11_valueChanged(int value) { sliderchanged(10, value); }
void FormGeq::on_slidergeqgain_12_valueChanged(int value) { sliderchanged(11, value); }
void FormGeq::on_slidergeqgain_13_valueChanged(int value) { sliderchanged(12, value); }
void FormGeq::on_slidergeqgain_14_valueChanged(int value) { sliderchanged(13, value); }
void FormGeq::on_slidergeqgain_15_valueChanged(int value) { sliderchanged(14, value); }
void FormGeq::on_slidergeqgain_16_valueChanged(int value) { sliderchanged(15, value); }
void FormGeq::on_slidergeqgain_17_valueChanged(int value) { sliderchanged(16, value); }
void FormGeq::on_slidergeqgain_18_valueChanged(int value) { sliderchanged(17, value); }
void FormGeq::on_slidergeqgain_19_valueChanged(int value) { sliderchanged(18, value); }
void FormGeq::on_slidergeqgain_20_valueChanged(int value) { sliderchanged(19, value); }
void FormGeq::on_slidergeqgain_21_valueChanged(int value) { sliderchanged(20, value); }
void FormGeq::on_slidergeqgain_22_valueChanged(int value) { sliderchanged(21, value); }
void FormGeq::on_slidergeqgain_23_valueChanged(int value) { sliderchanged(22, value); }
void FormGeq::on_slidergeqgain_24_valueChanged(int value) { sliderchanged(23, value); }
void FormGeq::on_slidergeqgain_25_valueChanged(int value) { sliderchanged(24, value); }
void FormGeq::on_slidergeqgain_26_valueChanged(int value) { sliderchanged(25, value); }
void FormGeq::on_slidergeqgain_27_valueChanged(int value) { sliderchanged(26, value); }
void FormGeq::on_slidergeqgain_28_valueChanged(int value) { sliderchanged(27, value); }
void FormGeq::on_slidergeqgain_29_valueChanged(int value) { sliderchanged(28, value); }
void FormGeq::on_slidergeqgain_30_valueChanged(int value) { sliderchanged(29, value); }
void FormGeq::on_slidergeqgain_31_valueChanged(int value) { sliderchanged(30, value); }
void FormGeq::on_btngeqpass_clicked() { bypassclicked(0); }
void FormGeq::on_btngeqpass_2_clicked() { bypassclicked(1); }
void FormGeq::on_btngeqpass_3_clicked() { bypassclicked(2); }
void FormGeq::on_btngeqpass_4_clicked() { bypassclicked(3); }
void FormGeq::on_btngeqpass_5_clicked() { bypassclicked(4); }
void FormGeq::on_btngeqpass_6_clicked() { bypassclicked(5); }
void FormGeq::on_btngeqpass_7_clicked() { bypassclicked(6); }
void FormGeq::on_btngeqpass_8_clicked() { bypassclicked(7); }
void FormGeq::on_btngeqpass_9_clicked() { bypassclicked(8); }
void FormGeq::on_btngeqpass_10_clicked() { bypassclicked(9); }
void FormGeq::on_btngeqpass_11_clicked() { bypassclicked(10); }
void FormGeq::on_btngeqpass_12_clicked() { bypassclicked(11); }
void FormGeq::on_btngeqpass_13_clicked() { bypassclicked(12); }
void FormGeq::on_btngeqpass_14_clicked() { bypassclicked(13); }
void FormGeq::on_btngeqpass_15_clicked() { bypassclicked(14); }
void FormGeq::on_btngeqpass_16_clicked() { bypassclicked(15); }
void FormGeq::on_btngeqpass_17_clicked() { bypassclicked(16); }
void FormGeq::on_btngeqpass_18_clicked() { bypassclicked(17); }
void FormGeq::on_btngeqpass_19_clicked() { bypassclicked(18); }
void FormGeq::on_btngeqpass_20_clicked() { bypassclicked(19); }
void FormGeq::on_btngeqpass_21_clicked() { bypassclicked(20); }
void FormGeq::on_btngeqpass_22_clicked() { bypassclicked(21); }
void FormGeq::on_btngeqpass_23_clicked() { bypassclicked(22); }
void FormGeq::on_btngeqpass_24_clicked() { bypassclicked(23); }
void FormGeq::on_btngeqpass_25_clicked() { bypassclicked(24); }
void FormGeq::on_btngeqpass_26_clicked() { bypassclicked(25); }
void FormGeq::on_btngeqpass_27_clicked() { bypassclicked(26); }
void FormGeq::on_btngeqpass_28_clicked() { bypassclicked(27); }
void FormGeq::on_btngeqpass_29_clicked() { bypassclicked(28); }
void FormGeq::on_btngeqpass_30_clicked() { bypassclicked(29); }
void FormGeq::on_btngeqpass_31_clicked() { bypassclicked(30); }
// Single-band resets cover the names up to _31; the button with suffix _32 resets the whole
// channel in its own handler above.
void FormGeq::on_btngeqset0_clicked() { resetband(0); }
void FormGeq::on_btngeqset0_2_clicked() { resetband(1); }
void FormGeq::on_btngeqset0_3_clicked() { resetband(2); }
void FormGeq::on_btngeqset0_4_clicked() { resetband(3); }
void FormGeq::on_btngeqset0_5_clicked() { resetband(4); }
void FormGeq::on_btngeqset0_6_clicked() { resetband(5); }
void FormGeq::on_btngeqset0_7_clicked() { resetband(6); }
void FormGeq::on_btngeqset0_8_clicked() { resetband(7); }
void FormGeq::on_btngeqset0_9_clicked() { resetband(8); }
void FormGeq::on_btngeqset0_10_clicked() { resetband(9); }
void FormGeq::on_btngeqset0_11_clicked() { resetband(10); }
void FormGeq::on_btngeqset0_12_clicked() { resetband(11); }
void FormGeq::on_btngeqset0_13_clicked() { resetband(12); }
void FormGeq::on_btngeqset0_14_clicked() { resetband(13); }
void FormGeq::on_btngeqset0_15_clicked() { resetband(14); }
void FormGeq::on_btngeqset0_16_clicked() { resetband(15); }
void FormGeq::on_btngeqset0_17_clicked() { resetband(16); }
void FormGeq::on_btngeqset0_18_clicked() { resetband(17); }
void FormGeq::on_btngeqset0_19_clicked() { resetband(18); }
void FormGeq::on_btngeqset0_20_clicked() { resetband(19); }
void FormGeq::on_btngeqset0_21_clicked() { resetband(20); }
void FormGeq::on_btngeqset0_22_clicked() { resetband(21); }
void FormGeq::on_btngeqset0_23_clicked() { resetband(22); }
void FormGeq::on_btngeqset0_24_clicked() { resetband(23); }
void FormGeq::on_btngeqset0_25_clicked() { resetband(24); }
void FormGeq::on_btngeqset0_26_clicked() { resetband(25); }
void FormGeq::on_btngeqset0_27_clicked() { resetband(26); }
void FormGeq::on_btngeqset0_28_clicked() { resetband(27); }
void FormGeq::on_btngeqset0_29_clicked() { resetband(28); }
void FormGeq::on_btngeqset0_30_clicked() { resetband(29); }
void FormGeq::on_btngeqset0_31_clicked() { resetband(30); }
// Inputs A to D are channels 0 to 3 and outputs 1 to 8 are channels 4 to 11, the same order as
// chbuttons.
void FormGeq::on_btngeqina_clicked() { channelclicked(0); }
void FormGeq::on_btngeqinb_clicked() { channelclicked(1); }
void FormGeq::on_btngeqinc_clicked() { channelclicked(2); }
void FormGeq::on_btngeqind_clicked() { channelclicked(3); }
void FormGeq::on_btngeqout1_clicked() { channelclicked(4); }
void FormGeq::on_btngeqout2_clicked() { channelclicked(5); }
void FormGeq::on_btngeqout3_clicked() { channelclicked(6); }
void FormGeq::on_btngeqout4_clicked() { channelclicked(7); }
void FormGeq::on_btngeqout5_clicked() { channelclicked(8); }
void FormGeq::on_btngeqout6_clicked() { channelclicked(9); }
void FormGeq::on_btngeqout7_clicked() { channelclicked(10); }
void FormGeq::on_btngeqout8_clicked() { channelclicked(11); }
