/*
 * Runs the limiter page for twelve channels, each with threshold, ratio, attack and release
 * sliders plus boxes and step buttons, and one curve for the selected channel. Step buttons, typed
 * values and drags on the curve all end in a slider's setValue, so sliderchanged is the one place
 * where these edits reach the record and the send batch. Loads run the other way, from record to
 * sliders, with the batch marked as loading so that nothing is written back. Channel indices are 0
 * to 11, while drivingchannel, countingchannel and gdata->limitjump count from 1.
 */
#include "formlimit.h"

#include "channellinks.h"
#include "compressorcur.h"
#include "lockcover.h"
#include "modellayout.h"
#include "pageicon.h"
#include "pagewindows.h"
#include "typedentry.h"
#include "ui_formlimit.h"

#include "cglobaldata.h"
#include "commands.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace {

// Object names by family and channel index (IN-A..IN-D, OUT1..OUT8).
const char *const kNames[16][12] = {
    {"sldrlimitind", "sldrlimitind_2", "sldrlimitind_3", "sldrlimitind_4", "sldrlimitd", "sldrlimitd_2", "sldrlimitd_3", "sldrlimitd_4", "sldrlimitd_5", "sldrlimitd_6", "sldrlimitd_7", "sldrlimitd_8"},  // tsl
    {"sldrlimitinc", "sldrlimitinc1", "sldrlimitinc2", "sldrlimitinc3", "sldrlimitc", "sldrlimitc1", "sldrlimitc2", "sldrlimitc3", "sldrlimitc4", "sldrlimitc5", "sldrlimitc6", "sldrlimitc7"},  // qsl
    {"sldrlimitina", "sldrlimitina1", "sldrlimitina2", "sldrlimitina3", "sldrlimita", "sldrlimita1", "sldrlimita2", "sldrlimita3", "sldrlimita4", "sldrlimita5", "sldrlimita6", "sldrlimita7"},  // asl
    {"sldrlimitinb", "sldrlimitinb1", "sldrlimitinb2", "sldrlimitinb3", "sldrlimitb", "sldrlimitb1", "sldrlimitb2", "sldrlimitb3", "sldrlimitb4", "sldrlimitb5", "sldrlimitb6", "sldrlimitb7"},  // rsl
    {"Editlimitinhold", "Editlimitinhold_2", "Editlimitinhold_3", "Editlimitinhold_4", "Editlimithold", "Editlimithold_2", "Editlimithold_3", "Editlimithold_4", "Editlimithold_5", "Editlimithold_6", "Editlimithold_7", "Editlimithold_8"},  // ted
    {"Editdelayinfe_5", "Editdelayinfe_6", "Editdelayinfe_7", "Editdelayinfe_8", "Editdelayfe_5", "Editdelayfe_6", "Editdelayfe_7", "Editdelayfe_8", "Editdelayfe_9", "Editdelayfe_10", "Editdelayfe_11", "Editdelayfe_12"},  // qed
    {"Editdelayinmi_5", "Editdelayinmi_6", "Editdelayinmi_7", "Editdelayinmi_8", "Editdelaymi_5", "Editdelaymi_6", "Editdelaymi_7", "Editdelaymi_8", "Editdelaymi_9", "Editdelaymi_10", "Editdelaymi_11", "Editdelaymi_12"},  // aed
    {"Editdelayinme_5", "Editdelayinme_6", "Editdelayinme_7", "Editdelayinme_8", "Editdelayme_5", "Editdelayme_6", "Editdelayme_7", "Editdelayme_8", "Editdelayme_9", "Editdelayme_10", "Editdelayme_11", "Editdelayme_12"},  // red
    {"btndelayinmidown_13", "btndelayinmidown_14", "btndelayinmidown_15", "btndelayinmidown_16", "btndelaymidown_13", "btndelaymidown_14", "btndelaymidown_15", "btndelaymidown_16", "btndelaymidown_17", "btndelaymidown_18", "btndelaymidown_19", "btndelaymidown_20"},  // tdn
    {"btndelayinfedown_5", "btndelayinfedown_6", "btndelayinfedown_7", "btndelayinfedown_8", "btndelayfedown_5", "btndelayfedown_6", "btndelayfedown_7", "btndelayfedown_8", "btndelayfedown_9", "btndelayfedown_10", "btndelayfedown_11", "btndelayfedown_12"},  // qdn
    {"btndelayinmidown_5", "btndelayinmidown_6", "btndelayinmidown_7", "btndelayinmidown_8", "btndelaymidown_5", "btndelaymidown_6", "btndelaymidown_7", "btndelaymidown_8", "btndelaymidown_9", "btndelaymidown_10", "btndelaymidown_11", "btndelaymidown_12"},  // adn
    {"btndelayinmedown_5", "btndelayinmedown_6", "btndelayinmedown_7", "btndelayinmedown_8", "btndelaymedown_5", "btndelaymedown_6", "btndelaymedown_7", "btndelaymedown_8", "btndelaymedown_9", "btndelaymedown_10", "btndelaymedown_11", "btndelaymedown_12"},  // rdn
    {"btndelayinmiup_13", "btndelayinmiup_14", "btndelayinmiup_15", "btndelayinmiup_16", "btndelaymiup_13", "btndelaymiup_14", "btndelaymiup_15", "btndelaymiup_16", "btndelaymiup_17", "btndelaymiup_18", "btndelaymiup_19", "btndelaymiup_20"},  // tup
    {"btndelayinfeup_5", "btndelayinfeup_6", "btndelayinfeup_7", "btndelayinfeup_8", "btndelayfeup_5", "btndelayfeup_6", "btndelayfeup_7", "btndelayfeup_8", "btndelayfeup_9", "btndelayfeup_10", "btndelayfeup_11", "btndelayfeup_12"},  // qup
    {"btndelayinmiup_5", "btndelayinmiup_6", "btndelayinmiup_7", "btndelayinmiup_8", "btndelaymiup_5", "btndelaymiup_6", "btndelaymiup_7", "btndelaymiup_8", "btndelaymiup_9", "btndelaymiup_10", "btndelaymiup_11", "btndelaymiup_12"},  // aup
    {"btndelayinmeup_5", "btndelayinmeup_6", "btndelayinmeup_7", "btndelayinmeup_8", "btndelaymeup_5", "btndelaymeup_6", "btndelaymeup_7", "btndelaymeup_8", "btndelaymeup_9", "btndelaymeup_10", "btndelaymeup_11", "btndelaymeup_12"},  // rup
};
// First row of each widget kind in kNames; the parameter index 0 to 3 is added to it, in the order
// threshold, ratio, attack, release. kDownRow + 1 is row 9, the ratio's down buttons. Reordering
// the rows or LimitParam alone would bind widgets to the wrong parameter.
enum { kSliderRow = 0, kEditRow = 4, kDownRow = 8, kUpRow = 12 };

