#include "dialoginputstr.h"

#include "ui_dialoginputstr.h"

DialogInputStr::DialogInputStr(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogInputStr)
{
    ui->setupUi(this);
}

DialogInputStr::~DialogInputStr()
{
    delete ui;
}

void DialogInputStr::setnametext(const QString &text)
{
    ui->EditNewName->setText(text.trimmed());
}

void DialogInputStr::on_pushButton_clicked()
{
    name = ui->EditNewName->text();
    index = ui->cbxnewid->currentIndex();
    accepted = true;
    close();
}

void DialogInputStr::on_pushButton_2_clicked()
{
    accepted = false;
    close();
}
