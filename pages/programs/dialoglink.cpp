/*
 * Turns link masks into two grids of radio buttons and back, a checked button at [group][channel]
 * putting that channel into that group. refreshlink() checks the buttons from the device record
 * and needs to run before exec(), or the grids show each channel on its own. An apply gathers the
 * buttons into linkbytes, sends them, has the settings read back and compares the record with
 * linkbytes. The waits run inside the slots while the window stays live, so waitdepth keeps the
 * controls off and closing tells a wait to stop.
 */
#include "dialoglink.h"
#include "dialoglinkrun.h"

#include "channelreadback.h"
#include "channelwaits.h"
#include "cglobaldata.h"
#include "channellinks.h"
#include "commands.h"
#include "hextext.h"
#include "msgbox.h"
#include "textplaces.h"
#include "ui_dialoglink.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

#include <algorithm>

using namespace proto;

DialogLink::DialogLink(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DialogLink)
{
    ui->setupUi(this);
    ui->groupBox_7->setTitle(profile::placetext(profile::textplace::link_group7));
    ui->groupBox_10->setTitle(profile::placetext(profile::textplace::link_group10));
    for (int c = 0; c < kInputs; ++c)
        linkbytes[c] = ownbit(c);
    for (int o = 0; o < kOutputs; ++o)
        linkbytes[kInputs + o] = ownbit(kInputs + o);
    initlinkgrid();
    progress.setObjectName(QStringLiteral("linkprogress"));
    progress.setRange(0, 100);
    progress.setCancelButton(nullptr);
    // Resetting stops the timer on which a new QProgressDialog would otherwise show itself
    // unasked.
    progress.reset();
}

DialogLink::~DialogLink()
{
    delete ui;
}

// Grid entries are [group][channel]; each channel's column excludes within
// itself, and every channel starts in its own group.
void DialogLink::initlinkgrid()
{
    static const char letters[] = "abcd";
    // The button names put the channel before the group, the arrays the group first:
    // inputgrid[1][0] is rblinka2 and outputgrid[1][0] is rblinko12. The names in the form have to
    // match, or null entries result.
    for (int g = 0; g < kInputs; ++g)
        for (int c = 0; c < kInputs; ++c)
            inputgrid[g][c] = findChild<QRadioButton *>(QStringLiteral("rblink%1%2").arg(QLatin1Char(letters[c])).arg(g + 1));
    for (int g = 0; g < kOutputs; ++g)
        for (int o = 0; o < kOutputs; ++o)
            outputgrid[g][o] = findChild<QRadioButton *>(QStringLiteral("rblinko%1%2").arg(o + 1).arg(g + 1));
    for (int g = 0; g < kInputs; ++g)
        inputgrid[g][g]->setChecked(true);
    for (int g = 0; g < kOutputs; ++g)
        outputgrid[g][g]->setChecked(true);
}

// Channel c's mask puts every channel it names into group c + 1; walking
// from the highest channel down, each channel ends in the group of the
// lowest channel whose mask holds it.
void DialogLink::showinputlinks(int c)
{
    const byte m = gdata->curdevice->links[c] & 0x0F;
    for (int k = 0; k < kInputs; ++k)
        if (m & ownbit(k))
            inputgrid[c][k]->setChecked(true);
}

void DialogLink::showoutputlinks(int o)
{
    const byte m = gdata->curdevice->links[kInputs + o];
    for (int k = 0; k < kOutputs; ++k)
        if (m & ownbit(kInputs + k))
            outputgrid[o][k]->setChecked(true);
}

void DialogLink::refreshlink(byte model)
{
    // Inputs 0 and 2 linked means that both masks hold both bits: the pass for 2 puts them into
    // group 3, then the pass for 0 moves both into group 1. Walking upwards would leave them in
    // group 3 instead.
    for (int c = kInputs - 1; c >= 0; --c)
        showinputlinks(c);
    for (int o = kOutputs - 1; o >= 0; --o)
        showoutputlinks(o);

    // Hidden buttons keep their state and still count in the masks.
    const int inputs = model == kModel26 || model == kModel24 ? 2 : kInputs;
    const int outputs = model == kModel26 ? 6 : model == kModel24 ? 4 : kOutputs;
    QLabel *const inheads[] = {ui->label_22, ui->label_23, ui->label_24, ui->label_25};
    QLabel *const inrows[] = {ui->label_26, ui->label_27, ui->label_28, ui->label_29};
    QWidget *const incols[] = {ui->widget_6, ui->widget_7, ui->widget_8, ui->widget_9};
    for (int i = 0; i < kInputs; ++i) {
        inheads[i]->setVisible(i < inputs);
        inrows[i]->setVisible(i < inputs);
        incols[i]->setVisible(i < inputs);
        // A grid of n channels needs at most n groups, so rows past the last shown channel are
        // hidden as well.
        for (int g = 0; g < kInputs; ++g)
            inputgrid[g][i]->setVisible(g < inputs);
    }
    QLabel *const outheads[] = {ui->label_30, ui->label_31, ui->label_32, ui->label_33,
                                ui->label_34, ui->label_35, ui->label_36, ui->label_37};
    QLabel *const outrows[] = {ui->label_40, ui->label_41, ui->label_38, ui->label_39,
                               ui->label_44, ui->label_45, ui->label_42, ui->label_43};
    QWidget *const outcols[] = {ui->widget_10, ui->widget_11, ui->widget_12, ui->widget_13,
                                ui->widget_14, ui->widget_15, ui->widget_16, ui->widget_17};
    for (int o = 0; o < kOutputs; ++o) {
        outheads[o]->setVisible(o < outputs);
        outrows[o]->setVisible(o < outputs);
        outcols[o]->setVisible(o < outputs);
        for (int g = 0; g < kOutputs; ++g)
            outputgrid[g][o]->setVisible(g < outputs);
    }
}

