// The nine parametric band strips of one channel, embedded in the EQ dialog.
// Every edit is written into the current device record at once, copied into
// the linked channels and announced for the curve; the strips' 30 ms timer
// sends the changed bands in batches. The record is the only store: the
// sliders hold the codes, the boxes show them as text. GUI thread only.
#pragma once

#include "buildconfig.h"
#include "newestload.h"
#include "sendbatch.h"

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
namespace Ui {
// Same name as the widget but in namespace Ui. A declaration is enough because only a pointer is
// stored here.
class Formeqbtns;
}

class Formeqbtns : public QWidget
{
    Q_OBJECT
public:
    // Also the factor in the batch keys, so packing a key and unpacking it must both use this
    // value. It has to equal the number of strips in the form.
    static constexpr int kBands = 9;
    // Milliseconds, as QTimer takes them.
    static constexpr int kSendInterval = 30;
    // The values index the first dimension of the control arrays, and the name tables in the
    // constructor follow the same order. Reordering them here alone would swap the controls.
    enum Quantity { kFreq, kGain, kQ };

    explicit Formeqbtns(QWidget *parent = nullptr);
    ~Formeqbtns() override;
    Formeqbtns(const Formeqbtns &) = delete;
    Formeqbtns &operator=(const Formeqbtns &) = delete;

    // The loaders, called in this order with the channel to show (0..11).
    void updateeqtypes(int ch);
    // Stores nothing in the record: a value outside the band type's range is shown at the nearest
    // end, and the record keeps what it had.
    void updateeqfreq(int ch);
    // Returns only after a wait during which another channel may be loaded.
    void updateeqgain(int ch);
    // Shows peqphase for type 5 bands and q for the others.
    void updateeqq(int ch);
    // Returns with gdata->nosendpeq still at 1, as updateeqq does.
    void updateeqbypass(int ch);

    // Enables the gain and Q controls as the shown channel's band types say,
    // after a lock cover has given the controls back.
    void applytypestates();

