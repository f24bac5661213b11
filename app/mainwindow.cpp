#include "mainwindow.h"

#include "appglobals.h"
#include "blockread.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "cportbase.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "formdelay.h"
#include "formeq.h"
#include "formgain.h"
#include "formgeq.h"
#include "formlimit.h"
#include "formmainview.h"
#include "formsetview.h"
#include "linkmode.h"
#include "msgbox.h"
#include "pagewindows.h"
#include "profile.h"
#include "protocol.h"
#include "replywait.h"
#include "sendbatch.h"
#include "textplaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QUrl>

#include <optional>

using namespace proto;

namespace {

struct ModelInfo {
    byte model;
    int guitype;
    const char *const &name;   // the build's name of the model
};
constexpr ModelInfo kModels[] = {
    {kModel48, 0, profile::modelname48},
    {kModel26, 1, profile::modelname26},
    {kModel24, 2, profile::modelname24},
};
const ModelInfo *modelinfo(byte model)
{
    for (const ModelInfo &m : kModels)
        if (m.model == model)
            return &m;
    return nullptr;
}

} // namespace

QString devicelabel(byte model, byte address)
{
    const ModelInfo *m = modelinfo(model);
    const QString id = QStringLiteral("%1").arg(address, 2, 16, QLatin1Char('0'));
    return m ? QLatin1String(m->name) + QLatin1Char(':') + id : id;
}

int guitypeof(byte model)
{
    const ModelInfo *m = modelinfo(model);
    return m ? m->guitype : -1;
}

