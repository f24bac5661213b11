/*
 * Builds one list of serial ports afresh on each call: the system's ports sorted by name, then the
 * stored entries not already among them. Count and lookup both index that list, so an index holds
 * only while ports and settings stay unchanged. An atomic switch leaves the system's ports out.
 */
#include "portnames.h"

#include "linksettings.h"

#include <QList>
#include <QSerialPortInfo>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<bool> systemports{true};

struct ComValue {
    QString key;
    QString value;
};

// Runs of digits compare by number, so COM2 sorts before COM10.
bool naturalless(const QString &a, const QString &b)
{
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int ei = i;
            int ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // For COM2 and COM10 the letters match and 2 < 10 decides; comparing characters would
            // put COM10 first.
            const qulonglong na = a.mid(i, ei - i).toULongLong();
            const qulonglong nb = b.mid(j, ej - j).toULongLong();
            if (na != nb)
                return na < nb;
            i = ei;
            j = ej;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    // At least one text has run out: the one with less left sorts first, so COM comes before COM1.
    return a.size() - i < b.size() - j;
}

// False when the stored names cannot be read.
bool comvalues(QList<ComValue> &values)
{
    const QList<QSerialPortInfo> ports = systemports ? QSerialPortInfo::availablePorts() : QList<QSerialPortInfo>();
    for (const QSerialPortInfo &info : ports)
        values.append({info.systemLocation(), info.portName()});
    std::sort(values.begin(), values.end(),
              [](const ComValue &a, const ComValue &b) { return naturalless(a.value, b.value); });

    const auto stored = linksettings::openkey(linksettings::kSerialKey);
    if (stored->status() == QSettings::AccessError)
        return false;
    const QStringList keys = stored->childKeys();
    for (const QString &key : keys) {
        const QString name = stored->value(key).toString();
        // The list grows as the loop runs, so a second key storing the same name is dropped too.
        // An empty name never matches, so each such key gets its own entry.
        const bool reported = std::any_of(values.cbegin(), values.cend(), [&name](const ComValue &v) {
            return !name.isEmpty() && (v.value == name || v.key == name);
        });
        if (!reported)
            values.append({key, name});
    }
    return true;
}

} // namespace

int comportcount()
{
    QList<ComValue> values;
    // The result is ignored: when the stored names cannot be read, the system's ports, appended
    // before that check, still count.
    comvalues(values);
    return int(values.size());
}

QString getcomfromreg(int index, const QString &selector)
{
    QList<ComValue> values;
    if (!comvalues(values))
        return QStringLiteral("Cannot open regedit!");
    if (index < 0 || index >= values.size())
        return QStringLiteral("nokey");
    if (selector == QLatin1String("value"))
        return values.at(index).value;
    if (selector == QLatin1String("key"))
        return values.at(index).key;
    return QString();
}

void setsystemportsreported(bool on)
{
    systemports = on;
}
