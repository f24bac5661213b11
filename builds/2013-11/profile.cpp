// The 2013-11 build's own profile values (declared and explained in
// builds/profile.h); the values it shares with the 2013-06 build are in
// builds/earlier/profile.cpp.
#include "profile.h"
#include "textplaces.h"

#include <iterator>

namespace profile {

// ---- Main window ----
const char *const pagebuttonfont = nullptr;
const int pagebuttonfontsize = 0;
const char *const menubarfont = nullptr;
const int menubarfontsize = 0;

// ---- EQ dialog and limiter page: the lock covers ----
// Out to the right edge.
const rect eqlowercover = {30, 300, 1000, 280};
// Narrower than the full build's, still over every channel strip; the
// painted lock image ends 10 pixels further left.
const rect limitcovers[2] = {{0, 50, 941, 441}, {341, 490, 591, 481}};

// ---- Texts: this build's wording where it differs from the full build's ----
namespace {
const wording kOwn[] = {
    {textplace::main_disconnectaction, "断口串口"},
};
} // namespace
const wording *const ownwording = kOwn;
const int ownwordings = int(std::size(kOwn));

} // namespace profile