bool MainWindow::parselabel(const QString &label, byte &model, byte &address)
{
    for (const ModelInfo &m : kModels) {
        // The prefix devicelabel() writes for the model, whatever its name's length.
        if (label.startsWith(QLatin1String(m.name) + QLatin1Char(':'))) {
            bool ok = false;
            const int id = label.right(2).toInt(&ok, 16);
            if (!ok)
                return false;
            model = m.model;
            address = byte(id);
            return true;
        }
    }
    return false;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setupUi(this);
    // Texts the builds word differently.
    actionNo_Cone->setText(profile::placetext(profile::textplace::main_disconnectaction));
    if (profile::pagebuttonfont) {
        // The build's own fonts for the page buttons and the menu bar.
        for (QPushButton *b : {pushButton, pushButton_2, pushButton_3, pushButton_4, pushButton_5, pushButton_6, pushButton_7}) {
            QFont font(QString::fromUtf8(profile::pagebuttonfont), profile::pagebuttonfontsize);
            font.setBold(true);
            b->setFont(font);
        }
        QFont menufont(QString::fromUtf8(profile::menubarfont), profile::menubarfontsize);
        menufont.setBold(true);
        Ui_MainWindow::menuBar->setFont(menufont);
    }
    // The application style puts the logo in this corner; a build may show none.
    if (!profile::showlogo)
        widgetlog->hide();
    nextaddress48 = nextaddress26 = nextaddress24 = 1;
    handadded = 0;

    CComCtrl *com = &comctrl();
    // A discovery reply lists its sender only as the answer to a request of
    // the sweep that still waits for it; findcomok itself also serves the
    // connect reply and the internal additions.
    connect(com, &CComCtrl::findok, this, [this](byte model, byte id) {
        if (replywait::answering())
            findcomok(model, id);
    });
    connect(com, &CComCtrl::connectok, this, &MainWindow::connectok);
    connect(com, &CComCtrl::readprogramname, this, &MainWindow::readprogramname);
    connect(com, &CComCtrl::loadcurprogramdata, this, &MainWindow::loadcurprogramdata);
    connect(com, &CComCtrl::loadcurprogramisready, this, &MainWindow::loadcurprogramisready);
    connect(com, &CComCtrl::loadcopy, this, &MainWindow::loadcopy);
    connect(com, &CComCtrl::writeok, this, &MainWindow::writeok);
    connect(com, &CComCtrl::muterevok, this, &MainWindow::muterevok);
    connect(com, &CComCtrl::lockreturn, this, &MainWindow::lockreturn);
    connect(com, &CComCtrl::logreturn, this, &MainWindow::logreturn);
    connect(com, &CComCtrl::linkdropped, this, &MainWindow::linkdropped);
    connect(actionNo_Cone, &QAction::triggered, this, &MainWindow::cutconnect);
    connect(actionRS232, &QAction::triggered, this, &MainWindow::set232);
    connect(actionAbout, &QAction::triggered, this, &MainWindow::setabout);
    connect(actionHelp, &QAction::triggered, this, &MainWindow::sethelp);
    connect(actionMQ85XT, &QAction::triggered, this, &MainWindow::addnewbtns);
    connect(actionMQ26XT, &QAction::triggered, this, &MainWindow::addnewbtns26X);
    connect(actionMQ24XT, &QAction::triggered, this, &MainWindow::addnewbtns24X);
    connect(actionFind_Online, &QAction::triggered, this, &MainWindow::finddevice);
    connect(this, &MainWindow::updateguibtns, formchtool, &FormChTool::refreshguibtns);
    connect(formchtool, &FormChTool::startgui, this, &MainWindow::startgui);

    auto addpage = [this](QWidget *page, const QString &title) {
        page->setWindowTitle(title);
        return mdiArea->addSubWindow(page);
    };
    mainview = new FormMainView(mdiArea);
    gdata->winmain = addpage(mainview, "主控制 窗口");
    gainview = new FormGain(mdiArea);
    gdata->wingain = addpage(gainview, "增益 窗口");
    delayview = new FormDelay(mdiArea);
    gdata->windelay = addpage(delayview, "延时 窗口");
    geqview = new FormGeq(mdiArea);
    gdata->wingeq = addpage(geqview, "图示均衡 窗口");
    eqview = new FormEq(mdiArea);
    gdata->wineq = addpage(eqview, "参数均衡 窗口");
    limitview = new FormLimit(mdiArea);
    gdata->winlimit = addpage(limitview, "压限 窗口");
    setview = new FormSetView(mdiArea);
    gdata->winset = addpage(setview, profile::placetext(profile::textplace::main_settingswindow));

    connect(formtoolbutton, &FormToolButton::connectcom, this, &MainWindow::connectdevice);
    connect(formtoolbutton, &FormToolButton::updataallviews, this, &MainWindow::startgui);
    connect(formtoolbutton, &FormToolButton::refprogram, setview, refprogramslot());
    connect(mainview, &FormMainView::updategaindlg, gainview, &FormGain::updategain);
    connect(gainview, &FormGain::upmetubtns, mainview, &FormMainView::updatemetubtn);
    connect(gainview, &FormGain::updategainvalues, mainview, &FormMainView::updategainvalues);
    connect(com, &CComCtrl::readlight, gainview, &FormGain::readlight);
    connect(mainview, &FormMainView::updatedelaydlg, delayview, &FormDelay::updatedelay);
    connect(delayview, &FormDelay::updatedelayvalues, mainview, &FormMainView::updatedelayvalues);
    connect(mainview, &FormMainView::updategeqdlg, geqview, &FormGeq::updategeq);
    connect(geqview, &FormGeq::geqbypassalltomain, mainview, &FormMainView::updategeqbypass);
    connect(mainview, &FormMainView::updatelimitdlg, limitview, &FormLimit::updatelimit);
    connect(limitview, &FormLimit::updatelimitvalues, mainview, &FormMainView::updatelimitvalues);
    connect(mainview, &FormMainView::updateeqdlg, eqview, &FormEq::updateeq);
    connect(eqview, &FormEq::peqbypassalltomain, mainview, &FormMainView::updatepeqbypass);
    connect(setview, &FormSetView::updataallviews, this, &MainWindow::startgui);
    // The page's "联机" connects as the toolbar does: a connect reply is taken
    // only while a connect waits for it.
    setview->connectrequest = [this]() { connectdevice(); };
    // The program page's operations hold the device list and toolbar like the shell's own.
    connect(setview, &FormSetView::busychanged, this, [this](bool on) { setbusy(on); });

    initsubwindows();
    offlinedevice = gdata->curdevice;
    setfrontfollower([this]() {
        gainview->followmeters();
        frontfollowed();
    });

    connect(this, &MainWindow::updatemainview, mainview, &FormMainView::updatemainview);
    connect(this, &MainWindow::updatemainlock, mainview, &FormMainView::updatemainlock);
    connect(this, &MainWindow::updatedelaylock, delayview, &FormDelay::updatedelaylock);
    connect(this, &MainWindow::updategeqlock, geqview, &FormGeq::updategeqlock);
    connect(this, &MainWindow::updatelimitlock, limitview, &FormLimit::updatelimitlock);
    connect(this, &MainWindow::updatepeqlock, eqview, &FormEq::updatepeqlock);
    connect(this, &MainWindow::updategainlock, gainview, &FormGain::updategainlock);
    connect(this, &MainWindow::updategainview, gainview, &FormGain::updategainview);
    connect(this, &MainWindow::updatedelayview, delayview, &FormDelay::updatedelayview);
    connect(this, &MainWindow::updategeqview, geqview, &FormGeq::updategeqview);
    connect(this, &MainWindow::updatepeqview, eqview, &FormEq::updatepeqview);
    connect(this, &MainWindow::updatelimitview, limitview, &FormLimit::updatelimitview);
    connect(this, &MainWindow::updatesetview, setview, &FormSetView::refreshdata);
    connect(this, &MainWindow::refprogram, setview, refprogramslot());
    connect(eqview, &FormEq::sendtogainview, gainview, &FormGain::messgeformpeq);
    connect(eqview, &FormEq::sendtodelayview, delayview, &FormDelay::messgeformpeq);

    setupbuild();
}

