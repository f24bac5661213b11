/*
 * Runs the program page: it shows the selected device's record and turns button clicks into
 * recalls, stores, deletions, file transfers and logo uploads. A program command first checks the
 * selection and asks the user where needed, then takes an Operation, gives up if that is refused,
 * and only then talks to the processor. The window stays live during the waits, so active and
 * refused() keep commands apart, and the longer ones check halted() before going on. Transfers
 * share the record's image slots: 0 assembles a program being read, 1 is the working copy, and
 * user program p sits in p + 1.
 */
#include "formsetview.h"

#include "cglobaldata.h"
#include "commands.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoginputstr.h"
#include "dialoglink.h"
#include "formsetviewop.h"
#include "hextext.h"
#include "msgbox.h"
#include "pageicon.h"
#include "pagewindows.h"
#include "profile.h"
#include "programfiles.h"
#include "replywait.h"
#include "sendbatch.h"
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

constexpr int kUserRows = kUserPrograms;
constexpr int kPresetRows = kPrograms - kUserPrograms;
// Upper bound on the extra wait for late logo acknowledgements after the last row has gone out.
constexpr int kLogoAckGraceMs = 2000;

FormSetView::FileChooser &filechooser()
{
    // A static inside the function is made on first use, and all instances of the page share it;
    // while it is empty, choosefile() uses Qt's own dialogs.
    static FormSetView::FileChooser chooser;
    return chooser;
}

void setcell(QTableWidget *table, int row, int column, const QString &text)
{
    // item() is null until a cell has been filled once; the table then owns the item, so later
    // calls only change its text.
    if (QTableWidgetItem *item = table->item(row, column))
        item->setText(text);
    else
        table->setItem(row, column, new QTableWidgetItem(text));
}

void setuptable(QTableWidget *table, int rows, std::initializer_list<int> widths)
{
    table->setColumnCount(int(widths.size()));
    // Lowered before the widths are set, since the header would widen the 1-pixel column 1 to its
    // usual minimum section size.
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
        // Four widths mean the user table with its have/no column at 2; there the name goes into
        // column 3, in the preset table into column 2.
        if (widths.size() > 3)
            setcell(table, r, 2, QString());
        table->setRowHeight(r, 20);
    }
    table->selectRow(0);
}

} // namespace


void FormSetView::setfilechooser(FileChooser chooser)
{
    filechooser() = std::move(chooser);
}

FormSetView::FormSetView(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormSetView)
{
    setupwaits();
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
    ui->tabWidget->setCurrentIndex(profile::openingtab);
    setpageicon(this);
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
    // Reaching the maximum makes a QProgressDialog reset itself, which also stops it from popping
    // up unasked once its minimum duration has passed.
    progress.setValue(100);

    ui->Editdata->setText(QStringLiteral("PC Init Data"));
    ui->Editname1->setText(QString::fromUtf8(profile::defaultname));
    // Stays hidden until on_pushButton_51_clicked() has prepared a picture, so that there is
    // something to send.
    ui->pushButton_61->hide();
    ui->btnloadcurdata->hide();
    // No program commands are offered until refreshdata() has looked at the device's online and
    // lock state.
    setbuttonsvisible(false);
    if (profile::logokey)
        ui->groupBox_5->hide();
}

FormSetView::~FormSetView()
{
    delete ui;
}

// Looked up anew at each call, so a handler that needs the same record before and after a wait has
// to take the pointer once and keep it; the selected device may change meanwhile.
CDeviceData *FormSetView::device() const
{
    return gdata->curdevice;
}

void FormSetView::setbuttonsvisible(bool on)
{
    // The casts give the braced list one element type, without which the range loop could not
    // deduce it if the buttons differ in class.
    for (QWidget *b : {static_cast<QWidget *>(ui->btn_loadprogram), static_cast<QWidget *>(ui->btnloadcurdata_2),
                       static_cast<QWidget *>(ui->btndelete), static_cast<QWidget *>(ui->btnreset),
                       static_cast<QWidget *>(ui->btnloadcurdata_3), static_cast<QWidget *>(ui->btnloadFromPc),
                       static_cast<QWidget *>(ui->btnloadcurdata_4), static_cast<QWidget *>(ui->btnloadcurdata_5)})
        b->setVisible(on);
}

int FormSetView::selectedprogram() const
{
    // Program numbers start at 1 and presets follow the user programs: row 0 gives 1 on the user
    // tab and kUserPrograms + 1 on the other. A user table with no current row gives 0, which
    // callers reject with n < 1.
    if (ui->tabWidget->currentIndex() == 0)
        return ui->progwidget->currentRow() + 1;
    return ui->effectwidget->currentRow() + 1 + kUserPrograms;
}

int FormSetView::runningprogram() const
{
    // refreshdata() fills this field only while the device is online; an empty field converts to
    // 0, which matches no program.
    return ui->Editsetproid->text().toInt();
}

void FormSetView::busycursor(bool on)
{
    // The cursor belongs to the running Operation; without one this does nothing.
    if (current)
        current->cursor(on);
}

