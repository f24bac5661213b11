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

// calcpeakdb(f0, g, q, f) is the band's section evaluated at f; each band's
// section is designed once per curve rather than once per point.
void geqcurve(const double (&db)[proto::kGeqBands], uint32_t bypassed, int (&ys)[kFreqCodes])
{
    BiquadCalc sections[proto::kGeqBands];
    for (int n = 0; n < proto::kGeqBands; ++n) {
        const double gain = (bypassed >> n) & 1u ? 0.0 : db[n];
        peaksection(sections[n], float(geqfreqtable[n]), float(gain), kGeqBandQ);
    }
    for (int k = 0; k < kFreqCodes; ++k) {
        const double p = biquadp(float(freqtable[k]));
        int sum = 0;
        for (const BiquadCalc &c : sections)
            sum += int(5.0 * biquaddb(c, p));
        ys[k] = kGeqZeroY - sum;
    }
}
