// The capabilities the two earlier builds (2013-11, procctl-cfg, and 2013-06,
// procctl-early) share, written once for both, as builds/earlier/profile.cpp
// does for their values. Each build's buildconfig.h includes this file and
// adds only what is its own.
#pragma once

// Only a build's own sources see its capabilities (PROCCTL_HAS_TCP comes
// with them, builds/variants.cmake); the code every build shares sees none.
#ifndef PROCCTL_HAS_TCP
#error "builds/earlier/buildconfig.h is read through a build's own buildconfig.h"
#endif

// ---- Main window and device list: none of the full build's own slots ----
#define PROCCTL_LINK_RESTORE 0
#define PROCCTL_DEVICE_REMOVAL 0
#define PROCCTL_PAGE_REPORTS 0
#define PROCCTL_LIST_ONLINE 0
#define PROCCTL_BLOCK_FLAGS 0

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values,
// limiter release) only show what their sliders hold; no Up and Down keys.
#define PROCCTL_TYPED_DERIVED_UNITS 0

// ---- Program page and channel dialogs ----
// Fixed polls; no once-per-connection name slot: refprogram() reads all
// names again.
#define PROCCTL_PROGRAMS_WAITED 0
// The link dialog declares its re-read first.
#define PROCCTL_LINK_REREAD_FIRST 1
