// One builder per device command. Each reads what it sends from the selected
// device's record, writes length and payload as hex text into
// gdata->cmdstring and hands it to the frame layer, addressed to
// (curmodel, curaddress). A builder whose guard fails sends nothing.
#pragma once

#include <QList>
#include <QString>

void sendfinddevice();
void sendconnect();
void senddisconnect();
void senddisconnectall();
void sendreadlight();
void sendreadprogramname(int n);
void sendloadprogram(int n);
void senddeleteprogram(int n);
void sendresetprograms();
void sendreadprogramblock(int program, int block);
void sendreadcurblock(int block);
void sendprogramblock(int block, int program);
void sendlogentry(int row);
void senddevicelock(int mode, const QString &text);
void sendsaveprogram(int n, const QString &text);
void sendcopychannel(int source, int target);
void sendlink(const QString &text);
void sendgain(int ch);
void senddelay(int ch);
void sendlimit(int ch);
void sendpeqband(int ch, int band);
void sendeqbypass(int which);
void sendgeqband(int ch, int band);
void sendcrossover(int ch, int which);
void sendphase(int o);
void sendrouting(int n);

// The discovery sweep's targets, in the order they are asked.
struct FindTarget {
    unsigned char model;
    unsigned char address;
};
QList<FindTarget> findtargets();
