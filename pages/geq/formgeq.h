// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormGeq : public QWidget
{
    Q_OBJECT
public:
    explicit FormGeq(QWidget *parent = nullptr);

public slots:
    void updategeq() {}
    void updategeqlock() {}
    void updategeqview(int guitype) { (void)guitype; }

signals:
    void geqbypassalltomain();
};
