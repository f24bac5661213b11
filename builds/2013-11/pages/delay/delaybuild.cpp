// The delay page's conversions in the two earlier builds.
#include "formdelay.h"

#include "channellinks.h"
#include "earlierdelay.h"

// Strips count from 1 and channels from 0, hence the strip - 1. The link state matters from strip
// 5 on: a linked strip there takes the single-precision constants, as strip 1 does, while strips 2
// to 4 take the double ones either way. 100 steps give 2.1005 ms, about 0.72 m.
DelayDisplay FormDelay::shown(int strip, int steps) const
{
    return earlierdelay::display(steps, earlierdelay::stripconstants(strip, channellinked(strip - 1)));
}

int FormDelay::typedsteps(int strip, DelayUnit, const QString &text) const
{
    return earlierdelay::typedsteps(text, strip);
}

// Two decimals for every unit, so the 2.1005 ms of 100 steps reads 2.10.
QString FormDelay::showtext(float value) const
{
    return earlierdelay::text(value);
}
