// The graphic EQ's response in the pixels of its view (810 x 225, 0 dB at
// y 75, 5 pixels per dB, x on the shared logarithmic frequency axis): pure
// functions of the 31 band gains and their bypass bits.
#pragma once

#include "freqgrid.h"
#include "protocol.h"

#include <cstdint>

// Centre frequency in Hz of each band, band 0 first.
extern const double geqfreqtable[proto::kGeqBands];

constexpr float kGeqBandQ = 4.3f;
constexpr int kGeqZeroY = 75;

// x of band n's centre frequency: 72 for band 0 .. 793 for band 30.
int geqbandx(int n);
// The marker's y for a band at db: 80 - trunc(5 db), truncated toward zero.
int geqmarkery(double db);

// y of the curve at every code of freqtable: 75 minus the sum over the bands
// of trunc(5 × the band's peaking response), each truncated on its own; a
// band whose bit is set in `bypassed` counts as 0 dB. Not limited to the view.
void geqcurve(const double (&db)[proto::kGeqBands], uint32_t bypassed, int (&ys)[kFreqCodes]);
