#include "ccomctrl.h"

#include "buildconfig.h"
#include "cportbase.h"
#include "framelink.h"
#include "hextext.h"
#include "linkmode.h"
#include "myserialport.h"
#include "protocol.h"
#include "replywait.h"
#include "serialsettings.h"

#if PROCCTL_HAS_TCP
#include "net_if.h"
#endif

#include <algorithm>

using namespace proto;

CComCtrl::CComCtrl()
    : comname(QStringLiteral("COM1"))
{
    setport(new MySerialPort(this));
}

CComCtrl::~CComCtrl() = default;

CComCtrl &comctrl()
{
    static CComCtrl instance;
    return instance;
}

void framelink::sendcmd(byte model, byte id, byte command, const QString &payload)
{
    comctrl().sendcmd(model, id, command, payload);
}

void framelink::sendframe(byte model, byte id, byte command, const QString &payload)
{
    comctrl().sendframe(model, id, command, payload);
}

void framelink::clearfindanswered() { comctrl().findanswered = 0; }

void CComCtrl::setport(CPortBase *port)
{
    if (receivepath)
        disconnect(receivepath);
    for (const QMetaObject::Connection &c : std::as_const(portsignals))
        disconnect(c);
    portsignals.clear();
    serialport = port;
    resetreplies();
    if (port) {
        portsignals.append(connect(port, &CPortBase::linkchanged, this, &CComCtrl::newlink));
        portsignals.append(connect(port, &CPortBase::linkdropped, this, &CComCtrl::serialdropped));
        portsignals.append(connect(port, &CPortBase::linequiet, this, &CComCtrl::linequiet));
    }
}

void CComCtrl::resetreplies()
{
    assembler.clear();
    replymode = linkmode();
}

// The link opened, closed or dropped: a new stream, and nothing asked on the
// old one is answered on it.
void CComCtrl::newlink()
{
    resetreplies();
    replywait::endlink();
}

QString CComCtrl::makesum(const QString &text)
{
    const QByteArray b = hexstrtobytes(text);
    unsigned char sum = 0;
    for (char c : b)
        sum = static_cast<unsigned char>(sum + static_cast<unsigned char>(c));
    return hex2(sum & kChecksumMask);
}

QString CComCtrl::buildframe(byte model, byte id, byte command, const QString &payload)
{
    framestr.clear();
    sumbody.clear();
    sumstr.clear();
    framestr = QLatin1String(kReqHeadText) + hex2(model);
    sumbody = hex2(id) + hex2(command) + payload;
    framestr += sumbody;
    sumstr = makesum(sumbody);
    framestr += sumstr + QLatin1String(kReqTailText);
    return framestr;
}

void CComCtrl::sendcmd(byte model, byte id, byte command, const QString &payload)
{
    replywait::asked(model, id, command, hexstrtobytes(payload));
    writecmd(buildframe(model, id, command, payload));
}

void CComCtrl::sendframe(byte model, byte id, byte command, const QString &payload)
{
    replywait::asked(model, id, command, hexstrtobytes(payload));
    writeframe(buildframe(model, id, command, payload));
}

// Requests are dropped silently when nothing can carry them; the caller
// notices the missing reply.
bool CComCtrl::canhandover() const
{
    if (!serialport)
        return false;
    if (linkmode() == kLinkSerial && !serialport->isopen())
        return false;
    return serialport->haswriter();
}

void CComCtrl::writecmd(const QString &frametext)
{
    const QByteArray bytes = hexstrtobytes(frametext);
    if (canhandover())
        serialport->queuebytes(bytes);
}

void CComCtrl::writeframe(const QString &frametext)
{
    const QByteArray bytes = hexstrtobytes(frametext);
    if (canhandover())
        serialport->setframe(bytes);
}

void CComCtrl::dataReceived(QByteArray chunk)
{
    // Another link mode is another link, whose processors' replies may
    // have the other shape.
    if (linkmode() != replymode)
        resetreplies();
    ready.append(assembler.feed(chunk));
    dispatchready();
}

// A reply still open now will not be completed by anything.
void CComCtrl::linequiet()
{
    if (!assembler.frameopen())
        return;
    ready.append(assembler.giveup());
    dispatchready();
}

// A receiver may wait and process events, which brings the next chunk in
// here again; taking from one shared queue keeps the replies in order.
void CComCtrl::dispatchready()
{
    while (!ready.isEmpty())
        parseframe(bytestohexstr(ready.takeFirst()));
}