// Output rows of the 4-in/8-out layout (one group of four at a time) and of
// the two-input layouts (the rows of IN-C and IN-D freed).
const int kGroupButtonY[4] = {320, 392, 452, 520};
const int kGroupStripY[4] = {308, 372, 436, 500};
// Indexed with ch - 4, so the six rows serve channels 4 to 9, OUT1 to OUT6. A two-input model with
// more outputs would need more rows in both tables.
const int kTwoInButtonY[6] = {190, 260, 320, 392, 452, 520};
const int kTwoInStripY[6] = {180, 244, 308, 372, 436, 500};
const int kButtonX = 350;
const int kStripX = 390;

}

FormLimit::FormLimit(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::FormLimit)
{
    // The widget arrays below must be complete before any slider moves, because setupUi has
    // already connected the valueChanged slots by name and their path through showvalue uses
    // edits, chbuttons and curve.
    ui->setupUi(this);
    setpageicon(this);
    // The widget that carries the page's picture starts 10 pixels down; the
    // strip above it takes the style sheet's colour, not the platform's.
    setAttribute(Qt::WA_StyledBackground);

    curve = ui->Compwidget;
    QPushButton *const channelbuttons[12] = {ui->btnina, ui->btninb, ui->btninc, ui->btnind,
                                             ui->btnout1, ui->btnout2, ui->btnout3, ui->btnout4,
                                             ui->btnout5, ui->btnout6, ui->btnout7, ui->btnout8};
    // The names in kNames must match the form's object names exactly: findChild returns null for
    // an unknown name, and the slider loops below use the pointers unchecked.
    auto named = [this](int row, int ch) { return findChild<QWidget *>(QLatin1String(kNames[row][ch])); };
    for (int ch = 0; ch < 12; ++ch) {
        chbuttons[ch] = channelbuttons[ch];
        strips[ch] = findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(ch + 1));
        bindknee(ch);
        for (int p = 0; p < 4; ++p) {
            sliders[p][ch] = qobject_cast<QSlider *>(named(kSliderRow + p, ch));
            edits[p][ch] = qobject_cast<QLineEdit *>(named(kEditRow + p, ch));
            downs[p][ch] = qobject_cast<QPushButton *>(named(kDownRow + p, ch));
            ups[p][ch] = qobject_cast<QPushButton *>(named(kUpRow + p, ch));
        }
    }
    // The form's start values lie inside these ranges: no slider reports.
    for (int ch = 0; ch < 12; ++ch)
        for (int p = 0; p < 4; ++p)
            sliders[p][ch]->setRange(limitmin(LimitParam(p)), limitmax(LimitParam(p)));
    // Until a record is loaded the caches hold what the sliders show.
    for (int ch = 0; ch < 12; ++ch) {
        // loadcurve reads these caches and not the sliders, so a channel picked before the first
        // load still gets a matching curve.
        gdata->thresholdcache[ch] = sliders[LimitThreshold][ch]->value();
        gdata->ratiocache[ch] = sliders[LimitRatio][ch]->value();
    }

    sendchannel = 0;
    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &FormLimit::timetosend);
    // The batch is keyed by channel alone: which of the four parameters changed is not kept, and
    // sendlimit is told only the channel.
    batch.bind(sendtimer, [](const QList<int> &channels) {
        for (int ch : channels)
            sendlimit(ch);
    });

    for (int ch = 8; ch < 12; ++ch) {
        chbuttons[ch]->hide();
        strips[ch]->hide();
    }
    // Starts in the 4-in/8-out layout; layout() rewrites this flag, and updatelimit reads it to
    // know whether the outputs are split into two groups.
    eightout = 1;
    showgroup(false);

    curve->thresholdmax = 20.0f;
    curve->update();
    curve->thresholdmin = -20.0f;
    curve->update();
    curve->ratiohandle = 1;
    curve->update();
    connect(curve, &CompressorCur::updateholdvalues, this, &FormLimit::updateholdvalues);

    ui->widgetlimitlockback->setGeometry(coverplace(profile::limitcovers[0]));
    ui->widgetlimitlockback_2->setGeometry(coverplace(profile::limitcovers[1]));
    ui->widgetlimitlockback->hide();
    ui->widgetlimitlockback_2->hide();
    // Both hold a channel index plus 1, so 0 can mean none. drivingchannel marks the slider that
    // code is moving for the user; countingchannel marks the one channel of a linked group that
    // goes into the batch.
    countingchannel = drivingchannel = 0;
    if (!profile::typedderivedunits) {
        // Release times only show what their sliders hold.
        for (int ch = 0; ch < 12; ++ch)
            edits[LimitRelease][ch]->setEnabled(false);
    }
    for (LimitParam p : {LimitThreshold, LimitAttack, LimitRelease})
        for (int ch = 0; ch < 12; ++ch)
            showineffect(edits[p][ch], [this, p, ch]() { return limittext(p, sliders[p][ch]->value()); });
}

