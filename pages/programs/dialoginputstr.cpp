/*
 * Carries a program name and number into and out of a small form. Accepting copies both from the
 * widgets into the public fields before closing; in a fresh dialog, cancelling or closing the
 * window by its frame leaves accepted false.
 */
#include "dialoginputstr.h"

#include "ui_dialoginputstr.h"

#include "textplaces.h"
#include "textroom.h"

DialogInputStr::DialogInputStr(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogInputStr)
{
    ui->setupUi(this);
    setWindowTitle(profile::placetext(profile::textplace::name_title));
    ui->pushButton_2->setText(profile::placetext(profile::textplace::name_cancel));
    ui->pushButton->setText(profile::placetext(profile::textplace::name_accept));
    ui->label_19->setText(profile::placetext(profile::textplace::name_number));
    ui->label_18->setText(profile::placetext(profile::textplace::name_name));
    for (QWidget *caption : {ui->label_19, ui->label_18})
        growtotext(caption);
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
    // Taken as typed: setnametext() trims what it shows, but spaces the user enters stay in name.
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