// A channel's mask is the set of channels in its group, its own bit always
// included.
void DialogLink::readinputlinks()
{
    // With inputs 0 and 2 checked in group 1, the pass for 0 finds that group and collects both
    // bits, and the pass for 2 does the same, so linked channels end with equal masks.
    for (int c = 0; c < kInputs; ++c) {
        linkbytes[c] = ownbit(c);
        for (int g = 0; g < kInputs; ++g) {
            if (!inputgrid[g][c]->isChecked())
                continue;
            for (int k = 0; k < kInputs; ++k)
                if (inputgrid[g][k]->isChecked())
                    linkbytes[c] |= ownbit(k);
        }
    }
}

void DialogLink::readoutputlinks()
{
    for (int o = 0; o < kOutputs; ++o) {
        linkbytes[kInputs + o] = ownbit(kInputs + o);
        for (int g = 0; g < kOutputs; ++g) {
            if (!outputgrid[g][o]->isChecked())
                continue;
            for (int k = 0; k < kOutputs; ++k)
                if (outputgrid[g][k]->isChecked())
                    linkbytes[kInputs + o] |= ownbit(kInputs + k);
        }
    }
}

QByteArray DialogLink::linkpayload()
{
    // Reading the grids also refreshes linkbytes, which an apply later compares with the record;
    // the returned array is a copy and stays as it is when linkbytes changes.
    readinputlinks();
    readoutputlinks();
    return QByteArray(reinterpret_cast<const char *>(linkbytes), kChannels);
}

void DialogLink::on_pushButton_clicked() { close(); }

// Closing during a wait ends the wait; the slot that waits cleans up.
void DialogLink::done(int result)
{
    // Set before the base class hides the dialog, so that a wait polling the flag sees it as soon
    // as control returns there.
    closing = true;
    QDialog::done(result);
}

// The grids and "设置链接" take no clicks while a run waits; "退出" and the
// window's close button stay, and end the wait.
void DialogLink::setwaiting(bool on)
{
    // Waits can nest, so a count decides: the first one in sets the busy cursor and the last one
    // out restores it. Each call with true needs one with false.
    waitdepth += on ? 1 : -1;
    const bool idle = waitdepth == 0;
    ui->groupBox_10->setEnabled(idle);
    ui->groupBox_11->setEnabled(idle);
    ui->pushButton_2->setEnabled(idle);
    if (on && waitdepth == 1)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    if (idle)
        QApplication::restoreOverrideCursor();
}

void DialogLink::on_pushButton_2_clicked()
{
    if (waitdepth > 0)
        return;
    // A flag left over from an earlier closing would end the new wait at once.
    closing = false;
    const QString text = bytestohexstr(linkpayload());
    channelreadback::startprogress(progress, profile::placetext(profile::textplace::link_progress),
                                   channelwaits::firstvalue(channelwaits::Dialog::Link));
    setwaiting(true);
    CDeviceData *d = gdata->curdevice;
    // The steps are sending with the wait for the acknowledgement, reading back, and checking that
    // the record now holds the masks sent. They capture the local text by reference, so they may
    // run only while this slot does.
    const channelreadback::Change change{
        [this, d, &text]() {
            return channelwaits::acknowledge(channelwaits::Dialog::Link, progress, d->copyflag,
                                             [&text]() { sendlink(text); }, [this]() { return closing; });
        },
        [this]() { return readback(); },
        [this, d]() { return std::equal(std::begin(linkbytes), std::end(linkbytes), std::begin(d->links)); }};
    const channelreadback::Verdict verdict = channelreadback::applyandreadback(change);
    setwaiting(false);
    channelreadback::tell(this, verdict,
                          {profile::placetext(profile::textplace::link_failedtitle),
                           profile::placetext(profile::textplace::link_failedtext), QStringLiteral("Set Link Done"),
                           QStringLiteral("the links are set"), QStringLiteral("device state unknown\nplease try again")});
}

// The masks reach the record only from the processor's own image, and only
// when every block of it arrived; otherwise the record keeps its groups.
void DialogLink::copywait()
{
    setwaiting(true);
    const channelreadback::Outcome read = readback();
    setwaiting(false);
    if (read == channelreadback::Outcome::Failed)
        channelreadback::tellreadbackfailure(this);
}

channelreadback::Outcome DialogLink::readback()
{
    return channelwaits::readback(channelwaits::Dialog::Link, progress, [this]() { return closing; },
                                  [this]() { emit updataallviews(); });
}

void runlinkdialog(QWidget *parent, byte model, const std::function<void()> &updated)
{
    // On the heap behind a QPointer because exec() runs an event loop: a parent destroyed
    // meanwhile deletes the dialog as its child, the pointer turns null and the clean-up below is
    // skipped. With parent as the connection's context, updated is not called after that either.
    QPointer<DialogLink> dlg = new DialogLink(parent);
    QObject::connect(dlg, &DialogLink::updataallviews, parent, updated);
    dlg->refreshlink(model);
    dlg->exec();
    if (dlg) {
        dlg->close();
        delete dlg;
    }
}
