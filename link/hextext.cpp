/*
 * Converts between raw bytes and the hex text of requests and replies, tolerating short or
 * malformed input instead of reporting it.
 */
#include "hextext.h"

QString bytestohexstr(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

static int hexdigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

QByteArray hexstrtobytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() / 2);
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar hi = text.at(i++);
        // Skipped only where a pair would start: in "1 2" the blank is taken as the low digit and
        // ends the conversion.
        if (hi == QLatin1Char(' '))
            continue;
        if (i >= n)
            break;
        const QChar lo = text.at(i++);
        const int h = hexdigit(hi);
        const int l = hexdigit(lo);
        if (h < 0 || l < 0)
            break;
        out.append(char(h * 16 + l));
    }
    return out;
}

unsigned char hexbyte(const QByteArray &bytes, int i)
{
    return i >= 0 && i < bytes.size() ? static_cast<unsigned char>(bytes.at(i)) : 0;
}

QString hex2(int value)
{
    // Only the low eight bits count, so 300 gives "2c" and -1 gives "ff".
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}
