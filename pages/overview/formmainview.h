// The overview page: one strip per channel of the selected processor with
// its mute, gain, delay, limiter threshold, EQ bypass marks, and on the
// outputs routing and polarity; a cover hides the strips while the processor
// is locked. Reads and writes the current device record; GUI thread.
#pragma once

#include "buildconfig.h"
#include "ui_formmainview.h"

#include "protocol.h"
#include "sendbatch.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

class FormMainView : public QWidget, public Ui_FormMainView
{
    Q_OBJECT
public:
    static constexpr int kSendInterval = 50;

    explicit FormMainView(QWidget *parent = nullptr);
    ~FormMainView() override;

    // Places (on) or blanks (off) an input's letter "A".."D" in a four-place
    // output label; a shorter text such as "Off" is widened to four blanks first.
    static void updateoutlabel(bool on, const QString &letter, QString &text);

public slots:
    void updatemainview(int guitype);
    void updatemainlock();
    void updategainvalues(int ch);
    void updatedelayvalues(int ch);
    void updatelimitvalues(int ch);
    void updatemetubtn();
    void updateabcdbtn();
    void updatephasebtns();
    void updategeqbypass();
    void updatepeqbypass();

signals:
    void updategaindlg();
    void updatedelaydlg();
    void updategeqdlg();
    void updatelimitdlg();
    void updateeqdlg();
#if PROCCTL_PAGE_REPORTS
    // The page a jump opened, for the main window's page buttons.
    void sChangeButtonview(int page);
#endif

private slots:
    void on_btninmute1_clicked();
    void on_btninmute1_3_clicked();
    void on_btninmute1_4_clicked();
    void on_btninmute1_5_clicked();
    void on_btnoutmute_clicked();
    void on_btnoutmute_2_clicked();
    void on_btnoutmute_3_clicked();
    void on_btnoutmute_4_clicked();
    void on_btnoutmute_5_clicked();
    void on_btnoutmute_6_clicked();
    void on_btnoutmute_7_clicked();
    void on_btnoutmute_8_clicked();

    void on_btnoutA_clicked();
    void on_btnoutB_clicked();
    void on_btnoutC_clicked();
    void on_btnoutD_clicked();
    void on_btnoutA_2_clicked();
    void on_btnoutB_2_clicked();
    void on_btnoutC_2_clicked();
    void on_btnoutD_2_clicked();
    void on_btnoutA_3_clicked();
    void on_btnoutB_3_clicked();
    void on_btnoutC_3_clicked();
    void on_btnoutD_3_clicked();
    void on_btnoutA_4_clicked();
    void on_btnoutB_4_clicked();
    void on_btnoutC_4_clicked();
    void on_btnoutD_4_clicked();
    void on_btnoutA_5_clicked();
    void on_btnoutB_5_clicked();
    void on_btnoutC_5_clicked();
    void on_btnoutD_5_clicked();
    void on_btnoutA_6_clicked();
    void on_btnoutB_6_clicked();
    void on_btnoutC_6_clicked();
    void on_btnoutD_6_clicked();
    void on_btnoutA_7_clicked();
    void on_btnoutB_7_clicked();
    void on_btnoutC_7_clicked();
    void on_btnoutD_7_clicked();
    void on_btnoutA_8_clicked();
    void on_btnoutB_8_clicked();
    void on_btnoutC_8_clicked();
    void on_btnoutD_8_clicked();

    void on_btnlimitinon_clicked();
    void on_btnlimitinon_2_clicked();
    void on_btnlimitinon_3_clicked();
    void on_btnlimitinon_4_clicked();
    void on_btnlimiton_5_clicked();
    void on_btnlimiton_6_clicked();
    void on_btnlimiton_7_clicked();
    void on_btnlimiton_8_clicked();

    void on_btningain1_clicked();
    void on_btningain1_3_clicked();
    void on_btningain1_4_clicked();
    void on_btningain1_5_clicked();
    void on_btnoutgain2_clicked();
    void on_btnoutgain2_2_clicked();
    void on_btnoutgain2_3_clicked();
    void on_btnoutgain2_4_clicked();
    void on_btnoutgain2_5_clicked();
    void on_btnoutgain2_6_clicked();
    void on_btnoutgain2_7_clicked();
    void on_btnoutgain2_8_clicked();

    void on_btnindelay1_clicked();
    void on_btnindelay1_3_clicked();
    void on_btnindelay1_4_clicked();
    void on_btnindelay1_5_clicked();
    void on_btnoutdelay_clicked();
    void on_btnoutdelay_2_clicked();
    void on_btnoutdelay_3_clicked();
    void on_btnoutdelay_4_clicked();
    void on_btnoutdelay_5_clicked();
    void on_btnoutdelay_6_clicked();
    void on_btnoutdelay_7_clicked();
    void on_btnoutdelay_8_clicked();

    void on_btngeq_clicked();
    void on_btngeq_2_clicked();
    void on_btngeq_3_clicked();
    void on_btngeq_4_clicked();
    void on_btngeq_5_clicked();
    void on_btngeq_6_clicked();
    void on_btngeq_7_clicked();
    void on_btngeq_8_clicked();
    void on_btngeq_9_clicked();
    void on_btngeq_10_clicked();
    void on_btngeq_11_clicked();
    void on_btngeq_12_clicked();

    void on_btninlimit_clicked();
    void on_btninlimit_2_clicked();
    void on_btninlimit_3_clicked();
    void on_btninlimit_4_clicked();
    void on_btnoutlimit_clicked();
    void on_btnoutlimit_2_clicked();
    void on_btnoutlimit_3_clicked();
    void on_btnoutlimit_4_clicked();
    void on_btnoutlimit_5_clicked();
    void on_btnoutlimit_6_clicked();
    void on_btnoutlimit_7_clicked();
    void on_btnoutlimit_8_clicked();

    void on_btneq1_clicked();
    void on_btneq1_3_clicked();
    void on_btneq1_4_clicked();
    void on_btneq1_5_clicked();
    void on_btnouteq_clicked();
    void on_btnouteq_2_clicked();
    void on_btnouteq_3_clicked();
    void on_btnouteq_4_clicked();
    void on_btnouteq_5_clicked();
    void on_btnouteq_6_clicked();
    void on_btnouteq_7_clicked();
    void on_btnouteq_8_clicked();
private slots:
    void timetosend();

private:
    // In the order of the pages they open (page 1 gain .. page 5 parametric EQ).
    enum jumpfamily { JumpGain, JumpDelay, JumpGeq, JumpLimit, JumpEq };

    void mutechannel(int ch);
    void routeinput(int input, int o);
    void phaseoutput(int o);
    void jump(jumpfamily family, int channel);

    // The strips' widgets by channel (0..11), output (0..7) and input (0..3).
    QPushButton *mutebtn[proto::kChannels];
    QLabel *gainlabel[proto::kChannels];
    QLabel *delaylabel[proto::kChannels];
    QLabel *limitlabel[proto::kChannels];
    QLabel *geqmark[proto::kChannels];
    QLabel *peqmark[proto::kChannels];
    QPushButton *routebtn[proto::kInputs][proto::kOutputs];
    QLabel *outlabel[proto::kOutputs];
    QPushButton *phasebtn[proto::kOutputs];
    QTimer *sendtimer;
    SendBatch held;   // mutes, for their pause and while sending is suppressed
};
