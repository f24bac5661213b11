// The build's profile values for shared code: compiled once per build, with
// that build's buildconfig.h on the include path.
#include "profile.h"

#include "buildconfig.h"
#include "textplaces.h"

namespace profile {

const char *const programname = PROCCTL_BUILD_NAME;

// ---- Channel and EQ pages ----
const int meterinterval = PROCCTL_METER_INTERVAL;
const bool gainsendstopsmeter = PROCCTL_GAIN_SEND_STOPS_METER;
const bool gaintypedneedsfocus = PROCCTL_GAIN_TYPED_NEEDS_FOCUS;
const bool typedshowsineffect = PROCCTL_TYPED_SHOWS_IN_EFFECT;
// ---- end of channel and EQ pages ----
// The build's own wording where its profile gives one, else the full build's.
#ifndef PROCCTL_TEXTS
#define PROCCTL_TEXTS(X)
#endif
const char *text(textplace place)
{
    switch (place) {
#define PROCCTL_TEXT_CASE(p, t) \
    case textplace::p: \
        return t;
        PROCCTL_TEXTS(PROCCTL_TEXT_CASE)
#undef PROCCTL_TEXT_CASE
    default:
        break;
    }
    switch (place) {
#define PROCCTL_TEXT_FULL(p, t) \
    case textplace::p: \
        return t;
        PROCCTL_TEXT_PLACES(PROCCTL_TEXT_FULL)
#undef PROCCTL_TEXT_FULL
    }
    return "";
}

} // namespace profile
