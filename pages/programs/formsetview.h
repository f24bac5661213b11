// The program page: the selected processor's model, address and state, the
// running program, the tables of its 30 user programs and 10 presets, and
// the operations on them (refresh, recall, store, delete, reset, read the
// current settings), programs to and from files on the PC, the copy, link
// and lock dialogs and the logo upload. Every wait polls a reply flag, in the
// form the build's capabilities name (waited requests, or fixed polls after one
// send); while one operation runs the page refuses the others
// and asks the shell to hold its device list and toolbar (busychanged).
#pragma once

#include "blockread.h"
#include "buildconfig.h"
#include "cdevicedata.h"
#include "waitedrequest.h"

#include <QProgressDialog>
#include <QWidget>

#include <functional>

namespace Ui {
class FormSetView;
}

class FormSetView : public QWidget
{
    Q_OBJECT
public:
    explicit FormSetView(QWidget *parent = nullptr);
    ~FormSetView() override;

    // Reads program n (0 current settings, 1..40) into the assembly slot and,
    // when every block arrived and `toworking` is set, into the working copy
    // (not decoded).
    bool readcurrentprogram(int n, bool toworking = true);
    // Reads user program n (1..30) into its slot of the record.
    bool readprogram(int n);

    // The file dialogs, replaceable by tests: returns the chosen file name,
    // empty when none was chosen.
    using FileChooser = std::function<QString(QWidget *parent, bool save, const QString &caption,
                                              const QString &name, const QString &filter)>;
    static void setfilechooser(FileChooser chooser);

    // True while an operation of the page runs.
    bool running() const { return active; }

    // What "联机" does: the main window's connect, which waits for the reply
    // and reads the settings. Without one the request alone is sent, and no
    // reply to it is taken.
    std::function<void()> connectrequest;

    QProgressDialog progress;
    bool logovisible = false;   // Ctrl+L's state, where the build has the key
    Ui::FormSetView *ui;

signals:
    void updataallviews();
    // An operation started (true) or ended (false).
    void busychanged(bool on);
    // Every value the progress window is given, in order.
    void progressvalue(int value);

public slots:
    void refreshdata();
    void refreshprogram();
    void refreshsaveedprogram(int index);
    void on_btnconnect_clicked();
    void on_btn_ref_clicked();
#if PROCCTL_PROGRAMS_WAITED
    // The automatic name refresh, once per connection (refprogram()).
    void on_btn_ref1_clicked();
#endif
    void on_btnloadcurdata_clicked();
    void on_btn_loadprogram_clicked();
    void on_btnloadcurdata_2_clicked();
    void on_pushButton1_clicked();
    void on_pushButton_21_clicked();
    void on_btnloadcurdata_3_clicked();
    void on_btnloadFromPc_clicked();
    void on_btndelete_clicked();
    void on_btnreset_clicked();
    void on_pushButton_31_clicked();
    void on_pushButton_51_clicked();
    void on_pushButton_61_clicked();
    void on_btnloadcurdata_4_clicked();
    void on_btnloadcurdata_5_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    class Operation;
    friend class Operation;

    CDeviceData *device() const;
    int selectedprogram() const;
    int runningprogram() const;
    void startprogress(const QString &title, const QString &label, int value);
    void setprogress(int value);
    bool stopping() const;
    void busycursor(bool on);
    // The waits, one source per wait form (the build's own).
    // What the wait form wires up of its own, before the form's slots are
    // connected by name.
    void setupwaits();
    void refreshnames();
    bool readsettings();
    void recall(Operation &op, int n);
    void store(Operation &op, int n, const QString &hex);
    void remove(Operation &op, int n);
    void resetall(Operation &op);
    bool writeprogram(int p, bool allfile);
    // How the commands end, the same in every wait form (formsetviewends.cpp).
    enum class Command { ReadSettings, Recall, Store, Delete, Reset, Write };
    // A recall's end: acknowledged, the current settings are read.
    void recalled(Operation &op, int n, bool done);
    // A store or delete of program n: carried out (`done`), its name is read
    // back and its row shown again, with `wholelist` every row after it;
    // otherwise the box.
    void changed(Operation &op, int n, bool done, Command command, bool wholelist);
    // The name of a stored or deleted program asked for in the build's wait
    // form; false when the window closed meanwhile.
    bool readnameback(Operation &op, int n, Command command);
    // The progress window ends, the cursor is restored and the box says so.
    void failed(Command command);
#if PROCCTL_PROGRAMS_WAITED
    bool readblocks(int n, const BlockReadTiming &timing, const std::function<void(int)> &afterblock);
#else
    bool readblocks(int n, int spacing, int tail);
#endif
    bool loadfile(const QString &filter, qint64 size, bool alltexts, QByteArray &bytes);
    // A save takes the format's extension `ext` (see programfiles::savefilename).
    QString choosefile(bool save, const QString &caption, const QString &name, const QString &filter,
                       const QString &ext = QString());
    void setbuttonsvisible(bool on);

    bool active = false;
    bool windowwasvisible = false;
    WaitedRequest *wait = nullptr;
    Operation *current = nullptr;
};

// The slot the main window's and the toolbar's refprogram() requests go to
// (the build's wait form's choice, in its source).
void (FormSetView::*refprogramslot())();