// The workers stop before anything they read goes away; the pages go before
// the context record they read. An edit still waiting in a page's batch is
// the user's: it leaves, for the device it was made on, before the goodbyes.
MainWindow::~MainWindow()
{
    setfrontfollower(nullptr);
    SendBatch::sendallpending(SendBatch::Why::leaving);
    senddisconnectall();
    if (CPortBase *port = comctrl().serialport)
        port->closecom();
    comctrl().comopened = 0;
    delete aboutdlg;
    aboutdlg = nullptr;
    delete geqview;
    delete gainview;
    delete delayview;
    delete eqview;
    delete limitview;
    delete mainview;
    geqview = nullptr;
    gainview = nullptr;
    delayview = nullptr;
    eqview = nullptr;
    limitview = nullptr;
    mainview = nullptr;
    // The program page reads the context record too: it goes first here.
    delete setview;
    setview = nullptr;
    delete offlinedevice;
    delete gdata;
    gdata = nullptr;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A wait in progress sees this and ends early; the window closes after it.
    closing = true;
    QMainWindow::closeEvent(event);
}

void MainWindow::setpagebuttonsenabled(bool on)
{
    for (QPushButton *b : {pushButton, pushButton_2, pushButton_3, pushButton_4, pushButton_5, pushButton_6, pushButton_7})
        b->setEnabled(on);
}

// While a discovery, a connection or a read-out waits, nothing may start a
// second one or select another device: replies would land in the wrong record.
void MainWindow::setbusy(bool on)
{
    busydepth += on ? 1 : -1;
    const bool idle = busydepth == 0;
    for (QAction *a : {actionFind_Online, actionMQ85XT, actionMQ26XT, actionMQ24XT, actionRS232, actionNo_Cone})
        a->setEnabled(idle);
    formtoolbutton->setEnabled(idle);
    // The pages take no edit either: one made during a read-out would be
    // overwritten by the decode while the processor keeps it.
    mdiArea->setEnabled(idle);
    holdbuildcontrols(idle);
}

void MainWindow::alloffline()
{
    for (CDeviceData *d : devicelist())
        d->online = 0;
    std::fill(std::begin(gdata->slotonline), std::end(gdata->slotonline), byte(0));
    showonlinestate();
    emit updatesetview();
    emitlocks();
}

void MainWindow::setlinkmode(int mode)
{
    gdata->connectmode = byte(mode);
    ::setlinkmode(mode);
}

// Edits still pending go out first: the port is the way to their devices.
void MainWindow::closeport()
{
    SendBatch::sendallpending(SendBatch::Why::leaving);
    if (CPortBase *port = comctrl().serialport)
        port->closecom();
    comctrl().comopened = 0;
    comctrl().comname.clear();
}

void MainWindow::showoverview()
{
    // Closing hides the overview too; showing it brings it back, and the
    // page buttons (where they follow the front) then name it.
    bringup(gdata->winmain);
}

void MainWindow::emitlocks()
{
    emit updatemainlock();
    emit updategainlock();
    emit updatedelaylock();
    emit updategeqlock();
    emit updatepeqlock();
    emit updatelimitlock();
}

// ---- page switching ----

