// The limiter page: one strip per channel with the knee, threshold, ratio,
// attack and release of its limiter, and the transfer curve of the current
// channel. Edits go into the current device record first and leave in
// batches on the 50 ms send timer; linked channels follow the edited one.
// GUI thread only.
#pragma once

#include "buildconfig.h"
#include "limitvalues.h"
#include "newestload.h"
#include "sendbatch.h"
#include "viewupdate.h"

#include <QWidget>

// Turns the signals of twelve parallel channel strips into handlers that take a channel and, for
// values, a LimitParam. The long slot lists carry parameter and channel only in their names, while
// the widget tables at the end are indexed by them. Changes gather in batch until the timer slot
// runs, and sendchannel names the channel that both sending and curve drags work on. The fields
// countingchannel and drivingchannel mark changes made by program or through a link, because Qt
// reports those like a user's edit. Two build macros decide which slots and members exist, so
// sources including this header must agree on their values.
class CompressorCur;
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
namespace Ui {
class FormLimit;
}

class FormLimit : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds between timer ticks, so at most 1000 / 50 = 20 ticks a second. A longer
    // interval gathers more slider movement per batch but delays what the device receives.
    static constexpr int kSendInterval = 50;

    explicit FormLimit(QWidget *parent = nullptr);
    // Defined out of line because Ui::FormLimit is only forward declared here, and deleting it
    // needs the full type. The value members are destroyed after the destructor body and before
    // the QWidget base deletes the child widgets.
    ~FormLimit() override;
    // A copy would share the raw widget and ui pointers with the original, and QObject forbids
    // copying anyway.
    FormLimit(const FormLimit &) = delete;
    FormLimit &operator=(const FormLimit &) = delete;

    // The channel index the send timer sends and curve drags write to.
    int currentchannel() const { return sendchannel; }
    // Asks the batch directly, so it reflects what is waiting now. The counts field is something
    // else: a running total that sending does not lower.
    int pendingcount() const { return batch.pendingcount(); }

signals:
    void updatelimitvalues(int btnnum);

public slots:
    void updateholdvalues();
    // A timer tick is delivered by the event loop, so it cannot cut into a slot that is still
    // running. An edit that touches several linked channels is therefore finished before the next
    // tick, unless the slot itself spins a nested event loop.
    void timetosend();
    void updatelimitview(int guitype);
    void updatelimitlock();
    void updatenewdata();
    void updatelimit();

private slots:
    // The on_, object name, signal name pattern is what QMetaObject::connectSlotsByName matches
    // against child widgets at run time. Renaming a widget in the form or a slot here still
    // compiles but leaves the control unconnected, so change both together.
    void on_btnout14_clicked();
    void on_btnout58_clicked();
    // These slots use pressed, which fires on mouse down, while the two group buttons above use
    // clicked, which needs the release inside the button. The channel choice is thus made before
    // the button comes up.
    void on_btnina_pressed();
    void on_btninb_pressed();
    void on_btninc_pressed();
    void on_btnind_pressed();
    void on_btnout1_pressed();
    void on_btnout2_pressed();
    void on_btnout3_pressed();
    void on_btnout4_pressed();
    void on_btnout5_pressed();
    void on_btnout6_pressed();
    void on_btnout7_pressed();
    void on_btnout8_pressed();
#if PROCCTL_LIMIT_SWITCHES
    // The on/off switches of the build that has no knee types.
    void on_btnlimitinon_clicked();
    void on_btnlimitinon_2_clicked();
    void on_btnlimitinon_3_clicked();
    void on_btnlimitinon_4_clicked();
    void on_btnlimiton_clicked();
    void on_btnlimiton_2_clicked();
    void on_btnlimiton_3_clicked();
    void on_btnlimiton_4_clicked();
    void on_btnlimiton_5_clicked();
    void on_btnlimiton_6_clicked();
    void on_btnlimiton_7_clicked();
    void on_btnlimiton_8_clicked();
#else
    // QComboBox raises this for changes made by code as well as by the user, and passes -1 when no
    // item is current, for example after the box is cleared. An index must be checked before it is
    // used as a knee.
    void on_comboxlimit_currentIndexChanged(int index);
    void on_comboxlimit2_currentIndexChanged(int index);
    void on_comboxlimit3_currentIndexChanged(int index);
    void on_comboxlimit4_currentIndexChanged(int index);
    void on_comboxlimit5_currentIndexChanged(int index);
    void on_comboxlimit6_currentIndexChanged(int index);
    void on_comboxlimit7_currentIndexChanged(int index);
    void on_comboxlimit8_currentIndexChanged(int index);
    void on_comboxlimit9_currentIndexChanged(int index);
    void on_comboxlimit10_currentIndexChanged(int index);
    void on_comboxlimit11_currentIndexChanged(int index);
    void on_comboxlimit12_currentIndexChanged(int index);
