#include "myserialport.h"

#include "buildconfig.h"
#include "linkmode.h"
#include "receivethread.h"
#include "sendthread.h"

#if PROCCTL_HAS_TCP
#include "net_if.h"
#endif

MySerialPort::MySerialPort(QObject *parent)
    : CPortBase(parent)
{
    comport.setdrophandler([this](int gen) {
        QMetaObject::invokeMethod(this, [this, gen] { portfailed(gen); }, Qt::QueuedConnection);
    });
}

MySerialPort::~MySerialPort()
{
    deletesendthread();
    deletereceivethread();
    if (comport.isopen())
        comport.close();
}

bool MySerialPort::opencom(const QString &name)
{
    const bool ok = comport.open(name);
    // The threads that ran when the port was last closed come back, also
    // when this open failed.
    if (reopenpending) {
        if (hadsendthread)
            createsendthread();
        if (hadreceivethread)
            createreceivethread();
        if (receivestarted)
            startreceivethread();
        reopenpending = false;
    }
    emit linkchanged();
    return ok;
}

void MySerialPort::closecom()
{
    // Only the port object whose threads carry the link carries the TCP link
    // too; closing a probed serial port must not drop it.
    const bool carrieslink = sendthreadmade || receivethreadmade;
    hadsendthread = sendthreadmade;
    hadreceivethread = receivethreadmade;
    reopenpending = true;
    deletereceivethread();
    deletesendthread();
#if PROCCTL_HAS_TCP
    if (carrieslink && linkmode() == kLinkTcp) {
        if (net_if *link = tcplink())
            link->disconnecttcp();
    }
#else
    Q_UNUSED(carrieslink);
#endif
    comport.close();
    emit linkchanged();
}

bool MySerialPort::isopen() const
{
    return comport.isopen();
}

void MySerialPort::applysettings(int baudrate, int databits, int parity, int stopbits, int flow,
                                 int timeoutms)
{
    comport.applysettings(baudrate, databits, parity, stopbits, flow, timeoutms);
}

void MySerialPort::createsendthread()
{
    if (sendthread)
        return;
    sendthread = new SendThread(&comport);
    sendthreadmade = true;
}

void MySerialPort::createreceivethread()
{
    if (receivethread)
        return;
    receivethread = new ReceiveThread(&comport);
    receivethreadmade = true;
    const quint64 reader = ++readers;
    // Taken before its reader was deleted: it belongs to a closed link.
    connect(receivethread, &ReceiveThread::dataReceived, this, [this, reader](QByteArray chunk) {
        if (reader == readers && receivethread)
            OnReadThreadCom(chunk);
    });
    connect(receivethread, &ReceiveThread::linequiet, this, [this, reader] {
        if (reader == readers && receivethread)
            emit linequiet();
    });
}

int MySerialPort::startreceivethread()
{
    if (linkmode() == kLinkSerial && !comport.isopen())
        return 2;
    if (!receivethread)
        return 3;
    receivethread->start();
    receivestarted = true;
    return 1;
}

void MySerialPort::deletethreads()
{
    deletereceivethread();
    deletesendthread();
}

void MySerialPort::queuebytes(const QByteArray &bytes)
{
    if (sendthread)
        sendthread->queuebytes(bytes);
}

void MySerialPort::setframe(const QByteArray &bytes)
{
    if (sendthread)
        sendthread->setframe(bytes);
}

void MySerialPort::OnReadThreadCom(QByteArray chunk)
{
    if (!chunk.isEmpty())
        emit mycom_dataReceived(chunk);
}

void MySerialPort::deletereceivethread()
{
    delete receivethread;   // nothing more is emitted once it is gone
    receivethread = nullptr;
    receivethreadmade = false;
}

// Only the port open now counts, and only while it carries the link.
void MySerialPort::portfailed(int gen)
{
    if (gen != comport.generation() || comport.isopen())
        return;
    if (linkmode() == kLinkSerial && (receivethread || sendthread))
        emit linkdropped();
}

void MySerialPort::deletesendthread()
{
    delete sendthread;   // what was handed over leaves first, each request whole or not at all
    sendthread = nullptr;
    sendthreadmade = false;
}
