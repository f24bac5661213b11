// Record fixtures for the response-curve tests: a flat channel to start from.
#pragma once

#include "cdevicedata.h"

// Every band a 0 dB peaking band at code 238 with Q code 14, no bypass,
// every crossover filter flat.
inline void makeflat(CDeviceData &dev)
{
    for (int ch = 0; ch < proto::kChannels; ++ch) {
        dev.flags[ch] = 0;
        for (int k = 0; k < proto::kPeqBands; ++k) {
            dev.peq[ch][k] = peqband{0, 238, 300, 14};
            dev.peqphase[ch][k] = 0;
        }
    }
    for (int o = 0; o < proto::kOutputs; ++o) {
        dev.hpf[o] = xoverentry{0, 35};
        dev.lpf[o] = xoverentry{0, 398};
    }
}