#endif
    // valueChanged carries only the new value, so parameter and channel have to come from which
    // slot was called. Each of the four slider groups has four slots with "in" in the name and
    // eight without, making twelve per parameter.
    void on_sldrlimitind_valueChanged(int value);
    void on_sldrlimitind_2_valueChanged(int value);
    void on_sldrlimitind_3_valueChanged(int value);
    void on_sldrlimitind_4_valueChanged(int value);
    void on_sldrlimitd_valueChanged(int value);
    void on_sldrlimitd_2_valueChanged(int value);
    void on_sldrlimitd_3_valueChanged(int value);
    void on_sldrlimitd_4_valueChanged(int value);
    void on_sldrlimitd_5_valueChanged(int value);
    void on_sldrlimitd_6_valueChanged(int value);
    void on_sldrlimitd_7_valueChanged(int value);
    void on_sldrlimitd_8_valueChanged(int value);
    // The suffixes count differently from the group above. Here the second slider ends in 1, there
    // in _2, so the digit 2 means the third strip in this group and the second in that one.
    void on_sldrlimitinc_valueChanged(int value);
    void on_sldrlimitinc1_valueChanged(int value);
    void on_sldrlimitinc2_valueChanged(int value);
    void on_sldrlimitinc3_valueChanged(int value);
    void on_sldrlimitc_valueChanged(int value);
    void on_sldrlimitc1_valueChanged(int value);
    void on_sldrlimitc2_valueChanged(int value);
    void on_sldrlimitc3_valueChanged(int value);
    void on_sldrlimitc4_valueChanged(int value);
    void on_sldrlimitc5_valueChanged(int value);
    void on_sldrlimitc6_valueChanged(int value);
    void on_sldrlimitc7_valueChanged(int value);
    void on_sldrlimitina_valueChanged(int value);
    void on_sldrlimitina1_valueChanged(int value);
    void on_sldrlimitina2_valueChanged(int value);
    void on_sldrlimitina3_valueChanged(int value);
    void on_sldrlimita_valueChanged(int value);
    void on_sldrlimita1_valueChanged(int value);
    void on_sldrlimita2_valueChanged(int value);
    void on_sldrlimita3_valueChanged(int value);
    void on_sldrlimita4_valueChanged(int value);
    void on_sldrlimita5_valueChanged(int value);
    void on_sldrlimita6_valueChanged(int value);
    void on_sldrlimita7_valueChanged(int value);
    void on_sldrlimitinb_valueChanged(int value);
    void on_sldrlimitinb1_valueChanged(int value);
    void on_sldrlimitinb2_valueChanged(int value);
    void on_sldrlimitinb3_valueChanged(int value);
    void on_sldrlimitb_valueChanged(int value);
    void on_sldrlimitb1_valueChanged(int value);
    void on_sldrlimitb2_valueChanged(int value);
    void on_sldrlimitb3_valueChanged(int value);
    void on_sldrlimitb4_valueChanged(int value);
    void on_sldrlimitb5_valueChanged(int value);
    void on_sldrlimitb6_valueChanged(int value);
    void on_sldrlimitb7_valueChanged(int value);
    // Step buttons come in down and up pairs, twelve pairs for each of four groups, 96 slots in
    // all. Their suffixes are form object names, not channel numbers, so _13 here is the first
    // strip of its group.
    void on_btndelayinmidown_13_clicked();
    void on_btndelayinmiup_13_clicked();
    void on_btndelayinmidown_14_clicked();
    void on_btndelayinmiup_14_clicked();
    void on_btndelayinmidown_15_clicked();
    void on_btndelayinmiup_15_clicked();
    void on_btndelayinmidown_16_clicked();
    void on_btndelayinmiup_16_clicked();
    void on_btndelaymidown_13_clicked();
    void on_btndelaymiup_13_clicked();
    void on_btndelaymidown_14_clicked();
    void on_btndelaymiup_14_clicked();
    void on_btndelaymidown_15_clicked();
    void on_btndelaymiup_15_clicked();
    void on_btndelaymidown_16_clicked();
    void on_btndelaymiup_16_clicked();
    void on_btndelaymidown_17_clicked();
    void on_btndelaymiup_17_clicked();
    void on_btndelaymidown_18_clicked();
    void on_btndelaymiup_18_clicked();
    void on_btndelaymidown_19_clicked();
    void on_btndelaymiup_19_clicked();
    void on_btndelaymidown_20_clicked();
    void on_btndelaymiup_20_clicked();
    void on_btndelayinfedown_5_clicked();
    void on_btndelayinfeup_5_clicked();
    void on_btndelayinfedown_6_clicked();
    void on_btndelayinfeup_6_clicked();
    void on_btndelayinfedown_7_clicked();
    void on_btndelayinfeup_7_clicked();
    void on_btndelayinfedown_8_clicked();
    void on_btndelayinfeup_8_clicked();
    void on_btndelayfedown_5_clicked();
    void on_btndelayfeup_5_clicked();
    void on_btndelayfedown_6_clicked();
    void on_btndelayfeup_6_clicked();
    void on_btndelayfedown_7_clicked();
    void on_btndelayfeup_7_clicked();
    void on_btndelayfedown_8_clicked();
    void on_btndelayfeup_8_clicked();
    void on_btndelayfedown_9_clicked();
    void on_btndelayfeup_9_clicked();
    void on_btndelayfedown_10_clicked();
    void on_btndelayfeup_10_clicked();
    void on_btndelayfedown_11_clicked();
    void on_btndelayfeup_11_clicked();
    void on_btndelayfedown_12_clicked();
    void on_btndelayfeup_12_clicked();
    // Same name prefix as the _13 to _16 slots further up, but a separate group of widgets. Only
    // the suffix range tells them apart, so check it before copying a line.
    void on_btndelayinmidown_5_clicked();
    void on_btndelayinmiup_5_clicked();
    void on_btndelayinmidown_6_clicked();
    void on_btndelayinmiup_6_clicked();
    void on_btndelayinmidown_7_clicked();
    void on_btndelayinmiup_7_clicked();
    void on_btndelayinmidown_8_clicked();
    void on_btndelayinmiup_8_clicked();
    void on_btndelaymidown_5_clicked();
    void on_btndelaymiup_5_clicked();
    void on_btndelaymidown_6_clicked();
    void on_btndelaymiup_6_clicked();
    void on_btndelaymidown_7_clicked();
    void on_btndelaymiup_7_clicked();
    void on_btndelaymidown_8_clicked();
    void on_btndelaymiup_8_clicked();
    void on_btndelaymidown_9_clicked();
    void on_btndelaymiup_9_clicked();
    void on_btndelaymidown_10_clicked();
    void on_btndelaymiup_10_clicked();
    void on_btndelaymidown_11_clicked();
    void on_btndelaymiup_11_clicked();
    void on_btndelaymidown_12_clicked();
    void on_btndelaymiup_12_clicked();
    void on_btndelayinmedown_5_clicked();
    void on_btndelayinmeup_5_clicked();
    void on_btndelayinmedown_6_clicked();
    void on_btndelayinmeup_6_clicked();
    void on_btndelayinmedown_7_clicked();
    void on_btndelayinmeup_7_clicked();
    void on_btndelayinmedown_8_clicked();
    void on_btndelayinmeup_8_clicked();
    void on_btndelaymedown_5_clicked();
    void on_btndelaymeup_5_clicked();
    void on_btndelaymedown_6_clicked();
    void on_btndelaymeup_6_clicked();
    void on_btndelaymedown_7_clicked();
    void on_btndelaymeup_7_clicked();
    void on_btndelaymedown_8_clicked();
    void on_btndelaymeup_8_clicked();
    void on_btndelaymedown_9_clicked();
    void on_btndelaymeup_9_clicked();
    void on_btndelaymedown_10_clicked();
    void on_btndelaymeup_10_clicked();
    void on_btndelaymedown_11_clicked();
    void on_btndelaymeup_11_clicked();
    void on_btndelaymedown_12_clicked();
    void on_btndelaymeup_12_clicked();
    // Return raises editingFinished even when the text is unchanged, and losing focus can raise it
    // too. A handler must therefore cope with being called without a new value.
    void on_Editlimitinhold_editingFinished();
    void on_Editlimitinhold_2_editingFinished();
    void on_Editlimitinhold_3_editingFinished();
    void on_Editlimitinhold_4_editingFinished();
    void on_Editlimithold_editingFinished();
    void on_Editlimithold_2_editingFinished();
    void on_Editlimithold_3_editingFinished();
    void on_Editlimithold_4_editingFinished();
    void on_Editlimithold_5_editingFinished();
    void on_Editlimithold_6_editingFinished();
    void on_Editlimithold_7_editingFinished();
    void on_Editlimithold_8_editingFinished();
    void on_Editdelayinmi_5_editingFinished();
    void on_Editdelayinmi_6_editingFinished();
    void on_Editdelayinmi_7_editingFinished();
    void on_Editdelayinmi_8_editingFinished();
    void on_Editdelaymi_5_editingFinished();
    void on_Editdelaymi_6_editingFinished();
    void on_Editdelaymi_7_editingFinished();
    void on_Editdelaymi_8_editingFinished();
    void on_Editdelaymi_9_editingFinished();
    void on_Editdelaymi_10_editingFinished();
    void on_Editdelaymi_11_editingFinished();
    void on_Editdelaymi_12_editingFinished();