void MainWindow::on_pushButton_clicked()
{
    mainview->updatemetubtn();
    emit updatemainlock();
    setgainpageshown(false);
    showoverview();
}

void MainWindow::on_pushButton_2_clicked()
{
    gainview->updatemutebtns();
    emit updategainlock();
    showgainpage();
}

void MainWindow::on_pushButton_3_clicked()
{
    emit updatedelaylock();
    showdelaypage();
}

void MainWindow::on_pushButton_4_clicked()
{
    emit updategeqlock();
    showgeqpage();
}

void MainWindow::on_pushButton_5_clicked()
{
    emit updatelimitlock();
    showlimitpage();
}

void MainWindow::on_pushButton_6_clicked()
{
    eqview->updategainmute();
    gdata->nosenddelay = 1;
    eqview->sldrdelaymi->setValue(gdata->curdevice->delaycode(eqview->curchannel));
    gdata->nosenddelay = 0;
    emit updatepeqlock();
    showeqpage();
}

void MainWindow::on_pushButton_7_clicked()
{
    if (gdata->curdevice->online)
        emit refprogram();
    else
        msgbox::critical(this, profile::placetext(profile::textplace::main_refreshfailedtitle), profile::placetext(profile::textplace::main_refreshfailedtext));
    showsetpage();
}

// ---- link modes ----

void MainWindow::set232()
{
    leaveotherlink();
    if (actionRS232->isChecked()) {
        if (comctrl().comopened) {
            if (comctrl().findanswered)
                return;
            // Open but nobody answered there: closed, as when unchecked.
            actionRS232->setChecked(false);
        } else {
            if (!comdlgconnection)
                comdlgconnection = connect(&comctrl(), &CComCtrl::refreshcomdlg, comdlg, &DialogCom::refreshcomdlg);
            // Without TCP/IP, the port a device answered on (or the one picked
            // in the port dialog since) is opened again; otherwise the first
            // that opens.
            const bool opened = !profile::hastcp && comctrl().findanswered
                                    ? comctrl().opencom()
                                    : comctrl().findfirstcom() != QLatin1String("nocom") && comctrl().opencom();
            // The disconnect action is never checked beside this one: it
            // would say the port is closed while this says it is in use.
            actionNo_Cone->setChecked(false);
            if (!opened) {
                comshow->setText(QString::fromUtf8("打开失败"));
                return;
            }
            comshow->setText(comctrl().getcomname() + QStringLiteral(":OK"));
            serialchosen();
            setlinkmode(kLinkSerial);
            return;
        }
    }
    if (comctrl().comopened)
        closeport();
    alloffline();
    actionNo_Cone->setChecked(true);
    comshow->setText(profile::placetext(profile::textplace::main_comshowoffline));
}

void MainWindow::cutconnect()
{
    actionNo_Cone->setChecked(true);
    actionRS232->setChecked(false);
    if (comctrl().comopened)
        closeport();
    // No device can be reached now: none stays online for edits to go nowhere.
    alloffline();
    comshow->setText(profile::placetext(profile::textplace::main_comshowoffline));
    std::fill(std::begin(gdata->slotfound), std::end(gdata->slotfound), byte(0));
    emit updateguibtns(kRedrawOnly);
}

// ---- devices ----

void MainWindow::startgui()
{
    const int generation = ++startgeneration;
    // Edits still pending on the device shown so far go to it, not to this one.
    SendBatch::sendallpending();
    devicepicked();
    gdata->nosendgain = gdata->nosenddelay = gdata->nosendgeq = gdata->nosendpeq = gdata->nosendlimit = 1;
    // A selection that names no listed device shows the offline record.
    CDeviceData *d = finddevicedata(gdata->curmodel, gdata->curaddress);
    gdata->curdevice = d ? d : offlinedevice;
    showonlinestate();
    emit updatesetview();
    gdata->inputlinked = gdata->curdevice->inputslinked() ? 1 : 0;
    gdata->outputlinked = gdata->curdevice->outputslinked() ? 1 : 0;
    const int guitype = guitypeof(gdata->curdevice->model);
    if (guitype >= 0) {
        // The pages wait while they reload, and another device may be picked
        // meanwhile: its refresh, started inside this one, has shown it on
        // every page, so this one stops.
        void (MainWindow::*const views[])(int) = {&MainWindow::updatemainview, &MainWindow::updategainview,
                                                  &MainWindow::updatedelayview, &MainWindow::updategeqview,
                                                  &MainWindow::updatepeqview, &MainWindow::updatelimitview};
        for (auto view : views) {
            emit(this->*view)(guitype);
            if (generation != startgeneration)
                return;
        }
    }
    gdata->nosendgain = gdata->nosenddelay = gdata->nosendgeq = gdata->nosendpeq = gdata->nosendlimit = 0;
}

