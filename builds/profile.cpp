// The build's profile values for shared code: compiled once per build, with
// that build's buildconfig.h on the include path.
#include "profile.h"

#include "buildconfig.h"

namespace profile {

const char *const programname = PROCCTL_BUILD_NAME;

// ---- Channel and EQ pages ----
const int meterinterval = PROCCTL_METER_INTERVAL;
const bool gainsendstopsmeter = PROCCTL_GAIN_SEND_STOPS_METER;
const bool gaintypedneedsfocus = PROCCTL_GAIN_TYPED_NEEDS_FOCUS;
const bool typedshowsineffect = PROCCTL_TYPED_SHOWS_IN_EFFECT;
// ---- end of channel and EQ pages ----

} // namespace profile
