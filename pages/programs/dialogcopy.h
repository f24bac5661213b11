// The channel-copy dialog: the processor copies one input onto another, or
// one output onto another (0x55); the dialog then reads the current settings
// back into the selected device's record and asks every page to redraw.
#pragma once

#include "cdevicedata.h"
#include "channelreadback.h"

#include <QDialog>
#include <QProgressDialog>

class QRadioButton;
class Ui_DialogCopy;

class DialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCopy(QWidget *parent = nullptr);
    ~DialogCopy() override;

    void refreshcopy(byte model);

signals:
    void updataallviews();

public slots:
    void copywait();
    void on_inputcopy_clicked();
    void on_inputcopy_2_clicked();
    void updatecopyradiobtns(int btn);
    void on_rbcopya_clicked();
    void on_rbcopyb_clicked();
    void on_rbcopyc_clicked();
    void on_rbcopyd_clicked();
    void updatecopyradiooutbtns(int btn);
    void on_rbcopyout1_clicked();
    void on_rbcopyout2_clicked();
    void on_rbcopyout3_clicked();
    void on_rbcopyout4_clicked();
    void on_rbcopyout5_clicked();
    void on_rbcopyout6_clicked();
    void on_rbcopyout7_clicked();
    void on_rbcopyout8_clicked();
    void on_pushButton_clicked();

public:
    void done(int result) override;

private:
    void copychannel(int source, int destination);
    static void preselect(QRadioButton *const *destinations, int count, int shown, int btn);
    static int checkedindex(QRadioButton *const *buttons, int count);
    void setwaiting(bool on);
    channelreadback::Outcome readback();

    QProgressDialog progress;
    Ui_DialogCopy *ui = nullptr;

    QRadioButton *sourcein[proto::kInputs] = {};
    QRadioButton *destin[proto::kInputs] = {};
    QRadioButton *sourceout[proto::kOutputs] = {};
    QRadioButton *destout[proto::kOutputs] = {};
    int inputsshown = proto::kInputs;
    int outputsshown = proto::kOutputs;
    int waitdepth = 0;
    bool closing = false;
};
