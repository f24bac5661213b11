// The main window: menus, toolbar, device list, status strip and the seven
// pages as sub-windows. Owns page switching, the link-mode actions, and the
// device operations: discovery, adding, connecting and reading the current
// settings, and the slots that store the frame layer's replies in the record
// of the device that sent them. What only some builds have (their own slots,
// signals and wiring, guarded below by capability) is each build's own part, in
// builds/<folder>/app/mainwindowbuild.cpp: the full build's start-up restore
// of the last link, TCP/IP link mode, device removal, page reports and reply
// flags; the earlier builds' list held while busy.
#pragma once

#include "buildconfig.h"
#include "cdevicedata.h"
#include "ui_mainwindow.h"

#include <QMainWindow>
#include <QTimer>

class MainWindow : public QMainWindow, public Ui_MainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // True while a discovery sweep, a connection or a read-out is running.
    bool busy() const { return busydepth > 0; }
    // The record shown while no device is selected.
    CDeviceData *defaultdevice() const { return offlinedevice; }

signals:
    void updatemainview(int guitype);
    void updategainview(int guitype);
    void updatedelayview(int guitype);
    void updategeqview(int guitype);
    void updatepeqview(int guitype);
    void updatelimitview(int guitype);
    void updateguibtns(int btnnum);
    void updatesetview();
#if PROCCTL_LIST_ONLINE
    void updatebuttonEn(int en);
#endif
    void refprogram();
    void updatemainlock();
    void updategainlock();
    void updatedelaylock();
    void updategeqlock();
    void updatelimitlock();
    void updatepeqlock();

public slots:
    // In their declared order (the meta-object's), which puts the reply
    // flags in two places.
#if PROCCTL_PAGE_REPORTS
    void setButtonView(int i);
#endif
#if PROCCTL_DEVICE_REMOVAL
    void ClearAllDevice();
    void DeleteSelect();
#endif
    void startgui();
    void finddevice();
    void findcomok(byte guitype, byte guitypeid);
    void readprogramname(QString strall);
    void loadcurprogramdata(QString strall);
    void loadcurprogramisready();
    void loadcopy();
#if PROCCTL_BLOCK_FLAGS
    void loadname();
#endif
    void writeok(QString str);
    void muterevok(QString str);
    void connectdevice();
    void connectok(QString strdata);
    void cutconnect();
#if PROCCTL_BLOCK_FLAGS   // the reply flags' second place
    void loadcurprogram1to25isokflag();
    void loadwritecurprogram1to25isokflag();
#endif
    void lockreturn(bool value);
    void logreturn();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();
    void set232();
#if PROCCTL_HAS_TCP
    void settcpip();
#endif
    void addnewbtns();
    void addnewbtns26X();
    void addnewbtns24X();
    void addautofind(byte guitype, byte guitypeid);
    void setabout();
    void sethelp();
#if PROCCTL_LINK_RESTORE
    void readTCPsetting();
    void writeRegd(QString regvalue);
    void Time_set();

signals:
    // Time_set's request to restore the last link, and the TCP/IP dialog's
    // OK that restores a TCP/IP link (connected by readTCPsetting).
    void readconnectsetting();
    void pushButton_ok();

private:
    QTimer starttimer;   // 2.5 s after the start, Time_set restores the last link

public slots:
#endif
    // The link died under the program: every device shows offline.
    void linkdropped();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showonlinestate();
    // Reads the current settings; false when blocks were still missing.
    bool loadonlinedata();
    void addbyhand(byte model, byte &nextaddress);
    void closeport();
    void setlinkmode(int mode);
    void setpagebuttonsenabled(bool on);
    void setbusy(bool on);
    void showoverview();
    void emitlocks();
    // The model and id a slot's label names; false for a label with no known
    // prefix or no id.
    static bool parselabel(const QString &label, byte &model, byte &address);
    void forgetdevice(byte model, byte address);
    // The slot listing the device, -1 when none does.
    static int slotof(byte model, byte address);
    void followselection();
    // Every device record offline (the port closed under them).
    void alloffline();
    // A flag or verdict of the reply's sender, taken only from a reply that
    // answers a request awaited from it.
    static void setifanswer(byte CDeviceData::*flag, byte value = 1);

    // ---- The build's own part (builds/<folder>/app/mainwindowbuild.cpp) ----
    // The constructor's last step: the build's own connections and timers,
    // and the state its window starts in.
    void setupbuild();
    // The build's own controls, held with the shared ones while busy.
    void holdbuildcontrols(bool idle);
    // Discovery while a link other than the serial line is chosen; true when
    // the build took the search (or there is none to make).
    bool findonotherlink();
    // The serial line chosen: a link other than it is left first.
    void leaveotherlink();
    // The build's part of a link that died.
    void otherlinkdropped();
    // The serial line opened at the user's choice, for the build to remember.
    void serialchosen();
    // The page in front changed (brought up, closed, raised, minimized), or
    // none is shown.
    void frontfollowed();
    // A device shown on the pages.
    void devicepicked();

    static constexpr int kSlots = 13;        // the device list's slots
    static constexpr int kRedrawOnly = 34;   // updateguibtns: redraw the list, add nothing

    byte nextaddress48 = 1;
    byte nextaddress26 = 1;
    byte nextaddress24 = 1;
    int handadded = 0;
    CDeviceData *offlinedevice = nullptr;
    int busydepth = 0;
    int startgeneration = 0;   // counts the refreshes started by startgui
    bool closing = false;
    bool tcpdropped = false;   // the TCP link died under us; discovery dials it again
    int linkdrops = 0;         // counts the links that died under us
    QMetaObject::Connection tcpokconnection;
    QMetaObject::Connection comdlgconnection;
};

// Device-list caption: model label, a colon and the id as two hex digits.
QString devicelabel(byte model, byte address);
int guitypeof(byte model);
