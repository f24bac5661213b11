#include "formtoolbutton.h"

#include "appglobals.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoglinkrun.h"
#include "msgbox.h"
#include "pagewindows.h"
#include "textplaces.h"
#include "ui_formtoolbutton.h"

#include <QPointer>

FormToolButton::FormToolButton(QWidget *parent)
    : QWidget(parent), ui(new Ui_FormToolButton)
{
    ui->setupUi(this);

    // The style sheet draws the buttons; the form's captions are only for the designer.
    for (QPushButton *b : {ui->btnHelp, ui->btnOpen, ui->btnSet, ui->btnSave, ui->btnLock,
                           ui->btnDownload, ui->btnExcel})
        b->setText(QString());

    ui->btnExcel->setToolTip(QStringLiteral("联机"));
    ui->btnOpen->setToolTip(QStringLiteral("主窗口"));
    ui->btnSet->setToolTip(QStringLiteral("设置窗口"));
    ui->btnDownload->setToolTip(QStringLiteral("链接"));
    ui->btnSave->setToolTip(QStringLiteral("拷贝"));
    ui->btnLock->setToolTip(QStringLiteral("加锁"));
    ui->btnHelp->setToolTip(QStringLiteral("联机方式"));
}

FormToolButton::~FormToolButton()
{
    delete ui;
}

bool FormToolButton::online()
{
    return gdata->curdevice && gdata->curdevice->online;
}

bool FormToolButton::onlineunlocked()
{
    return online() && gdata->curdevice->lockstate == 0;
}

void FormToolButton::updateconnectbtn()
{
    // The button's own sheet beats the application sheet's hover and pressed images.
    if (online()) {
        ui->btnExcel->setStyleSheet(QStringLiteral("background-image:url(:/buttons/skin/excel2.png);"));
        ui->btnExcel->setToolTip(QStringLiteral("Disonnect Device"));
    } else {
        ui->btnExcel->setStyleSheet(QStringLiteral("background-image:url(:/buttons/skin/excel1.png);"));
        ui->btnExcel->setToolTip(QStringLiteral("Connect  Device"));
    }
    update();
}

void FormToolButton::on_btnExcel_clicked()
{
    emit connectcom();
}

void FormToolButton::on_btnOpen_clicked()
{
#if PROCCTL_PAGE_REPORTS
    emit sChangeButtonview(0);
#endif
    setgainpageshown(false);
    // Maximized when pages are, focused, and in front: also when it was closed.
    if (gdata->winmain)
        bringup(gdata->winmain);
}

void FormToolButton::on_btnSet_clicked()
{
#if PROCCTL_PAGE_REPORTS
    emit sChangeButtonview(6);
#endif
    if (online())
        emit refprogram();
    else
        msgbox::critical(this, profile::placetext(profile::textplace::tool_refreshfailedtitle), profile::placetext(profile::textplace::tool_refreshfailedtext));
    showsetpage();
}

// The dialogs are made for one use; a QPointer guards against the toolbar
// going away while their event loop runs.
void FormToolButton::on_btnDownload_clicked()
{
    if (!onlineunlocked())
        return;
    runlinkdialog(this, gdata->curdevice->model, [this]() { emit updataallviews(); });
}

void FormToolButton::on_btnSave_clicked()
{
    if (!onlineunlocked())
        return;
    QPointer<DialogCopy> dlg = new DialogCopy(this);
    connect(dlg, &DialogCopy::updataallviews, this, &FormToolButton::updataallviews);
    dlg->refreshcopy(gdata->curdevice->model);
    dlg->exec();
    if (dlg) {
        dlg->close();
        delete dlg;
    }
}

// Unlocking must stay possible under every lock state, so only the link is tested.
void FormToolButton::on_btnLock_clicked()
{
    if (!online())
        return;
    QPointer<DialogDeviceLock> dlg = new DialogDeviceLock(this);
    dlg->refreshlock();
    dlg->exec();
    if (dlg) {
        dlg->close();
        delete dlg;
    }
}

void FormToolButton::on_btnHelp_clicked()
{
    if (!comdlg)
        return;
    comdlg->setWindowTitle(profile::placetext(profile::textplace::tool_comdialogtitle));
    comdlg->refreshcomdlg();
    comdlg->exec();
}