void MainWindow::finddevice()
{
    if (busy())
        return;
    if (findonotherlink())
        return;

    setbusy(true);
    comdlg->readcomlist();
    if (comctrl().comopened) {
        closeport();
        alloffline();
    }
    std::fill(std::begin(gdata->slotfound), std::end(gdata->slotfound), byte(0));
    comctrl().findanswered = 0;
    comctrl().comindex = 0;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // A port's sweep waits for its answers from its first request until the
    // port is left: only what it asked, and only meanwhile, is an answer.
    std::optional<replywait::Scope> listening;
    auto sweep = [&listening]() {
        listening.emplace();
        sendfinddevice();
    };
    for (int r = 0; r <= 30 && !closing; ++r) {
        if (r == 0) {
            if (comctrl().findfirstcom() == QLatin1String("nocom"))
                break;
            if (comctrl().opencom())
                sweep();
            delayms(200);
        } else if (r >= 2) {
            if (comctrl().comopened) {
                delayms(100);
                // The port's wait ends here: a processor that answered in
                // its last 100 ms is found on it, and the port stays open.
                if (comctrl().findanswered)
                    break;
                listening.reset();
                closeport();
            }
            const QString next = comctrl().findnextcom();
            if (next == QLatin1String("endcom"))
                break;
            if (next != QLatin1String("nocom") && comctrl().opencom())
                sweep();
            delayms(200);
        }
        if (comctrl().findanswered)
            break;
    }
    listening.reset();
    QApplication::restoreOverrideCursor();
    if (comctrl().findanswered) {
        comshow->setText(comctrl().getcomname() + QStringLiteral(":OK"));
        actionRS232->setChecked(true);
        actionNo_Cone->setChecked(false);
    } else {
        // The last port tried is not left open behind a failed search.
        if (comctrl().comopened)
            closeport();
        comshow->setText(QString::fromUtf8("打开失败"));
        actionRS232->setChecked(false);
        actionNo_Cone->setChecked(true);
    }
    setbusy(false);
    emit updateguibtns(kRedrawOnly);
}

void MainWindow::findcomok(byte guitype, byte guitypeid)
{
    // A model this program does not know gets no record.
    if (!modelinfo(guitype))
        return;
    const QString label = devicelabel(guitype, guitypeid);
    if (hasdevicedata(guitype, guitypeid)) {
        for (int n = 0; n < kSlots; ++n) {
            if (!gdata->slotused[n])
                continue;
            if (profile::movepagechannels)
                gdata->geqjump = gdata->eqjump = 1;
            if (gdata->slotlabel(n) == label) {
                gdata->slotfound[n] = 1;
                emit updateguibtns(kRedrawOnly);
                return;
            }
        }
        return;
    }
    for (int n = 0; n < kSlots; ++n) {
        if (gdata->slotused[n])
            continue;
        getdevicedata(guitype, guitypeid);
        if (profile::movepagechannels)
            gdata->geqjump = gdata->eqjump = 1;
        gdata->slotused[n] = 1;
        gdata->setslotlabel(n, label);
        gdata->slotfound[n] = 1;
        emit updateguibtns(kRedrawOnly);
        return;
    }
}

void MainWindow::addautofind(byte guitype, byte guitypeid)
{
    findcomok(guitype, guitypeid);
}

void MainWindow::addbyhand(byte model, byte &nextaddress)
{
    int n = 0;
    while (n < kSlots && gdata->slotused[n])
        ++n;
    if (n == kSlots)
        return;
    while (hasdevicedata(model, nextaddress))
        ++nextaddress;
    gdata->slotused[n] = 1;
    getdevicedata(model, nextaddress);
    if (profile::movepagechannels)
        gdata->geqjump = gdata->eqjump = 1;
    gdata->setslotlabel(n, devicelabel(model, nextaddress));
    ++handadded;
    emit updateguibtns(handadded);
}

