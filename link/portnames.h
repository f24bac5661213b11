// The serial port names of this machine, read the way the values of the
// registry's SERIALCOMM key were read: first the ports the system reports
// (COMn on Windows), in natural order (COM2 before COM10), then the ports
// stored under linksettings::kSerialKey that the system did not report; that
// is how a pseudo-terminal or a fixed port is offered. Each stored value's
// name is its key and its data the port name, as in the registry key.
#pragma once

#include <QString>

// Number of values, counting every entry.
int comportcount();

// With the selector "value": the port name at index; with "key": the value's
// name (the system location for a reported port); any other selector: empty.
// "Cannot open regedit!" when the stored names cannot be read, "nokey" when
// there is no value at index.
QString getcomfromreg(int index, const QString &selector);

// Tests list only the stored names, so no real port of the machine is opened.
void setsystemportsreported(bool on);
