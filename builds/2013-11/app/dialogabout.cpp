// This build's About box: the logo, the revision and the text that the
// configuration file gives under "AboutText".
#include "dialogabout.h"

#include "cconfigfile.h"
#include "ui_dialogabout.h"

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent), ui(new Ui_DialogAbout)
{
    ui->setupUi(this);
    ui->labeltext->setText(CConfigFile::instance().value(QStringLiteral("AboutText")));
    ui->widgetlog->show();
    ui->label->hide();
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
