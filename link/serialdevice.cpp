#include "serialdevice.h"

#include <QSerialPort>


namespace {

// The dialog's lists, index by index. Parity and flow also take the two
// values the lists do not offer (mark and space; software flow), as the old
// library numbered them.
constexpr qint32 kBaudRates[] = {50,   75,    110,   134,   150,   200,   300,    600,
                                 1200, 1800,  2400,  4800,  9600,  14400, 19200,  38400,
                                 56000, 57600, 76800, 115200, 128000, 256000};
constexpr QSerialPort::DataBits kDataBits[] = {QSerialPort::Data5, QSerialPort::Data6,
                                               QSerialPort::Data7, QSerialPort::Data8};
constexpr QSerialPort::Parity kParities[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                             QSerialPort::EvenParity, QSerialPort::MarkParity,
                                             QSerialPort::SpaceParity};
constexpr QSerialPort::StopBits kStopBits[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                               QSerialPort::TwoStop};
constexpr QSerialPort::FlowControl kFlows[] = {QSerialPort::NoFlowControl,
                                               QSerialPort::HardwareControl,
                                               QSerialPort::SoftwareControl};

template <typename T, size_t N>
bool pick(const T (&table)[N], int index, T *value)
{
    if (index < 0 || size_t(index) >= N)
        return false;
    *value = table[index];
    return true;
}

} // namespace

SerialDevice::SerialDevice()
    : io(QStringLiteral("serial-io"))
{
}

SerialDevice::~SerialDevice()
{
    // The port is closed and destroyed in its own thread as that thread ends.
    io.stop();
}

bool SerialDevice::open(const QString &name)
{
    const int gen = ++opens;
    const bool ok = io.call([this, name, gen] {
        delete port;
        port = new QSerialPort(name, io.owner());
        watch(port, gen);
        QSerialPort *p = port;
        QObject::connect(p, &QSerialPort::readyRead, p, [this, p] { feed.take(p); });
        return port->open(QIODevice::ReadWrite);
    });
    opened.store(ok);
    return ok;
}

// An unplugged adapter fails every read and write (and a hung-up line reads
// nothing for ever); left open, its notifiers would keep the thread busy.
void SerialDevice::watch(QSerialPort *p, int gen)
{
    QObject::connect(p, &QSerialPort::errorOccurred, p, [this, p, gen](QSerialPort::SerialPortError e) {
        if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError && e != QSerialPort::WriteError)
            return;
        // Closed once the port's own handling of the error has returned.
        QMetaObject::invokeMethod(p, [this, p, gen] {
            if (!p->isOpen())
                return;
            p->close();
            if (gen != opens.load())
                return;
            opened.store(false);
            if (drophandler)
                drophandler(gen);
        }, Qt::QueuedConnection);
    });
}

void SerialDevice::close()
{
    io.call([this] {
        if (port)
            port->close();
    });
    opened.store(false);
}

void SerialDevice::applysettings(int baudrate, int databits, int parity, int stopbits, int flow,
                                 int timeoutms)
{
    // QSerialPort reads without blocking and has no read time-out; received
    // bytes are handed on as the port signals them, so it has nothing to set.
    Q_UNUSED(timeoutms);
    io.call([=] {
        if (!port || !port->isOpen())
            return;
        qint32 rate;
        QSerialPort::DataBits bits;
        QSerialPort::Parity par;
        QSerialPort::StopBits stop;
        QSerialPort::FlowControl fc;
        if (pick(kBaudRates, baudrate, &rate))
            port->setBaudRate(rate);
        if (pick(kDataBits, databits, &bits))
            port->setDataBits(bits);
        if (pick(kParities, parity, &par))
            port->setParity(par);
        if (pick(kStopBits, stopbits, &stop))
            port->setStopBits(stop);
        if (pick(kFlows, flow, &fc))
            port->setFlowControl(fc);
    });
}

qint64 SerialDevice::write(const QByteArray &bytes)
{
    return io.call([this, &bytes]() -> qint64 {
        if (!port || !port->isOpen())
            return -1;
        if (writetap)
            writetap(bytes);
        const qint64 n = port->write(bytes);
        // Without this the bytes of several calls could leave together.
        port->flush();
        return n;
    });
}

QByteArray SerialDevice::readall()
{
    return io.call([this] {
        if (!port || !port->isOpen())
            return QByteArray();
        return port->readAll();
    });
}

void SerialDevice::setsink(LinkFeed::Sink sink)
{
    io.call([this, &sink] { feed.setsink(std::move(sink), port, io.owner()); });
}
