// Stand-in for the channel-copy dialog, enough for its openers; the full dialog comes later.
#pragma once

#include "cdevicedata.h"

#include <QDialog>

class DialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCopy(QWidget *parent = nullptr);

    void refreshcopy(byte model);

signals:
    void updataallviews();
};