#if PROCCTL_TYPED_DERIVED_UNITS
    // Release times are typed in only where the build takes them.
    void on_Editdelayinme_5_editingFinished();
    void on_Editdelayinme_6_editingFinished();
    void on_Editdelayinme_7_editingFinished();
    void on_Editdelayinme_8_editingFinished();
    void on_Editdelayme_5_editingFinished();
    void on_Editdelayme_6_editingFinished();
    void on_Editdelayme_7_editingFinished();
    void on_Editdelayme_8_editingFinished();
    void on_Editdelayme_9_editingFinished();
    void on_Editdelayme_10_editingFinished();
    void on_Editdelayme_11_editingFinished();
    void on_Editdelayme_12_editingFinished();
#endif

protected:
#if PROCCTL_TYPED_DERIVED_UNITS
    // A key reaches the page only if the page has the focus or the focused child ignored the key.
    // In builds without this override, QWidget's own handling applies.
    void keyPressEvent(QKeyEvent *event) override;
#endif
    // Closing a widget hides it by default and does not destroy it, so the members, the send timer
    // among them, outlive a close unless Qt::WA_DeleteOnClose is set.
    void closeEvent(QCloseEvent *event) override;

private:
    // Replaceable pieces: the earlier builds have their own knee control and
    // key handling.
    void bindknee(int ch);
    // The two builds react differently when the control is set from code: setCurrentIndex on a
    // combo box raises currentIndexChanged and so re-enters the change slot, while setChecked on a
    // button raises no clicked.
    void showknee(int ch, int knee);
    void curveknee(int ch);
