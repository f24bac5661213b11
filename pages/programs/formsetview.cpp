#include "formsetview.h"

#include "cglobaldata.h"
#include "commands.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoginputstr.h"
#include "dialoglink.h"
#include "hextext.h"
#include "msgbox.h"
#include "programfiles.h"
#include "ui_dialoginputstr.h"
#include "ui_formsetview.h"
#include "textplaces.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSaveFile>

#include <algorithm>

using namespace proto;

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

// Pre-delay, time-out and tries of every request the page waits for.
namespace timing {
constexpr WaitTiming kNames{100, 2000, 3};
constexpr WaitTiming kRecall{100, 4000, 4};
constexpr WaitTiming kStore{100, 3000, 4};
constexpr WaitTiming kStoreName{150, 2000, 3};
constexpr WaitTiming kDelete{100, 2000, 4};
constexpr WaitTiming kDeleteName{120, 2000, 3};
constexpr WaitTiming kReset{100, 15000, 4};
constexpr WaitTiming kResetName{100, 2000, 3};
constexpr BlockReadTiming kReadCurrent = blockread::kCurrentSettings;
constexpr BlockReadTiming kReadToWorking{{100, 3000, 4}, {100, 2000, 3}};
constexpr BlockReadTiming kReadToSlot{{100, 3000, 4}, {100, 2000, 4}};
constexpr WaitTiming kWriteSingle{120, 2000, 3};
constexpr WaitTiming kWriteAll{120, 2000, 4};
constexpr WaitTiming kWriteName{100, 2000, 3};
} // namespace timing

constexpr int kUserRows = kUserPrograms;
constexpr int kPresetRows = kPrograms - kUserPrograms;
constexpr int kLogoAckGraceMs = 2000;

FormSetView::FileChooser &filechooser()
{
    static FormSetView::FileChooser chooser;
    return chooser;
}

void setcell(QTableWidget *table, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

void setuptable(QTableWidget *table, int rows, std::initializer_list<int> widths)
{
    table->setColumnCount(int(widths.size()));
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->setRowCount(rows);
    int c = 0;
    for (int w : widths)
        table->setColumnWidth(c++, w);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int r = 0; r < rows; ++r) {
        setcell(table, r, 0, QString::number(r + 1));
        setcell(table, r, 1, QString());
        if (widths.size() > 3)
            setcell(table, r, 2, QString());
        table->setRowHeight(r, 20);
    }
    table->selectRow(0);
}

bool allset(const byte *flags)
{
    return std::all_of(flags, flags + kBlocks, [](byte f) { return f != 0; });
}

} // namespace

// One operation of the page: refuses to start while another runs, holds the
// shell's busy guard, owns the waited request and the busy cursor.
class FormSetView::Operation
{
public:
    explicit Operation(FormSetView *p)
        : page(p), request([p]() { return p->stopping(); })
    {
        if (page->active) {
            page = nullptr;
            return;
        }
        page->active = true;
        page->windowwasvisible = page->window()->isVisible();
        page->wait = &request;
        page->current = this;
        emit page->busychanged(true);
    }
    ~Operation()
    {
        if (!page)
            return;
        cursor(false);
        if (page->progress.value() >= 0)
            page->progress.reset();
        page->wait = nullptr;
        page->current = nullptr;
        page->active = false;
        emit page->busychanged(false);
    }
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

