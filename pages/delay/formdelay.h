// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormDelay : public QWidget
{
    Q_OBJECT
public:
    explicit FormDelay(QWidget *parent = nullptr);

public slots:
    void updatedelay() {}
    void updatedelaylock() {}
    void updatedelayview(int guitype) { (void)guitype; }
    void messgeformpeq(int cur, int value) { (void)cur; (void)value; }

signals:
    void updatedelayvalues(int ch);
};
