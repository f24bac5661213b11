#include "geqcurve.h"

#include "filterresponse.h"

#include <cmath>

const double geqfreqtable[proto::kGeqBands] = {
    20, 25.2, 31.7, 40, 50.4, 63.5, 80, 101, 127, 160, 202, 254, 320, 403, 508, 640,
    806, 1016, 1280, 1613, 2032, 2560, 3225, 4064, 5120, 6451, 8127, 10240, 12902, 16255, 20480};

int geqbandx(int n)
{
    return freqtowidgetx(geqfreqtable[n]);
}

int geqmarkery(double db)
{
    return 80 - int(db * 10 * 0.5);
}

void geqcurve(const double (&db)[proto::kGeqBands], uint32_t bypassed, int (&ys)[kFreqCodes])
{
    double gain[proto::kGeqBands];
    for (int n = 0; n < proto::kGeqBands; ++n)
        gain[n] = (bypassed >> n) & 1u ? 0.0 : db[n];
    BiquadCalc calc;
    for (int k = 0; k < kFreqCodes; ++k) {
        const float f = float(freqtable[k]);
        int sum = 0;
        for (int n = 0; n < proto::kGeqBands; ++n)
            sum += int(5.0 * calcpeakdb(calc, float(geqfreqtable[n]), float(gain[n]), kGeqBandQ, f));
        ys[k] = kGeqZeroY - sum;
    }
}
