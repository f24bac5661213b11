// What shared code reads of the build it is linked into. Every value is
// defined once, in the build's profile (builds/<build>/buildconfig.h), and
// reaches shared code through profile.cpp, which is compiled once per build:
// the value is fixed when the program is linked, never chosen at run time.
//
// A difference that changes a class's slots, a form's structure or a routine
// as a whole is not a value: it is a per-build source, form or class (see
// builds/variants.cmake).
#pragma once

namespace profile {

// The program this build makes ("procctl", "procctl-cfg", "procctl-early").
extern const char *const programname;
// Whether the build has the TCP/IP link (and so a link mode to choose).
extern const bool hastcp;

// Device-list label prefixes of the models 0x48, 0x26, 0x24 ("4IN8OUT:" ...),
// and where in a label the device list reads the model: the characters
// [labelmodelpos, labelmodelpos + labelmodellen) of the label, compared with
// the same characters of each prefix.
extern const char *const label48;
extern const char *const label26;
extern const char *const label24;
extern const int labelmodelpos;
extern const int labelmodellen;
// Style of a listed device that did not answer the last sweep.
extern const char *const labelunfound;
// Whether the list shows which device is online (green).
extern const bool listonline;
// Whether selecting, adding or finding a device moves the EQ pages' channels.
extern const bool movepagechannels;

// Discovery sweep: the four leading requests to ids 1 and 2 of model 0x48;
// the first id asked of model 0x48 (ids first48 .. first48 + 31); whether
// the first request waits its 50 ms too.
extern const bool sweeplead;
extern const int sweepfirst48;
extern const bool sweeppausefirst;

// Read-out after connecting: the pause after each block request and the
// re-request rounds for blocks still missing; a pause of 0 waits for each
// block's reply in turn instead. A build that reads on this schedule reads
// the current settings so everywhere, and re-requests blocks that many times
// in every block read (blockread::currentschedule).
extern const int readpausems;
extern const int readrounds;

// The built-in default program: the record's program name and the output phases.
extern const char *const defaultname;
extern const unsigned char defaultphases[8];

// The help file, after the program's directory ("/HELP.chm").
extern const char *const helpfile;

// ---- Channel and EQ pages ----
// The gain page's level-meter period in milliseconds.
extern const int meterinterval;
// Whether sending a gain pauses the level meters while it goes out.
extern const bool gainsendstopsmeter;
// Whether a typed gain is taken only while its box holds the focus.
extern const bool gaintypedneedsfocus;
// Whether a box shows the value in effect again once its editing ends.
extern const bool typedshowsineffect;
// ---- end of channel and EQ pages ----

} // namespace profile
