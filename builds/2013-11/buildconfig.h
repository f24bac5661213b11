// 2013-11 build: its capabilities, the differences that change a declaration
// (a slot, a signal, a member, a form). Its values are in profile.cpp beside
// this file; it has the serial link only (builds/variants.cmake).
#pragma once

// ---- Main window and device list: none of the full build's own slots ----
#define PROCCTL_LINK_RESTORE 0
#define PROCCTL_DEVICE_REMOVAL 0
#define PROCCTL_PAGE_REPORTS 0
#define PROCCTL_LIST_ONLINE 0
#define PROCCTL_BLOCK_FLAGS 0
// The title and the About text come from config.txt.
#define PROCCTL_HAS_CONFIGFILE 1

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values,
// limiter release) only show what their sliders hold; no Up and Down keys.
#define PROCCTL_TYPED_DERIVED_UNITS 0
// Each delay strip has an on/off switch, sent at once.
#define PROCCTL_DELAY_SWITCHES 1
// The limiter page's strips take a knee type, no on/off switch.
#define PROCCTL_LIMIT_SWITCHES 0

// ---- Program page and channel dialogs ----
// Fixed polls; no once-per-connection name slot: refprogram() reads all
// names again.
#define PROCCTL_PROGRAMS_WAITED 0
// The logo group is always shown; no key toggles it.
#define PROCCTL_PROGRAMS_LOGO_KEY 0
// The link dialog declares its re-read first.
#define PROCCTL_LINK_REREAD_FIRST 1
