// The full build's own part of the main window (the hooks in mainwindow.h):
// the TCP/IP link mode beside the serial line, the start-up restore of the
// last link, removing devices from the list, the list's online marks, the
// page buttons following the page in front, and the reply flags of
// names, blocks and writes.
#include "mainwindow.h"

#include "appglobals.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "diagnostics.h"
#include "formchtool.h"
#include "formgain.h"
#include "formmainview.h"
#include "formtoolbutton.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linksettings.h"
#include "net_if.h"
#include "pagewindows.h"
#include "protocol.h"
#include "replywait.h"
#include "sendbatch.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

using namespace proto;

namespace {

bool tcpsocketconnected()
{
    return tcpdlg && tcpdlg->tcplink->state() == QAbstractSocket::ConnectedState;
}

// Checks the button of page i alone; none for a number no page has.
void checkpagebutton(MainWindow *window, int i)
{
    QPushButton *const buttons[] = {window->pushButton, window->pushButton_2, window->pushButton_3, window->pushButton_4,
                                    window->pushButton_5, window->pushButton_6, window->pushButton_7};
    for (int k = 0; k < 7; ++k) {
        // The buttons are auto-exclusive: lift that while unchecking the rest.
        buttons[k]->setAutoExclusive(false);
        buttons[k]->setChecked(k == i);
        buttons[k]->setAutoExclusive(true);
    }
}

// The page number of a page's sub-window, -1 for none.
int pageof(const QMdiSubWindow *w)
{
    const QMdiSubWindow *const subs[] = {gdata->winmain, gdata->wingain, gdata->windelay, gdata->wingeq,
                                         gdata->winlimit, gdata->wineq, gdata->winset};
    const auto at = std::find(std::begin(subs), std::end(subs), w);
    return at == std::end(subs) ? -1 : int(at - std::begin(subs));
}

} // namespace

// ---- the hooks ----

void MainWindow::setupbuild()
{
    CComCtrl *com = &comctrl();
    connect(com, &CComCtrl::loadname, this, &MainWindow::loadname);
    connect(com, &CComCtrl::loadcurprogram1to25isokflag, this, &MainWindow::loadcurprogram1to25isokflag);
    connect(com, &CComCtrl::loadwritecurprogram1to25isokflag, this, &MainWindow::loadwritecurprogram1to25isokflag);
    // A link the user picks (or leaves) is newer than the one stored: once
    // taken, the start-up restore would only undo it, toggling the serial
    // action or dialling again under a search. Connected before settcpip,
    // whose dialog waits, so the restore cannot fire while it is open.
    for (QAction *a : {actionRS232, actionNo_Cone, actionTCPIP})
        connect(a, &QAction::triggered, &starttimer, &QTimer::stop);
    connect(actionTCPIP, &QAction::triggered, this, &MainWindow::settcpip);
    connect(actionClear_ALL, &QAction::triggered, this, &MainWindow::ClearAllDevice);
    connect(actionDelete, &QAction::triggered, this, &MainWindow::DeleteSelect);
    connect(this, &MainWindow::updatebuttonEn, formchtool, &FormChTool::setbuttonEn);
    connect(mainview, &FormMainView::sChangeButtonview, this, &MainWindow::setButtonView);
    connect(formtoolbutton, &FormToolButton::sChangeButtonview, this, &MainWindow::setButtonView);

    starttimer.setParent(this);
    // Precise: a coarse timer may end up to 5 % early, before the 2.5 s.
    starttimer.setTimerType(Qt::PreciseTimer);
    connect(&starttimer, &QTimer::timeout, this, &MainWindow::Time_set);
    starttimer.start(2500);
    connect(this, &MainWindow::readconnectsetting, this, &MainWindow::readTCPsetting);

    // The pages appear with the first device picked (removing them all hides them again).
    mdiArea->hide();
    setpagebuttonsenabled(false);
}

void MainWindow::holdbuildcontrols(bool idle)
{
    actionDelete->setEnabled(idle);
    actionClear_ALL->setEnabled(idle);
    actionTCPIP->setEnabled(idle);
    emit updatebuttonEn(idle ? 1 : 0);
}

bool MainWindow::findonotherlink()
{
    if (gdata->connectmode == kLinkTcp) {
        // A link that dropped is dialled again, as serial discovery opens
        // its port again; one never opened is left to the link actions.
        if (!tcpsocketconnected() && tcpdropped && tcpdlg) {
            setbusy(true);
            tcpdlg->on_pushButton_ok_clicked();
            setbusy(false);
            tcpdropped = !tcpdlg->tcpconnected;
        }
        if (!tcpsocketconnected()) {
            comshow->setText(QStringLiteral("Can't Find"));
            actionRS232->setChecked(false);
            actionNo_Cone->setChecked(true);
            actionTCPIP->setChecked(false);
            return true;
        }
        setbusy(true);
        comctrl().startthreads();
        {
            // The sweep's answers are those that come while it waits.
            const replywait::Scope listening;
            sendfinddevice();
            delayms(200);
        }
        setbusy(false);
        actionRS232->setChecked(false);
        actionNo_Cone->setChecked(false);
        actionTCPIP->setChecked(true);
        emit updateguibtns(kRedrawOnly);
        return true;
    }
    // No link chosen: nothing to search.
    return gdata->connectmode != kLinkSerial;
}

