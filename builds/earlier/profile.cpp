// The values the two earlier builds (2013-11, procctl-cfg, and 2013-06,
// procctl-early) share, written once for both; what one of them has of its
// own is in its folder's profile.cpp. Declared and explained in
// builds/profile.h; both builds link this file (builds/variants.cmake).
#include "profile.h"

namespace profile {

// ---- Main window and device list ----
const char *const modelname48 = "MQ48XT";
const char *const modelname26 = "MQ26XT";
const char *const modelname24 = "MQ24XT";
// A click reads the model from characters 2..4 ("48X").
const int labelmodelpos = 2;
const int labelmodellen = 3;
const char *const labelunfound = "color:rgb(200,200,200);";
const bool movepagechannels = false;
const bool showlogo = false;
const char *const helpfile = "/MQ48XT.chm";

// ---- Device link ----
// 96 requests: ids 0..31 of each model, each after a 50 ms pause.
const bool sweeplead = false;
const int sweepfirst48 = 0;
const bool sweeppausefirst = true;
// Every read of the current settings (the read-out, the program page, the
// channel dialogs' re-read): 26 requests 120 ms apart, then up to 11
// re-requests as far apart. A program read re-requests as often.
namespace {
constexpr readpacing kRead = {readmode::scheduled, 120, 0, 1, 11};
}
const readpacing readout = kRead;
const readpacing settingsread = kRead;
const char *const defaultname = "tovarelin";
const unsigned char defaultphases[8] = {1, 0, 1, 0, 1, 0, 1, 0};

// ---- Program page ----
// The presets first; a locked processor still offers the recall; every
// list refresh reads all names again; the logo group is always shown.
const int openingtab = 1;
const bool lockedshowsrecall = true;
const bool disconnectclearsnamesloaded = false;
const int savefilepausems = 0;
const bool logokey = false;

// ---- Channel and EQ pages ----
const int meterinterval = 300;
const bool gainsendstopsmeter = false;
const bool gaintypedneedsfocus = true;
const bool typedshowsineffect = true;
// The whole page.
const rect delaycover = {0, 0, 1014, 700};

} // namespace profile