    bool refused() const { return page == nullptr; }
    // The window closed during a wait: end without further requests or boxes.
    bool halted() { return request.stopped(); }
    void cursor(bool on)
    {
        if (on == cursoron)
            return;
        cursoron = on;
        if (on)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    FormSetView *page;
    WaitedRequest request;
    bool cursoron = false;
};

void FormSetView::setfilechooser(FileChooser chooser)
{
    filechooser() = std::move(chooser);
}

FormSetView::FormSetView(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormSetView)
{
    // The automatic refresh keeps its by-name slot; this never-shown button
    // is what the by-name connection finds for it.
    auto *ref1 = new QPushButton(this);
    ref1->setObjectName(QStringLiteral("btn_ref1"));
    ref1->hide();
    ui->setupUi(this);
    // Texts the builds word differently.
    ui->label_5->setText(profile::placetext(profile::textplace::set_label_5));
    ui->label_13->setText(profile::placetext(profile::textplace::set_label_13));
    ui->label_6->setText(profile::placetext(profile::textplace::set_label_6));
    ui->btnconnect->setText(profile::placetext(profile::textplace::set_btnconnect));
    ui->btnloadcurdata->setText(profile::placetext(profile::textplace::set_btnloadcurdata));
    ui->btn_loadprogram->setText(profile::placetext(profile::textplace::set_btn_loadprogram));
    ui->btnloadcurdata_3->setText(profile::placetext(profile::textplace::set_btnloadcurdata_3));
    ui->btnloadFromPc->setText(profile::placetext(profile::textplace::set_btnloadfrompc));
    ui->btnreset->setText(profile::placetext(profile::textplace::set_btnreset));
    ui->btnloadcurdata_4->setText(profile::placetext(profile::textplace::set_btnloadcurdata_4));
    ui->btnloadcurdata_5->setText(profile::placetext(profile::textplace::set_btnloadcurdata_5));
    ui->groupBox_7->setTitle(profile::placetext(profile::textplace::set_groupbox_7));
    ui->groupBox_5->setTitle(profile::placetext(profile::textplace::set_groupbox_5));
    ui->pushButton_51->setText(profile::placetext(profile::textplace::set_pushbutton_51));
    ui->pushButton_61->setText(profile::placetext(profile::textplace::set_pushbutton_61));
    ui->tabWidget->setTabText(1, profile::placetext(profile::textplace::set_presetstab));
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));
    ui->Editsettype->clear();
    ui->Editsetid->clear();
    ui->Editsetproid->clear();
    ui->Editsetstatus->setText(u8("脱机"));

    setuptable(ui->progwidget, kUserRows, {25, 1, 45, 170});
    setuptable(ui->effectwidget, kPresetRows, {25, 1, 190});

    progress.setRange(0, 100);
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButton(nullptr);
    progress.setModal(true);
    progress.setWindowFlags(Qt::ToolTip);
    progress.setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setValue(100);

    ui->Editdata->setText(QStringLiteral("PC Init Data"));
    ui->Editname1->setText(QStringLiteral("MEMORY"));
    ui->pushButton_61->hide();
    ui->btnloadcurdata->hide();
    setbuttonsvisible(false);
    ui->groupBox_5->hide();
}

FormSetView::~FormSetView()
{
    delete ui;
}

CDeviceData *FormSetView::device() const
{
    return gdata->curdevice;
}

void FormSetView::setbuttonsvisible(bool on)
{
    for (QWidget *b : {static_cast<QWidget *>(ui->btn_loadprogram), static_cast<QWidget *>(ui->btnloadcurdata_2),
                       static_cast<QWidget *>(ui->btndelete), static_cast<QWidget *>(ui->btnreset),
                       static_cast<QWidget *>(ui->btnloadcurdata_3), static_cast<QWidget *>(ui->btnloadFromPc),
                       static_cast<QWidget *>(ui->btnloadcurdata_4), static_cast<QWidget *>(ui->btnloadcurdata_5)})
        b->setVisible(on);
}

int FormSetView::selectedprogram() const
{
    if (ui->tabWidget->currentIndex() == 0)
        return ui->progwidget->currentRow() + 1;
    return ui->effectwidget->currentRow() + 1 + kUserPrograms;
}

int FormSetView::runningprogram() const
{
    return ui->Editsetproid->text().toInt();
}

void FormSetView::busycursor(bool on)
{
    if (current)
        current->cursor(on);
}

