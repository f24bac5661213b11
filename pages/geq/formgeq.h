// The graphic-EQ page: the 31 bands of one channel at a time, each with a
// gain slider, a bypass and a 0 dB reset, plus reset-all, the channel's
// graphic-EQ bypass and the response view above the sliders. Edits go into
// the current device record first; band gains leave in batches on the 50 ms
// send timer, the bypasses at once, and linked channels follow the edited
// one in the record. GUI thread only.
#pragma once

#include "cdevicedata.h"
#include "newestload.h"
#include "sendbatch.h"
#include "viewupdate.h"

#include <QString>
#include <QWidget>

class QCloseEvent;
class QPushButton;
class QSlider;
class QTimer;
namespace Ui {
// A forward declaration is enough because the class holds only a pointer to the form; code that
// reaches into ui needs the header uic generates from it.
class FormGeq;
}

class FormGeq : public QWidget
{
    Q_OBJECT
public:
    // In milliseconds. At 50 there are at most 20 ticks a second, however many valueChanged
    // signals a slider drag produces in between.
    static constexpr int kSendInterval = 50;
    static constexpr int kLoadWait = 200;
    // With 4 waits of 100 ms, one moved band takes 400 ms; if all 31 bands move, a reset-all lasts
    // about 12.4 s.
    static constexpr int kResetWaits = 4;   // of 100 ms after each band reset-all moves

    explicit FormGeq(QWidget *parent = nullptr);
    ~FormGeq() override;
    FormGeq(const FormGeq &) = delete;
    FormGeq &operator=(const FormGeq &) = delete;