FormLimit::~FormLimit()
{
    // The functions given to showineffect capture this and read sliders, so they are ended before
    // the page comes apart.
    endshowineffect(this);
    // Frees only the generated holder; the widgets are children of the page and go with QWidget's
    // destructor.
    delete ui;
}

void FormLimit::timetosend()
{
    // Without a current device the tick is skipped and the counted channels stay in the batch.
    if (!gdata || !gdata->curdevice)
        return;
    // The hold flag is read afresh on each tick, so updatenewdata can raise and lower it without
    // touching the timer.
    batch.tick(gdata->nosendlimit != 0);
}

// Brings the curve to a channel's values from the caches, not the record, so showvalue must have
// filled them first; updatenewdata therefore calls loadrecord before this. The ratio goes over as
// a code, the threshold converted by thresholddb.
void FormLimit::loadcurve(int ch)
{
    curve->ratiocode = static_cast<unsigned char>(gdata->ratiocache[ch]);
    curve->update();
    curve->threshold = thresholddb(gdata->thresholdcache[ch]);
    curve->update();
    curveknee(ch);
}

void FormLimit::selectchannel(int ch)
{
    // A channel outside the twelve selects none.
    if (ch < 0 || ch > 11)
        return;
    sendchannel = ch;
    // Must be checked, since showvalue feeds the curve only from the channel whose button is
    // checked. setChecked emits neither pressed nor clicked, so this does not come back here.
    chbuttons[ch]->setChecked(true);
    loadcurve(ch);
}

void FormLimit::placeoutput(int ch, int row, const int *buttonrows, const int *striprows)
{
    chbuttons[ch]->move(kButtonX, buttonrows[row]);
    strips[ch]->move(kStripX, striprows[row]);
    chbuttons[ch]->show();
    strips[ch]->show();
}

// OUT1-4 (lower false) or OUT5-8 in the four output rows of the 4-in/8-out
// layout.
void FormLimit::showgroup(bool lower)
{
    ui->btnout14->setChecked(!lower);
    ui->btnout58->setChecked(lower);
    // First channel index of each group: 4 is OUT1, 8 is OUT5. With lower true and r = 2, channel
    // 10 (OUT7) goes to button y 452 and strip y 436 while channel 6 (OUT3) is hidden.
    const int shown = lower ? 8 : 4;
    const int hidden = lower ? 4 : 8;
    for (int r = 0; r < 4; ++r) {
        placeoutput(shown + r, r, kGroupButtonY, kGroupStripY);
        chbuttons[hidden + r]->hide();
        strips[hidden + r]->hide();
    }
}

// Only the visible group changes; the selected channel and its curve stay, even when its strip is
// now hidden. The covers are refreshed because the strips have just been moved and shown.
void FormLimit::on_btnout14_clicked()
{
    showgroup(false);
    updatelimitlock();
}

void FormLimit::on_btnout58_clicked()
{
    showgroup(true);
    updatelimitlock();
}

// The covers lie where the build's profile puts them, over every channel strip.
void FormLimit::updatelimitlock()
{
    const CDeviceData *dev = gdata->curdevice;
    // No device, or one that is offline, counts as unlocked whatever its lockstate.
    const bool locked = dev && dev->online && (dev->lockstate == 1 || dev->lockstate == 3);
    showlockcover(ui->widgetlimitlockback, locked);
    showlockcover(ui->widgetlimitlockback_2, locked);
}

void FormLimit::updatelimitview(int guitype)
{
    view.run(
        guitype, [this]() { updatelimitlock(); }, [this]() { updatenewdata(); },
        [this](int type) { layout(type); });
}

void FormLimit::layout(int guitype)
{
    // Type 0 is the 4-in/8-out layout; every other type gets the two-input rows.
    const bool four = guitype == 0;
    ui->btnout14->setVisible(four);
    ui->btnout58->setVisible(four);
    for (int ch = 2; ch < 4; ++ch) {
        chbuttons[ch]->setVisible(four);
        strips[ch]->setVisible(four);
    }
    eightout = four ? 1 : 0;
    if (four) {
        // Opens the group that holds the selected channel: OUT6 is channel 9, so OUT5-8 are shown.
        // A selected input opens OUT1-4.
        showgroup(sendchannel >= 8);
    } else {
        for (int ch = 4; ch < 12; ++ch) {
            if (modelhaschannel(guitype, ch)) {
                // The row follows the channel index, so a channel the model lacks leaves its row
                // empty instead of pulling later ones up. OUT3, channel 6, takes row 2 at button y
                // 320.
                placeoutput(ch, ch - 4, kTwoInButtonY, kTwoInStripY);
            } else {
                chbuttons[ch]->hide();
                strips[ch]->hide();
            }
        }
    }
    // The strips moved: the covers take them again where they now lie.
    updatelimitlock();
}