bool FormSetView::stopping() const
{
    return windowwasvisible && !window()->isVisible();
}

void FormSetView::startprogress(const QString &title, const QString &label, int value)
{
    progress.setWindowTitle(title);
    progress.setLabelText(label);
    progress.setWindowFlags(Qt::ToolTip);
    setprogress(value);
}

void FormSetView::setprogress(int value)
{
    progress.setValue(value);
    emit progressvalue(value);
}

QString FormSetView::choosefile(bool save, const QString &caption, const QString &name, const QString &filter,
                                const QString &ext)
{
    if (filechooser()) {
        const QString chosen = filechooser()(this, save, caption, name, filter);
        return save ? programfiles::savefilename(chosen, name, ext) : chosen;
    }
    if (!save)
        return QFileDialog::getOpenFileName(this, caption, name, filter);
    // The dialog adds the extension itself, so that it asks before replacing
    // a file of that name.
    QFileDialog dialog(this, caption, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(ext);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return programfiles::savefilename(dialog.selectedFiles().constFirst(), name, ext);
}

// ---- display ----

void FormSetView::refreshdata()
{
    CDeviceData *d = device();
    refreshprogram();
    setbuttonsvisible(d->online && d->lockstate == 0);
    ui->Editname1->setText(d->currentname());
    ui->Editsettype->clear();
    ui->Editsetid->clear();
    ui->Editsetproid->clear();
    ui->Editsetstatus->setText(u8("脱机"));
    switch (gdata->curmodel) {
    case kModel48:
        ui->Editsettype->setText(QStringLiteral("4IN8OUT"));
        break;
    case kModel26:
        ui->Editsettype->setText(QStringLiteral("2IN6OUT"));
        break;
    case kModel24:
        ui->Editsettype->setText(QStringLiteral("2IN4OUT"));
        break;
    default:
        break;
    }
    ui->Editsetid->setText(QStringLiteral("%1").arg(gdata->curaddress, 2, 16, QLatin1Char('0')));
    if (d->online) {
        ui->Editsetstatus->setText(profile::placetext(profile::textplace::set_statusonline));
        ui->btnconnect->setText(u8("脱机"));
        ui->pushButton_31->setText(d->lockstate ? u8("解锁") : u8("加锁"));
        ui->Editsetproid->setText(QString::number(d->curprogram));
        ui->Editdata->setText(profile::placetext(profile::textplace::set_dataonline));
    } else {
        d->name = QStringLiteral("PC Init Data");
        ui->Editdata->setText(u8("初始数据"));
        ui->Editsetstatus->setText(u8("脱机"));
        ui->btnconnect->setText(u8("联机"));
        ui->Editsetproid->clear();
    }
}

void FormSetView::refreshprogram()
{
    for (int r = 0; r < kUserRows; ++r)
        refreshsaveedprogram(r);
    const CDeviceData *d = device();
    for (int r = 0; r < kPresetRows; ++r) {
        const programnameentry &e = d->programnames[kUserRows + r];
        setcell(ui->effectwidget, r, 1, QString::number(e.number));
        setcell(ui->effectwidget, r, 2, d->programname(kUserRows + r));
    }
}

void FormSetView::refreshsaveedprogram(int index)
{
    if (index < 0 || index >= kUserRows)
        return;
    const CDeviceData *d = device();
    const programnameentry &e = d->programnames[index];
    setcell(ui->progwidget, index, 1, QString::number(e.number));
    setcell(ui->progwidget, index, 2, e.exists ? QStringLiteral("have") : QStringLiteral("no"));
    setcell(ui->progwidget, index, 3, d->programname(index));
}

void FormSetView::on_btnconnect_clicked()
{
    const QString text = ui->btnconnect->text();
    if (text == u8("联机")) {
        sendconnect();
    } else if (text == u8("脱机")) {
        device()->namesloaded = 0;
        senddisconnect();
    }
}

// ---- dialogs ----

void FormSetView::on_pushButton1_clicked()
{
    CDeviceData *d = device();
    if (!d->online || d->lockstate != 0)
        return;
    DialogCopy dlg(this);
    connect(&dlg, &DialogCopy::updataallviews, this, &FormSetView::updataallviews);
    dlg.refreshcopy(d->model);
    dlg.exec();
    dlg.close();
}

void FormSetView::on_pushButton_21_clicked()
{
    CDeviceData *d = device();
    if (!d->online || d->lockstate != 0)
        return;
    DialogLink dlg(this);
    connect(&dlg, &DialogLink::updataallviews, this, &FormSetView::updataallviews);
    dlg.refreshlink(d->model);
    dlg.exec();
    dlg.close();
}

void FormSetView::on_pushButton_31_clicked()
{
    if (!device()->online)
        return;
    DialogDeviceLock dlg(this);
    dlg.refreshlock();
    dlg.exec();
    dlg.close();
}

// ---- keys and closing ----

void FormSetView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_L)
        logovisible = !logovisible;
    ui->groupBox_5->setVisible(logovisible);
}

