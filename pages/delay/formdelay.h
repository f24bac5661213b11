// The delay page: each channel's delay in milliseconds, metres and feet, with
// an on/off switch where the build has one. Edits go into the current device
// record first; value changes leave in batches on the 50 ms send timer,
// switches at once, and linked channels follow the edited one. GUI thread only.
#pragma once

#include "buildconfig.h"
#include "delayunits.h"
#include "newestload.h"
#include "sendbatch.h"
#include "viewupdate.h"

#include <QDialog>

class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
namespace Ui {
class FormDelay;
}

class FormDelay : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kSendInterval = 50;

    explicit FormDelay(QWidget *parent = nullptr);
    ~FormDelay() override;
    FormDelay(const FormDelay &) = delete;
    FormDelay &operator=(const FormDelay &) = delete;

    int currentchannel() const { return curchannel; }

signals:
    void updatedelayvalues(int btnnum);

public slots:
    void updatedelay();
    void updatedelayview(int guitype);
private slots:
    void updatenewdata();
    void timetosend();
public slots:
    void updatedelaylock();
    void messgeformpeq(int cur, int value);
private slots:
    void onbtndelaymichecked();
    void onbtndelaymidown();
    void onbtndelaymichecked2();
    void onbtndelaymidown2();
    void onbtndelaymichecked3();
    void onbtndelaymidown3();
    void onbtndelaymichecked4();
    void onbtndelaymidown4();
    void onbtndelaymichecked5();
    void onbtndelaymidown5();
    void onbtndelaymichecked6();
    void onbtndelaymidown6();
    void onbtndelaymichecked7();
    void onbtndelaymidown7();
    void onbtndelaymichecked8();
    void onbtndelaymidown8();
    void onbtndelaymichecked9();
    void onbtndelaymidown9();
    void onbtndelaymichecked10();
    void onbtndelaymidown10();
    void onbtndelaymichecked11();
    void onbtndelaymidown11();
    void onbtndelaymichecked12();
    void onbtndelaymidown12();
    void on_Editdelaymi_editingFinished();
    void on_Editdelaymi_2_editingFinished();
    void on_Editdelaymi_3_editingFinished();
    void on_Editdelaymi_4_editingFinished();
    void on_Editdelaymi_5_editingFinished();
    void on_Editdelaymi_6_editingFinished();
    void on_Editdelaymi_7_editingFinished();
    void on_Editdelaymi_8_editingFinished();
    void on_Editdelaymi_9_editingFinished();
    void on_Editdelaymi_10_editingFinished();
    void on_Editdelaymi_11_editingFinished();
    void on_Editdelaymi_12_editingFinished();
    void on_sldrdelaymi_valueChanged(int value);
    void on_sldrdelaymi_2_valueChanged(int value);
    void on_sldrdelaymi_3_valueChanged(int value);
    void on_sldrdelaymi_4_valueChanged(int value);
    void on_sldrdelaymi_5_valueChanged(int value);
    void on_sldrdelaymi_6_valueChanged(int value);
    void on_sldrdelaymi_7_valueChanged(int value);
    void on_sldrdelaymi_8_valueChanged(int value);
    void on_sldrdelaymi_9_valueChanged(int value);
    void on_sldrdelaymi_10_valueChanged(int value);
    void on_sldrdelaymi_11_valueChanged(int value);
    void on_sldrdelaymi_12_valueChanged(int value);
#if PROCCTL_DELAY_SWITCHES
    // The switches exist only where the build keeps a delay's on/off state.
    void on_delayswitch1_clicked();
    void on_delayswitch2_clicked();
    void on_delayoswitch3_clicked();
    void on_delayswitch4_clicked();
    void on_delayswitch01_clicked();
    void on_delayswitch03_clicked();
    void on_delayswitch02_clicked();
    void on_delayswitch04_clicked();
    void on_delayswitch05_clicked();
    void on_delayswitch06_clicked();
    void on_delayswitch07_clicked();
    void on_delayswitch08_clicked();
#endif
#if PROCCTL_TYPED_DERIVED_UNITS
    // Metres and feet are typed in only where the build takes them.
    void on_Editdelayme_editingFinished();
    void on_Editdelayme_2_editingFinished();
    void on_Editdelayme_3_editingFinished();
    void on_Editdelayme_4_editingFinished();
    void on_Editdelayme_5_editingFinished();
    void on_Editdelayme_6_editingFinished();
    void on_Editdelayme_7_editingFinished();
    void on_Editdelayme_8_editingFinished();
    void on_Editdelayme_9_editingFinished();
    void on_Editdelayme_10_editingFinished();
    void on_Editdelayme_11_editingFinished();
    void on_Editdelayme_12_editingFinished();
    void on_Editdelayfe_editingFinished();
    void on_Editdelayfe_2_editingFinished();
    void on_Editdelayfe_3_editingFinished();
    void on_Editdelayfe_4_editingFinished();
    void on_Editdelayfe_5_editingFinished();
    void on_Editdelayfe_6_editingFinished();
    void on_Editdelayfe_7_editingFinished();
    void on_Editdelayfe_8_editingFinished();
    void on_Editdelayfe_9_editingFinished();
    void on_Editdelayfe_10_editingFinished();
    void on_Editdelayfe_11_editingFinished();
    void on_Editdelayfe_12_editingFinished();
#endif

protected:
#if PROCCTL_TYPED_DERIVED_UNITS
    void keyPressEvent(QKeyEvent *event) override;
#endif
    void closeEvent(QCloseEvent *event) override;
    // Escape hides the page's sub-window, as closing it does.
    void reject() override;

private:
    void stepschanged(int strip, int value);
    void step(int strip, int delta);
    void typed(int strip, DelayUnit unit);
    // The build's own conversions (per-build sources).
    DelayDisplay shown(int strip, int steps) const;
    int typedsteps(int strip, DelayUnit unit, const QString &text) const;
    QString showtext(float value) const;
    // The build's switches (its piece delayswitches.cpp): found once, shown
    // from the record on every reload; a build without them has none to show.
    void bindswitches();
    void showswitches();
#if PROCCTL_DELAY_SWITCHES
    void switched(int strip);
#endif
    void makecurrent(int ch);
    void countchange(int ch);
    QSlider *slider(int ch, DelayUnit unit) const;
    QLineEdit *edit(int ch, DelayUnit unit) const;

    int sendticks = 0;
    int changecount = 0;
    int curchannel = 0;
    QTimer *sendtimer;
    int linksender = 0;
    int drivenstrip = 0;
    Ui::FormDelay *ui;

    QSlider *sliders[3][12];    // milliseconds, metres, feet
    QLineEdit *edits[3][12];
#if PROCCTL_DELAY_SWITCHES
    QPushButton *switches[12];
#endif
    QPushButton *chbuttons[12];
    QWidget *strips[12];
    SendBatch batch;
    NewestLoad loads;
    ViewUpdate view;
    int counts = 0;   // changes counted since construction
};
