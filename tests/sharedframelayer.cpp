// Compiled by tst_sharedframelayer as the link's shared objects are, without
// a build's profile: the frame layer's declaration differs between builds, so
// this must stop at ccomctrl.h's guard, after framelink.h compiled cleanly.
#include "framelink.h"

#include "ccomctrl.h"