// Reloads the page from the current device record with sending held. loadrecord comes before
// loadcurve because the curve is drawn from the caches that loadrecord fills.
void FormLimit::updatenewdata()
{
    if (!gdata->curdevice)
        return;
    // If load B starts during load A's wait, A's wait returns false and A leaves the flag at 1, so
    // sending stays held until B has finished its own wait.
    const int ticket = loads.start();
    // Raised before the first slider moves, so a timer tick during the load or the wait sees the
    // hold.
    gdata->nosendlimit = 1;
    loadrecord();
    if (sendchannel >= 0 && sendchannel < 12)
        loadcurve(sendchannel);
    // A newer load started during the wait lowers the flag itself.
    if (loads.wait(this, ticket, 100))
        gdata->nosendlimit = 0;
}

// The widgets show the record; the record itself is left as it is, even
// where a slider can show only the nearest end of its range.
void FormLimit::loadrecord()
{
    // While this object lives, sliderchanged sees batch.loading() and stops after updating the
    // display. Without it each slider that moves would write to the record, count a send and
    // perhaps copy its value to linked channels; a value outside a slider's range would come back
    // into the record clamped.
    const SendBatch::Reload reload(batch);
    for (int ch = 0; ch < 12; ++ch) {
        limiterrecord &r = gdata->curdevice->limits[ch];
        showknee(ch, r.knee());
        sliders[LimitAttack][ch]->setValue(r.attack());
        sliders[LimitRelease][ch]->setValue(r.release());
        sliders[LimitRatio][ch]->setValue(r.ratio());
        sliders[LimitThreshold][ch]->setValue(r.threshold());
        // A value the slider already held ran no handler: the caches and
        // boxes follow the record all the same.
        for (int p = 0; p < 4; ++p)
            showvalue(LimitParam(p), ch, sliders[p][ch]->value());
    }
}

void FormLimit::updatelimit()
{
    // Counted from 1: 9 means channel 8, OUT5, which needs the lower group on show. Values outside
    // 1 to 12 are ignored.
    const int n = gdata->limitjump;
    if (n < 1 || n > 12)
        return;
    // Only the 4-in/8-out layout hides half of the outputs; elsewhere showgroup would move strips
    // to the wrong rows.
    if (eightout)
        showgroup(n - 1 >= 8);
    selectchannel(n - 1);
}

void FormLimit::updateholdvalues()
{
    const unsigned char target = curve->lastdragtarget;
    if (target == compcurve::kNone)
        return;
    // Cleared before the slider moves, so a further signal with no new drag target does nothing.
    curve->lastdragtarget = compcurve::kNone;
    if (sendchannel < 0 || sendchannel > 11)
        return;
    const bool isthreshold = target == compcurve::kThresholdHandle;
    // The curve holds its threshold as a converted value that has to be turned back into a slider
    // code; its ratio is a code already.
    const int code = isthreshold ? dragthresholdcode(curve->threshold) : curve->ratiocode;
    // The slider need not have the focus during a drag on the curve, so this mark is what lets
    // sliderchanged treat the move as the user's and carry it to linked channels.
    drivingchannel = sendchannel + 1;
    sliders[isthreshold ? LimitThreshold : LimitRatio][sendchannel]->setValue(code);
    drivingchannel = 0;
}

// Updates everything that displays a value, without touching the record or the batch, so both
// sliderchanged and loadrecord can call it.
void FormLimit::showvalue(LimitParam p, int ch, int v)
{
    switch (p) {
    case LimitThreshold:
        edits[p][ch]->setText(limittext(p, v));
        // The one curve belongs to the selected channel; values of the others go only to their
        // boxes and caches.
        if (chbuttons[ch]->isChecked()) {
            curve->threshold = thresholddb(v);
            curve->update();
        }
        gdata->thresholdcache[ch] = v;
        emit updatelimitvalues(ch);
        break;
    case LimitRatio:
        if (chbuttons[ch]->isChecked()) {
            curve->ratiocode = static_cast<unsigned char>(v);
            curve->update();
        }
        gdata->ratiocache[ch] = v;
        // Codes outside 0 to 9 leave the box text as it was, though the cache has already taken
        // the value.
        if (v >= 0 && v <= 9)
            edits[p][ch]->setText(limittext(p, v));
        break;
    case LimitAttack:
    case LimitRelease:
        edits[p][ch]->setText(limittext(p, v));
        break;
    }
}

void FormLimit::countchange(int ch)
{
    batch.count(ch);
    // Kept next to the batch so that sliderchanged can tell whether a nested slider change has
    // counted anything.
    ++counts;
}

// Reached for each slider change, whoever caused it. An unlinked channel is selected, stored and
// counted. In a linked group the edited slider sets the others to the same value; each one that
// moves comes back in here and stores its own byte, but only one channel of the group is counted
// for sending.
void FormLimit::sliderchanged(LimitParam p, int ch, int v)
{
    showvalue(p, ch, v);
    if (batch.loading())
        return;
    const int k = ch + 1;
    byte &stored = gdata->curdevice->limits[ch].bytes[limitbyte(p)];
    if (!channellinked(ch)) {
        if (!chbuttons[ch]->isChecked())
            selectchannel(ch);
        sendchannel = ch;
        stored = byte(v);
        countchange(ch);
        return;
    }
    stored = byte(v);
    // Tells the user's own edit from a change passed on by a linked slider: the edited slider has
    // the focus, or step, typed or updateholdvalues has set drivingchannel. Without the test
    // linked sliders would start the copying again.
    const bool user = sliders[p][ch]->hasFocus() || drivingchannel == k;
    if (user) {
        const int before = counts;
        // Example with channels 4, 5 and 6 linked, listed in ascending order, and an edit on 4:
        // countingchannel becomes 7. Sliders 5 and 6 are set; 5 enters with k = 6 and only stores,
        // 6 enters with k = 7, stores, is selected and counted.
        countingchannel = k;
        const QList<int> group = linkmembers(ch);
        for (int m : group)
            if (m > ch)
                countingchannel = m + 1;
        // setValue runs sliderchanged before it returns, so counts is up to date once the loop
        // ends. A slider already at v emits nothing.
        for (int m : group)
            sliders[p][m]->setValue(v);
        // When the counting channel already held the value it counted
        // nothing: the edited channel goes out itself.
        if (countingchannel == k || counts == before) {
            // The first test above covers an edited channel with no member after it, such as an
            // edit on 6 in a group of 4, 5 and 6.
            if (!chbuttons[ch]->isChecked())
                selectchannel(ch);
            countchange(ch);
            sendchannel = ch;
        }
        return;
    }
    if (countingchannel == k) {
        if (!chbuttons[ch]->isChecked())
            selectchannel(ch);
        countchange(ch);
        sendchannel = ch;
    }
}

