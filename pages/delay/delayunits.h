// Delay step counts and their three displays. One step is 0.021 ms; the
// processor takes 0..95239 steps. The conversions keep the single-precision
// roundings the processor's own panel shows, so the texts match it digit for
// digit.
#pragma once

#include <QString>

enum class DelayUnit { Milliseconds, Metres, Feet };

constexpr int kDelayTop = 95239;

struct DelayDisplay {
    float msec;
    float metres;
    float feet;
};

DelayDisplay delaydisplay(int steps);
QString delaytext(float value);
// Steps for a typed text of a unit, before the top clamp: 0 for text that is
// not a number, at most kDelayTop + 1 for anything above the top (infinite
// and huge values included), never negative.
int delaystepsfor(const QString &text, DelayUnit unit);
// What a box of the unit shows after a value above the top was typed.
float delaytopvalue(DelayUnit unit);
