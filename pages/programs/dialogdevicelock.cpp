#include "dialogdevicelock.h"

#include "cglobaldata.h"
#include "commands.h"
#include "devicetext.h"
#include "hextext.h"
#include "msgbox.h"
#include "replywait.h"
#include "textplaces.h"
#include "textroom.h"
#include "ui_dialogdevicelock.h"
#include "waitedrequest.h"

#include <QApplication>

using namespace proto;

namespace {

// One send each: the lock verdict within about 5.6 s, the unlock verdict
// within 1.6 s, the connect reply that tells the lock state within 1.1 s.
constexpr WaitTiming kLockWait = {100, 5500, 1};
constexpr WaitTiming kUnlockWait = {100, 1500, 1};
constexpr WaitTiming kConnectWait = {100, 1000, 1};

// Overwrites a text before letting it go, so no copy of a password lingers.
void wipe(QString &s)
{
    s.fill(QLatin1Char('0'));
    s.clear();
}

void wipe(QByteArray &b)
{
    b.fill('\0');
    b.clear();
}

}

DialogDeviceLock::DialogDeviceLock(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_DialogDeviceLock)
{
    ui->setupUi(this);
    ui->rbcopya->setText(profile::placetext(profile::textplace::lock_levela));
    ui->rbcopyb->setText(profile::placetext(profile::textplace::lock_levelb));
    ui->rbcopyc->setText(profile::placetext(profile::textplace::lock_levelc));
    // No level may read as another's meaning cut short.
    for (QWidget *level : {ui->rbcopya, ui->rbcopyb, ui->rbcopyc})
        growtotext(level);
}

DialogDeviceLock::~DialogDeviceLock()
{
    ui->Editname->clear();
    delete ui;
}

// A locked processor can only be unlocked here, an open one only locked.
void DialogDeviceLock::refreshlock()
{
    QRadioButton *const levels[] = {ui->rbcopya, ui->rbcopyb, ui->rbcopyc, ui->rbcopyd};
    const int state = gdata->curdevice->lockstate;
    const bool locked = state >= 1 && state <= kLockLevels;
    ui->pushButton->setVisible(locked);
    ui->pushButton_2->setVisible(!locked);
    for (int k = 0; k < kLockLevels; ++k) {
        // Exclusive buttons can only be all unchecked with the rule lifted.
        levels[k]->setAutoExclusive(false);
        levels[k]->setChecked(locked && k == state - 1);
        levels[k]->setAutoExclusive(true);
    }
}

void DialogDeviceLock::on_pushButton_3_clicked() { close(); }

// Closing during a wait ends the wait; the slot that waits cleans up.
void DialogDeviceLock::done(int result)
{
    closing = true;
    QDialog::done(result);
}

// The password as the processor takes it: trimmed, padded with spaces to 8
// characters, in the device's code page, 8 bytes as hex text.
bool DialogDeviceLock::passwordtext(QString &hex, bool unlocking)
{
    QString text = ui->Editname->text().trimmed();
    if (text.isEmpty()) {
        if (unlocking)
            msgbox::critical(this, profile::placetext(profile::textplace::lock_unlockemptytitle), profile::placetext(profile::textplace::lock_unlockemptytext));
        else
            msgbox::critical(this, profile::placetext(profile::textplace::lock_lockemptytitle), QStringLiteral("请输入密码"));
        return false;
    }
    text = text.leftJustified(kPasswordLen, QLatin1Char(' '));
    QByteArray bytes = todevicetext(text).left(kPasswordLen);
    hex = bytestohexstr(bytes);
    wipe(bytes);
    wipe(text);
    return true;
}

void DialogDeviceLock::setwaiting(bool on, bool busycursor)
{
    waiting = on;
    ui->pushButton->setEnabled(!on);
    ui->pushButton_2->setEnabled(!on);
    ui->groupBox_7->setEnabled(!on);
    ui->Editname->setEnabled(!on);
    if (busycursor) {
        if (on)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}

// The processor's own lock state, read with a connect request: whether it
// now stands as `mode` asked. The main window's connect handling applies the
// state to the record and the pages.
bool DialogDeviceLock::confirmstate(int mode)
{
    CDeviceData *d = gdata->curdevice;
    WaitedRequest wait([this]() { return closing; });
    if (!wait.run(d->connectflag, []() { sendconnect(); }, kConnectWait))
        return false;
    return mode == kLockUnlock ? d->lockstate == 0 : d->lockstate == mode - kLockModeBase;
}

// Sends the lock command and waits for the verdict. Without one a late reply
// may still have changed the processor, so its lock state is read back.
// Neither the field, the text nor the request keeps the password afterwards.
bool DialogDeviceLock::sendlock(int mode, QString &hex)
{
    closing = false;
    CDeviceData *d = gdata->curdevice;
    d->lockreply = 0;
    setwaiting(true, mode != kLockUnlock);
    WaitedRequest wait([this]() { return closing; });
    wait.run(d->readyflag, [this, mode, &hex]() {
        senddevicelock(mode, hex);
        wipe(hex);
        wipe(gdata->cmdstring);
        ui->Editname->clear();
    }, mode == kLockUnlock ? kUnlockWait : kLockWait);
    // The connect request after a change is not waited for; the main window
    // takes its reply, the processor's lock state, whenever it comes.
    bool accepted = false;
    if (d->readyflag) {
        accepted = d->lockreply != 0;
        if (accepted)
            replywait::untilanswered(sendconnect);
    } else if (closing) {
        replywait::untilanswered(sendconnect);
    } else {
        accepted = confirmstate(mode);
    }
    setwaiting(false, mode != kLockUnlock);
    return accepted && !closing;
}

void DialogDeviceLock::on_pushButton_2_clicked()
{
    if (waiting)
        return;
    QRadioButton *const levels[] = {ui->rbcopya, ui->rbcopyb, ui->rbcopyc, ui->rbcopyd};
    int mode = kLockModeBase + 1;
    for (int k = 0; k < kLockLevels; ++k)
        if (levels[k]->isChecked())
            mode = kLockModeBase + 1 + k;
    QString hex;
    if (!passwordtext(hex, false))
        return;
    const QMessageBox::StandardButton answer =
        msgbox::show(this, QMessageBox::Warning, QStringLiteral("加锁"), profile::placetext(profile::textplace::lock_questiontext),
                     QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        wipe(hex);
        return;
    }
    if (sendlock(mode, hex)) {
        msgbox::information(this, QStringLiteral("加锁成功"), profile::placetext(profile::textplace::lock_donetext));
        close();
    } else if (!closing) {
        msgbox::information(this, QStringLiteral("加锁失败"), QStringLiteral("请再试一次"));
    }
}

void DialogDeviceLock::on_pushButton_clicked()
{
    if (waiting)
        return;
    QString hex;
    if (!passwordtext(hex, true))
        return;
    if (sendlock(kLockUnlock, hex)) {
        msgbox::information(this, QStringLiteral("解锁成功"), profile::placetext(profile::textplace::lock_unlockdonetext));
        close();
    } else if (!closing) {
        msgbox::information(this, QStringLiteral("解锁失败"), QStringLiteral("请再试一次"));
    }
}
