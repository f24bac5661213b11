// The toolbar above the pages: connect/disconnect, overview, program page,
// the channel-link, channel-copy and device-lock dialogs, and the serial-port
// dialog. It sends nothing itself; the main window acts on its signals.
#pragma once

#include "buildconfig.h"

#include <QWidget>

class Ui_FormToolButton;

class FormToolButton : public QWidget
{
    Q_OBJECT
public:
    explicit FormToolButton(QWidget *parent = nullptr);
    ~FormToolButton() override;

    // Connect button look from the selected record's online byte.
    void updateconnectbtn();

signals:
    void connectcom();
    void updataallviews();
    void refprogram();
#if PROCCTL_PAGE_REPORTS
    void sChangeButtonview(int i);
#endif

public slots:
    void on_btnOpen_clicked();
    void on_btnHelp_clicked();
    void on_btnSet_clicked();
    void on_btnExcel_clicked();
    void on_btnDownload_clicked();
    void on_btnSave_clicked();
    void on_btnLock_clicked();

private:
    // Link and copy change the device's settings, so they need an unlocked device.
    static bool onlineunlocked();
    static bool online();

    Ui_FormToolButton *ui;
};
