// Full build: serial and TCP/IP links.
#pragma once

#define PROCCTL_HAS_TCP 1
#define PROCCTL_BUILD_NAME "procctl"

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values, limiter
// release) take typed values, and the pages step values with Up and Down.
#define PROCCTL_TYPED_DERIVED_UNITS 1
// The gain page's level-meter period, and whether a gain send pauses it.
#define PROCCTL_METER_INTERVAL 100
#define PROCCTL_GAIN_SEND_STOPS_METER true
// A typed gain is taken only on Return or Enter, not when the box loses focus.
#define PROCCTL_GAIN_TYPED_NEEDS_FOCUS false
#define PROCCTL_EQ_LOWER_COVER 30, 300, 891, 280
#define PROCCTL_DELAY_COVER 13, 0, 941, 700
// A typed value that is not applied leaves the box once editing ends.
#define PROCCTL_TYPED_SHOWS_IN_EFFECT 0
// ---- end of channel and EQ pages ----