void FormSetView::closeEvent(QCloseEvent *event)
{
    if (gdata->winset)
        gdata->winset->hide();
    if (gdata->maximized && gdata->winmain)
        gdata->winmain->setWindowState(Qt::WindowMaximized);
    event->ignore();
}

// ---- program commands ----

void FormSetView::refreshnames()
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_refreshprogress), profile::placetext(profile::textplace::set_refreshprogress), 0);
    for (int i = 1; i <= kPrograms && !wait->stopped(); ++i) {
        wait->run(d->nameflag, [i]() { sendreadprogramname(i); }, timing::kNames);
        setprogress(2 * i);
    }
    if (wait->stopped())
        return;
    delayms(100);
    refreshprogram();
    d->namesloaded = 1;
    setprogress(100);
}

void FormSetView::on_btn_ref_clicked()
{
    if (!device()->online) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_refreshofflinetitle), profile::placetext(profile::textplace::set_refreshofflinetext));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    refreshnames();
}

void FormSetView::on_btn_ref1_clicked()
{
    if (!device()->online || device()->namesloaded)
        return;
    Operation op(this);
    if (op.refused())
        return;
    refreshnames();
}

// The current settings into the working copy, decoded; a read that misses a
// block leaves the record as it was and says so.
bool FormSetView::readsettings()
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_loadcurrentprogress), profile::placetext(profile::textplace::set_loadcurrentprogress), 0);
    const bool ok = blockread::readcurrentsettings(d, *wait, [this](int b) { setprogress(3 * b); }, timing::kReadCurrent);
    if (wait->stopped())
        return false;
    if (!ok) {
        setprogress(100);
        busycursor(false);
        msgbox::warning(this, u8("加载数据失败"), u8("请再试一次"));
        return false;
    }
    delayms(50);
    setprogress(80);
    setprogress(90);
    delayms(50);
    d->name = profile::placetext(profile::textplace::record_onlinename);
    emit updataallviews();
    setprogress(100);
    return true;
}

void FormSetView::on_btnloadcurdata_clicked()
{
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    readsettings();
}

void FormSetView::on_btn_loadprogram_clicked()
{
    CDeviceData *d = device();
    const int n = selectedprogram();
    if (n < 1 || n > kPrograms)
        return;
    if (!d->programnames[n - 1].exists) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_recallmissingtitle), profile::placetext(profile::textplace::set_recallmissingtext));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    startprogress(tr("调用程式..."), profile::placetext(profile::textplace::set_recallprogresslabel), 1);
    op.cursor(true);
    wait->run(d->readyflag, [n]() { sendloadprogram(n); }, timing::kRecall,
              [this](int t) { setprogress(35 + 5 * t); });
    if (op.halted())
        return;
    delayms(100);
    setprogress(90);
    delayms(100);
    setprogress(100);
    op.cursor(false);
    if (d->readyflag) {
        d->curprogram = byte(n);
        delayms(50);
        op.cursor(true);
        readsettings();
    } else {
        msgbox::critical(this, profile::placetext(profile::textplace::set_recallfailedtitle), u8("请再试一次"));
    }
}

