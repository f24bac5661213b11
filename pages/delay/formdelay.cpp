/*
 * Runs the delay page on one step count per strip, held by three sliders that copy each other.
 * Buttons, typed texts and calls from outside all end in a slider change; the millisecond slider's
 * change then reaches stepschanged, which updates the texts, the device record and the batch of
 * channels waiting to be sent. Linked channels are moved through their own sliders, so they pass
 * through the same method again. Strip numbers are 1-based in the slots and 0-based in the arrays
 * and the record, and drivenstrip must be set around a slider change that stands for a user's
 * edit.
 */
#include "formdelay.h"

#include "channellinks.h"
#include "lockcover.h"
#include "modellayout.h"
#include "pagewindows.h"
#include "typedentry.h"
#include "ui_formdelay.h"

#include "cglobaldata.h"
#include "commands.h"
#include "imagelayout.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace {
// Rows follow unitindex; the columns are text box, slider, up button and down button.
const char *const kFamilies[3][4] = {
    {"Editdelaymi", "sldrdelaymi", "btndelaymiup", "btndelaymidown"},
    {"Editdelayme", "sldrdelayme", "btndelaymeup", "btndelaymedown"},
    {"Editdelayfe", "sldrdelayfe", "btndelayfeup", "btndelayfedown"},
};

int unitindex(DelayUnit u) { return u == DelayUnit::Milliseconds ? 0 : u == DelayUnit::Metres ? 1 : 2; }
}

FormDelay::FormDelay(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::FormDelay)
{
    ui->setupUi(this);

    // The first strip's widgets carry no number: strip 1 is "Editdelaymi", strip 3 is
    // "Editdelaymi_3".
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
        for (int u = 0; u < 3; ++u) {
            edits[u][i] = qobject_cast<QLineEdit *>(named(kFamilies[u][0], s));
            sliders[u][i] = qobject_cast<QSlider *>(named(kFamilies[u][1], s));
        }
        chbuttons[i] = channelbuttons[i];
        strips[i] = findChild<QWidget *>(QStringLiteral("widgetdelay%1").arg(s));
    }
    bindswitches();
    // The three sliders of a strip hold one step count: a ring of three.
    for (int i = 0; i < 12; ++i) {
        // The ring ends by itself, because setValue emits nothing when the value is unchanged.
        // Moving the feet slider sets milliseconds, then metres, and stops at feet, which already
        // holds the count.
        connect(sliders[0][i], &QSlider::valueChanged, sliders[1][i], &QSlider::setValue);
        connect(sliders[1][i], &QSlider::valueChanged, sliders[2][i], &QSlider::setValue);
        connect(sliders[2][i], &QSlider::valueChanged, sliders[0][i], &QSlider::setValue);
    }
    for (int i = 0; i < 12; ++i)
        for (int u = 0; u < 3; ++u)
            sliders[u][i]->setRange(0, kDelayTop);
    using stepslot = void (FormDelay::*)();
    const stepslot upslots[12] = {&FormDelay::onbtndelaymichecked, &FormDelay::onbtndelaymichecked2, &FormDelay::onbtndelaymichecked3, &FormDelay::onbtndelaymichecked4, &FormDelay::onbtndelaymichecked5, &FormDelay::onbtndelaymichecked6, &FormDelay::onbtndelaymichecked7, &FormDelay::onbtndelaymichecked8, &FormDelay::onbtndelaymichecked9, &FormDelay::onbtndelaymichecked10, &FormDelay::onbtndelaymichecked11, &FormDelay::onbtndelaymichecked12};
    const stepslot downslots[12] = {&FormDelay::onbtndelaymidown, &FormDelay::onbtndelaymidown2, &FormDelay::onbtndelaymidown3, &FormDelay::onbtndelaymidown4, &FormDelay::onbtndelaymidown5, &FormDelay::onbtndelaymidown6, &FormDelay::onbtndelaymidown7, &FormDelay::onbtndelaymidown8, &FormDelay::onbtndelaymidown9, &FormDelay::onbtndelaymidown10, &FormDelay::onbtndelaymidown11, &FormDelay::onbtndelaymidown12};
    for (int i = 0; i < 12; ++i) {
        for (int u = 0; u < 3; ++u) {
            // The buttons of all three units share a strip's two slots, since a step is the same
            // change in every unit.
            connect(qobject_cast<QPushButton *>(named(kFamilies[u][2], i + 1)), &QPushButton::clicked, this,
                    upslots[i]);
            connect(qobject_cast<QPushButton *>(named(kFamilies[u][3], i + 1)), &QPushButton::clicked, this,
                    downslots[i]);
        }
    }
    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &FormDelay::timetosend);
    // The timer is not started here; it is handed to the batch together with the way to send its
    // channels.
    batch.bind(sendtimer, [](const QList<int> &channels) {
        for (int ch : channels)
            senddelay(ch);
    });
    sendticks = changecount = 0;
    ui->widgetdelaylockback->setGeometry(coverplace(profile::delaycover));
    ui->widgetdelaylockback->hide();
    linksender = drivenstrip = 0;
    if (!profile::typedderivedunits) {
        // Metres and feet only show what the millisecond slider holds.
        for (int i = 0; i < 12; ++i)
            for (int u = 1; u < 3; ++u)
                edits[u][i]->setEnabled(false);
        returnpressesnobutton(this);
    }
    // The text is worked out from the millisecond slider for every unit, as in stepschanged, so
    // the three boxes of a strip agree.
    for (int i = 0; i < 12; ++i)
        for (int u = 0; u < 3; ++u)
            showineffect(edits[u][i], [this, i, u]() {
                const DelayDisplay d = shown(i + 1, sliders[0][i]->value());
                return showtext(u == 0 ? d.msec : u == 1 ? d.metres : d.feet);
            });
}

