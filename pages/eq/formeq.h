// The parametric EQ page: one channel at a time, with its response curve,
// nine band strips, gain and mute, delay, bypass-all and, on outputs, the
// crossover filters. Bands leave on the strips' own timer; mute and
// bypass-all at once; gain and delay through the gain and delay pages, which
// store and send them; crossover filters in batches on this dialog's 30 ms
// timer. GUI thread only.
#pragma once

#include "buildconfig.h"
#include "newestload.h"
#include "sendbatch.h"
#include "viewupdate.h"

#include <QDialog>
#include <QSlider>

class CCurveWidget;
class QCloseEvent;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTimer;
namespace Ui {
class FormEq;
}

class FormEq : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kSendInterval = 30;

    explicit FormEq(QWidget *parent = nullptr);
    ~FormEq() override;
    FormEq(const FormEq &) = delete;
    FormEq &operator=(const FormEq &) = delete;

    void updategainmute();
    int currentchannel() const { return curchannel; }
    // The channel shown, 0..11, and the form's delay slider: the main window
    // sets the slider from the record when it opens the page.
    int curchannel = 0;
    QSlider *sldrdelaymi = nullptr;

signals:
    void sendtogainview(int cur, int value);
    void sendtodelayview(int cur, int value);
    void peqbypassalltomain();

private slots:
    void onsldreqfreqlow(int value);
    void onsldreqfreqhigh(int value);
    void timetosend();
    void peqredrawallbtns();
    void peqredraw(int btnnum);
    void peqredrawbypass();
public slots:
    void updatenewdata();
    void updatepeqview(int guitype);
    void updatepeqlock();
    void updateeq();
    void updateoutphase(int cur);
private slots:
    void btnscutchangevalue(int btnnum, int freqvalue);
    void btnschanged(int btns);
    void on_btnina_clicked();
    void on_btninb_clicked();
    void on_btninc_clicked();
    void on_btnind_clicked();
    void on_btnout1_clicked();
    void on_btnout2_clicked();
    void on_btnout3_clicked();
    void on_btnout4_clicked();
    void on_btnout5_clicked();
    void on_btnout6_clicked();
    void on_btnout7_clicked();
    void on_btnout8_clicked();
    void on_vlSliderGain_valueChanged(int value);
    void on_btnup_clicked();
    void on_btndown_clicked();
    void on_lineEdit_editingFinished();
    void on_sldrdelaymi_valueChanged(int value);
    void on_btndelaymiup_clicked();
    void on_btndelaymeup_clicked();
    void on_btndelayfeup_clicked();
    void on_btndelaymidown_clicked();
    void on_btndelaymedown_clicked();
    void on_btndelayfedown_clicked();
    void on_btngainm_clicked();
    void on_btneqbypassall_clicked();
    void on_cbxHPFSlopelow_currentIndexChanged(int index);
    void on_cbxHPFSlopehigh_currentIndexChanged(int index);
    void on_btnupeqfreqlow_clicked();
    void on_btndowneqfreqlow_clicked();
    void on_btnupeqfreqhigh_clicked();
    void on_btndowneqfreqhigh_clicked();
    void on_vlSlidereqview_valueChanged(int value);
#if PROCCTL_TYPED_DERIVED_UNITS
    // Delays and crossover frequencies are typed in only where the build
    // takes them.
    void on_Editeqfreqhigh_editingFinished();
    void on_Editeqfreqlow_editingFinished();
    void on_Editdelaymi_editingFinished();
    void on_Editdelayme_editingFinished();
    void on_Editdelayfe_editingFinished();
#endif

protected:
#if PROCCTL_TYPED_DERIVED_UNITS
    void keyPressEvent(QKeyEvent *event) override;
#endif
    void closeEvent(QCloseEvent *event) override;
    // Escape hides the page's sub-window, as closing it does.
    void reject() override;

private:
    enum Filter { kHighPass = 0, kLowPass = 1 };
    enum Unit { kMs, kMetres, kFeet };

    CCurveWidget *curve() const;
    void repaintcurve();
    void channelbutton(int k);
    void selectchannel(int ch);
    void showcrossover(bool on);
    // Replaceable pieces: the channel a view update shows (and whether a
    // view update without a layout follows the overview's channel).
    int viewchannel() const;
    void viewjump();
    void stepslider(QSlider *s, int delta);
    void showdelay(int steps);
    void typeddelay(Unit unit);
    void typedcrossover(Filter filter);
    bool stepfocusedbox(int key);
    void countcrossover(Filter filter, int weight);
    void linkmute();
    void linkhpffreq(int value);
    void linklpffreq(int value);
    void linkhpfslope(int value);
    void linklpfslope(int value);

    Ui::FormEq *ui;
    QTimer *sendtimer = nullptr;
    // Crossover edits, keyed by output channel and filter.
    SendBatch crossovers;
    SendBatch mutes;             // mutes refused while gain sending is suppressed
    int cutfilter = kHighPass;   // the filter edited last
    bool nosend = false;         // raised while the crossover controls load
    QPushButton *chbuttons[12];
    ViewUpdate view;
    NewestLoad loads;
};