void FormSetView::on_btnloadcurdata_2_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const bool usertab = ui->tabWidget->currentIndex() == 0;
    const int row = usertab ? ui->progwidget->currentRow() : ui->effectwidget->currentRow();
    DialogInputStr dlg(this);
    dlg.ui->cbxnewid->setCurrentIndex(row);
    if (row >= 0 && row < kUserRows) {
        const QString name = d->programname(row);
        dlg.setnametext(name == QString(kNameLen, QLatin1Char(' ')) ? QString() : name);
    }
    dlg.exec();
    const bool accepted = dlg.accepted;
    const QString name = dlg.name;
    const int index = dlg.index;
    dlg.close();
    if (!accepted || index < 0 || index >= kUserPrograms)
        return;

    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    const int n = index + 1;
    const QString hex = bytestohexstr(programfiles::storenamebytes(name));
    wait->run(d->copyflag, [n, hex]() { sendsaveprogram(n, hex); }, timing::kStore);
    if (op.halted())
        return;
    delayms(50);
    if (d->copyflag) {
        wait->run(d->nameflag, [n]() { sendreadprogramname(n); }, timing::kStoreName);
        if (op.halted())
            return;
        delayms(100);
        refreshsaveedprogram(n - 1);
        refreshprogram();
        op.cursor(false);
    } else {
        op.cursor(false);
        msgbox::critical(this, profile::placetext(profile::textplace::set_storefailedtitle), u8("请再试一次"));
    }
}

void FormSetView::on_btndelete_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const int n = selectedprogram();
    if (n > kUserPrograms) {
        msgbox::critical(this, u8("预设程式不能删除"), profile::placetext(profile::textplace::set_deletepresettext));
        return;
    }
    if (n < 1 || !d->programnames[n - 1].exists) {
        msgbox::critical(this, u8("不能删除这个程式"), profile::placetext(profile::textplace::set_deletemissingtext));
        return;
    }
    if (n == runningprogram()) {
        msgbox::critical(this, u8("不能删除这个程式"), profile::placetext(profile::textplace::set_deleterunningtext));
        return;
    }
    if (msgbox::confirm(this, QMessageBox::Warning, u8("删除"), profile::placetext(profile::textplace::set_deletequestiontext), u8("是"), u8("否"))
        != QMessageBox::Yes)
        return;

    Operation op(this);
    if (op.refused())
        return;
    startprogress(tr("程式删除中..."), tr("程式删除中..."), 1);
    op.cursor(true);
    wait->run(d->readyflag, [n]() { senddeleteprogram(n); }, timing::kDelete,
              [this](int t) { setprogress(36 + 3 * t); });
    if (op.halted())
        return;
    delayms(50);
    setprogress(55);
    if (d->readyflag) {
        wait->run(d->nameflag, [n]() { sendreadprogramname(n); }, timing::kDeleteName,
                  [this](int) { setprogress(80); });
        if (op.halted())
            return;
        delayms(80);
        refreshsaveedprogram(n - 1);
        refreshprogram();
        setprogress(100);
        op.cursor(false);
    } else {
        setprogress(100);
        op.cursor(false);
        msgbox::critical(this, profile::placetext(profile::textplace::set_deletefailedtitle), u8("请再试一次"));
    }
}

