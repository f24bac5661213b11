// The parametric-EQ chart's model of one channel: nine bands and, on
// outputs, the two crossover filters, turned into one curve-widget y per
// frequency code (0 dB at y 75, 5 pixels per dB, y growing downward).
// The shelves and the steeper crossover slopes are the charts' fixed
// approximations, not exact filters. Pure: reads the record only.
#pragma once

#include "freqgrid.h"

#include <array>

class CDeviceData;
struct peqband;

using curvepoints = std::array<int, kFreqCodes>;

// Q a band is drawn with (the device link's peqbandq).
float bandqvalue(const peqband &band);

// Widget y of each code for channel ch (0..3 inputs, 4..11 outputs).
// Codes from the record are clamped to the tables.
curvepoints channelcurve(const CDeviceData &dev, int ch);

// Parts of the model, for the tests and the benchmark.
int highpassterm(int slope, float fc, int i);
int lowpassterm(int slope, float fc, int i);
