// Full build: serial and TCP/IP links.
#pragma once

#define PROCCTL_HAS_TCP 1
#define PROCCTL_BUILD_NAME "procctl"

// ---- program page and channel dialogs ----
#include "programpage.h"
