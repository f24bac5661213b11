// The delay arithmetic of the two earlier builds' panels. A step count becomes
// milliseconds, metres and feet, each formed from the previous one without
// rounding in between; a typed millisecond value becomes the step at or below
// it. Which precision the constants have depends on the strip (and, on the
// outputs, on whether the group is linked), as on the processor's own panel,
// so the texts match it digit for digit.
#pragma once

#include "delayunits.h"

#include <QString>

namespace earlierdelay {

enum class Constants { Single, Double };

// The constants a strip (1..12) uses for the texts, with its group linked or not.
Constants stripconstants(int strip, bool linked);
DelayDisplay display(int steps, Constants set);
// Two decimals, ties to the even last digit, no padding.
QString text(float value);
// Steps 0..95239 for a typed millisecond text in the box of a strip (1..12).
int typedsteps(const QString &typed, int strip);

} // namespace earlierdelay
