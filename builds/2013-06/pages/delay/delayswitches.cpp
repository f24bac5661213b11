// The 2013-06 build's delay page has no switches: its delays have no on/off
// state (none on its form, in its record or in its delay command).
#include "formdelay.h"

void FormDelay::bindswitches() {}
void FormDelay::showswitches() {}
