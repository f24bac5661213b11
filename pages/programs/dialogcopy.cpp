/*
 * Lets the user pair a source with a destination channel and runs the copy as one blocking
 * operation that keeps handling events. Choosing a source preselects the next channel and bars
 * copying a channel onto itself. copychannel then hands three functions to applyandreadback: send
 * and wait, read back, and compare the two channels in the image. The waits poll the closing flag
 * that done() sets, and setwaiting counts nested waits so the controls come back when the
 * outermost one ends.
 */
#include "dialogcopy.h"

#include "channelreadback.h"
#include "channelwaits.h"
#include "cglobaldata.h"
#include "commands.h"
#include "msgbox.h"
#include "textplaces.h"
#include "ui_dialogcopy.h"

#include <QApplication>

#include <algorithm>

using namespace proto;

namespace {

// Whether the destination's settings in the image are the source's.
bool samechannel(const programimage &image, int source, int destination)
{
    // Only the source's span count and sizes are used, so both channels must be of the same kind,
    // two inputs or two outputs, with spans that match in order and size.
    ImageSpan from[kChannelSpans], to[kChannelSpans];
    const int spans = channelspans(source, from);
    channelspans(destination, to);
    for (int k = 0; k < spans; ++k)
        if (!std::equal(image.begin() + from[k].at, image.begin() + from[k].at + from[k].size, image.begin() + to[k].at))
            return false;
    return true;
}

}

DialogCopy::DialogCopy(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DialogCopy)
{
    ui->setupUi(this);
    ui->label_12->setText(profile::placetext(profile::textplace::copy_source));
    ui->label_20->setText(profile::placetext(profile::textplace::copy_source));
    ui->label_14->setText(profile::placetext(profile::textplace::copy_destination));
    ui->label_21->setText(profile::placetext(profile::textplace::copy_destination));
    ui->inputcopy->setText(profile::placetext(profile::textplace::copy_inputs));
    ui->inputcopy_2->setText(profile::placetext(profile::textplace::copy_outputs));
    QRadioButton *const si[] = {ui->rbcopya, ui->rbcopyb, ui->rbcopyc, ui->rbcopyd};
    QRadioButton *const di[] = {ui->rbcopya1, ui->rbcopyb1, ui->rbcopyc1, ui->rbcopyd1};
    QRadioButton *const so[] = {ui->rbcopyout1, ui->rbcopyout2, ui->rbcopyout3, ui->rbcopyout4,
                                ui->rbcopyout5, ui->rbcopyout6, ui->rbcopyout7, ui->rbcopyout8};
    QRadioButton *const dout[] = {ui->rbcopyout11, ui->rbcopyout21, ui->rbcopyout31, ui->rbcopyout41,
                                  ui->rbcopyout51, ui->rbcopyout61, ui->rbcopyout71, ui->rbcopyout81};
    // Each array is in channel order, because an index into it becomes the channel number of the
    // copy.
    std::copy(std::begin(si), std::end(si), sourcein);
    std::copy(std::begin(di), std::end(di), destin);
    std::copy(std::begin(so), std::end(so), sourceout);
    std::copy(std::begin(dout), std::end(dout), destout);

    progress.setObjectName(QStringLiteral("copyprogress"));
    progress.setWindowModality(Qt::WindowModal);
    // With no cancel button on the progress window, a wait is cut short by closing the dialog
    // itself.
    progress.setCancelButton(nullptr);
    progress.setModal(true);
    progress.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setRange(0, 100);
    // Reaching the maximum resets the progress dialog, so it does not pop up by itself before a
    // copy starts.
    progress.setValue(100);

    // setChecked() does not emit clicked(), so the slots below do not run for the initial choice
    // and the destinations are set here directly. The button arrays must be filled by then.
    updatecopyradiobtns(1);
    updatecopyradiooutbtns(1);
    ui->rbcopya->setChecked(true);
    ui->rbcopyout1->setChecked(true);
}

DialogCopy::~DialogCopy()
{
    // Frees just the struct of pointers; the widgets are children of the dialog and go with it.
    delete ui;
}

