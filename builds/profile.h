// What shared code reads of the build it is linked into. Every value is
// defined once, in the build's profile (builds/<build>/profile.cpp; the two
// earlier builds' shared values in builds/earlier/profile.cpp), and is fixed
// when the program is linked, never chosen at run time. The few that
// follow from the build's capabilities (builds/<build>/buildconfig.h) or from
// the build table (builds/variants.cmake) are filled from them in
// builds/profile.cpp, so that they too are written once.
//
// A difference that changes a class's slots, a form's structure or a routine
// as a whole is not a value: it is a capability macro in buildconfig.h, or a
// per-build source, form or class (see builds/variants.cmake).
#pragma once

namespace profile {

// A rectangle in its parent widget, as QRect(x, y, width, height) takes it.
struct rect {
    int x;
    int y;
    int width;
    int height;
};

// ---- From the build table and the capabilities (builds/profile.cpp) ----
// The program this build makes ("procctl", "procctl-cfg", "procctl-early").
extern const char *const programname;
// Whether the build has the TCP/IP link (and so a link mode to choose).
extern const bool hastcp;
// Whether the list shows which device is online (green).
extern const bool listonline;
// Whether the boxes of derived units (metres, feet, crossover and band
// values, limiter release) take typed values.
extern const bool typedderivedunits;

// ---- Main window and device list ----
// The models 0x48, 0x26, 0x24 as this build names them ("4IN8OUT" ...). A
// device-list label is the name, a colon and the id as two hex digits; the
// list reads the model from the characters [labelmodelpos, labelmodelpos +
// labelmodellen) of a label, compared with the same characters of each name.
extern const char *const modelname48;
extern const char *const modelname26;
extern const char *const modelname24;
extern const int labelmodelpos;
extern const int labelmodellen;
// Style of a listed device that did not answer the last sweep.
extern const char *const labelunfound;
// Whether selecting, adding or finding a device moves the EQ pages' channels.
extern const bool movepagechannels;
// Whether the logo at the top right of the main window shows (the
// application style gives it).
extern const bool showlogo;
// The page buttons' and the menu bar's font (bold) and its point size; a
// null family keeps the form's fonts.
extern const char *const pagebuttonfont;
extern const int pagebuttonfontsize;
extern const char *const menubarfont;
extern const int menubarfontsize;
// The help file, after the program's directory ("/HELP.chm").
extern const char *const helpfile;

// ---- Device link ----
// Discovery sweep: the four leading requests to ids 1 and 2 of model 0x48;
// the first id asked of model 0x48 (ids first48 .. first48 + 31); whether
// the first request waits its 50 ms too.
extern const bool sweeplead;
extern const int sweepfirst48;
extern const bool sweeppausefirst;

// Reading a processor's current settings: how the 26 block requests go out.
enum class readmode {
    // Each block is asked for and its reply waited for before the next one:
    // looked for every 150 ms from `pausems` after the request on, for
    // `timeoutms`, and asked for again as `tries` and `rerequests` allow
    // (blockread::readimage).
    waited,
    // The blocks are asked for `pausems` apart whatever comes back; then the
    // lowest one still missing is asked for again, as far apart, up to
    // `rerequests` times (blockread::readscheduled).
    scheduled,
};
struct readpacing {
    readmode mode;
    int pausems;      // after each block request
    int timeoutms;    // waited: how long a request is looked for after its pause; scheduled: 0
    int tries;        // waited: the requests of a block in its own turn; scheduled: 1, the pass's
    int rerequests;   // the requests of blocks still missing beyond those, in all
};
// The read-out after connecting.
extern const readpacing readout;
// The program page's read of the current settings; where reads are
// scheduled, also the copy and link dialogs' read-backs and the re-requests
// of every program read.
extern const readpacing settingsread;

// The built-in default program: the record's program name and the output phases (1 = 180°).
extern const char *const defaultname;
extern const unsigned char defaultphases[8];

// ---- Program page ----
// The tab the page opens on (0 user programs, 1 presets).
extern const int openingtab;
// Whether a locked processor still offers the recall.
extern const bool lockedshowsrecall;
// Whether the page's disconnect button has the names read again on the next connection.
extern const bool disconnectclearsnamesloaded;
// The pause between opening a program file to save and reading the program it takes.
extern const int savefilepausems;
// Whether Ctrl+L shows and hides the logo group, which then starts hidden;
// otherwise the group is always shown and the page takes no key of its own.
extern const bool logokey;

// ---- Channel and EQ pages ----
// The gain page's level-meter period in milliseconds.
extern const int meterinterval;
// Whether sending a gain pauses the level meters while it goes out.
extern const bool gainsendstopsmeter;
// Whether a typed gain is taken only while its box holds the focus: on Return
// or Enter, not when the box loses the focus.
extern const bool gaintypedneedsfocus;
// Whether a box shows the value in effect again once its editing ends.
extern const bool typedshowsineffect;
// The lock covers: the delay page's, the EQ dialog's lower one (relative to
// its background widget) and the limiter page's upper and lower ones.
extern const rect delaycover;
extern const rect eqlowercover;
extern const rect limitcovers[2];
// ---- end of channel and EQ pages ----

} // namespace profile