    int currentchannel() const { return channel; }
    // The tooltip of band n (0..30) at gain code v: "Gain:<dB>dB\nFreq:<f>".
    static QString bandtooltip(int n, int v);

signals:
    void geqbypassalltomain();

public slots:
    // updategeqview calls this before anything else, so that the cover, the reload and the layout
    // after it find the channel already settled.
    void updategeq();
private slots:
    void updatenewdata();
public slots:
    // The layout step asks modelhaschannel about each index below proto::kChannels and sets that
    // channel button's visibility to the answer.
    void updategeqview(int guitype);
    void updategeqlock();
private slots:
    void timetosend();
    // Slots of the form on_object_signal are connected by name when the generated setupUi runs, so
    // renaming a widget in the form without its slot here drops the connection with no compile
    // error. The first band widget has no suffix and the others run from _2 to _31.
    void on_slidergeqgain_valueChanged(int value);
    void on_slidergeqgain_2_valueChanged(int value);
    void on_slidergeqgain_3_valueChanged(int value);
    void on_slidergeqgain_4_valueChanged(int value);
    void on_slidergeqgain_5_valueChanged(int value);
    void on_slidergeqgain_6_valueChanged(int value);
    void on_slidergeqgain_7_valueChanged(int value);
    void on_slidergeqgain_8_valueChanged(int value);
    void on_slidergeqgain_9_valueChanged(int value);
    void on_slidergeqgain_10_valueChanged(int value);
    void on_slidergeqgain_11_valueChanged(int value);
    void on_slidergeqgain_12_valueChanged(int value);
    void on_slidergeqgain_13_valueChanged(int value);
    void on_slidergeqgain_14_valueChanged(int value);
    void on_slidergeqgain_15_valueChanged(int value);
    void on_slidergeqgain_16_valueChanged(int value);
    void on_slidergeqgain_17_valueChanged(int value);
    void on_slidergeqgain_18_valueChanged(int value);
    void on_slidergeqgain_19_valueChanged(int value);
    void on_slidergeqgain_20_valueChanged(int value);
    void on_slidergeqgain_21_valueChanged(int value);
    void on_slidergeqgain_22_valueChanged(int value);
    void on_slidergeqgain_23_valueChanged(int value);
    void on_slidergeqgain_24_valueChanged(int value);
    void on_slidergeqgain_25_valueChanged(int value);
    void on_slidergeqgain_26_valueChanged(int value);
    void on_slidergeqgain_27_valueChanged(int value);
    void on_slidergeqgain_28_valueChanged(int value);
    void on_slidergeqgain_29_valueChanged(int value);
    void on_slidergeqgain_30_valueChanged(int value);
    void on_slidergeqgain_31_valueChanged(int value);
    void on_btneqbypassxx_clicked();
    void on_btngeqina_clicked();
    void on_btngeqinb_clicked();
    void on_btngeqinc_clicked();
    void on_btngeqind_clicked();
    void on_btngeqout1_clicked();
    void on_btngeqout2_clicked();
    void on_btngeqout3_clicked();
    void on_btngeqout4_clicked();
    void on_btngeqout5_clicked();
    void on_btngeqout6_clicked();
    void on_btngeqout7_clicked();
    void on_btngeqout8_clicked();
    void on_btngeqpass_clicked();
    void on_btngeqpass_2_clicked();
    void on_btngeqpass_3_clicked();
    void on_btngeqpass_4_clicked();
    void on_btngeqpass_5_clicked();
    void on_btngeqpass_6_clicked();
    void on_btngeqpass_7_clicked();
    void on_btngeqpass_8_clicked();
    void on_btngeqpass_9_clicked();
    void on_btngeqpass_10_clicked();
    void on_btngeqpass_11_clicked();
    void on_btngeqpass_12_clicked();
    void on_btngeqpass_13_clicked();
    void on_btngeqpass_14_clicked();
    void on_btngeqpass_15_clicked();
    void on_btngeqpass_16_clicked();
    void on_btngeqpass_17_clicked();
    void on_btngeqpass_18_clicked();
    void on_btngeqpass_19_clicked();
    void on_btngeqpass_20_clicked();
    void on_btngeqpass_21_clicked();
    void on_btngeqpass_22_clicked();
    void on_btngeqpass_23_clicked();
    void on_btngeqpass_24_clicked();
    void on_btngeqpass_25_clicked();
    void on_btngeqpass_26_clicked();
    void on_btngeqpass_27_clicked();
    void on_btngeqpass_28_clicked();
    void on_btngeqpass_29_clicked();
    void on_btngeqpass_30_clicked();
    void on_btngeqpass_31_clicked();
    // This family runs to _32, one more than the 31 entries of resets, so unlike the slider and
    // bypass slots its suffixes cannot all stand for bands.
    void on_btngeqset0_clicked();
    void on_btngeqset0_2_clicked();
    void on_btngeqset0_3_clicked();
    void on_btngeqset0_4_clicked();
    void on_btngeqset0_5_clicked();
    void on_btngeqset0_6_clicked();
    void on_btngeqset0_7_clicked();
    void on_btngeqset0_8_clicked();
    void on_btngeqset0_9_clicked();
    void on_btngeqset0_10_clicked();
    void on_btngeqset0_11_clicked();
    void on_btngeqset0_12_clicked();
    void on_btngeqset0_13_clicked();
    void on_btngeqset0_14_clicked();
    void on_btngeqset0_15_clicked();
    void on_btngeqset0_16_clicked();
    void on_btngeqset0_17_clicked();
    void on_btngeqset0_18_clicked();
    void on_btngeqset0_19_clicked();
    void on_btngeqset0_20_clicked();
    void on_btngeqset0_21_clicked();
    void on_btngeqset0_22_clicked();
    void on_btngeqset0_23_clicked();
    void on_btngeqset0_24_clicked();
    void on_btngeqset0_25_clicked();
    void on_btngeqset0_26_clicked();
    void on_btngeqset0_27_clicked();
    void on_btngeqset0_28_clicked();
    void on_btngeqset0_29_clicked();
    void on_btngeqset0_30_clicked();
    void on_btngeqset0_31_clicked();
    void on_btngeqset0_32_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sliderchanged(int n, int v);
    void bypassclicked(int n);
    void resetband(int n);
    void copytolinked(bool bypass, int code);
    void channelclicked(int k);
    void switchchannel(int k);
    void showband(int n, int v);

    QTimer *timer = nullptr;
    int channel = 0;
    uint8_t band = 0;
    // Has no initializer, so the constructor must set it before any slot can use it.
    Ui::FormGeq *ui;
    // Keyed by channel × 31 + band, so that every band changed in a batch
    // goes out for the channel it was changed on.
    SendBatch batch;
    ViewUpdate view;
    // Gives each load a ticket, so that a load overtaken by a newer one during its wait can tell
    // and leave the finishing to that one.
    NewestLoad loads;
    QSlider *sliders[proto::kGeqBands];
    QPushButton *passes[proto::kGeqBands];
    QPushButton *resets[proto::kGeqBands];
    // updategeqview walks this whole array without a null check, so every entry must be set before
    // the first view update.
    QPushButton *chbuttons[proto::kChannels];
    // -1 stands for none, since 0 is a valid channel index.
    int loadingchannel = -1;    // the channel whose load is waiting
    bool resetting = false;
};