FormDelay::~FormDelay()
{
    // The callbacks read the sliders, so they are ended while the sliders still exist; the base
    // class deletes those later.
    endshowineffect(this);
    delete ui;
}

QSlider *FormDelay::slider(int ch, DelayUnit unit) const { return sliders[unitindex(unit)][ch]; }
QLineEdit *FormDelay::edit(int ch, DelayUnit unit) const { return edits[unitindex(unit)][ch]; }



// Takes a 0-based channel that must lie in 0..11, as it indexes chbuttons unchecked.
void FormDelay::makecurrent(int ch)
{
    curchannel = ch;
    if (!chbuttons[ch]->isChecked())
        chbuttons[ch]->setChecked(true);
}

// counts is never reset, unlike the pending count, so stepschanged can compare it before and after
// to learn whether a nested call counted a change.
void FormDelay::countchange(int ch)
{
    batch.count(ch);
    changecount = batch.pendingcount();
    ++counts;
}

// Handles each change of a strip's millisecond slider. An unlinked channel is stored and counted
// at once. In a linked group every member is stored, but normally one member alone is counted for
// sending: the highest strip of the group.
void FormDelay::stepschanged(int n, int v)
{
    const int k = n - 1;
    const DelayDisplay d = shown(n, v);
    if (batch.loading()) {
        // The record set this value: show it, nothing more.
        edits[0][k]->setText(showtext(d.msec));
        edits[1][k]->setText(showtext(d.metres));
        edits[2][k]->setText(showtext(d.feet));
        gdata->delaymsec[k] = d.msec;
        emit updatedelayvalues(k);
        return;
    }
    const bool plain = !channellinked(k);
    if (plain)
        makecurrent(k);
    edits[0][k]->setText(showtext(d.msec));
    edits[1][k]->setText(showtext(d.metres));
    edits[2][k]->setText(showtext(d.feet));
    gdata->delaymsec[k] = d.msec;
    emit updatedelayvalues(k);
    // The record is written before any counting, for followers too, so what is counted is already
    // stored.
    imagelayout::storedelaycode(gdata->curdevice->delays[k], v);
    if (plain) {
        countchange(k);
        return;
    }

    // Tells the strip the user edits from one that merely follows. A follower moved by the loop
    // below normally has neither focus nor mark, so it does not start moving the group again.
    const bool driven = sliders[0][k]->hasFocus() || sliders[1][k]->hasFocus() || sliders[2][k]->hasFocus()
                        || drivenstrip == n;
    // Strips 1 and 5 are the first input and the first output, so they cannot be the highest of a
    // group with several members.
    const bool lowest = n == 1 || n == 5;
    if (!driven) {
        if (linksender == n && !lowest) {
            makecurrent(k);
            countchange(k);
        }
        return;
    }
    const int before = counts;
    const QList<int> group = linkmembers(k);
    // linksender ends as the highest strip of the group. With strips 1 to 3 linked and strip 1
    // dragged, the loop sets it to 2 and then 3; with strip 3 dragged it stays at 3.
    if (n != 1)
        linksender = n;
    for (int m : group)
        if (m > k)
            linksender = m + 1;
    // Each setValue re-enters stepschanged for that member before it returns, so linksender must
    // be final by now. In the example strip 2 is only stored, while strip 3 is stored and counted.
    for (int m : group)
        sliders[0][m]->setValue(v);
    // The edited strip is itself the highest, so no follower has counted the change.
    if (linksender == n && !lowest) {
        makecurrent(k);
        countchange(k);
    }
    // A group whose mask names no other member, or whose counting member
    // already held the count, would otherwise never send the edit.
    if (counts == before) {
        makecurrent(k);
        countchange(k);
    }
}

