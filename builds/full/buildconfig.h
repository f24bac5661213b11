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
// Each delay strip has an on/off switch, sent at once.
#define PROCCTL_DELAY_SWITCHES 1
// A typed value that is not applied leaves the box once editing ends.
#define PROCCTL_TYPED_SHOWS_IN_EFFECT 0
// The limiter page's strips carry an on/off switch in place of the knee combo.
#define PROCCTL_LIMIT_SWITCHES 0
// ---- end of channel and EQ pages ----

// Shell pieces of this build alone (slots and signals declared only here).
#define PROCCTL_LINK_RESTORE 1     // start-up timer that restores the last link, registry flag
#define PROCCTL_DEVICE_REMOVAL 1   // delete-device and clear-list actions
#define PROCCTL_PAGE_REPORTS 1     // toolbar and overview report the page they opened
#define PROCCTL_LIST_ONLINE 1      // per-slot online marks, the list held while busy by signal
#define PROCCTL_BLOCK_FLAGS 1      // name, block and write reply flags
// The logo at the top right of the main window (the application style gives it).
#define PROCCTL_SHOW_LOGO 1
#define PROCCTL_HAS_CONFIGFILE 0

// Device-list labels and the characters a click reads the model from.
#define PROCCTL_LABEL_48 "4IN8OUT:"
#define PROCCTL_LABEL_26 "2IN6OUT:"
#define PROCCTL_LABEL_24 "2IN4OUT:"
#define PROCCTL_LABEL_MODEL_POS 0
#define PROCCTL_LABEL_MODEL_LEN 7
// Colour of a listed device that did not answer the last sweep.
#define PROCCTL_LABEL_UNFOUND "color:rgb(0,0,200);"
// A click on a 2-input device, and adding or finding one, move the EQ pages' channels.
#define PROCCTL_MOVE_PAGE_CHANNELS 1

// Discovery sweep: the leading requests to ids 1 and 2, model 0x48 asked at
// ids 1..32, and no pause before the first request.
#define PROCCTL_SWEEP_LEAD 1
#define PROCCTL_SWEEP_FIRST48 1
#define PROCCTL_SWEEP_PAUSE_FIRST 0

// Read-out after connecting: 0 waits for each block's reply in turn; a pause
// sends every block that far apart, then re-requests the missing ones.
#define PROCCTL_READ_PAUSE_MS 0
#define PROCCTL_READ_ROUNDS 0

// Built-in defaults: the record's program name and the output phases (1 = 180°).
#define PROCCTL_DEFAULT_NAME "MEMORY"
#define PROCCTL_DEFAULT_PHASES {0, 0, 0, 0, 0, 0, 0, 0}

#define PROCCTL_HELP_FILE "/HELP.chm"

// ---- program page and channel dialogs ----
#include "programpage.h"
