// 2013-06 build: its capabilities, the differences that change a declaration
// (a slot, a signal, a member, a form). Its values are in profile.cpp beside
// this file; it has the serial link only (builds/variants.cmake). What it
// shares with the 2013-11 build is in builds/earlier/buildconfig.h; where it
// has no form of its own it takes the 2013-11 build's.
#pragma once

#include "../earlier/buildconfig.h"

// ---- Main window: no configuration file, a fixed About box of its own ----
#define PROCCTL_HAS_CONFIGFILE 0

// ---- Channel and EQ pages ----
// Delays have no on/off state: no switches on the delay page, none in the
// record, none in the delay command (the page has its own form).
#define PROCCTL_DELAY_SWITCHES 0
// The limiter switched on and off per channel (byte 0 of its record)
// instead of taking a knee type.
#define PROCCTL_LIMIT_SWITCHES 1
