// 2013-06 build: serial link only. It takes the 2013-11 build's shell, link
// and device-list differences, without that build's configuration file;
// what it does otherwise is set after them.
#pragma once

#include "../2013-11/buildconfig.h"

#undef PROCCTL_BUILD_NAME
#define PROCCTL_BUILD_NAME "procctl-early"

#undef PROCCTL_HAS_CONFIGFILE
#define PROCCTL_HAS_CONFIGFILE 0
