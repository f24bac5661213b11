/*
 * Publishes the port list, a chosen port name and the fixed line settings through the shared
 * values of serialsettings. The constructor fills them once through readcomlist(); the port search
 * then walks that shared list, and refreshcomdlg() brings the box in line with the stored name.
 */
#include "dialogcom.h"

#include "myserialport.h"
#include "portnames.h"
#include "serialsettings.h"
#include "ui_dialogcom.h"

// The line every processor speaks: list indices of 38400 baud and 8 bits.
static constexpr int kBaudIndex = 15;
static constexpr int kDataBitsIndex = 3;
static constexpr int kTimeoutMs = 10;

DialogCom::DialogCom(QWidget *parent)
    : QDialog(parent), probeport(new MySerialPort(this)), ui(new Ui_DialogCom)
{
    ui->setupUi(this);
    readcomlist();
    ui->baudRateComboBox->setEnabled(false);
    ui->dataBitsComboBox->setEnabled(false);
    ui->parityComboBox->setEnabled(false);
    ui->stopBitsComboBox->setEnabled(false);
}

DialogCom::~DialogCom()
{
    // The form object has no parent to delete it, unlike probeport, which goes with the dialog.
    delete ui;
}

void DialogCom::readcomlist()
{
    const int count = comportcount();
    // With no port found, the box, the shared list and the chosen name stay as they were; the line
    // settings below are stored all the same.
    if (count > 0) {
        ui->portNameComboBox->clear();
        QStringList list;
        for (int i = 0; i < count; ++i) {
            const QString name = getcomfromreg(i, QStringLiteral("value"));
            // Each reading makes the first port the chosen one again, replacing an earlier choice.
            if (i == 0)
                setcomportname(name);
            list.append(name);
        }
        ui->portNameComboBox->addItems(list);
        setcomportlist(list);
    }
    ui->baudRateComboBox->setCurrentIndex(kBaudIndex);
    ui->dataBitsComboBox->setCurrentIndex(kDataBitsIndex);
    combaudrate = ui->baudRateComboBox->currentIndex();
    comdatabits = ui->dataBitsComboBox->currentIndex();
    comparity = ui->parityComboBox->currentIndex();
    comstopbits = ui->stopBitsComboBox->currentIndex();
    comflow = 0;
    comtimeout = kTimeoutMs;
}

void DialogCom::refreshcomdlg()
{
    // Gives -1 for a name not in the list, and the box then keeps its selection.
    const int i = int(getcomportlist().indexOf(getcomportname()));
    if (i >= 0)
        ui->portNameComboBox->setCurrentIndex(i);
}

// A port the frame layer holds open does not open a second time, so this
// finds the first free port.
void DialogCom::on_m_btn_open_clicked()
{
    const QStringList ports = getcomportlist();
    for (int i = 0; i < ports.size(); ++i) {
        if (probeport->opencom(ports.at(i))) {
            setcomportname(ports.at(i));
            ui->portNameComboBox->setCurrentIndex(i);
            // Only the name is kept: the probe lets go of the port so that it can be opened again
            // by that name.
            probeport->closecom();
            return;
        }
    }
}

void DialogCom::on_m_btn_close_clicked()
{
}

void DialogCom::on_pushButton_clicked()
{
    close();
}
