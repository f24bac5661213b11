/*
 * Formats doubles through std::to_chars, which ignores the locale, and supplies a matching locale
 * for number widgets.
 */
#include "numbertext.h"

#include <charconv>

namespace numbertext {

QString fixed(double value, int decimals)
{
    // The largest double has 309 integer digits.
    char buf[400];
    const std::to_chars_result r =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    // Fails when the text outgrows the buffer, as with 400 decimals; the caller then gets a null
    // string.
    if (r.ec != std::errc())
        return QString();
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QLocale locale()
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return c;
}

} // namespace numbertext
