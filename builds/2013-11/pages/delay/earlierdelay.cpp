// Compiled without contraction (see sources.cmake): every product and sum is
// rounded where written, as the panel rounds it.
#include "earlierdelay.h"

#include "numbertext.h"

#include <cfloat>
#include <cmath>

// Wider intermediate precision would change the last digit of some texts.
static_assert(FLT_EVAL_METHOD == 0, "the delay arithmetic needs float and double evaluated as written");

namespace earlierdelay {

namespace {
const double kStepSingle = double(0.021f);
const double kStepDouble = 0.021;
const double kOffset = double(0.0005f);
const double kMetresSingle = double(0.344427f);
const double kMetresDouble = 0.344427;
const double kFeetSingle = double(3.2808399f);
const double kFeetDouble = 3.2808399;
const double kTypedOffset = double(0.003f);

// A typed number in single precision: not a number, or a finite number beyond
// the single-precision range, counts as 0; an infinity stays one (and clamps).
float typedfloat(const QString &typed)
{
    bool ok = false;
    const double x = typed.trimmed().toDouble(&ok);
    if (!ok || std::isnan(x))
        return 0.0f;
    if (std::isinf(x))
        return x > 0 ? INFINITY : -INFINITY;
    if (std::fabs(x) > double(FLT_MAX))
        return 0.0f;
    return float(x);
}
}

Constants stripconstants(int strip, bool linked)
{
    if (strip == 1)
        return Constants::Single;
    if (strip <= 4)
        return Constants::Double;
    return linked ? Constants::Single : Constants::Double;
}

DelayDisplay display(int steps, Constants set)
{
    const bool single = set == Constants::Single;
    DelayDisplay d;
    const double v = steps;
    d.msec = float(v * (single ? kStepSingle : kStepDouble) + kOffset);
    d.metres = float(double(d.msec) * (single ? kMetresSingle : kMetresDouble));
    d.feet = float(double(d.metres) * (single ? kFeetSingle : kFeetDouble));
    return d;
}

QString text(float value)
{
    return numbertext::fixed(double(value), 2);
}

int typedsteps(const QString &typed, int strip)
{
    const float x = typedfloat(typed);
    const float s = float(double(x) + kTypedOffset);
    const double q = double(s) / (strip == 1 ? kStepSingle : kStepDouble);
    // Clamp before converting: nothing out of the int range is converted.
    if (!(q > 0))
        return 0;
    if (q >= kDelayTop)
        return kDelayTop;
    return int(std::trunc(q));
}

} // namespace earlierdelay
