// The profile values that follow from the build table (builds/variants.cmake
// passes the program's name and whether it has the TCP/IP link) and from the
// build's capabilities (buildconfig.h), and the lookup of the build's texts:
// compiled once per build. Every other value is in builds/<build>/profile.cpp.
#include "profile.h"

#include "buildconfig.h"
#include "textplaces.h"

namespace profile {

const char *const programname = PROCCTL_PROGRAM_NAME;
const bool hastcp = PROCCTL_HAS_TCP != 0;
const bool listonline = PROCCTL_LIST_ONLINE != 0;
const bool typedderivedunits = PROCCTL_TYPED_DERIVED_UNITS != 0;

namespace {

// The build's own wording where its profile gives one, else the full build's.
const char *wordingat(textplace place)
{
    for (int i = 0; i < ownwordings; ++i)
        if (ownwording[i].place == place)
            return ownwording[i].text;
    switch (place) {
#define PROCCTL_TEXT_FULL(p, t) \
    case textplace::p: \
        return t;
        PROCCTL_TEXT_PLACES(PROCCTL_TEXT_FULL)
#undef PROCCTL_TEXT_FULL
    }
    return "";
}

} // namespace

QString placetext(textplace place)
{
    return QString::fromUtf8(wordingat(place));
}

} // namespace profile