void MainWindow::addnewbtns() { addbyhand(kModel48, nextaddress48); }
void MainWindow::addnewbtns26X() { addbyhand(kModel26, nextaddress26); }
void MainWindow::addnewbtns24X() { addbyhand(kModel24, nextaddress24); }

int MainWindow::slotof(byte model, byte address)
{
    const QString label = devicelabel(model, address);
    for (int n = 0; n < kSlots; ++n)
        if (gdata->slotused[n] && gdata->slotlabel(n) == label)
            return n;
    return -1;
}

void MainWindow::connectdevice()
{
    if (busy())
        return;
    CDeviceData *d = gdata->curdevice;
    // Only a listed device is connected: never the offline record, never a
    // device deleted since it was picked.
    if (profile::listonline && (d == offlinedevice || d != finddevicedata(gdata->curmodel, gdata->curaddress)))
        return;
    setbusy(true);
    // The slot's online mark, where the list shows one.
    auto setslotonline = [d](byte on) {
        const int n = slotof(d->model, d->address);
        if (profile::listonline && n >= 0)
            gdata->slotonline[n] = on;
    };
    if (d->online) {
        if (profile::listonline)
            d->namesloaded = 0;
        SendBatch::saygoodbye();
        setslotonline(0);
    } else {
        if (profile::listonline
            && std::none_of(std::begin(gdata->slotused), std::end(gdata->slotused), [](byte u) { return u != 0; })) {
            setbusy(false);
            return;
        }
        {
            // A connect reply counts only while this waits for it; one that
            // comes after the goodbye below leaves the record offline.
            const replywait::Scope awaiting;
            sendconnect();
            d->connectflag = 0;
            for (int i = 0; i < 11 && !d->connectflag && !closing; ++i)
                delayms(100);
        }
        if (d->connectflag && !closing) {
            delayms(50);
            setgainpageshown(false);
            showoverview();
            // Online only with the processor's settings read: a failed
            // read-out has already taken the record offline.
            setslotonline(loadonlinedata() ? 1 : 0);
        } else {
            SendBatch::saygoodbye();
            setslotonline(0);
        }
    }
    if (profile::listonline)
        emit updateguibtns(kRedrawOnly);
    setbusy(false);
}

bool MainWindow::loadonlinedata()
{
    CDeviceData *d = gdata->curdevice;
    comshow->setText(profile::placetext(profile::textplace::main_comshowloading));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // An incomplete image is not the device's data: the record keeps what it
    // held. A link that drops ends the read-out at once.
    const int drops = linkdrops;
    WaitedRequest wait([this, drops]() { return closing || linkdrops != drops; });
    const bool complete = blockread::readcurrent(d, profile::readout, wait);
    if (!complete && d->online) {
        // The processor holds settings this record does not: nothing may be
        // edited or sent as if they were known.
        d->online = 0;
        followfront();
        SendBatch::saygoodbye();
    }
    delayms(50);
    startgui();
    if (complete)
        d->name = profile::placetext(profile::textplace::record_onlinename);
    QApplication::restoreOverrideCursor();
    if (!complete && !closing)
        msgbox::warning(this, QString::fromUtf8("加载数据失败"), QString::fromUtf8("请再试一次"));
    return complete;
}

// The connect and goodbye replies change their sender's record, and only as
// the answer to what was asked of it; the window shows the change where that
// record is the one shown.
void MainWindow::connectok(QString strdata)
{
    // A reply nobody awaits (its wait gave up, another device sent it, or a
    // connect or goodbye asked since undid it) leaves every record as it is.
    CDeviceData *d = replywait::answerer();
    if (!d)
        return;
    const QByteArray b = QByteArray::fromHex(strdata.toLatin1());
    auto databyte = [&b](int k) { return k + 4 < b.size() ? byte(b.at(k + 4)) : byte(0); };
    const bool shown = d == gdata->curdevice;
    // The flags of the slot that lists this record.
    const int n = slotof(d->model, d->address);
    // A list that shows no online state is redrawn by a connect reply
    // through findcomok.
    auto setslotonline = [n](byte on) {
        if (profile::listonline && n >= 0)
            gdata->slotonline[n] = on;
    };
    auto redrawlist = [this]() {
        if (profile::listonline)
            emit updateguibtns(kRedrawOnly);
    };
    if (strdata.mid(4, 2) == QLatin1String("03")) {
        d->online = 0;
        setslotonline(0);
        redrawlist();
        if (!shown)
            return;
        showonlinestate();
        emit updatesetview();
        emitlocks();
        setgainpageshown(false);
        showoverview();
        return;
    }
    // One no listed device asked for leaves the record as it is.
    if (n < 0)
        return;
    // An edit made while it was offline stays in the record: the processor
    // holds its own settings, which the read-out brings in.
    if (!d->online)
        SendBatch::forget(d);
    d->online = 1;
    d->lockstate = databyte(1);
    d->curprogram = databyte(5);
    d->connectflag = 1;
    if (shown)
        showonlinestate();
    findcomok(d->model, d->address);
    if (shown) {
        emit updatesetview();
        emitlocks();
    }
    setslotonline(1);
    redrawlist();
    if (shown && !editingallowed()) {
        setgainpageshown(false);
        showoverview();
    }
}