void FormSetView::on_btnreset_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    if (msgbox::confirm(this, QMessageBox::Warning, profile::placetext(profile::textplace::set_resetquestiontitle), profile::placetext(profile::textplace::set_resetquestiontext), u8("是"), u8("否"))
        != QMessageBox::Yes)
        return;
    Operation op(this);
    if (op.refused())
        return;
    startprogress(profile::placetext(profile::textplace::set_resetprogress), profile::placetext(profile::textplace::set_resetprogress), 1);
    op.cursor(true);
    wait->run(d->readyflag, []() { sendresetprograms(); }, timing::kReset,
              [this](int t) { setprogress(40 + 5 * t); });
    if (op.halted())
        return;
    setprogress(55);
    if (d->readyflag) {
        for (int i = 1; i <= kPrograms && !op.halted(); ++i) {
            wait->run(d->nameflag, [i]() { sendreadprogramname(i); }, timing::kResetName);
            setprogress(i + 55);
        }
        if (op.halted())
            return;
        delayms(50);
        refreshprogram();
        setprogress(100);
        readsettings();
    } else {
        setprogress(100);
        op.cursor(false);
        msgbox::critical(this, profile::placetext(profile::textplace::set_resetfailedtitle), u8("请再试一次"));
    }
}

// ---- program transfer ----

bool FormSetView::readblocks(int n, const BlockReadTiming &t, const std::function<void(int)> &afterblock)
{
    CDeviceData *d = device();
    d->readyflag = 0;
    return blockread::readimage(d, n, t, *wait, afterblock);
}

bool FormSetView::readcurrentprogram(int n, bool toworking)
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_readprogramprogress), profile::placetext(profile::textplace::set_readprogramprogress), 1);
    const bool ok = readblocks(n, timing::kReadToWorking, [this](int b) { setprogress(b == 0 ? 50 : b + 50); });
    if (wait->stopped())
        return false;
    if (!ok) {
        setprogress(100);
        return false;
    }
    delayms(50);
    setprogress(80);
    delayms(100);
    if (toworking)
        d->storeworking();
    delayms(50);
    setprogress(85);
    delayms(50);
    setprogress(90);
    delayms(100);
    setprogress(100);
    return true;
}

bool FormSetView::readprogram(int n)
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_readallprogresstitle), QString::number(n) + profile::placetext(profile::textplace::set_readallprogresslabel), 1);
    const bool ok = readblocks(n, timing::kReadToSlot, [this](int b) { setprogress(b == 0 ? 50 : b + 50); });
    if (wait->stopped())
        return false;
    if (!ok) {
        setprogress(100);
        return false;
    }
    for (int v = 77; v <= 80; ++v) {
        delayms(80);
        setprogress(v);
    }
    delayms(100);
    d->storeprogram(n);
    delayms(50);
    setprogress(90);
    delayms(50);
    setprogress(95);
    delayms(100);
    setprogress(100);
    return true;
}

// Program p from the upload buffer, block by block; every block, the last
// one too, counts only once the processor acknowledged it.
bool FormSetView::writeprogram(int p, bool allfile)
{
    CDeviceData *d = device();
    startprogress(allfile ? profile::placetext(profile::textplace::set_writeallprogresstitle) : tr("写数据..."), allfile ? QString::number(p) + profile::placetext(profile::textplace::set_writeallprogresslabel) : tr("写数据..."), 1);
    std::fill(std::begin(d->blockwritten), std::end(d->blockwritten), byte(0));
    const WaitTiming &t = allfile ? timing::kWriteAll : timing::kWriteSingle;
    for (int b = 0; b < kBlocks; ++b) {
        // Each block waits for its own acknowledgement, not for any block's.
        const bool ok = wait->run(d->blockwritten[b], [b, p]() { sendprogramblock(b, p); }, t);
        if (wait->stopped())
            return false;
        setprogress(3 * b);
        if (!ok)
            break;
    }
    const int after[] = {80, allfile ? 83 : 85, -1, allfile ? 85 : 92, 95};
    for (int v : after) {
        delayms(100);
        if (v >= 0)
            setprogress(v);
    }
    if (!allset(d->blockwritten)) {
        setprogress(100);
        busycursor(false);
        msgbox::critical(this, profile::placetext(profile::textplace::set_writefailedtitle), u8("请再试一次"));
        return false;
    }
    wait->run(d->nameflag, [p]() { sendreadprogramname(p); }, timing::kWriteName, [this](int) { setprogress(95); });
    if (wait->stopped())
        return false;
    if (allfile)
        delayms(80);
    refreshsaveedprogram(p - 1);
    refreshprogram();
    setprogress(100);
    return true;
}

