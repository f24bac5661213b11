// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QDialog>
#include <QSlider>

class FormEq : public QDialog
{
    Q_OBJECT
public:
    explicit FormEq(QWidget *parent = nullptr);
    void updategainmute() {}
    int curchannel = 0;
    QSlider *sldrdelaymi;

public slots:
    void updateeq() {}
    void updatepeqlock() {}
    void updatepeqview(int guitype) { (void)guitype; }

signals:
    void sendtogainview(int cur, int value);
    void sendtodelayview(int cur, int value);
    void peqbypassalltomain();
};
