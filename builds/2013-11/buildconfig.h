// 2013-11 build: its capabilities, the differences that change a declaration
// (a slot, a signal, a member, a form). Its values are in profile.cpp beside
// this file; it has the serial link only (builds/variants.cmake). What it
// shares with the 2013-06 build is in builds/earlier/buildconfig.h.
#pragma once

#include "../earlier/buildconfig.h"

// ---- Main window: the title and the About text come from config.txt ----
#define PROCCTL_HAS_CONFIGFILE 1

// ---- Channel and EQ pages ----
// Each delay strip has an on/off switch, sent at once.
#define PROCCTL_DELAY_SWITCHES 1
// The limiter page's strips take a knee type, no on/off switch.
#define PROCCTL_LIMIT_SWITCHES 0