void FormLimit::step(LimitParam p, int ch, int delta)
{
    // The click is on the button, not the slider, so the change is marked as the user's here.
    drivingchannel = ch + 1;
    const int v = sliders[p][ch]->value() + delta;
    if (v >= limitmin(p) && v <= limitmax(p))
        sliders[p][ch]->setValue(v);
    drivingchannel = 0;
}

void FormLimit::typed(LimitParam p, int ch)
{
    QLineEdit *box = edits[p][ch];
    // Release boxes and the inputs' threshold boxes apply only on Return or
    // Enter; leaving them by mouse or Tab applies nothing.
    const bool returnonly = p == LimitRelease || (p == LimitThreshold && isinput(ch));
    // editingFinished is emitted on Return or Enter and also when the box loses focus; only in the
    // first case does the box still have the focus here.
    if (returnonly && !box->hasFocus())
        return;
    // As in step, the slider lacks the focus, so without this mark a typed value would stay on
    // this channel and not reach linked ones.
    drivingchannel = ch + 1;
    sliders[p][ch]->setValue(typedcode(p, box->text()));
    drivingchannel = 0;
}

void FormLimit::closeEvent(QCloseEvent *event)
{
    hidepage(gdata->winlimit);
    // Refusing the close keeps the page object, its sliders and its timer alive for the next time
    // it is shown.
    event->ignore();
}

