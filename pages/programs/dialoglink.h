// The channel-link dialog: puts inputs and outputs into link groups, sends
// the 12 link masks (0x54), then reads the current settings back into the
// selected device's record so that every page follows the new groups.
#pragma once

#include "buildconfig.h"
#include "cdevicedata.h"
#include "channelreadback.h"

#include <QDialog>
#include <QProgressDialog>

class QRadioButton;
class Ui_DialogLink;

class DialogLink : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLink(QWidget *parent = nullptr);
    ~DialogLink() override;

    void refreshlink(byte model);
    // The masks the grids describe, in channel order (what an apply sends).
    QByteArray linkpayload();

    void done(int result) override;

signals:
    void updataallviews();

public slots:
#if PROCCTL_LINK_REREAD_FIRST
    void copywait();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
#else
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void copywait();
#endif

private:
    void initlinkgrid();
    void showinputlinks(int c);
    void showoutputlinks(int o);
    void readinputlinks();
    void readoutputlinks();
    void setwaiting(bool on);
    channelreadback::Outcome readback();

    QProgressDialog progress;
    QRadioButton *inputgrid[proto::kInputs][proto::kInputs] = {};
    QRadioButton *outputgrid[proto::kOutputs][proto::kOutputs] = {};
    byte linkbytes[proto::kChannels] = {};
    Ui_DialogLink *ui = nullptr;
    int waitdepth = 0;
    bool closing = false;
};