void CComCtrl::parseframe(const QString &text)
{
    if (!text.startsWith(QLatin1String(kRepHeadText)) || !text.endsWith(QLatin1String(kRepTailText)))
        return;
    const QString code = text.mid(10, 2);
    // Fields end where the data that the length byte announces ends: a short
    // reply never hands on checksum or trailer characters.
    const int datalen = hexbyte(hexstrtobytes(text.mid(12, 2)), 0);
    const int dataend = std::min(14 + 2 * datalen, int(text.size()) - 6);
    auto field = [&text, dataend](int from, int count) {
        return text.mid(from, std::clamp(dataend - from, 0, count));
    };
    // Every reply is dispatched; the slots learn here who sent it and whether
    // it answers a request still awaited from that device.
    const QByteArray head = hexstrtobytes(text.mid(6, 6));
    const replywait::Dispatch dispatch(hexbyte(head, 0), hexbyte(head, 1), hexbyte(head, 2),
                                       hexstrtobytes(field(14, 2 * datalen)));

    // A reply whose data is stored or shown is taken only whole, at a size
    // its kind has: a length byte that lies, or two replies run together, is
    // not the processor's state. It is asked for again where that matters.
    const ReplySizes sizes = replysizes(hexbyte(head, 2));
    if (sizes.read && !(sizes.takes(datalen) && dataend == 14 + 2 * datalen))
        return;

    if (code == QLatin1String("01")) {
        // Only the answer to a sweep's request says a processor is on the line.
        if (replywait::answering())
            findanswered = 1;
        const QByteArray b = hexstrtobytes(text.mid(6, 4));
        emit findok(hexbyte(b, 0), hexbyte(b, 1));
    } else if (code == QLatin1String("02")) {
        emit connectok(field(6, 22));
    } else if (code == QLatin1String("03")) {
        emit connectok(field(6, 8));
    } else if (code == QLatin1String("56")) {
        emit readlight(field(14, 24));
    } else if (code == QLatin1String("57")) {
        emit muterevok(field(14, 24));
    } else if (code == QLatin1String("64")) {
        emit readprogramname(field(14, 44));
#if PROCCTL_BLOCK_FLAGS
        emit loadname();
#endif
    } else if (code == QLatin1String("61")) {
        const QString d = field(14, 132);
        if (d.mid(2, 2) == QLatin1String("00"))
            emit loadcurprogramisready();
        emit loadcurprogramdata(d);
#if PROCCTL_BLOCK_FLAGS
        emit loadcurprogram1to25isokflag();
#endif
    } else if (code == QLatin1String("60")) {
        emit writeok(field(14, 4));
#if PROCCTL_BLOCK_FLAGS
        emit loadwritecurprogram1to25isokflag();
#endif
    } else if (code == QLatin1String("62") || code == QLatin1String("65") || code == QLatin1String("66")) {
        emit loadcurprogramisready();
    } else if (code == QLatin1String("63") || code == QLatin1String("55") || code == QLatin1String("54")) {
        emit loadcopy();
    } else if (code == QLatin1String("10")) {
        emit loadcurprogramisready();
        emit lockreturn(field(14, 2) == QLatin1String("01"));
    } else if (code == QLatin1String("13")) {
        emit logreturn();
    }
    // Acknowledgements of parameter commands (50, 51, 52, 53, 20, 21, 22,
    // 23, 30) and unknown codes cause nothing.
}

bool CComCtrl::opencom()
{
    const QString name = getcomportname();
    if (!serialport || !serialport->opencom(name))
        return false;
    serialport->applysettings(combaudrate, comdatabits, comparity, comstopbits, comflow, comtimeout);
    startthreads();
    comname = name;
    return true;
}

void CComCtrl::startthreads()
{
    newlink();
    if (!serialport)
        return;
#if PROCCTL_HAS_TCP
    if (net_if *link = tcplink()) {
        connect(link, &net_if::linkchanged, this, &CComCtrl::newlink, Qt::UniqueConnection);
        connect(link, &net_if::linkdropped, this, &CComCtrl::tcpdropped, Qt::UniqueConnection);
    }
#endif
    serialport->createreceivethread();
    serialport->createsendthread();
    serialport->startreceivethread();
    if (!receivepath)
        receivepath = connect(serialport, &CPortBase::mycom_dataReceived, this, &CComCtrl::dataReceived);
    comopened = 1;
}

void CComCtrl::stopthreads()
{
    if (serialport)
        serialport->deletethreads();
    comopened = 0;
    newlink();
}

// The serial device vanished under an open port: it is closed as a close by
// the user closes it, so no worker is left polling a dead device.
void CComCtrl::serialdropped()
{
    if (serialport)
        serialport->closecom();
    comopened = 0;
    comname.clear();
    newlink();
    emit linkdropped();
}

void CComCtrl::tcpdropped()
{
#if PROCCTL_HAS_TCP
    net_if *link = tcplink();
    // Only the link in use counts, and only while it is still down.
    if (linkmode() != kLinkTcp || !link || link->state() == QAbstractSocket::ConnectedState)
        return;
    stopthreads();
    emit linkdropped();
#endif
}

// A probe opens the port only to see that it opens, and closes it again.
bool CComCtrl::probe(int index)
{
    const QString name = getcomportlist().value(index);
    if (!serialport || !serialport->opencom(name))
        return false;
    setcomportname(name);
    comindex = index;
    serialport->closecom();
    emit refreshcomdlg();
    return true;
}

QString CComCtrl::findfirstcom()
{
    const QStringList ports = getcomportlist();
    for (int i = 0; i < ports.size(); ++i)
        if (probe(i))
            return ports.at(i);
    return QStringLiteral("nocom");
}

// A port that does not open (busy or gone) is skipped, so a processor on a
// later port is still found.
QString CComCtrl::findnextcom()
{
    const QStringList ports = getcomportlist();
    for (int i = comindex + 1; i < ports.size(); ++i)
        if (probe(i))
            return ports.at(i);
    comindex = int(ports.size());
    return QStringLiteral("endcom");
}
