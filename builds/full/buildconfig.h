// Full build: its capabilities, the differences that change a declaration
// (a slot, a signal, a member, a form). Its values are in profile.cpp beside
// this file; its TCP/IP link is given by builds/variants.cmake. Each comment
// says what a value of 1 adds; the value says whether this build has it.
#pragma once

// ---- Main window and device list: slots and signals of this build alone ----
// (the main window's are defined in app/mainwindowbuild.cpp beside this file)
#define PROCCTL_LINK_RESTORE 1     // start-up timer that restores the last link, registry flag
#define PROCCTL_DEVICE_REMOVAL 1   // delete-device and clear-list actions
#define PROCCTL_PAGE_REPORTS 1     // toolbar and overview report the page they opened
#define PROCCTL_LIST_ONLINE 1      // per-slot online marks, the list held while busy by signal
#define PROCCTL_BLOCK_FLAGS 1      // name, block and write reply flags
// The title and the About text from config.txt (the 2013-11 build's); this
// build has no configuration file.
#define PROCCTL_HAS_CONFIGFILE 0

// ---- Channel and EQ pages ----
// The boxes of derived units (metres, feet, crossover and band values, limiter
// release) take typed values, and the pages step values with Up and Down.
#define PROCCTL_TYPED_DERIVED_UNITS 1
// Each delay strip has an on/off switch, sent at once.
#define PROCCTL_DELAY_SWITCHES 1
// The limiter page's strips carry an on/off switch in place of the knee combo
// (the 2013-06 build's); this build's strips take a knee type.
#define PROCCTL_LIMIT_SWITCHES 0

// ---- Program page and channel dialogs ----
// Waited requests with tries and time-outs; the names are read once per
// connection by their own slot (refprogram()).
#define PROCCTL_PROGRAMS_WAITED 1
// The link dialog declares its re-read first (the earlier builds'); this
// build's declares its apply first and its re-read last.
#define PROCCTL_LINK_REREAD_FIRST 0
