// The build's profile values for shared code: compiled once per build, with
// that build's buildconfig.h on the include path.
#include "profile.h"

#include "buildconfig.h"
#include "textplaces.h"

namespace profile {

const char *const programname = PROCCTL_BUILD_NAME;

// The build's own wording where its profile gives one, else the full build's.
#ifndef PROCCTL_TEXTS
#define PROCCTL_TEXTS(X)
#endif
const char *text(textplace place)
{
    switch (place) {
#define PROCCTL_TEXT_CASE(p, t) \
    case textplace::p: \
        return t;
        PROCCTL_TEXTS(PROCCTL_TEXT_CASE)
#undef PROCCTL_TEXT_CASE
    default:
        break;
    }
    switch (place) {
#define PROCCTL_TEXT_FULL(p, t) \
    case textplace::p: \
        return t;
        PROCCTL_TEXT_PLACES(PROCCTL_TEXT_FULL)
#undef PROCCTL_TEXT_FULL
    }
    return "";
}

} // namespace profile
