// 2013-11 build: serial link only.
#pragma once

#define PROCCTL_HAS_TCP 0
#define PROCCTL_BUILD_NAME "procctl-cfg"

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values, limiter
// release) take typed values, and the pages step values with Up and Down.
#define PROCCTL_TYPED_DERIVED_UNITS 0
// The gain page's level-meter period, and whether a gain send pauses it.
#define PROCCTL_METER_INTERVAL 300
#define PROCCTL_GAIN_SEND_STOPS_METER false
// A typed gain is taken only on Return or Enter, not when the box loses focus.
#define PROCCTL_GAIN_TYPED_NEEDS_FOCUS true
// The EQ dialog's lower lock cover, relative to its background widget.
#define PROCCTL_EQ_LOWER_COVER 30, 300, 1000, 280
// The delay page's lock cover: the whole page.
#define PROCCTL_DELAY_COVER 0, 0, 1014, 700
// A typed value that is not applied leaves the box once editing ends.
#define PROCCTL_TYPED_SHOWS_IN_EFFECT 1
// ---- end of channel and EQ pages ----

// ---- Texts: this build's wording where it differs from the full build's,
// keyed by place (see builds/textplaces.h).
#define PROCCTL_TEXTS(X) \
    X(main_disconnectaction, "断口串口")
