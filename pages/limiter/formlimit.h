// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormLimit : public QWidget
{
    Q_OBJECT
public:
    explicit FormLimit(QWidget *parent = nullptr);

public slots:
    void updatelimit() {}
    void updatelimitlock() {}
    void updatelimitview(int guitype) { (void)guitype; }

signals:
    void updatelimitvalues(int ch);
};
