// The device-lock dialog: locks the processor at one of four access levels
// with a password, or unlocks it (0x10). The processor keeps and checks the
// password; the program keeps none. After the processor answers, or fails
// to, a connect request reads the lock state that every page then follows.
#pragma once

#include <QDialog>

class Ui_DialogDeviceLock;

class DialogDeviceLock : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDeviceLock(QWidget *parent = nullptr);
    ~DialogDeviceLock() override;

    void refreshlock();
    void done(int result) override;

public slots:
    void on_pushButton_3_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    bool passwordtext(QString &hex, bool unlocking);
    bool sendlock(int mode, QString &hex);
    bool confirmstate(int mode);
    void setwaiting(bool on, bool busycursor);

    Ui_DialogDeviceLock *ui = nullptr;
    bool waiting = false;
    bool closing = false;
};