// Hides what the model lacks; the preselection then cycles within the
// channels that remain, so no copy can target a missing channel.
void DialogCopy::refreshcopy(byte model)
{
    inputsshown = model == kModel26 || model == kModel24 ? 2 : kInputs;
    outputsshown = model == kModel26 ? 6 : model == kModel24 ? 4 : kOutputs;
    for (int i = 0; i < kInputs; ++i) {
        sourcein[i]->setVisible(i < inputsshown);
        destin[i]->setVisible(i < inputsshown);
    }
    for (int o = 0; o < kOutputs; ++o) {
        sourceout[o]->setVisible(o < outputsshown);
        destout[o]->setVisible(o < outputsshown);
    }
    // A hidden button can still be checked, so the selection is tested against the new limits.
    // With four outputs shown and output 7 checked, so is 6: the preselection restarts from output
    // 1, output 2 becomes the destination, and the source moves to output 1 below.
    const int si = checkedindex(sourcein, kInputs);
    const int so = checkedindex(sourceout, kOutputs);
    updatecopyradiobtns(si < inputsshown ? si + 1 : 1);
    updatecopyradiooutbtns(so < outputsshown ? so + 1 : 1);
    if (si >= inputsshown)
        sourcein[0]->setChecked(true);
    if (so >= outputsshown)
        sourceout[0]->setChecked(true);
}

// Source `btn` (1-based) checks the next destination within the channels
// shown and disables the source's own destination.
void DialogCopy::preselect(QRadioButton *const *destinations, int count, int shown, int btn)
{
    if (btn < 1 || btn > count)
        return;
    // The 1-based source number doubles as the 0-based index of the next channel, and the
    // remainder wraps the last one round. With 4 shown, source 2 checks index 2, the third
    // channel, and source 4 gives 4 % 4 = 0, the first. A source beyond those shown wraps at the
    // full count.
    const int cycle = btn <= shown ? shown : count;
    destinations[btn % cycle]->setChecked(true);
    // This also enables the destination that the previous source had disabled.
    for (int i = 0; i < count; ++i)
        destinations[i]->setEnabled(i != btn - 1);
}

int DialogCopy::checkedindex(QRadioButton *const *buttons, int count)
{
    for (int i = 0; i < count; ++i)
        if (buttons[i]->isChecked())
            return i;
    // With nothing checked the first channel counts as chosen, so callers always get a valid
    // index.
    return 0;
}

void DialogCopy::updatecopyradiobtns(int btn) { preselect(destin, kInputs, inputsshown, btn); }
void DialogCopy::updatecopyradiooutbtns(int btn) { preselect(destout, kOutputs, outputsshown, btn); }

// These slots are connected by their names in setupUi(), so renaming a slot or its button cuts the
// link without a compile error. Clicking a source that is already checked also lands here and puts
// the destination back to the next channel.
void DialogCopy::on_rbcopya_clicked() { if (ui->rbcopya->isChecked()) updatecopyradiobtns(1); }
void DialogCopy::on_rbcopyb_clicked() { if (ui->rbcopyb->isChecked()) updatecopyradiobtns(2); }
void DialogCopy::on_rbcopyc_clicked() { if (ui->rbcopyc->isChecked()) updatecopyradiobtns(3); }
void DialogCopy::on_rbcopyd_clicked() { if (ui->rbcopyd->isChecked()) updatecopyradiobtns(4); }
void DialogCopy::on_rbcopyout1_clicked() { if (ui->rbcopyout1->isChecked()) updatecopyradiooutbtns(1); }
void DialogCopy::on_rbcopyout2_clicked() { if (ui->rbcopyout2->isChecked()) updatecopyradiooutbtns(2); }
void DialogCopy::on_rbcopyout3_clicked() { if (ui->rbcopyout3->isChecked()) updatecopyradiooutbtns(3); }
void DialogCopy::on_rbcopyout4_clicked() { if (ui->rbcopyout4->isChecked()) updatecopyradiooutbtns(4); }
void DialogCopy::on_rbcopyout5_clicked() { if (ui->rbcopyout5->isChecked()) updatecopyradiooutbtns(5); }
void DialogCopy::on_rbcopyout6_clicked() { if (ui->rbcopyout6->isChecked()) updatecopyradiooutbtns(6); }
void DialogCopy::on_rbcopyout7_clicked() { if (ui->rbcopyout7->isChecked()) updatecopyradiooutbtns(7); }
void DialogCopy::on_rbcopyout8_clicked() { if (ui->rbcopyout8->isChecked()) updatecopyradiooutbtns(8); }

