// 2013-11 build: serial link only.
#pragma once

#define PROCCTL_HAS_TCP 0
#define PROCCTL_BUILD_NAME "procctl-cfg"

// ---- Texts: this build's wording where it differs from the full build's,
// keyed by place (see builds/textplaces.h).
#define PROCCTL_TEXTS(X) \
    X(main_disconnectaction, "断口串口")
