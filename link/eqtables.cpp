/*
 * Turns a band's type byte and Q code into the Q to draw, using a table in ascending order.
 */
#include "eqtables.h"

const double qtable[41] = {
    0.2, 0.207, 0.22, 0.234, 0.242, 0.267, 0.29, 0.3, 0.33, 0.35, 0.36,
    0.4, 0.45, 0.47, 0.51, 0.56, 0.58, 0.67, 0.78, 0.82, 0.92, 1.04,
    1.12, 1.41, 1.9, 2.1, 2.9, 4.3, 5.8, 7.2, 8.7, 11.5, 14.4,
    17.3, 23.1, 28.9, 36.1, 43.3, 57.7, 72.1, 86.6,
};

float peqbandq(unsigned char typebyte, int qcode)
{
    switch (typebyte & 0x0F) {
    case 0:
        // The table is read backwards: code 0 gives 86.6, code 40 gives 0.2, and -3 counts as 0.
        return float(qtable[40 - (qcode < 0 ? 0 : qcode > 40 ? 40 : qcode)]);
    case 1:
    case 3:
        return 0.707f;
    case 2:
    case 4:
        return 0.95f;
    default:
        return 2.9f;
    }
}
