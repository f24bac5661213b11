// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormGain : public QWidget
{
    Q_OBJECT
public:
    explicit FormGain(QWidget *parent = nullptr);
    void updatemutebtns() {}

public slots:
    void updategain() {}
    void updategainlock() {}
    void updategainview(int guitype) { (void)guitype; }
    void readlight(QString strlight) { (void)strlight; }
    void timetosendlight() {}
    void messgeformpeq(int cur, int value) { (void)cur; (void)value; }

signals:
    void updategainvalues(int ch);
    void upmetubtns();
};
