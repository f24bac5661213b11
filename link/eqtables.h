// Value tables that the device record's codes index.
#pragma once

// Q of a peaking band, read as qtable[40 - Q code].
extern const double qtable[41];
