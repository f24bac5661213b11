// The build's profile values for shared code: compiled once per build, with
// that build's buildconfig.h on the include path.
#include "profile.h"

#include "buildconfig.h"
#include "textplaces.h"

namespace profile {

const char *const programname = PROCCTL_BUILD_NAME;
const bool hastcp = PROCCTL_HAS_TCP != 0;

const char *const label48 = PROCCTL_LABEL_48;
const char *const label26 = PROCCTL_LABEL_26;
const char *const label24 = PROCCTL_LABEL_24;
const int labelmodelpos = PROCCTL_LABEL_MODEL_POS;
const int labelmodellen = PROCCTL_LABEL_MODEL_LEN;
const char *const labelunfound = PROCCTL_LABEL_UNFOUND;
const bool listonline = PROCCTL_LIST_ONLINE != 0;
const bool movepagechannels = PROCCTL_MOVE_PAGE_CHANNELS != 0;

const bool sweeplead = PROCCTL_SWEEP_LEAD != 0;
const int sweepfirst48 = PROCCTL_SWEEP_FIRST48;
const bool sweeppausefirst = PROCCTL_SWEEP_PAUSE_FIRST != 0;

const int readpausems = PROCCTL_READ_PAUSE_MS;
const int readrounds = PROCCTL_READ_ROUNDS;

const char *const defaultname = PROCCTL_DEFAULT_NAME;
const unsigned char defaultphases[8] = PROCCTL_DEFAULT_PHASES;

const char *const helpfile = PROCCTL_HELP_FILE;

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