// From here on the slots only translate an object name into a parameter and channel index. setupUi
// connects them by name, so a widget renamed in the form must be renamed here and, where listed,
// in kNames too. The channel buttons act on pressed, so the channel changes as the mouse button
// goes down.
void FormLimit::on_btnina_pressed() { selectchannel(0); }
void FormLimit::on_btninb_pressed() { selectchannel(1); }
void FormLimit::on_btninc_pressed() { selectchannel(2); }
void FormLimit::on_btnind_pressed() { selectchannel(3); }
void FormLimit::on_btnout1_pressed() { selectchannel(4); }
void FormLimit::on_btnout2_pressed() { selectchannel(5); }
void FormLimit::on_btnout3_pressed() { selectchannel(6); }
void FormLimit::on_btnout4_pressed() { selectchannel(7); }
void FormLimit::on_btnout5_pressed() { selectchannel(8); }
void FormLimit::on_btnout6_pressed() { selectchannel(9); }
void FormLimit::on_btnout7_pressed() { selectchannel(10); }
void FormLimit::on_btnout8_pressed() { selectchannel(11); }
// In these names the last letter is the parameter, not the channel: d is threshold, c ratio, a
// attack and b release. sldrlimitind is therefore the threshold of IN-A. The suffix counts from 1,
// so sldrlimitd_3 is channel 4 + 2 = 6, OUT3.
void FormLimit::on_sldrlimitind_valueChanged(int value) { sliderchanged(LimitThreshold, 0, value); }
void FormLimit::on_sldrlimitind_2_valueChanged(int value) { sliderchanged(LimitThreshold, 1, value); }
void FormLimit::on_sldrlimitind_3_valueChanged(int value) { sliderchanged(LimitThreshold, 2, value); }
void FormLimit::on_sldrlimitind_4_valueChanged(int value) { sliderchanged(LimitThreshold, 3, value); }
void FormLimit::on_sldrlimitd_valueChanged(int value) { sliderchanged(LimitThreshold, 4, value); }
void FormLimit::on_sldrlimitd_2_valueChanged(int value) { sliderchanged(LimitThreshold, 5, value); }
void FormLimit::on_sldrlimitd_3_valueChanged(int value) { sliderchanged(LimitThreshold, 6, value); }
void FormLimit::on_sldrlimitd_4_valueChanged(int value) { sliderchanged(LimitThreshold, 7, value); }
void FormLimit::on_sldrlimitd_5_valueChanged(int value) { sliderchanged(LimitThreshold, 8, value); }
void FormLimit::on_sldrlimitd_6_valueChanged(int value) { sliderchanged(LimitThreshold, 9, value); }
void FormLimit::on_sldrlimitd_7_valueChanged(int value) { sliderchanged(LimitThreshold, 10, value); }
void FormLimit::on_sldrlimitd_8_valueChanged(int value) { sliderchanged(LimitThreshold, 11, value); }
// From here the number in the slider names counts from 0 instead: sldrlimitc3 is channel 4 + 3 =
// 7, OUT4.
void FormLimit::on_sldrlimitinc_valueChanged(int value) { sliderchanged(LimitRatio, 0, value); }
void FormLimit::on_sldrlimitinc1_valueChanged(int value) { sliderchanged(LimitRatio, 1, value); }
void FormLimit::on_sldrlimitinc2_valueChanged(int value) { sliderchanged(LimitRatio, 2, value); }
void FormLimit::on_sldrlimitinc3_valueChanged(int value) { sliderchanged(LimitRatio, 3, value); }
void FormLimit::on_sldrlimitc_valueChanged(int value) { sliderchanged(LimitRatio, 4, value); }
void FormLimit::on_sldrlimitc1_valueChanged(int value) { sliderchanged(LimitRatio, 5, value); }
void FormLimit::on_sldrlimitc2_valueChanged(int value) { sliderchanged(LimitRatio, 6, value); }
void FormLimit::on_sldrlimitc3_valueChanged(int value) { sliderchanged(LimitRatio, 7, value); }
void FormLimit::on_sldrlimitc4_valueChanged(int value) { sliderchanged(LimitRatio, 8, value); }
void FormLimit::on_sldrlimitc5_valueChanged(int value) { sliderchanged(LimitRatio, 9, value); }
void FormLimit::on_sldrlimitc6_valueChanged(int value) { sliderchanged(LimitRatio, 10, value); }
void FormLimit::on_sldrlimitc7_valueChanged(int value) { sliderchanged(LimitRatio, 11, value); }
void FormLimit::on_sldrlimitina_valueChanged(int value) { sliderchanged(LimitAttack, 0, value); }
void FormLimit::on_sldrlimitina1_valueChanged(int value) { sliderchanged(LimitAttack, 1, value); }
void FormLimit::on_sldrlimitina2_valueChanged(int value) { sliderchanged(LimitAttack, 2, value); }
void FormLimit::on_sldrlimitina3_valueChanged(int value) { sliderchanged(LimitAttack, 3, value); }
void FormLimit::on_sldrlimita_valueChanged(int value) { sliderchanged(LimitAttack, 4, value); }
void FormLimit::on_sldrlimita1_valueChanged(int value) { sliderchanged(LimitAttack, 5, value); }
void FormLimit::on_sldrlimita2_valueChanged(int value) { sliderchanged(LimitAttack, 6, value); }
void FormLimit::on_sldrlimita3_valueChanged(int value) { sliderchanged(LimitAttack, 7, value); }
void FormLimit::on_sldrlimita4_valueChanged(int value) { sliderchanged(LimitAttack, 8, value); }
void FormLimit::on_sldrlimita5_valueChanged(int value) { sliderchanged(LimitAttack, 9, value); }
void FormLimit::on_sldrlimita6_valueChanged(int value) { sliderchanged(LimitAttack, 10, value); }
void FormLimit::on_sldrlimita7_valueChanged(int value) { sliderchanged(LimitAttack, 11, value); }
void FormLimit::on_sldrlimitinb_valueChanged(int value) { sliderchanged(LimitRelease, 0, value); }
void FormLimit::on_sldrlimitinb1_valueChanged(int value) { sliderchanged(LimitRelease, 1, value); }
void FormLimit::on_sldrlimitinb2_valueChanged(int value) { sliderchanged(LimitRelease, 2, value); }
void FormLimit::on_sldrlimitinb3_valueChanged(int value) { sliderchanged(LimitRelease, 3, value); }
void FormLimit::on_sldrlimitb_valueChanged(int value) { sliderchanged(LimitRelease, 4, value); }
void FormLimit::on_sldrlimitb1_valueChanged(int value) { sliderchanged(LimitRelease, 5, value); }
void FormLimit::on_sldrlimitb2_valueChanged(int value) { sliderchanged(LimitRelease, 6, value); }
void FormLimit::on_sldrlimitb3_valueChanged(int value) { sliderchanged(LimitRelease, 7, value); }
void FormLimit::on_sldrlimitb4_valueChanged(int value) { sliderchanged(LimitRelease, 8, value); }
void FormLimit::on_sldrlimitb5_valueChanged(int value) { sliderchanged(LimitRelease, 9, value); }
void FormLimit::on_sldrlimitb6_valueChanged(int value) { sliderchanged(LimitRelease, 10, value); }
void FormLimit::on_sldrlimitb7_valueChanged(int value) { sliderchanged(LimitRelease, 11, value); }
// Threshold steps: input names carry the channel plus 13, output names the channel plus 9, so
// btndelaymidown_16 is channel 7, OUT4.
void FormLimit::on_btndelayinmidown_13_clicked() { step(LimitThreshold, 0, -1); }
void FormLimit::on_btndelayinmiup_13_clicked() { step(LimitThreshold, 0, 1); }
void FormLimit::on_btndelayinmidown_14_clicked() { step(LimitThreshold, 1, -1); }
void FormLimit::on_btndelayinmiup_14_clicked() { step(LimitThreshold, 1, 1); }
void FormLimit::on_btndelayinmidown_15_clicked() { step(LimitThreshold, 2, -1); }
void FormLimit::on_btndelayinmiup_15_clicked() { step(LimitThreshold, 2, 1); }
void FormLimit::on_btndelayinmidown_16_clicked() { step(LimitThreshold, 3, -1); }
void FormLimit::on_btndelayinmiup_16_clicked() { step(LimitThreshold, 3, 1); }
void FormLimit::on_btndelaymidown_13_clicked() { step(LimitThreshold, 4, -1); }
void FormLimit::on_btndelaymiup_13_clicked() { step(LimitThreshold, 4, 1); }
void FormLimit::on_btndelaymidown_14_clicked() { step(LimitThreshold, 5, -1); }
void FormLimit::on_btndelaymiup_14_clicked() { step(LimitThreshold, 5, 1); }
void FormLimit::on_btndelaymidown_15_clicked() { step(LimitThreshold, 6, -1); }
void FormLimit::on_btndelaymiup_15_clicked() { step(LimitThreshold, 6, 1); }
void FormLimit::on_btndelaymidown_16_clicked() { step(LimitThreshold, 7, -1); }
void FormLimit::on_btndelaymiup_16_clicked() { step(LimitThreshold, 7, 1); }
void FormLimit::on_btndelaymidown_17_clicked() { step(LimitThreshold, 8, -1); }
void FormLimit::on_btndelaymiup_17_clicked() { step(LimitThreshold, 8, 1); }
void FormLimit::on_btndelaymidown_18_clicked() { step(LimitThreshold, 9, -1); }
void FormLimit::on_btndelaymiup_18_clicked() { step(LimitThreshold, 9, 1); }
void FormLimit::on_btndelaymidown_19_clicked() { step(LimitThreshold, 10, -1); }
void FormLimit::on_btndelaymiup_19_clicked() { step(LimitThreshold, 10, 1); }
void FormLimit::on_btndelaymidown_20_clicked() { step(LimitThreshold, 11, -1); }
void FormLimit::on_btndelaymiup_20_clicked() { step(LimitThreshold, 11, 1); }
// Ratio steps: input suffixes are the channel plus 5, output suffixes the channel plus 1, so
// btndelayfeup_12 is channel 11, OUT8.
void FormLimit::on_btndelayinfedown_5_clicked() { step(LimitRatio, 0, -1); }
void FormLimit::on_btndelayinfeup_5_clicked() { step(LimitRatio, 0, 1); }
void FormLimit::on_btndelayinfedown_6_clicked() { step(LimitRatio, 1, -1); }
void FormLimit::on_btndelayinfeup_6_clicked() { step(LimitRatio, 1, 1); }
void FormLimit::on_btndelayinfedown_7_clicked() { step(LimitRatio, 2, -1); }
void FormLimit::on_btndelayinfeup_7_clicked() { step(LimitRatio, 2, 1); }
void FormLimit::on_btndelayinfedown_8_clicked() { step(LimitRatio, 3, -1); }
void FormLimit::on_btndelayinfeup_8_clicked() { step(LimitRatio, 3, 1); }
void FormLimit::on_btndelayfedown_5_clicked() { step(LimitRatio, 4, -1); }
void FormLimit::on_btndelayfeup_5_clicked() { step(LimitRatio, 4, 1); }
void FormLimit::on_btndelayfedown_6_clicked() { step(LimitRatio, 5, -1); }
void FormLimit::on_btndelayfeup_6_clicked() { step(LimitRatio, 5, 1); }
void FormLimit::on_btndelayfedown_7_clicked() { step(LimitRatio, 6, -1); }
void FormLimit::on_btndelayfeup_7_clicked() { step(LimitRatio, 6, 1); }
void FormLimit::on_btndelayfedown_8_clicked() { step(LimitRatio, 7, -1); }
void FormLimit::on_btndelayfeup_8_clicked() { step(LimitRatio, 7, 1); }
void FormLimit::on_btndelayfedown_9_clicked() { step(LimitRatio, 8, -1); }
void FormLimit::on_btndelayfeup_9_clicked() { step(LimitRatio, 8, 1); }
void FormLimit::on_btndelayfedown_10_clicked() { step(LimitRatio, 9, -1); }
void FormLimit::on_btndelayfeup_10_clicked() { step(LimitRatio, 9, 1); }
void FormLimit::on_btndelayfedown_11_clicked() { step(LimitRatio, 10, -1); }
void FormLimit::on_btndelayfeup_11_clicked() { step(LimitRatio, 10, 1); }
void FormLimit::on_btndelayfedown_12_clicked() { step(LimitRatio, 11, -1); }
void FormLimit::on_btndelayfeup_12_clicked() { step(LimitRatio, 11, 1); }
// Attack shares its name stem with threshold; only the number separates them, 5 to 12 here and 13
// to 20 there.
void FormLimit::on_btndelayinmidown_5_clicked() { step(LimitAttack, 0, -1); }
void FormLimit::on_btndelayinmiup_5_clicked() { step(LimitAttack, 0, 1); }
void FormLimit::on_btndelayinmidown_6_clicked() { step(LimitAttack, 1, -1); }
void FormLimit::on_btndelayinmiup_6_clicked() { step(LimitAttack, 1, 1); }
void FormLimit::on_btndelayinmidown_7_clicked() { step(LimitAttack, 2, -1); }
void FormLimit::on_btndelayinmiup_7_clicked() { step(LimitAttack, 2, 1); }
void FormLimit::on_btndelayinmidown_8_clicked() { step(LimitAttack, 3, -1); }
void FormLimit::on_btndelayinmiup_8_clicked() { step(LimitAttack, 3, 1); }
void FormLimit::on_btndelaymidown_5_clicked() { step(LimitAttack, 4, -1); }
void FormLimit::on_btndelaymiup_5_clicked() { step(LimitAttack, 4, 1); }
void FormLimit::on_btndelaymidown_6_clicked() { step(LimitAttack, 5, -1); }
void FormLimit::on_btndelaymiup_6_clicked() { step(LimitAttack, 5, 1); }
void FormLimit::on_btndelaymidown_7_clicked() { step(LimitAttack, 6, -1); }
void FormLimit::on_btndelaymiup_7_clicked() { step(LimitAttack, 6, 1); }
void FormLimit::on_btndelaymidown_8_clicked() { step(LimitAttack, 7, -1); }
void FormLimit::on_btndelaymiup_8_clicked() { step(LimitAttack, 7, 1); }
void FormLimit::on_btndelaymidown_9_clicked() { step(LimitAttack, 8, -1); }
void FormLimit::on_btndelaymiup_9_clicked() { step(LimitAttack, 8, 1); }
void FormLimit::on_btndelaymidown_10_clicked() { step(LimitAttack, 9, -1); }
void FormLimit::on_btndelaymiup_10_clicked() { step(LimitAttack, 9, 1); }
void FormLimit::on_btndelaymidown_11_clicked() { step(LimitAttack, 10, -1); }
void FormLimit::on_btndelaymiup_11_clicked() { step(LimitAttack, 10, 1); }
void FormLimit::on_btndelaymidown_12_clicked() { step(LimitAttack, 11, -1); }
void FormLimit::on_btndelaymiup_12_clicked() { step(LimitAttack, 11, 1); }
// Release steps number their channels as ratio and attack do.
void FormLimit::on_btndelayinmedown_5_clicked() { step(LimitRelease, 0, -1); }
void FormLimit::on_btndelayinmeup_5_clicked() { step(LimitRelease, 0, 1); }
void FormLimit::on_btndelayinmedown_6_clicked() { step(LimitRelease, 1, -1); }
void FormLimit::on_btndelayinmeup_6_clicked() { step(LimitRelease, 1, 1); }
void FormLimit::on_btndelayinmedown_7_clicked() { step(LimitRelease, 2, -1); }
void FormLimit::on_btndelayinmeup_7_clicked() { step(LimitRelease, 2, 1); }
void FormLimit::on_btndelayinmedown_8_clicked() { step(LimitRelease, 3, -1); }
void FormLimit::on_btndelayinmeup_8_clicked() { step(LimitRelease, 3, 1); }
void FormLimit::on_btndelaymedown_5_clicked() { step(LimitRelease, 4, -1); }
void FormLimit::on_btndelaymeup_5_clicked() { step(LimitRelease, 4, 1); }
void FormLimit::on_btndelaymedown_6_clicked() { step(LimitRelease, 5, -1); }
void FormLimit::on_btndelaymeup_6_clicked() { step(LimitRelease, 5, 1); }
void FormLimit::on_btndelaymedown_7_clicked() { step(LimitRelease, 6, -1); }
void FormLimit::on_btndelaymeup_7_clicked() { step(LimitRelease, 6, 1); }
void FormLimit::on_btndelaymedown_8_clicked() { step(LimitRelease, 7, -1); }
void FormLimit::on_btndelaymeup_8_clicked() { step(LimitRelease, 7, 1); }
void FormLimit::on_btndelaymedown_9_clicked() { step(LimitRelease, 8, -1); }
void FormLimit::on_btndelaymeup_9_clicked() { step(LimitRelease, 8, 1); }
void FormLimit::on_btndelaymedown_10_clicked() { step(LimitRelease, 9, -1); }
void FormLimit::on_btndelaymeup_10_clicked() { step(LimitRelease, 9, 1); }
void FormLimit::on_btndelaymedown_11_clicked() { step(LimitRelease, 10, -1); }
void FormLimit::on_btndelaymeup_11_clicked() { step(LimitRelease, 10, 1); }
void FormLimit::on_btndelaymedown_12_clicked() { step(LimitRelease, 11, -1); }
void FormLimit::on_btndelaymeup_12_clicked() { step(LimitRelease, 11, 1); }
// These boxes hold the thresholds, although their names say hold.
void FormLimit::on_Editlimitinhold_editingFinished() { typed(LimitThreshold, 0); }
void FormLimit::on_Editlimitinhold_2_editingFinished() { typed(LimitThreshold, 1); }
void FormLimit::on_Editlimitinhold_3_editingFinished() { typed(LimitThreshold, 2); }
void FormLimit::on_Editlimitinhold_4_editingFinished() { typed(LimitThreshold, 3); }
void FormLimit::on_Editlimithold_editingFinished() { typed(LimitThreshold, 4); }
void FormLimit::on_Editlimithold_2_editingFinished() { typed(LimitThreshold, 5); }
void FormLimit::on_Editlimithold_3_editingFinished() { typed(LimitThreshold, 6); }
void FormLimit::on_Editlimithold_4_editingFinished() { typed(LimitThreshold, 7); }
void FormLimit::on_Editlimithold_5_editingFinished() { typed(LimitThreshold, 8); }
void FormLimit::on_Editlimithold_6_editingFinished() { typed(LimitThreshold, 9); }
void FormLimit::on_Editlimithold_7_editingFinished() { typed(LimitThreshold, 10); }
void FormLimit::on_Editlimithold_8_editingFinished() { typed(LimitThreshold, 11); }
// Attack boxes apply on losing the focus as well as on Return, since typed puts no condition on
// them.
void FormLimit::on_Editdelayinmi_5_editingFinished() { typed(LimitAttack, 0); }
void FormLimit::on_Editdelayinmi_6_editingFinished() { typed(LimitAttack, 1); }
void FormLimit::on_Editdelayinmi_7_editingFinished() { typed(LimitAttack, 2); }
void FormLimit::on_Editdelayinmi_8_editingFinished() { typed(LimitAttack, 3); }
void FormLimit::on_Editdelaymi_5_editingFinished() { typed(LimitAttack, 4); }
void FormLimit::on_Editdelaymi_6_editingFinished() { typed(LimitAttack, 5); }
void FormLimit::on_Editdelaymi_7_editingFinished() { typed(LimitAttack, 6); }
void FormLimit::on_Editdelaymi_8_editingFinished() { typed(LimitAttack, 7); }
void FormLimit::on_Editdelaymi_9_editingFinished() { typed(LimitAttack, 8); }
void FormLimit::on_Editdelaymi_10_editingFinished() { typed(LimitAttack, 9); }
void FormLimit::on_Editdelaymi_11_editingFinished() { typed(LimitAttack, 10); }
void FormLimit::on_Editdelaymi_12_editingFinished() { typed(LimitAttack, 11); }
