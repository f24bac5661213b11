// 2013-06 build: its capabilities, the differences that change a declaration
// (a slot, a signal, a member, a form). Its values are in profile.cpp beside
// this file; it has the serial link only (builds/variants.cmake). Where it
// has no form of its own it takes the 2013-11 build's.
#pragma once

// ---- Main window and device list: none of the full build's own slots ----
#define PROCCTL_LINK_RESTORE 0
#define PROCCTL_DEVICE_REMOVAL 0
#define PROCCTL_PAGE_REPORTS 0
#define PROCCTL_LIST_ONLINE 0
#define PROCCTL_BLOCK_FLAGS 0
// No configuration file: a fixed About box of its own.
#define PROCCTL_HAS_CONFIGFILE 0

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values,
// limiter release) only show what their sliders hold; no Up and Down keys.
#define PROCCTL_TYPED_DERIVED_UNITS 0
// Delays have no on/off state: no switches on the delay page, none in the
// record, none in the delay command (the page has its own form).
#define PROCCTL_DELAY_SWITCHES 0
// The limiter switched on and off per channel (byte 0 of its record)
// instead of taking a knee type.
#define PROCCTL_LIMIT_SWITCHES 1

// ---- Program page and channel dialogs: as the 2013-11 build ----
// Fixed polls; no once-per-connection name slot: refprogram() reads all
// names again.
#define PROCCTL_PROGRAMS_WAITED 0
// The logo group is always shown; no key toggles it.
#define PROCCTL_PROGRAMS_LOGO_KEY 0
// The link dialog declares its re-read first.
#define PROCCTL_LINK_REREAD_FIRST 1
