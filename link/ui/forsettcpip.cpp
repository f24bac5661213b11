#include "forsettcpip.h"

#include "ccomctrl.h"
#include "diagnostics.h"
#include "linkmode.h"
#include "linksettings.h"
#include "net_if.h"
#include "numbertext.h"
#include "ui_forsettcpip.h"

#include <QElapsedTimer>
#include <QIntValidator>
#include <QMessageBox>
#include <QRegularExpression>
#include <QThread>

namespace {
// QIntValidator lets "65536" through as unfinished input; a port above the
// top is refused outright. Digits only, in every locale: a group separator
// the validator let through would make the port text read as 0.
class PortValidator : public QIntValidator
{
public:
    PortValidator(int bottom, int top, QObject *parent)
        : QIntValidator(bottom, top, parent)
    {
        setLocale(numbertext::locale());
    }
    State validate(QString &input, int &pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        if (state == Intermediate && !input.isEmpty() && input.toLongLong() > top())
            return Invalid;
        return state;
    }
};
}

static const QString kDefaultIp = QStringLiteral("192.168.2.3");
static constexpr int kDefaultPort = 5000;
static constexpr int kRetryPauseMs = 1;

forsettcpip::forsettcpip(QWidget *parent)
    : QDialog(parent), ui(new Ui_forsettcpip)
{
    ui->setupUi(this);
    tcpsettings = linksettings::openkey(linksettings::kTcpKey);
    if (tcpsettings->contains(QLatin1String(linksettings::kIp))) {
        iptext = tcpsettings->value(QLatin1String(linksettings::kIp)).toString();
        porttext = tcpsettings->value(QLatin1String(linksettings::kPort)).toString();
    } else {
        tcpsettings->setValue(QLatin1String(linksettings::kIp), kDefaultIp);
        tcpsettings->setValue(QLatin1String(linksettings::kPort), kDefaultPort);
        iptext = kDefaultIp;
        porttext = QString::number(kDefaultPort);
    }
    setlinkmode(kLinkNone);
    tcpconnected = false;
    ui->lineEdit->setText(iptext);
    ui->lineEdit_2->setText(porttext);
    ui->lineEdit_2->setValidator(new PortValidator(0, 65535, this));
    tcplink = new net_if(this);
    settcplink(tcplink);
}

forsettcpip::~forsettcpip()
{
    comctrl().stopthreads();
    settcplink(nullptr);
    delete ui;
}

int forsettcpip::linkmode() const
{
    return ::linkmode();
}

void forsettcpip::setlinkmode(int mode)
{
    ::setlinkmode(mode);
}

void forsettcpip::showtcpipdialog()
{
    setWindowTitle(QStringLiteral("TCP/IP SET"));
    setWindowModality(Qt::WindowModal);
    exec();
}

bool forsettcpip::parseaddress(const QString &text, QHostAddress *address)
{
    // QHostAddress alone also takes "1.2.3" and hexadecimal parts, and reads
    // a part with a leading zero as octal; every part here is decimal.
    static const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    const QString simple = text.simplified();
    if (!dotted.match(simple).hasMatch())
        return false;
    quint32 value = 0;
    for (const QString &part : simple.split(QLatin1Char('.'))) {
        const int n = part.toInt(nullptr, 10);
        if (n > 255)
            return false;
        value = (value << 8) | quint32(n);
    }
    *address = QHostAddress(value);
    return true;
}

void forsettcpip::on_pushButton_ok_clicked()
{
    tcpconnected = false;
    QHostAddress address;
    if (!parseaddress(ui->lineEdit->text(), &address)) {
        QMessageBox::warning(this, QStringLiteral("Invalid IP"), QStringLiteral("Invalid IP"),
                             QMessageBox::Ok);
        return;
    }
    const quint16 port = quint16(ui->lineEdit_2->text().toInt());
    tcpsettings->setValue(QLatin1String(linksettings::kIp), address.toString());
    tcpsettings->setValue(QLatin1String(linksettings::kPort), int(port));

    // One budget for all attempts: a routed network may need most of it for
    // one handshake, and the window stays frozen no longer than that.
    QElapsedTimer spent;
    spent.start();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int left = kConnectBudgetMs - int(spent.elapsed());
        if (left <= 0)
            break;
        if (tcplink->connecttcp(port, address, QIODevice::ReadWrite, left)) {
            tcpconnected = true;
            break;
        }
        if (attempt + 1 < kAttempts)
            QThread::msleep(kRetryPauseMs);
    }
    if (!tcpconnected)
        qCDebug(lclink) << "TCP connect failed:" << address.toString() << port;
    close();
}

void forsettcpip::on_pushButton_cancel_clicked()
{
    close();
}