void FormSetView::on_btnloadcurdata_3_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const int n = selectedprogram();
    if (n < 1 || n > kPrograms)
        return;
    if (!d->programnames[n - 1].exists) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_savemissingtitle), profile::placetext(profile::textplace::set_savemissingtext));
        return;
    }
    const QString name = choosefile(true, tr("Save Program Collection File"),
                                    programfiles::defaultfilename(d->programname(n - 1)),
                                    programfiles::singlefilter(gdata->curmodel),
                                    programfiles::singleextension(gdata->curmodel));
    if (name.isEmpty())
        return;
    // Nothing reaches the chosen file unless the whole program was read.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        msgbox::warning(this, tr("写文件"), tr("不能写文件 %1: %2.").arg(name, file.errorString()));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    delayms(50);
    // The program goes to the file from the assembly slot: the working copy
    // stays the device's current settings.
    const bool ok = readcurrentprogram(n, false);
    if (op.halted())
        return;
    op.cursor(false);
    if (!ok) {
        file.cancelWriting();
        msgbox::critical(this, profile::placetext(profile::textplace::set_savefailedtitle), u8("请再试一次"));
        return;
    }
    file.write(programfiles::imagebytes(d->images[0]));
    if (!file.commit())
        msgbox::warning(this, tr("写文件"), tr("不能写文件 %1: %2.").arg(name, file.errorString()));
}

// Chooses a program file and reads it whole; a file that does not open or
// whose size is not `size` is refused with its reason.
bool FormSetView::loadfile(const QString &filter, qint64 size, bool alltexts, QByteArray &bytes)
{
    const QString name = choosefile(false, QString(), QString(), filter);
    if (name.isEmpty())
        return false;
    QFile file(name);
    const QString title = alltexts ? profile::placetext(profile::textplace::set_allreadtitle) : tr("读文件");
    const QString text = alltexts ? profile::placetext(profile::textplace::set_allreadtext) : tr("不能读文件 %1: %2.");
    if (!file.open(QIODevice::ReadOnly)) {
        msgbox::warning(this, title, text.arg(name, file.errorString()));
        return false;
    }
    if (file.size() != size) {
        msgbox::critical(this, alltexts ? profile::placetext(profile::textplace::set_allsizetitle) : u8("Load File Error "),
                         alltexts ? profile::placetext(profile::textplace::set_allsizetext) : u8("This File is not integrity \nPlease Select Again"));
        return false;
    }
    bytes = file.readAll();
    if (bytes.size() != size) {
        msgbox::warning(this, title, text.arg(name, file.errorString()));
        return false;
    }
    return true;
}

void FormSetView::on_btnloadFromPc_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const int n = selectedprogram();
    // The target is checked before anything is read: presets cannot be written.
    if (n > kUserPrograms) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_loadpresettitle), profile::placetext(profile::textplace::set_loadpresettext));
        return;
    }
    QByteArray bytes;
    programimage image;
    if (n < 1 || !loadfile(programfiles::singlefilter(gdata->curmodel), programfiles::kSingleSize, false, bytes)
        || !programfiles::readimage(bytes, 0, image))
        return;
    Operation op(this);
    if (op.refused())
        return;
    d->images[1] = image;
    d->copyworkingtoupload();
    op.cursor(true);
    writeprogram(n, false);
}

