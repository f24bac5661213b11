// Stand-in for the device-lock dialog, enough for its openers; the full dialog comes later.
#pragma once

#include <QDialog>

class DialogDeviceLock : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDeviceLock(QWidget *parent = nullptr);

    void refreshlock();

signals:
    void updataallviews();
};
