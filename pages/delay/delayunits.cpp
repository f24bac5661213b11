/*
 * Converts delay step counts to milliseconds, metres and feet, and typed texts back to steps. Each
 * display is derived from the one before it, cut to hundredths, so the order of the roundings
 * decides the last digit.
 */
#include "delayunits.h"

#include <cfloat>
#include <cmath>

namespace {
// The panel's constants are single-precision values widened to double.
const double kHalfCent = double(0.005f);
const double kStepMsF = double(0.021f);
const double kStepCentiF = double(2.1f);

// Rounds to single precision; values beyond its range become infinite
// instead of undefined.
float tofloat(double d)
{
    if (std::isnan(d))
        return NAN;
    if (d > double(FLT_MAX))
        return INFINITY;
    if (d < -double(FLT_MAX))
        return -INFINITY;
    return float(d);
}
}

DelayDisplay delaydisplay(int v)
{
    DelayDisplay d;
    // For v = 100: 2.1001 ms is cut to 210 hundredths, giving 0.7233 m; that is cut to 72, giving
    // 2.3622 ft. The texts read 2.10, 0.72 and 2.36.
    d.msec = float((v + kHalfCent) * 0.021);
    const double centi = std::trunc((d.msec + kHalfCent) * 100);
    d.metres = float(centi * 0.00344427);
    const double cm = std::trunc((d.metres + kHalfCent) * 100);
    d.feet = float(cm * 0.032808399);
    return d;
}

QString delaytext(float value)
{
    return QStringLiteral("%1").arg(double(value), 0, 'f', 2);
}

int delaystepsfor(const QString &text, DelayUnit unit)
{
    bool ok = false;
    const double typed = text.toDouble(&ok);
    const float x = ok ? tofloat(typed) : 0.0f;
    float t = tofloat(double(x) + kHalfCent);
    t = tofloat(double(t) * 100.0);
    if (std::isnan(t))
        return 0;
    const double c = std::trunc(double(t));
    double steps = 0;
    switch (unit) {
    case DelayUnit::Milliseconds:
        // "2.10" gives c = 210, then 100.5, cut to 100 steps.
        steps = c / kStepCentiF + 0.5;
        break;
    case DelayUnit::Metres:
        steps = c / 34.4427 / kStepMsF + 0.5;
        break;
    case DelayUnit::Feet:
        steps = c / 328.08399 / 0.344427 / kStepMsF + 0.5;
        break;
    }
    // Clamp before converting: an infinite or huge value must not overflow.
    if (!(steps > 0))
        return 0;
    if (steps > kDelayTop + 1)
        return kDelayTop + 1;
    return int(std::trunc(steps));
}

// These are the values delaydisplay gives for kDelayTop, rounded to two places.
float delaytopvalue(DelayUnit unit)
{
    switch (unit) {
    case DelayUnit::Metres:
        return 688.86f;
    case DelayUnit::Feet:
        return 2260.04f;
    case DelayUnit::Milliseconds:
        break;
    }
    return 2000.02f;
}