void FormSetView::on_btnloadcurdata_4_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const QString name = choosefile(true, tr("Save Program Collection File"), QString(),
                                    programfiles::allfilter(gdata->curmodel),
                                    programfiles::allextension(gdata->curmodel));
    if (name.isEmpty())
        return;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        msgbox::warning(this, tr("写文件"), profile::placetext(profile::textplace::set_allwritetext).arg(name, file.errorString()));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    int good = 0;
    for (int p = 1; p <= kUserPrograms && !op.halted(); ++p)
        good += readprogram(p) ? 1 : 0;
    if (op.halted())
        return;
    if (good == kUserPrograms) {
        for (int p = 1; p <= kUserPrograms; ++p)
            file.write(programfiles::imagebytes(d->images[p + 1]));
        if (!file.commit()) {
            op.cursor(false);
            msgbox::warning(this, tr("写文件"), profile::placetext(profile::textplace::set_allwritetext).arg(name, file.errorString()));
            return;
        }
        readcurrentprogram(0);
    } else {
        file.cancelWriting();
        op.cursor(false);
        msgbox::critical(this, profile::placetext(profile::textplace::set_allsavefailedtitle), u8("请再试一次"));
    }
}

void FormSetView::on_btnloadcurdata_5_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    QByteArray bytes;
    if (!loadfile(programfiles::allfilter(gdata->curmodel), programfiles::kAllSize, true, bytes))
        return;
    programimage images[kUserPrograms];
    for (int p = 0; p < kUserPrograms; ++p)
        if (!programfiles::readimage(bytes, p, images[p]))
            return;
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    for (int p = 1; p <= kUserPrograms; ++p)
        d->images[p + 1] = images[p - 1];
    for (int p = 1; p <= kUserPrograms; ++p) {
        d->copytoupload(p);
        if (!writeprogram(p, true))
            return;
    }
    readcurrentprogram(0);
}

// ---- logo ----

void FormSetView::on_pushButton_51_clicked()
{
    if (!device()->online) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_logoofflinetitle), u8("请先联机"));
        return;
    }
    const QString name = choosefile(false, QString(), QString(), tr("single program File (*.bmp *.jpg *.png *.JPEG)"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        msgbox::warning(this, profile::placetext(profile::textplace::set_logoreadtitle), profile::placetext(profile::textplace::set_logoreadtext).arg(name, file.errorString()));
        return;
    }
    // A file that is no picture leaves the prepared bitmap as it was.
    QImageReader reader(&file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        msgbox::warning(this, profile::placetext(profile::textplace::set_logoreadtitle), profile::placetext(profile::textplace::set_logoreadtext).arg(name, reader.errorString()));
        return;
    }
    logobitmap::frompicture(picture, gdata->logobitmap);
    ui->label_12->setPixmap(QPixmap::fromImage(picture));
    ui->pushButton_61->show();
}

void FormSetView::on_pushButton_61_clicked()
{
    CDeviceData *d = device();
    if (!d->online) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_logosendtitle), u8("请先联机"));
        return;
    }
    if (d->lockstate != 0) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_logosendtitle), u8("请先解锁"));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    gdata->logreturncount = 0;
    gdata->copylogtexts();
    for (int r = 0; r < kLogoRows && !op.halted(); ++r) {
        sendlogentry(r);
        delayms(150);
    }
    if (op.halted())
        return;
    delayms(150);
    // Acknowledgements still on their way get a bounded while to arrive.
    for (int waited = 0; gdata->logreturncount < kLogoRows && waited < kLogoAckGraceMs && !op.halted();)
        waited += delayms(WaitedRequest::kPollMs);
    if (op.halted())
        return;
    op.cursor(false);
    if (gdata->logreturncount >= kLogoRows)
        msgbox::information(this, profile::placetext(profile::textplace::set_logodonetitle), profile::placetext(profile::textplace::set_logodonetext));
    else
        msgbox::critical(this, u8("不能修改Log"), u8("请再试一次"));
}
