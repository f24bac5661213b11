// The frame layer: frames requests (header, model, id, command, payload,
// checksum, trailer) and hands them to the port's writer; reassembles the
// received chunks into replies and emits one signal per reply kind, each
// carrying only the data its reply announces, and marked as an answer to an
// awaited request or not (replywait.h). Lives in the GUI thread; one
// instance, reached through comctrl() by a build's own code and the tests,
// and through framelink.h by the code every build shares.
#pragma once

// The class differs between builds (its signals), so only a build's own
// code may see it; code compiled once reaches the frame layer through
// framelink.h. A build's own code, whichever the build, is given
// PROCCTL_HAS_TCP with its profile (builds/variants.cmake); shared code is not.
#ifndef PROCCTL_HAS_TCP
#error "ccomctrl.h is per-build: code compiled once for every build includes framelink.h"
#endif
#include "buildconfig.h"

#include "cdevicedata.h"
#include "replyassembler.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class CPortBase;

class CComCtrl : public QObject
{
    Q_OBJECT
public:
    CComCtrl();
    ~CComCtrl() override;

    QString framestr;
    QString sumbody;
    QString sumstr;
    QString comname;
    CPortBase *serialport = nullptr;
    byte comopened = 0;
    byte findanswered = 0;
    int comindex = 0;

    void sendcmd(byte model, byte id, byte command, const QString &payload);
    void sendframe(byte model, byte id, byte command, const QString &payload);
    static QString makesum(const QString &text);
    void writecmd(const QString &frametext);
    void writeframe(const QString &frametext);
    void parseframe(const QString &text);

    bool opencom();
    void startthreads();
    void stopthreads();
    QString findfirstcom();
    QString findnextcom();
    QString getcomname() const { return comname; }
    bool frameopen() const { return assembler.frameopen(); }
    ReplyAssembler::Shape replyshape() const { return assembler.shape(); }

    // Puts a port object under the frame layer (the one it made, or a test's).
    void setport(CPortBase *port);
    // Forgets a partly received reply and the shape the replies had: the
    // link opened, closed or was made anew.
    void resetreplies();

signals:
    void refreshcomdlg();
    void findok(byte guitype, byte guitypeid);
    void connectok(QString strok);
    void readprogramname(QString strall);
    void loadcurprogramdata(QString strall);
    void loadcurprogramisready();
    void loadcopy();
#if PROCCTL_BLOCK_FLAGS
    void loadname();
#endif
    void lockreturn(bool value);
#if PROCCTL_BLOCK_FLAGS
    void loadcurprogram1to25isokflag();
    void loadwritecurprogram1to25isokflag();
#endif
    void writeok(QString str);
    void muterevok(QString str);
    void logreturn();
    void readlight(QString strlight);
    // The link in use died on its own (serial device gone, TCP peer gone)
    // and has been closed; the next open or connect starts it again.
    void linkdropped();

public slots:
    void dataReceived(QByteArray chunk);
    // The line has been quiet for kLineQuietMs since its last chunk arrived:
    // a reply still open is given up and the replies behind it dispatched.
    // The port says so, behind that chunk; tests may call it to stand for
    // the quiet time.
    void linequiet();

private slots:
    void serialdropped();
    void tcpdropped();

private:
    QString buildframe(byte model, byte id, byte command, const QString &payload);
    bool canhandover() const;
    bool probe(int index);
    void dispatchready();
    // The link opened, closed or dropped: its replies and its waits start anew.
    void newlink();

    ReplyAssembler assembler;
    int replymode = 0;         // the link mode the assembler's replies came in
    QList<QByteArray> ready;   // complete replies not yet dispatched
    QMetaObject::Connection receivepath;
    QList<QMetaObject::Connection> portsignals;
};

CComCtrl &comctrl();
