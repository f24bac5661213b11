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
