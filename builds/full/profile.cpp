// The full build's profile: every value shared code reads of this build
// (declared and explained in builds/profile.h).
#include "profile.h"
#include "textplaces.h"

namespace profile {

// ---- Main window and device list ----
const char *const modelname48 = "4IN8OUT";
const char *const modelname26 = "2IN6OUT";
const char *const modelname24 = "2IN4OUT";
// A click reads the whole name.
const int labelmodelpos = 0;
const int labelmodellen = 7;
const char *const labelunfound = "color:rgb(0,0,200);";
// A click on a 2-input device, and adding or finding one, move the EQ pages' channels.
const bool movepagechannels = true;
const bool showlogo = true;
const char *const pagebuttonfont = nullptr;
const int pagebuttonfontsize = 0;
const char *const menubarfont = nullptr;
const int menubarfontsize = 0;
const char *const helpfile = "/HELP.chm";

// ---- Device link ----
// The leading requests to ids 1 and 2, model 0x48 asked at ids 1..32, and
// no pause before the first request.
const bool sweeplead = true;
const int sweepfirst48 = 1;
const bool sweeppausefirst = false;
// Each block's reply waited for in turn, from 120 ms after its request on,
// for 3.5 s: the read-out asks for each block once, then up to 11 times more
// in all for those that did not come; the program page asks for each block
// up to three times.
const readpacing readout = {readmode::waited, 120, 3500, 1, 11};
const readpacing settingsread = {readmode::waited, 120, 3500, 3, 0};
const char *const defaultname = "MEMORY";
const unsigned char defaultphases[8] = {0, 0, 0, 0, 0, 0, 0, 0};

// ---- Program page ----
// The user programs first; a locked processor offers none of the program
// buttons; the names are read once per connection; the logo group is shown
// by Ctrl+L.
const int openingtab = 0;
const bool lockedshowsrecall = false;
const bool disconnectclearsnamesloaded = true;
const int savefilepausems = 50;
const bool logokey = true;

// ---- Channel and EQ pages ----
const int meterinterval = 100;
const bool gainsendstopsmeter = true;
const bool gaintypedneedsfocus = false;
const bool typedshowsineffect = false;
const rect delaycover = {13, 0, 941, 700};
const rect eqlowercover = {30, 300, 891, 280};
// Neither covers the output-group buttons.
const rect limitcovers[2] = {{0, 50, 951, 441}, {341, 490, 611, 481}};

// ---- Texts: the full build's own (builds/textplaces.h) ----
const wording *const ownwording = nullptr;
const int ownwordings = 0;

} // namespace profile
