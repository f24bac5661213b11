// 2013-11 build: serial link only; title and About text from config.txt.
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
// Each delay strip has an on/off switch, sent at once.
#define PROCCTL_DELAY_SWITCHES 1
// A typed value that is not applied leaves the box once editing ends.
#define PROCCTL_TYPED_SHOWS_IN_EFFECT 1
// The limiter page's strips carry an on/off switch in place of the knee combo.
#define PROCCTL_LIMIT_SWITCHES 0
// ---- end of channel and EQ pages ----

// ---- Texts: this build's wording where it differs from the full build's,
// keyed by place (see builds/textplaces.h).
#define PROCCTL_TEXTS(X) \
    X(main_disconnectaction, "断口串口")

#define PROCCTL_LINK_RESTORE 0
#define PROCCTL_DEVICE_REMOVAL 0
#define PROCCTL_PAGE_REPORTS 0
#define PROCCTL_LIST_ONLINE 0
#define PROCCTL_BLOCK_FLAGS 0
// The logo at the top right of the main window (the application style gives it).
#define PROCCTL_SHOW_LOGO 0
#define PROCCTL_HAS_CONFIGFILE 1

// Labels "MQ48XT:" and so on; a click reads the model from characters 2..4.
#define PROCCTL_LABEL_48 "MQ48XT:"
#define PROCCTL_LABEL_26 "MQ26XT:"
#define PROCCTL_LABEL_24 "MQ24XT:"
#define PROCCTL_LABEL_MODEL_POS 2
#define PROCCTL_LABEL_MODEL_LEN 3
#define PROCCTL_LABEL_UNFOUND "color:rgb(200,200,200);"
#define PROCCTL_MOVE_PAGE_CHANNELS 0

// 96 requests: ids 0..31 of each model, each after a 50 ms pause.
#define PROCCTL_SWEEP_LEAD 0
#define PROCCTL_SWEEP_FIRST48 0
#define PROCCTL_SWEEP_PAUSE_FIRST 1

// Every read of the current settings (the read-out, the program page, the
// channel dialogs' re-read): 26 requests 120 ms apart, then up to 11
// re-requests as far apart. A program read re-requests as often.
#define PROCCTL_READ_PAUSE_MS 120
#define PROCCTL_READ_ROUNDS 11

#define PROCCTL_DEFAULT_NAME "tovarelin"
#define PROCCTL_DEFAULT_PHASES {1, 0, 1, 0, 1, 0, 1, 0}

#define PROCCTL_HELP_FILE "/MQ48XT.chm"

// ---- program page and channel dialogs ----
#include "programpage.h"
