// Stand-in for the channel-link dialog, enough for its openers; the full dialog comes later.
#pragma once

#include "cdevicedata.h"

#include <QDialog>

class DialogLink : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLink(QWidget *parent = nullptr);

    void refreshlink(byte model);

signals:
    void updataallviews();
};
