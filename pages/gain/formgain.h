// The gain page: gain and mute of the twelve channels, typed dB values and
// level meters. Edits go into the current device record first; gain changes
// leave in batches on the 50 ms send timer, mutes 50 ms after the click, and linked
// channels follow the edited one. The meters are asked for on the build's
// meter timer, which runs only while they can be: the shown device online
// and the gain page the page in front. GUI thread only.
#pragma once

#include "newestload.h"
#include "sendbatch.h"
#include "viewupdate.h"

#include <QString>
#include <QWidget>

class QCloseEvent;
class QDoubleSpinBox;
class QPushButton;
class QSlider;
class QTimer;
namespace Ui {
class FormGain;
}

class FormGain : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSendInterval = 50;

    explicit FormGain(QWidget *parent = nullptr);
    ~FormGain() override;
    FormGain(const FormGain &) = delete;
    FormGain &operator=(const FormGain &) = delete;

    void updatemutebtns();
    int currentchannel() const { return curchannel; }
    // Starts the meter timer where meters can be asked for now and stops it
    // where not, and puts out levels that are not the shown device's; run
    // wherever the shown device, its online flag or the page in front changes.
    void followmeters();

signals:
    void updategainvalues(int btnnum);
    void upmetubtns();

private slots:
    void timetosend();
public slots:
    void timetosendlight();
    void readlight(QString strdata);
private slots:
    void updatenewdata();
public slots:
    void updategainview(int guitype);
    void updategainlock();
    void updategain();
    void messgeformpeq(int cur, int value);
private slots:
    void on_vlSliderGain_valueChanged(int value);
    void on_vlSliderGain_2_valueChanged(int value);
    void on_vlSliderGain_3_valueChanged(int value);
    void on_vlSliderGain_4_valueChanged(int value);
    void on_vlSliderGain_5_valueChanged(int value);
    void on_vlSliderGain_6_valueChanged(int value);
    void on_vlSliderGain_7_valueChanged(int value);
    void on_vlSliderGain_8_valueChanged(int value);
    void on_vlSliderGain_9_valueChanged(int value);
    void on_vlSliderGain_10_valueChanged(int value);
    void on_vlSliderGain_11_valueChanged(int value);
    void on_vlSliderGain_12_valueChanged(int value);
    void on_btnup_clicked();
    void on_btndown_clicked();
    void on_btnup_2_clicked();
    void on_btndown_2_clicked();
    void on_btnup_3_clicked();
    void on_btndown_3_clicked();
    void on_btnup_4_clicked();
    void on_btndown_4_clicked();
    void on_btnup_5_clicked();
    void on_btndown_5_clicked();
    void on_btnup_6_clicked();
    void on_btndown_6_clicked();
    void on_btnup_7_clicked();
    void on_btndown_7_clicked();
    void on_btnup_8_clicked();
    void on_btndown_8_clicked();
    void on_btnup_9_clicked();
    void on_btndown_9_clicked();
    void on_btnup_10_clicked();
    void on_btndown_10_clicked();
    void on_btnup_11_clicked();
    void on_btndown_11_clicked();
    void on_btnup_12_clicked();
    void on_btndown_12_clicked();
    void on_btngainm_clicked();
    void on_btngainm_2_clicked();
    void on_btngainm_3_clicked();
    void on_btngainm_4_clicked();
    void on_btngainm_5_clicked();
    void on_btngainm_6_clicked();
    void on_btngainm_7_clicked();
    void on_btngainm_8_clicked();
    void on_btngainm_9_clicked();
    void on_btngainm_10_clicked();
    void on_btngainm_11_clicked();
    void on_btngainm_12_clicked();
    void on_lineEdit_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_8_editingFinished();
    void on_lineEdit_9_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void sliderchanged(int strip, int value);
    void step(int strip, int delta);
    void boxfinished(int strip);
    void mutepressed(int strip);
    void setmeter(int ch, int level);
    void selectchannel(int strip);
    void makecurrent(int ch);
    void countchange(int ch);
    static bool meterswanted();

    Ui::FormGain *ui;
    QSlider *sliders[12];
    QDoubleSpinBox *boxes[12];
    QPushButton *mutes[12];
    QPushButton *chbuttons[12];
    QWidget *strips[12];
    QWidget *meters[12];
    QTimer *sendtimer;
    QTimer *metertimer;
    SendBatch batch;
    SendBatch mutebatch;   // mutes, for their pause and while sending is suppressed
    NewestLoad loads;
    ViewUpdate view;
    // The record whose levels the meters show; null while they show none.
    const CDeviceData *litfor = nullptr;
    int curchannel = 0;
    int countingstrip = 0;
    int drivingstrip = 0;
    int counts = 0;   // changes counted since construction
};