// The shown device or its online flag changed: the toolbar, the status
// strip and the gain page's meter requests follow.
void MainWindow::showonlinestate()
{
    formtoolbutton->updateconnectbtn();
    // A lock state that forbids the editing pages closes them; the meters
    // follow the device shown.
    followfront();
    if (gdata->curdevice->online) {
        comshow->setText(profile::placetext(profile::textplace::main_comshowonline));
        btnonlinetype->setStyleSheet(QStringLiteral("background-image:url(:/buttons/skin/aonline.png);"));
    } else {
        comshow->setText(profile::placetext(profile::textplace::main_comshowoffline));
        btnonlinetype->setStyleSheet(QStringLiteral("background-image:url(:/buttons/skin/aoutline.png);"));
    }
    update();
}

// ---- replies ----

// Each reply lands in its sender's record, whichever device is shown, and
// only as the answer to a request still awaited from it (replywait.h): a
// late one is no answer to a later request of another kind, for another
// block or for another device.
void MainWindow::readprogramname(QString strall)
{
    if (CDeviceData *d = replywait::answerer())
        d->parseprogramname(strall);
}

void MainWindow::loadcurprogramdata(QString strall)
{
    if (CDeviceData *d = replywait::answerer())
        d->parseprogramblock(strall);
}

void MainWindow::setifanswer(byte CDeviceData::*flag, byte value)
{
    if (CDeviceData *d = replywait::answerer())
        d->*flag = value;
}

void MainWindow::writeok(QString str)
{
    if (CDeviceData *d = replywait::answerer())
        d->setblockwritten(str);
}

// No request waits for a mute read-back: a processor sends it after a mute
// edit sent to it, so it is taken from a connected device whenever it comes.
void MainWindow::muterevok(QString str)
{
    CDeviceData *d = replywait::sender();
    if (!d || !d->online)
        return;
    d->parsemuterev(str);
    if (d != gdata->curdevice)
        return;
    mainview->updatemetubtn();
    gainview->updatemutebtns();
}

void MainWindow::loadcurprogramisready() { setifanswer(&CDeviceData::readyflag); }
void MainWindow::loadcopy() { setifanswer(&CDeviceData::copyflag); }
void MainWindow::lockreturn(bool value) { setifanswer(&CDeviceData::lockreply, value ? 1 : 0); }

// The logo's rows are counted only as the answers of the device they were sent to.
void MainWindow::logreturn()
{
    if (replywait::answerer())
        ++gdata->logreturncount;
}

// ---- help and about ----

void MainWindow::sethelp()
{
    const QString path = QCoreApplication::applicationDirPath() + QString::fromLatin1(profile::helpfile);
    // No help file or no viewer: nothing happens.
    if (QFileInfo::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void MainWindow::setabout()
{
    aboutdlg->exec();
}

// ---- a link that died ----

// The frame layer has closed the dead link already. No device can be
// reached: all show offline, and the next discovery or link action opens
// the link again.
void MainWindow::linkdropped()
{
    ++linkdrops;
    for (CDeviceData *d : devicelist())
        d->online = 0;
    std::fill(std::begin(gdata->slotonline), std::end(gdata->slotonline), byte(0));
    std::fill(std::begin(gdata->slotfound), std::end(gdata->slotfound), byte(0));
    actionNo_Cone->setChecked(true);
    actionRS232->setChecked(false);
    otherlinkdropped();
    showonlinestate();
    emit updateguibtns(kRedrawOnly);
    emit updatesetview();
    emitlocks();
}