void MainWindow::leaveotherlink()
{
    actionTCPIP->setChecked(false);
    if (gdata->connectmode == kLinkTcp) {
        // The data path closes before the socket: what is pending for the
        // devices goes out and the writer has written it (closeport).
        if (comctrl().comopened)
            closeport();
        if (tcpsocketconnected()) {
            tcpdlg->tcplink->disconnecttcp();
            tcpdlg->tcpconnected = false;
        }
        comctrl().stopthreads();
        // The processors were reached over TCP/IP: none stays online for
        // edits to go out on the serial line to a processor never connected there.
        alloffline();
    }
}

void MainWindow::otherlinkdropped()
{
    tcpdropped = gdata->connectmode == kLinkTcp;
    actionTCPIP->setChecked(false);
    if (tcpdlg)
        tcpdlg->tcpconnected = false;
}

void MainWindow::serialchosen()
{
    writeRegd(QStringLiteral("COM"));
}

// The page buttons name the page in front, however it came there (brought
// up from anywhere, left in front by a page closed or minimized); with no
// page shown, none.
void MainWindow::frontfollowed()
{
    checkpagebutton(this, pageof(frontpage()));
}

void MainWindow::devicepicked()
{
    mdiArea->show();
    setpagebuttonsenabled(true);
}

// ---- page switching ----

// A page asked for from elsewhere (the overview's jumps, the toolbar). It is
// brought up, or refused, on the way, and either ends with frontfollowed:
// the button of the page in front is checked already, and the one of a page
// the lock state refused is not.
void MainWindow::setButtonView(int) {}

// ---- link modes ----

void MainWindow::Time_set()
{
    emit readconnectsetting();
    starttimer.stop();
}

void MainWindow::readTCPsetting()
{
    auto settings = linksettings::openkey(linksettings::kTcpKey);
    const QVariant flag = settings->value(QLatin1String(linksettings::kTcpFlag));
    if (!flag.isValid()) {
        settings->setValue(QLatin1String(linksettings::kTcpFlag), QStringLiteral("COM"));
        qCDebug(lcshell) << "no regedit";
        return;
    }
    const QString mode = flag.toString();
    if (mode == QLatin1String("TCP")) {
        actionTCPIP->setChecked(true);
        if (!tcpokconnection)
            tcpokconnection = connect(this, &MainWindow::pushButton_ok, tcpdlg, &forsettcpip::on_pushButton_ok_clicked);
        emit pushButton_ok();
        if (tcpdlg->tcpconnected) {
            comshow->setText(QString::fromUtf8("网络正常"));
            setlinkmode(kLinkTcp);
            actionNo_Cone->setChecked(false);
            actionTCPIP->setChecked(true);
        } else {
            comshow->setText(QString::fromUtf8("脱机中"));
            setlinkmode(kLinkNone);
            tcpdlg->tcpconnected = false;
            actionNo_Cone->setChecked(true);
            actionTCPIP->setChecked(false);
        }
        return;
    }
    if (mode == QLatin1String("COM")) {
        actionRS232->trigger();
        return;
    }
    qCDebug(lcshell) << "no connect";
}

void MainWindow::writeRegd(QString regvalue)
{
    linksettings::openkey(linksettings::kTcpKey)->setValue(QLatin1String(linksettings::kTcpFlag), regvalue);
}

