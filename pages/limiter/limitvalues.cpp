/*
 * Converts limiter settings between slider codes, the texts of the value boxes and dB figures.
 * limitmin and limitmax give each parameter's code range, limittext turns a code into text, and
 * typedcode goes the other way, leaving only the lower bound to its caller.
 */
#include "limitvalues.h"

#include <algorithm>
#include <cmath>

int limitmin(LimitParam p)
{
    return p == LimitAttack || p == LimitRelease ? 1 : 0;
}

int limitmax(LimitParam p)
{
    switch (p) {
    case LimitThreshold: return 80;
    case LimitRatio: return 9;
    case LimitAttack: return 100;
    case LimitRelease: return 20;
    }
    return 0;
}

float thresholddb(int code)
{
    return float(code) * 0.5f - 20.0f;
}

QString limittext(LimitParam p, int code)
{
    static const char *const ratios[10] = {"1.2:1", "1.5:1", "2:1", "3:1", "4:1", "6:1", "10:1", "20:1", "40:1", "128:1"};
    switch (p) {
    case LimitThreshold: return QString::number(double(thresholddb(code)), 'f', 1) + QStringLiteral("dBu");
    case LimitRatio: return code >= 0 && code <= 9 ? QString::fromLatin1(ratios[code]) : QString();
    case LimitAttack: return QString::number(code) + QStringLiteral("ms");
    case LimitRelease: return QString::number(code * 50) + QStringLiteral("ms");
    }
    return QString();
}

static QString stripped(QString text, const char *units)
{
    for (const char *u = units; *u; ++u)
        text.replace(QLatin1Char(*u), QLatin1Char(' '));
    return text.trimmed();
}

int typedcode(LimitParam p, const QString &text)
{
    if (p == LimitThreshold) {
        bool ok = false;
        float x = float(stripped(text, "dBu").toDouble(&ok));
        if (!ok || std::isnan(x))
            x = 0.0f;
        // Held to the slider's dBu range before the code is computed, so
        // "inf" or 1e30 cannot overflow the conversion.
        x = std::fmax(-20.0f, std::fmin(20.0f, x));
        // x is held to -20..20 by now, so the code falls in 0..80. For -8.3 the product is 16.6,
        // cut to 16, giving code 24, shown as -8.0dBu.
        const int code = 40 - int(std::trunc(x * -2.0f));
        return std::min(code, limitmax(p));
    }
    bool ok = false;
    int n = stripped(text, "ms").toInt(&ok, 10);
    if (!ok)
        n = 0;
    if (p == LimitRelease)
        n /= 50;
    return std::min(n, limitmax(p));
}

int dragthresholdcode(float t)
{
    // A drag to -7.4 gives 12.6, cut to 12 and doubled to 24, so the code is even and stands for a
    // whole dB.
    return 2 * int(std::trunc(double(t) + 20.0));
}
