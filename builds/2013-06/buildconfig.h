// 2013-06 build: serial link only.
#pragma once

#define PROCCTL_HAS_TCP 0
#define PROCCTL_BUILD_NAME "procctl-early"

// ---- program page and channel dialogs: as the 2013-11 build ----
#include "../2013-11/programpage.h"
