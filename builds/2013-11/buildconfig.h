// 2013-11 build: serial link only.
#pragma once

#define PROCCTL_HAS_TCP 0
#define PROCCTL_BUILD_NAME "procctl-cfg"

// ---- program page and channel dialogs ----
#include "programpage.h"
