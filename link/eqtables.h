// Value tables that the device record's codes index.
#pragma once

// Q of a peaking band, read as qtable[40 - Q code].
extern const double qtable[41];

// Q a parametric band is drawn with, by the type in its type byte: a
// peaking band its table Q (the code clamped to 0..40), the 6 dB shelves
// 0.707, the 12 dB shelves 0.95, the rest 2.9.
float peqbandq(unsigned char typebyte, int qcode);