void MainWindow::settcpip()
{
    auto startdatapath = [this]() {
        comctrl().startthreads();
        actionNo_Cone->setChecked(false);
    };
    if (actionTCPIP->isChecked()) {
        // Leaving the serial line as the other actions do: what is pending
        // goes out on it before the port closes, and no record stays online
        // for edits to go to a processor never connected over TCP/IP.
        if (gdata->connectmode != kLinkTcp) {
            if (comctrl().comopened)
                closeport();
            alloffline();
        }
        actionNo_Cone->setChecked(false);
        actionRS232->setChecked(false);
        writeRegd(QStringLiteral("TCP"));
        if (tcpsocketconnected()) {
            setlinkmode(kLinkTcp);
            startdatapath();
            return;
        }
        tcpdlg->showtcpipdialog();
        setlinkmode(kLinkTcp);
        if (tcpdlg->tcpconnected) {
            comshow->setText(QString::fromUtf8("网络正常"));
            actionNo_Cone->setChecked(false);
            actionTCPIP->setChecked(true);
            startdatapath();
        } else {
            comshow->setText(QString::fromUtf8("脱机中"));
            tcpdlg->tcpconnected = false;
            actionNo_Cone->setChecked(true);
            actionTCPIP->setChecked(false);
        }
        return;
    }
    // The data path closes first, while the link is still TCP/IP: what is
    // pending goes out and the writer has written it before the socket goes.
    closeport();
    if (tcpsocketconnected())
        tcpdlg->tcplink->disconnecttcp();
    actionTCPIP->setChecked(false);
    setlinkmode(kLinkNone);
    actionNo_Cone->setChecked(true);
    tcpdlg->tcpconnected = false;
    // No device can be reached now: none stays online for edits to go nowhere.
    alloffline();
    comshow->setText(QString::fromUtf8("脱机中"));
}

// ---- removing devices ----

// After the list changed: the selection names the slot its device now holds,
// or, its device gone, nothing (the offline record is shown).
void MainWindow::followselection()
{
    const int n = slotof(gdata->curmodel, gdata->curaddress);
    if (n >= 0 && finddevicedata(gdata->curmodel, gdata->curaddress)) {
        gdata->curslot = byte(n);
        return;
    }
    gdata->curslot = kSlots;
    gdata->curmodel = 0;
    gdata->curaddress = 0;
    gdata->curdevice = offlinedevice;
    followfront();
}

// Removes a record; the pages never keep pointing at a freed one.
void MainWindow::forgetdevice(byte model, byte address)
{
    CDeviceData *d = finddevicedata(model, address);
    SendBatch::forget(d);
    if (d == gdata->curdevice)
        gdata->curdevice = offlinedevice;
    removedevicedata(model, address);
}

void MainWindow::DeleteSelect()
{
    const int sel = gdata->curslot;
    if (sel >= kSlots || gdata->slotfound[sel] || gdata->slotonline[sel])
        return;
    if (gdata->slotused[sel]) {
        const QString label = gdata->slotlabel(sel);
        qCDebug(lcshell) << "device :" << label;
        byte model = 0;
        byte address = 0;
        if (parselabel(label, model, address))
            forgetdevice(model, address);
    }
    gdata->slotused[sel] = 0;
    for (int j = sel; j < kSlots - 1; ++j) {
        if (!gdata->slotused[j + 1])
            continue;
        gdata->slotused[j] = 1;
        gdata->setslotlabel(j, gdata->slotlabel(j + 1));
        gdata->slotfound[j] = gdata->slotfound[j + 1];
        gdata->slotonline[j] = gdata->slotonline[j + 1];
        gdata->slotused[j + 1] = 0;
        gdata->setslotlabel(j + 1, QString());
        gdata->slotfound[j + 1] = 0;
        gdata->slotonline[j + 1] = 0;
    }
    followselection();
    mdiArea->hide();
    nextaddress48 = nextaddress26 = nextaddress24 = 1;
    handadded = 0;
    emit updateguibtns(kRedrawOnly);
}

void MainWindow::ClearAllDevice()
{
    for (int i = 0; i < kSlots; ++i) {
        if (gdata->slotonline[i]) {
            if (i != 0) {
                gdata->setslotlabel(0, gdata->slotlabel(i));
                gdata->slotused[0] = 1;
                gdata->slotonline[0] = 1;
                gdata->slotfound[0] = gdata->slotfound[i];
                gdata->setslotlabel(i, QString());
                gdata->slotused[i] = 0;
                gdata->slotonline[i] = 0;
                gdata->slotfound[i] = 0;
            }
        } else if (gdata->slotused[i]) {
            const QString label = gdata->slotlabel(i);
            qCDebug(lcshell) << "device :" << label;
            gdata->slotfound[i] = 0;
            gdata->slotused[i] = 0;
            byte model = 0;
            byte address = 0;
            if (parselabel(label, model, address))
                forgetdevice(model, address);
        } else {
            gdata->slotfound[i] = 0;
        }
    }
    followselection();
    mdiArea->hide();
    setpagebuttonsenabled(false);
    nextaddress48 = nextaddress26 = nextaddress24 = 1;
    handadded = 0;
    emit updateguibtns(kRedrawOnly);
}

// ---- reply flags ----

void MainWindow::loadname() { setifanswer(&CDeviceData::nameflag); }
void MainWindow::loadcurprogram1to25isokflag() { setifanswer(&CDeviceData::blockflag); }
void MainWindow::loadwritecurprogram1to25isokflag() { setifanswer(&CDeviceData::writeokflag); }