// Moves a strip by delta and ignores a step that would leave 0..kDelayTop. The mark is needed
// because a click on a button need not put the focus on a slider.
void FormDelay::step(int n, int delta)
{
    drivenstrip = n;
    const int v = sliders[0][n - 1]->value() + delta;
    if (v >= 0 && v <= kDelayTop)
        sliders[0][n - 1]->setValue(v);
    drivenstrip = 0;
}

void FormDelay::typed(int n, DelayUnit unit)
{
    QLineEdit *box = edit(n - 1, unit);
    // Leaving the box is not an entry: only Return or Enter applies it.
    if (!box->hasFocus())
        return;
    drivenstrip = n;
    // Anything above the top comes back as kDelayTop + 1, which is how the next test recognises
    // it. Typing 3000 ms gives 95240.
    const int steps = typedsteps(n, unit, box->text());
    if (steps > kDelayTop) {
        slider(n - 1, unit)->setValue(kDelayTop);
        drivenstrip = 0;
        // Set after the slider, whose change rewrites the box. It also replaces the typed text
        // when the slider was already at the top and emitted nothing.
        box->setText(delaytext(delaytopvalue(unit)));
    } else {
        slider(n - 1, unit)->setValue(steps);
        drivenstrip = 0;
    }
}

// Passes the send lock to the batch on every timer tick, then copies the batch's counters, which
// may have changed in the tick.
void FormDelay::timetosend()
{
    if (!gdata || !gdata->curdevice)
        return;
    batch.tick(gdata->nosenddelay != 0);
    sendticks = batch.tickcount();
    changecount = batch.pendingcount();
}

// Selects the channel named by delayjump, which counts from 1.
void FormDelay::updatedelay()
{
    const int c = gdata->delayjump;
    // A channel out of range selects none: nothing is sent for it.
    if (c < 1 || c > 12) {
        curchannel = -1;
        return;
    }
    makecurrent(c - 1);
}

void FormDelay::updatedelaylock()
{
    const CDeviceData *dev = gdata->curdevice;
    // A missing or offline device counts as unlocked, so the cover is hidden for it.
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    showlockcover(ui->widgetdelaylockback, locked);
}

void FormDelay::updatedelayview(int guitype)
{
    view.run(
        guitype, [this]() { updatedelaylock(); }, [this]() { updatenewdata(); },
        [this](int type) {
            for (int i = 0; i < 12; ++i) {
                strips[i]->setVisible(modelhaschannel(type, i));
                chbuttons[i]->setVisible(modelhaschannel(type, i));
            }
        });
}

// Loads the page from the current record without sending it back. nosenddelay is raised before the
// first slider moves and stays up through the wait that follows.
void FormDelay::updatenewdata()
{
    const int ticket = loads.start();
    gdata->nosenddelay = 1;
    {
        // While this lives, stepschanged takes its loading branch: it shows the values but neither
        // stores nor counts them. The inner block ends it before the wait.
        const SendBatch::Reload reload(batch);
        showswitches();
        for (int i = 0; i < 12; ++i)
            sliders[0][i]->setValue(gdata->curdevice->delaycode(i));
    }
    // A newer load started during the wait lowers the flag itself.
    if (loads.wait(this, ticket, 200))
        gdata->nosenddelay = 0;
}

// Lets another page set a delay: cur is the 0-based channel and value a step count, which the
// slider's range limits to 0..95239. Marked as driven, it moves linked channels like an edit made
// here.
void FormDelay::messgeformpeq(int cur, int value)
{
    if (cur < 0 || cur > 11)
        return;
    drivenstrip = cur + 1;
    sliders[0][cur]->setValue(value);
    drivenstrip = 0;
}