bool FormSetView::stopping() const
{
    // A page whose window never was visible does not count as stopped, so commands can also run
    // without a shown window.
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
    // An installed chooser replaces the dialog but not the naming rule: names to save under still
    // pass through savefilename(). Callers take an empty result as cancelled.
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
    // Where the build offers it, a locked processor can still be recalled.
    if (profile::lockedshowsrecall && d->online)
        ui->btn_loadprogram->show();
    ui->Editname1->setText(d->currentname());
    ui->Editsettype->clear();
    ui->Editsetid->clear();
    ui->Editsetproid->clear();
    ui->Editsetstatus->setText(u8("脱机"));
    switch (gdata->curmodel) {
    case kModel48:
        ui->Editsettype->setText(QString::fromUtf8(profile::modelname48));
        break;
    case kModel26:
        ui->Editsettype->setText(QString::fromUtf8(profile::modelname26));
        break;
    case kModel24:
        ui->Editsettype->setText(QString::fromUtf8(profile::modelname24));
        break;
    default:
        break;
    }
    // The address is shown as two hexadecimal digits, so 10 appears as 0a.
    ui->Editsetid->setText(QStringLiteral("%1").arg(gdata->curaddress, 2, 16, QLatin1Char('0')));
    if (d->online) {
        ui->Editsetstatus->setText(profile::placetext(profile::textplace::set_statusonline));
        // on_btnconnect_clicked() reads this caption to choose its action, so the same two words
        // have to be used there.
        ui->btnconnect->setText(u8("脱机"));
        ui->pushButton_31->setText(d->lockstate ? u8("解锁") : u8("加锁"));
        ui->Editsetproid->setText(QString::number(d->curprogram));
        ui->Editdata->setText(profile::placetext(profile::textplace::set_dataonline));
    } else {
        // More than display: offline, the refresh also overwrites the name in the record itself.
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
    // Presets sit behind the user programs in programnames, so row 0 shows entry kUserRows.
    for (int r = 0; r < kPresetRows; ++r) {
        const programnameentry &e = d->programnames[kUserRows + r];
        setcell(ui->effectwidget, r, 1, QString::number(e.number));
        setcell(ui->effectwidget, r, 2, d->programname(kUserRows + r));
    }
}

void FormSetView::refreshsaveedprogram(int index)
{
    // Only user programs have a row in this table; a preset's index or a negative one is ignored.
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
    // The caption is the only state consulted: one word connects, the other disconnects, and any
    // other text does nothing.
    const QString text = ui->btnconnect->text();
    if (text == u8("联机")) {
        // An installed connectrequest takes over the whole connect; otherwise the bare command is
        // sent.
        if (connectrequest)
            connectrequest();
        else
            sendconnect();
    } else if (text == u8("脱机")) {
        if (profile::disconnectclearsnamesloaded)
            device()->namesloaded = 0;
        SendBatch::saygoodbye();
    }
}

// ---- dialogs ----

void FormSetView::on_pushButton1_clicked()
{
    CDeviceData *d = device();
    // Refused without a message when the device is offline or locked.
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
    // Only online is required here, unlike for the copy and link dialogs: a locked processor is
    // unlocked through this one.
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
    if (!profile::logokey) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+L does not toggle. Other keys just apply
    // the present state again.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_L)
        logovisible = !logovisible;
    ui->groupBox_5->setVisible(logovisible);
}

void FormSetView::closeEvent(QCloseEvent *event)
{
    // The page is hidden and the event ignored, so Qt does not close the widget and it can be
    // shown again with its state.
    hidepage(gdata->winset);
    event->ignore();
}

// ---- program commands ----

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
    // The range is checked first because n - 1 indexes programnames in the next test.
    if (n < 1 || n > kPrograms)
        return;
    if (!d->programnames[n - 1].exists) {
        msgbox::critical(this, profile::placetext(profile::textplace::set_recallmissingtitle), profile::placetext(profile::textplace::set_recallmissingtext));
        return;
    }
    Operation op(this);
    if (op.refused())
        return;
    recall(op, n);
}

void FormSetView::on_btnloadcurdata_2_clicked()
{
    CDeviceData *d = device();
    // Tested before the dialog opens so that the user is not asked for a name while another
    // command runs; refused() is still asked afterwards, since things may have changed while the
    // dialog was open.
    if (active)
        return;
    const bool usertab = ui->tabWidget->currentIndex() == 0;
    const int row = usertab ? ui->progwidget->currentRow() : ui->effectwidget->currentRow();
    DialogInputStr dlg(this);
    // The row only proposes a target number. On the presets tab too, row 4 preselects the fifth
    // number and shows the name of user program 5.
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
    const int n = index + 1;
    store(op, n, bytestohexstr(programfiles::storenamebytes(name)));
}

