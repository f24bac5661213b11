// The build's profile values for shared code: compiled once per build, with
// that build's buildconfig.h on the include path.
#include "profile.h"

#include "buildconfig.h"

namespace profile {

const char *const programname = PROCCTL_BUILD_NAME;

} // namespace profile