    int currentchannel() const { return channel; }
    // Both arguments are used as array indexes as they come, so band must be 0 to 8. The control
    // stays owned by this widget.
    QSlider *slider(Quantity what, int band) const;
    QLineEdit *box(Quantity what, int band) const;

signals:
    // Emitted by updateeqtypes once the shown channel has changed and before the strips are
    // loaded.
    void peqredrawallbtns();
    // Follows a bypass click, after the record and the linked channels have been written.
    void peqredrawbypass();
    // Carries the band, 0 to 8, after a stored slider edit or a click on a band button. Loading
    // does not emit it.
    void peqredraw(int btnnum);

public slots:
    void timetosend();
    // Handled like a user's edit of that band. A band number outside 0 to 8 is ignored.
    void btnschangegainvalue(int btnnum, int freqvalue, int gainvalue);
    void btnschanged(int btn);

private slots:
    // The signatures must match the signals as well as the names, and a mismatch shows only at run
    // time.
    void on_cbxHPFSlope_currentIndexChanged(int index);
    void on_cbxHPFSlope_2_currentIndexChanged(int index);
    void on_cbxHPFSlope_3_currentIndexChanged(int index);
    void on_cbxHPFSlope_4_currentIndexChanged(int index);
    void on_cbxHPFSlope_5_currentIndexChanged(int index);
    void on_cbxHPFSlope_6_currentIndexChanged(int index);
    void on_cbxHPFSlope_7_currentIndexChanged(int index);
    void on_cbxHPFSlope_8_currentIndexChanged(int index);
    void on_cbxHPFSlope_9_currentIndexChanged(int index);
    void on_btneqbypass_clicked();
    void on_btneqbypass_2_clicked();
    void on_btneqbypass_3_clicked();
    void on_btneqbypass_4_clicked();
    void on_btneqbypass_5_clicked();
    void on_btneqbypass_6_clicked();
    void on_btneqbypass_7_clicked();
    void on_btneqbypass_8_clicked();
    void on_btneqbypass_9_clicked();
    void on_sldreqfreq_valueChanged(int value);
    void on_sldreqfreq_2_valueChanged(int value);
    void on_sldreqfreq_3_valueChanged(int value);
    void on_sldreqfreq_4_valueChanged(int value);
    void on_sldreqfreq_5_valueChanged(int value);
    void on_sldreqfreq_6_valueChanged(int value);
    void on_sldreqfreq_7_valueChanged(int value);
    void on_sldreqfreq_8_valueChanged(int value);
    void on_sldreqfreq_9_valueChanged(int value);
    void on_sldreqgain_valueChanged(int value);
    void on_sldreqgain_2_valueChanged(int value);
    void on_sldreqgain_3_valueChanged(int value);
    void on_sldreqgain_4_valueChanged(int value);
    void on_sldreqgain_5_valueChanged(int value);
    void on_sldreqgain_6_valueChanged(int value);
    void on_sldreqgain_7_valueChanged(int value);
    void on_sldreqgain_8_valueChanged(int value);
    void on_sldreqgain_9_valueChanged(int value);
    void on_sldreqq_valueChanged(int value);
    void on_sldreqq_2_valueChanged(int value);
    void on_sldreqq_3_valueChanged(int value);
    void on_sldreqq_4_valueChanged(int value);
    void on_sldreqq_5_valueChanged(int value);
    void on_sldreqq_6_valueChanged(int value);
    void on_sldreqq_7_valueChanged(int value);
    void on_sldreqq_8_valueChanged(int value);
    void on_sldreqq_9_valueChanged(int value);
    void on_btnupeqfreq_clicked();
    void on_btndowneqfreq_clicked();
    void on_btnupeqfreq_2_clicked();
    void on_btndowneqfreq_2_clicked();
    void on_btnupeqfreq_3_clicked();
    void on_btndowneqfreq_3_clicked();
    void on_btnupeqfreq_4_clicked();
    void on_btndowneqfreq_4_clicked();
    void on_btnupeqfreq_5_clicked();
    void on_btndowneqfreq_5_clicked();
    void on_btnupeqfreq_6_clicked();
    void on_btndowneqfreq_6_clicked();
    void on_btnupeqfreq_7_clicked();
    void on_btndowneqfreq_7_clicked();
    void on_btnupeqfreq_8_clicked();
    void on_btndowneqfreq_8_clicked();
    void on_btnupeqfreq_9_clicked();
    void on_btndowneqfreq_9_clicked();
    void on_btnupeqgain_clicked();
    void on_btndowneqgain_clicked();
    void on_btnupeqgain_2_clicked();
    void on_btndowneqgain_2_clicked();
    void on_btnupeqgain_3_clicked();
    void on_btndowneqgain_3_clicked();
    void on_btnupeqgain_4_clicked();
    void on_btndowneqgain_4_clicked();
    void on_btnupeqgain_5_clicked();
    void on_btndowneqgain_5_clicked();
    void on_btnupeqgain_6_clicked();
    void on_btndowneqgain_6_clicked();
    void on_btnupeqgain_7_clicked();
    void on_btndowneqgain_7_clicked();
    void on_btnupeqgain_8_clicked();
    void on_btndowneqgain_8_clicked();
    void on_btnupeqgain_9_clicked();
    void on_btndowneqgain_9_clicked();
    void on_btnupeqq_clicked();
    void on_btndowneqq_clicked();
    void on_btnupeqq_2_clicked();
    void on_btndowneqq_2_clicked();
    void on_btnupeqq_3_clicked();
    void on_btndowneqq_3_clicked();
    void on_btnupeqq_4_clicked();
    void on_btndowneqq_4_clicked();
    void on_btnupeqq_5_clicked();
    void on_btndowneqq_5_clicked();
    void on_btnupeqq_6_clicked();
    void on_btndowneqq_6_clicked();
    void on_btnupeqq_7_clicked();
    void on_btndowneqq_7_clicked();
    void on_btnupeqq_8_clicked();
    void on_btndowneqq_8_clicked();
    void on_btnupeqq_9_clicked();
    void on_btndowneqq_9_clicked();
    // Lights one band button and clears the other eight; a number outside 0 to 8 changes nothing.
    void updateeqbtns(int btn);
    void on_btn1eqbtn_clicked();
    void on_btn1eqbtn_2_clicked();
    void on_btn1eqbtn_3_clicked();
    void on_btn1eqbtn_4_clicked();
    void on_btn1eqbtn_5_clicked();
    void on_btn1eqbtn_6_clicked();
    void on_btn1eqbtn_7_clicked();
    void on_btn1eqbtn_8_clicked();
    void on_btn1eqbtn_9_clicked();
    void on_btneqset0_clicked();
    void on_btneqset0_2_clicked();
    void on_btneqset0_3_clicked();
    void on_btneqset0_4_clicked();
    void on_btneqset0_5_clicked();
    void on_btneqset0_6_clicked();
    void on_btneqset0_7_clicked();
    void on_btneqset0_8_clicked();
    void on_btneqset0_9_clicked();
#if PROCCTL_TYPED_DERIVED_UNITS
    // Band values are typed in only where the build takes them.
    void on_Editeqfreq_editingFinished();
    void on_Editeqfreq_2_editingFinished();
    void on_Editeqfreq_3_editingFinished();
    void on_Editeqfreq_4_editingFinished();
    void on_Editeqfreq_5_editingFinished();
    void on_Editeqfreq_6_editingFinished();
    void on_Editeqfreq_7_editingFinished();
    void on_Editeqfreq_8_editingFinished();
    void on_Editeqfreq_9_editingFinished();
    void on_Editeqgain_editingFinished();
    void on_Editeqgain_2_editingFinished();
    void on_Editeqgain_3_editingFinished();
    void on_Editeqgain_4_editingFinished();
    void on_Editeqgain_5_editingFinished();
    void on_Editeqgain_6_editingFinished();
    void on_Editeqgain_7_editingFinished();
    void on_Editeqgain_8_editingFinished();
    void on_Editeqgain_9_editingFinished();
    void on_Editeqq_editingFinished();
    void on_Editeqq_2_editingFinished();
    void on_Editeqq_3_editingFinished();
    void on_Editeqq_4_editingFinished();
    void on_Editeqq_5_editingFinished();
    void on_Editeqq_6_editingFinished();
    void on_Editeqq_7_editingFinished();
    void on_Editeqq_8_editingFinished();
    void on_Editeqq_9_editingFinished();
#endif

#if PROCCTL_TYPED_DERIVED_UNITS
protected:
    // Declared under the same condition as the editing slots, so other builds leave keys to
    // QWidget.
    void keyPressEvent(QKeyEvent *event) override;
#endif

private:
    // The loading side of a type. typechanged handles the combo box signal, for loads and for the
    // user's choice alike.
    void seteqtype(int band, int type);
    // Here and in applytypestate the type indexes the table directly, so callers must have checked
    // that it is 0 to 5.
    void applytyperanges(int band, int type);
    void applytypestate(int band, int type);
    void typechanged(int band, int index);
    void freqchanged(int band, int value);
    void gainchanged(int band, int value);
    void qchanged(int band, int value);
    void bypassclicked(int band);
    void bandclicked(int band);
    void resetclicked(int band);
    // delta is in slider codes, not in the unit the box shows.
    void step(Quantity what, int band, int delta);
    void boxfinished(Quantity what, int band);
    void typedvalue(Quantity what, int band);
    // Returns true if the key was used, so that the caller can pass other keys on.
    bool stepfocusedbox(int key);
    void setqtext(int band, int value);
    void setfreqtext(int band, int value);
    void setgaintext(int band, int value);
    // The way to show a stored value; a plain setValue would be stored and counted as an edit.
    void loadslider(QSlider *s, int value);
    void countedit(int band);
    void copyfreqtolinked(int value);
    void copygaintolinked(int value);
    void copyqtolinked(int value);
    void copyphasetolinked(int value);
    void copytypetolinked(int type);
    void copybypasstolinked(bool on);

