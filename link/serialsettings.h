// Serial port names and line settings shared by the port dialog and the
// frame layer. The four first settings are indices into the dialog's lists.
#pragma once

#include <QString>
#include <QStringList>

void setcomportlist(const QStringList &list);
QStringList getcomportlist();
void setcomportname(const QString &name);
QString getcomportname();

extern int combaudrate;   // 15 = 38400
extern int comdatabits;   // 3 = 8 bits
extern int comparity;     // 0 = none
extern int comstopbits;   // 0 = 1 stop bit
extern int comflow;       // 0 = no flow control
extern int comtimeout;    // milliseconds