// close() reaches done() through reject(), as the window's close button does.
void DialogCopy::on_pushButton_clicked() { close(); }

// Closing during a wait ends the wait; the slot that waits cleans up.
void DialogCopy::done(int result)
{
    closing = true;
    QDialog::done(result);
}

void DialogCopy::on_inputcopy_clicked()
{
    copychannel(checkedindex(sourcein, kInputs), checkedindex(destin, kInputs));
}

void DialogCopy::on_inputcopy_2_clicked()
{
    if (!gdata->curdevice->online) {
        msgbox::critical(this, profile::placetext(profile::textplace::copy_offlinetitle), profile::placetext(profile::textplace::copy_offlinetext));
        return;
    }
    // Output channels are numbered after the four inputs: output 3 has index 2 and is channel 4 +
    // 2 = 6.
    copychannel(kInputs + checkedindex(sourceout, kOutputs), kInputs + checkedindex(destout, kOutputs));
}

// The operation's own controls take no clicks while it waits; "退出" and the
// window's close button stay, and end the wait.
void DialogCopy::setwaiting(bool on)
{
    // Events are handled during a wait, so copywait() can be called while a copy still waits. The
    // count then goes 1, 2, 1, 0, and the controls stay disabled until it is back at 0.
    waitdepth += on ? 1 : -1;
    const bool idle = waitdepth == 0;
    ui->groupBox_8->setEnabled(idle);
    ui->groupBox_9->setEnabled(idle);
    // Override cursors stack up, so one is pushed on the first entry only, to match the single
    // restore at depth 0.
    if (on && waitdepth == 1)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    if (idle)
        QApplication::restoreOverrideCursor();
}

void DialogCopy::copychannel(int source, int destination)
{
    // A second copy must not start inside the first, since both would share the progress window
    // and the closing flag.
    if (waitdepth > 0)
        return;
    closing = false;
    // The functions below keep this record for the acknowledgement flag and the comparison, even
    // if another device is selected during the wait.
    CDeviceData *d = gdata->curdevice;
    const bool outputs = source >= kInputs;
    channelreadback::startprogress(progress, outputs ? profile::placetext(profile::textplace::copy_outputsprogress) : profile::placetext(profile::textplace::copy_inputsprogress), 0);
    setwaiting(true);
    // The comparison runs only after a lost acknowledgement followed by a complete read-back.
    const channelreadback::Change change{
        [this, d, source, destination]() {
            return channelwaits::acknowledge(channelwaits::Dialog::Copy, progress, d->copyflag,
                                             [source, destination]() { sendcopychannel(source, destination); },
                                             [this]() { return closing; });
        },
        [this]() { return readback(); },
        [d, source, destination]() { return samechannel(d->images[1], source, destination); }};
    const channelreadback::Verdict verdict = channelreadback::applyandreadback(change);
    // Ends the waiting state before the box opens, which would otherwise stand under a busy cursor
    // with the controls disabled.
    setwaiting(false);
    channelreadback::tell(this, verdict,
                          {outputs ? profile::placetext(profile::textplace::copy_failedtitle) : QStringLiteral("拷贝数据失败"),
                           outputs ? profile::placetext(profile::textplace::copy_failedtext) : QStringLiteral("请再试一次"),
                           QStringLiteral("拷贝数据成功"), QStringLiteral("设备已完成拷贝"),
                           QStringLiteral("设备状态未知\n请再试一次")});
}

// A read-back with a block missing is not the processor's data: the record
// keeps what it held and the user is told.
void DialogCopy::copywait()
{
    setwaiting(true);
    const channelreadback::Outcome read = readback();
    setwaiting(false);
    // A read-back stopped by closing the dialog is no failure and stays silent.
    if (read == channelreadback::Outcome::Failed)
        channelreadback::tellreadbackfailure(this);
}

channelreadback::Outcome DialogCopy::readback()
{
    // The signal goes out only once all blocks are in the record, and while the controls are still
    // disabled.
    return channelwaits::readback(channelwaits::Dialog::Copy, progress, [this]() { return closing; },
                                  [this]() { emit updataallviews(); });
}
