/*
 * Builds the about box from its generated form, deleted with it.
 */
#include "dialogabout.h"

#include "ui_dialogabout.h"

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent), ui(new Ui_DialogAbout)
{
    ui->setupUi(this);
    ui->widgetlog->show();
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
