// The TCP/IP settings dialog: the processor's IPv4 address and port, kept
// in the settings key SOFTWARE\TCPSETTING. It owns the program's one TCP
// link (net_if) and offers the link mode through linkmode()/setlinkmode(),
// which the worker threads read as well. Its OK slot connects.
#pragma once

#include <QDialog>
#include <QHostAddress>
#include <QSettings>

#include <memory>

class net_if;
class Ui_forsettcpip;

class forsettcpip : public QDialog
{
    Q_OBJECT
public:
    explicit forsettcpip(QWidget *parent = nullptr);
    // Stops the worker threads before the link they use goes away.
    ~forsettcpip() override;

    // The title "TCP/IP SET", window-modal; returns when the dialog closes.
    void showtcpipdialog();

    // The address step of the OK slot: the text with blanks trimmed and
    // collapsed, taken only as four dotted decimal parts of 0..255.
    static bool parseaddress(const QString &text, QHostAddress *address);

    // The whole time the OK slot may spend connecting, over its attempts.
    static constexpr int kConnectBudgetMs = 2000;
    static constexpr int kAttempts = 3;

    // 0 none, 1 serial, 2 TCP/IP: written by the main window only.
    int linkmode() const;
    void setlinkmode(int mode);

    net_if *tcplink;
    bool tcpconnected = false;

public slots:
    void on_pushButton_ok_clicked();
    void on_pushButton_cancel_clicked();

private:
    Ui_forsettcpip *ui;
    QString iptext;
    QString porttext;
    std::unique_ptr<QSettings> tcpsettings;
};