void FormDelay::closeEvent(QCloseEvent *event)
{
    hidepage(gdata->windelay);
    // Ignoring the event keeps the dialog open inside its hidden sub-window, so the page can be
    // shown again.
    event->ignore();
}

void FormDelay::reject()
{
    if (gdata->windelay)
        hidepage(gdata->windelay);
    else
        QDialog::reject();
}

// Despite their names, the "checked" slots are the up buttons; both kinds are connected by the
// tables in the constructor.
void FormDelay::onbtndelaymichecked() { step(1, 1); }
void FormDelay::onbtndelaymidown() { step(1, -1); }
void FormDelay::onbtndelaymichecked2() { step(2, 1); }
void FormDelay::onbtndelaymidown2() { step(2, -1); }
void FormDelay::onbtndelaymichecked3() { step(3, 1); }
void FormDelay::onbtndelaymidown3() { step(3, -1); }
void FormDelay::onbtndelaymichecked4() { step(4, 1); }
void FormDelay::onbtndelaymidown4() { step(4, -1); }
void FormDelay::onbtndelaymichecked5() { step(5, 1); }
void FormDelay::onbtndelaymidown5() { step(5, -1); }
void FormDelay::onbtndelaymichecked6() { step(6, 1); }
void FormDelay::onbtndelaymidown6() { step(6, -1); }
void FormDelay::onbtndelaymichecked7() { step(7, 1); }
void FormDelay::onbtndelaymidown7() { step(7, -1); }
void FormDelay::onbtndelaymichecked8() { step(8, 1); }
void FormDelay::onbtndelaymidown8() { step(8, -1); }
void FormDelay::onbtndelaymichecked9() { step(9, 1); }
void FormDelay::onbtndelaymidown9() { step(9, -1); }
void FormDelay::onbtndelaymichecked10() { step(10, 1); }
void FormDelay::onbtndelaymidown10() { step(10, -1); }
void FormDelay::onbtndelaymichecked11() { step(11, 1); }
void FormDelay::onbtndelaymidown11() { step(11, -1); }
void FormDelay::onbtndelaymichecked12() { step(12, 1); }
void FormDelay::onbtndelaymidown12() { step(12, -1); }
// editingFinished also comes when a box loses the focus; typed sorts that case out.
void FormDelay::on_Editdelaymi_editingFinished() { typed(1, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_2_editingFinished() { typed(2, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_3_editingFinished() { typed(3, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_4_editingFinished() { typed(4, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_5_editingFinished() { typed(5, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_6_editingFinished() { typed(6, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_7_editingFinished() { typed(7, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_8_editingFinished() { typed(8, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_9_editingFinished() { typed(9, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_10_editingFinished() { typed(10, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_11_editingFinished() { typed(11, DelayUnit::Milliseconds); }
void FormDelay::on_Editdelaymi_12_editingFinished() { typed(12, DelayUnit::Milliseconds); }
// Only the millisecond sliders have such slots, connected by name in setupUi. Metre and foot
// sliders arrive here through the ring, so one edit runs stepschanged once for its strip.
void FormDelay::on_sldrdelaymi_valueChanged(int value) { stepschanged(1, value); }
void FormDelay::on_sldrdelaymi_2_valueChanged(int value) { stepschanged(2, value); }
void FormDelay::on_sldrdelaymi_3_valueChanged(int value) { stepschanged(3, value); }
void FormDelay::on_sldrdelaymi_4_valueChanged(int value) { stepschanged(4, value); }
void FormDelay::on_sldrdelaymi_5_valueChanged(int value) { stepschanged(5, value); }
void FormDelay::on_sldrdelaymi_6_valueChanged(int value) { stepschanged(6, value); }
void FormDelay::on_sldrdelaymi_7_valueChanged(int value) { stepschanged(7, value); }
void FormDelay::on_sldrdelaymi_8_valueChanged(int value) { stepschanged(8, value); }
void FormDelay::on_sldrdelaymi_9_valueChanged(int value) { stepschanged(9, value); }
void FormDelay::on_sldrdelaymi_10_valueChanged(int value) { stepschanged(10, value); }
void FormDelay::on_sldrdelaymi_11_valueChanged(int value) { stepschanged(11, value); }
void FormDelay::on_sldrdelaymi_12_valueChanged(int value) { stepschanged(12, value); }