#if PROCCTL_LIMIT_SWITCHES
    void switched(int ch);
#else
    void kneechanged(int ch, int index);
#endif

    void selectchannel(int ch);
    void showgroup(bool lower);
    // Hides QWidget::layout() inside this class. To get the widget's QLayout here, write
    // QWidget::layout(), since a plain layout() without an argument does not compile.
    void layout(int guitype);
    // Both row tables arrive as bare pointers without a length, so the caller must pass arrays
    // long enough for the entries being read.
    void placeoutput(int ch, int row, const int *buttonrows, const int *striprows);
    void loadcurve(int ch);
    void loadrecord();
    // Setting a linked channel's slider raises its own valueChanged before setValue returns, so
    // this kind of handler can be entered again while the outer call is still running.
    void sliderchanged(LimitParam p, int ch, int value);
    void showvalue(LimitParam p, int ch, int value);
    void countchange(int ch);
    void step(LimitParam p, int ch, int delta);
    // Takes no value, unlike sliderchanged, so the text has to be read from the line edit of that
    // parameter and channel.
    void typed(LimitParam p, int ch);

    QTimer *sendtimer;
    // Zero means none in this field and the next, so a zero-based channel index cannot be stored
    // as it is: index 0 would read as no channel.
    int countingchannel = 0;   // channel number counting a linked change; 0 none
    // Must be set before the slider is moved and cleared by the same code afterwards. Clearing it
    // in the slot would not be enough, because setValue raises no signal when the value is already
    // the same.
    int drivingchannel = 0;    // channel number setting a slider by program; 0 none
    // An index, not a number as in the two fields above: 0 is a real channel here and there is no
    // value for none.
    int sendchannel = 0;
    unsigned char eightout = 1;
    int counts = 0;            // changes counted since construction
    Ui::FormLimit *ui;
    // Held by value, like the two members after it, so it lives exactly as long as the page and
    // needs its full type from the included header.
    SendBatch batch;
    NewestLoad loads;
    ViewUpdate view;

    // This pointer and the tables below have no default value. They must be filled before any slot
    // that reads them can run, and setting up a slider's range can already raise valueChanged.
    CompressorCur *curve;
    QWidget *strips[12];
    QPushButton *chbuttons[12];
#if PROCCTL_LIMIT_SWITCHES
    // Only one of switches and knees exists in a build, so code touching either needs the same #if
    // around it.
    QPushButton *switches[12];
#else
    QComboBox *knees[12];
#endif
    // Parameter first, channel second, in all four tables. The valid ranges are 0 to 3 and 0 to
    // 11, so swapping the indices, as in sliders[11][3], reads outside the array.
    QSlider *sliders[4][12];
    QLineEdit *edits[4][12];
    QPushButton *ups[4][12];
    QPushButton *downs[4][12];
};