    // A child of this widget, so it needs no delete.
    QTimer *sendtimer = nullptr;
    // Holds the bands waiting to be sent, and also knows whether a Reload guard is active, which
    // the slots ask through loading().
    SendBatch batch;
    // Lets updateeqgain find out after its wait whether its own load is still the one that may
    // lift the send hold.
    NewestLoad loads;
    // The band the copy functions write to, set by countedit and by typechanged.
    int sendband = 0;
    // Changed only by updateeqtypes after construction; slots and copies act on this channel.
    int channel = 0;
    // True once typechanged has handled a valid index since updateeqtypes began.
    bool typeapplied[kBands] = {};
    // While false, the next type change skips the defaults and only raises this flag.
    bool defaultsarmed[kBands] = {};
    // While false, the next frequency move changes the text only and raises the flag. One flag
    // therefore absorbs one forced move.
    bool freqstorearmed[kBands] = {};
    // While false, the next stored move is neither marked nor announced. The gain and Q flags
    // below work alike.
    bool freqredrawarmed[kBands] = {};
    bool gainredrawarmed[kBands] = {};
    bool qredrawarmed[kBands] = {};
    // The Q slider's version of freqstorearmed, needed because its range switches between 40 and
    // 178.
    bool qstorearmed[kBands] = {};
    // Created in the constructor and deleted in the destructor.
    Ui::Formeqbtns *ui;
    // These arrays hold plain pointers to the form's controls, looked up once in the constructor
    // and indexed by band from 0.
    QComboBox *types[kBands];
    // First index is a Quantity. The kQ row carries the phase on type 5 bands.
    QSlider *sliders[3][kBands];
    QLineEdit *boxes[3][kBands];
    // Switched on and off together with their slider for gain and Q; the frequency row is not
    // switched by type.
    QPushButton *upbuttons[3][kBands];
    QPushButton *downbuttons[3][kBands];
    QPushButton *bypassbuttons[kBands];
    // At most one is meant to be checked, which updateeqbtns sees to by setting all nine.
    QPushButton *bandbuttons[kBands];
};
