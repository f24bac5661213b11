// The serial-port dialog: lists the machine's serial ports, fixes the line
// settings (38400 baud, 8 data bits, no parity, 1 stop bit, no flow control,
// 10 ms) and shows them disabled, so only the port can be chosen. "Find com"
// probes the ports with a port object of its own.
#pragma once

#include <QDialog>

class MySerialPort;
class Ui_DialogCom;

class DialogCom : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCom(QWidget *parent = nullptr);
    ~DialogCom() override;

    // Reads the port names again and stores the settings.
    void readcomlist();

public slots:
    void on_m_btn_open_clicked();
    void refreshcomdlg();
    void on_m_btn_close_clicked();
    void on_pushButton_clicked();

private:
    MySerialPort *probeport;
    Ui_DialogCom *ui;
};