void FormSetView::on_btndelete_clicked()
{
    CDeviceData *d = device();
    if (active)
        return;
    const int n = selectedprogram();
    // Checked in this order so that a preset gets its own message, and n is at least 1 before it
    // indexes programnames.
    if (n > kUserPrograms) {
        msgbox::critical(this, u8("预设程式不能删除"), profile::placetext(profile::textplace::set_deletepresettext));
        return;
    }
    if (n < 1 || !d->programnames[n - 1].exists) {
        msgbox::critical(this, u8("不能删除这个程式"), profile::placetext(profile::textplace::set_deletemissingtext));
        return;
    }
    // The running number comes from the page's field, so this is as current as the last
    // refreshdata().
    if (n == runningprogram()) {
        msgbox::critical(this, u8("不能删除这个程式"), profile::placetext(profile::textplace::set_deleterunningtext));
        return;
    }
    if (msgbox::confirm(this, QMessageBox::Warning, u8("删除"), profile::placetext(profile::textplace::set_deletequestiontext), u8("是"), u8("否"))
        != QMessageBox::Yes)
        return;

    // Taken only after the answer, so that an open question does not hold an Operation.
    Operation op(this);
    if (op.refused())
        return;
    remove(op, n);
}

void FormSetView::on_btnreset_clicked()
{
    if (active)
        return;
    if (msgbox::confirm(this, QMessageBox::Warning, profile::placetext(profile::textplace::set_resetquestiontitle), profile::placetext(profile::textplace::set_resetquestiontext), u8("是"), u8("否"))
        != QMessageBox::Yes)
        return;
    Operation op(this);
    if (op.refused())
        return;
    resetall(op);
}

// ---- program transfer ----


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
    // From here on a return without commit() leaves a file of that name as it was: QSaveFile
    // writes to a temporary file and drops it when destroyed.
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    delayms(profile::savefilepausems);
    // The program goes to the file from the assembly slot: the working copy
    // stays the device's current settings.
    const bool ok = readcurrentprogram(n, false);
    // A halted command ends here without a message and without touching the page again.
    if (op.halted())
        return;
    op.cursor(false);
    if (!ok) {
        file.cancelWriting();
        msgbox::critical(this, profile::placetext(profile::textplace::set_savefailedtitle), u8("请再试一次"));
        return;
    }
    file.write(programfiles::imagebytes(d->images[0]));
    // QSaveFile remembers a failed write() and makes commit() fail, so this one test covers both.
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
    // readAll() reports no error itself; a failed or short read shows only in the length.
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
    // Evaluated left to right: without a selected row no file is asked for, and the image is
    // parsed into a local so that a bad file leaves the record's slots unchanged.
    if (n < 1 || !loadfile(programfiles::singlefilter(gdata->curmodel), programfiles::kSingleSize, false, bytes)
        || !programfiles::readimage(bytes, 0, image))
        return;
    Operation op(this);
    if (op.refused())
        return;
    // Slots change only once the Operation is granted, since a running command may be using them.
    // The image passes through the working slot to the upload copy before writeprogram() is
    // called.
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
    // A failed read does not end the loop, but the file is written only if all programs arrived; a
    // halt ends it before the next one.
    for (int p = 1; p <= kUserPrograms && !op.halted(); ++p)
        good += readprogram(p) ? 1 : 0;
    if (op.halted())
        return;
    if (good == kUserPrograms) {
        // Images are written in program order, which on_btnloadcurdata_5_clicked() relies on:
        // image p of the file goes back to program p + 1.
        for (int p = 1; p <= kUserPrograms; ++p)
            file.write(programfiles::imagebytes(d->images[p + 1]));
        if (!file.commit()) {
            op.cursor(false);
            msgbox::warning(this, tr("写文件"), profile::placetext(profile::textplace::set_allwritetext).arg(name, file.errorString()));
            return;
        }
        // Read only after the commit, so trouble here cannot cost the finished file.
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
    // All images are parsed into locals first, so one bad image refuses the whole file before the
    // record or the processor is touched.
    programimage images[kUserPrograms];
    for (int p = 0; p < kUserPrograms; ++p)
        if (!programfiles::readimage(bytes, p, images[p]))
            return;
    Operation op(this);
    if (op.refused())
        return;
    op.cursor(true);
    // File image 0 is user program 1 and goes to slot 2, since slots 0 and 1 are the assembly slot
    // and the working copy.
    for (int p = 1; p <= kUserPrograms; ++p)
        d->images[p + 1] = images[p - 1];
    for (int p = 1; p <= kUserPrograms; ++p) {
        d->copytoupload(p);
        // The first failure ends the load. If program 3 fails, programs 1 and 2 have already been
        // written and 4 onwards are not sent.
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
    // The bitmap kept for sending is a conversion of the picture; the label shows the picture as
    // read.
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
    // Only this device's acknowledgements of these rows, while this waits, count.
    const replywait::Scope awaiting;
    // Cleared before the first row goes out, so that acknowledgements of an earlier upload are not
    // counted toward this one.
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
    // Success is judged by the number of acknowledgements: one short of kLogoRows after the grace
    // period counts as failed.
    if (gdata->logreturncount >= kLogoRows)
        msgbox::information(this, profile::placetext(profile::textplace::set_logodonetitle), profile::placetext(profile::textplace::set_logodonetext));
    else
        msgbox::critical(this, u8("不能修改Log"), u8("请再试一次"));
}
