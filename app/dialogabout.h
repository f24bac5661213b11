// The about box: brand, model names, version, build date, revision and the
// rights notice. Made once with the main window as parent and run modally.
#pragma once

#include <QDialog>

class Ui_DialogAbout;

class DialogAbout : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAbout(QWidget *parent = nullptr);
    ~DialogAbout() override;

private:
    Ui_DialogAbout *ui;
};
