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

} // namespace profile
