// The device list at the left of the main window: one button per device slot
// of the context record. Picking a button selects that device for every page
// and command; the main window fills the slots and asks for redraws.
#pragma once

#include "buildconfig.h"

#include <QWidget>

class QPushButton;
class Ui_FormChTool;

class FormChTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSlots = 13;
    // refreshguibtns argument that only redraws.
    static constexpr int kRedrawOnly = 34;

    explicit FormChTool(QWidget *parent = nullptr);
    ~FormChTool() override;

signals:
    void startgui();

public slots:
    void refreshguibtns(int btnnums);
#if PROCCTL_LIST_ONLINE
    void setbuttonEn(int en);
#endif
    void on_btnleft48X_clicked();
    void on_btnleft26X_clicked();
    void on_btnleft26X_2_clicked();
    void on_btnleft48X_2_clicked();
    void on_btnleft48X_3_clicked();
    void on_btnleft48X_4_clicked();
    void on_btnleft48X_5_clicked();
    void on_btnleft48X_6_clicked();
    void on_btnleft48X_7_clicked();
    void on_btnleft48X_8_clicked();
    void on_btnleft48X_9_clicked();
    void on_btnleft48X_10_clicked();
    void on_btnleft48X_11_clicked();

private:
    void selectslot(int s);

    Ui_FormChTool *ui;
    QPushButton *buttons[kSlots];   // the form's buttons in slot order
};
