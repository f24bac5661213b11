// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormSetView : public QWidget
{
    Q_OBJECT
public:
    explicit FormSetView(QWidget *parent = nullptr);

public slots:
    void refreshdata() {}
    void on_btn_ref1_clicked() {}

signals:
    void updataallviews();
};
