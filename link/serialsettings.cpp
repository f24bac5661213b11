/*
 * Keeps one process-wide copy of the port list, the chosen port name and the line settings, shared
 * without a lock by whoever calls in.
 */
#include "serialsettings.h"

static QStringList &portlist()
{
    static QStringList list;
    return list;
}

static QString &portname()
{
    static QString name;
    return name;
}

void setcomportlist(const QStringList &list) { portlist() = list; }
QStringList getcomportlist() { return portlist(); }
void setcomportname(const QString &name) { portname() = name; }
QString getcomportname() { return portname(); }

int combaudrate = 15;
int comdatabits = 3;
int comparity = 0;
int comstopbits = 0;
int comflow = 0;
int comtimeout = 10;
