// Stand-in until the page is built: the name, constructor, slots and
// signals the main window wires, nothing more.
#pragma once

#include <QWidget>

class FormMainView : public QWidget
{
    Q_OBJECT
public:
    explicit FormMainView(QWidget *parent = nullptr);

public slots:
    void updatemainview(int guitype) { (void)guitype; }
    void updatemainlock() {}
    void updategainvalues(int ch) { (void)ch; }
    void updatedelayvalues(int ch) { (void)ch; }
    void updatelimitvalues(int ch) { (void)ch; }
    void updatemetubtn() {}
    void updateabcdbtn() {}
    void updatephasebtns() {}
    void updategeqbypass() {}
    void updatepeqbypass() {}

signals:
    void updategaindlg();
    void updatedelaydlg();
    void updategeqdlg();
    void updatelimitdlg();
    void updateeqdlg();
    void sChangeButtonview(int page);
};
