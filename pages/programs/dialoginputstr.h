// The store dialog: the user program number to store under and its name.
// It sends nothing; the program page reads accepted, name and index after
// exec() returns.
#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogInputStr;
}

class DialogInputStr : public QDialog
{
    Q_OBJECT
public:
    explicit DialogInputStr(QWidget *parent = nullptr);
    ~DialogInputStr() override;

    // Shows `text` without its leading and trailing white space.
    void setnametext(const QString &text);

    bool accepted = false;
    QString name;
    int index = 0;      // 0 = "ID: 01" .. 29 = "ID: 30"; -1 none current
    Ui::DialogInputStr *ui;

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
};
