/*
 * Builds a channel's curve from whole-pixel y offsets on a flat line at y 75: band offsets are
 * subtracted, crossover offsets added. Coefficients are worked out once per band or filter, then
 * evaluated at every table frequency with the terms cached by tablepoints(). For a crossover,
 * prepare() decodes the slope and sets up one second-order section; term() then scales that
 * section's response or, for the steeper Butterworth slopes, corrects it from a table keyed by the
 * distance from the corner.
 */
#include "channelcurve.h"

#include "cdevicedata.h"
#include "filterresponse.h"

#include <climits>
#include <cmath>

namespace {

constexpr int kFlatY = 75;

// The table frequencies in single precision and their frequency terms,
// the same for every curve.
struct points {
    float f[kFreqCodes];
    double p[kFreqCodes];
};

const points &tablepoints()
{
    // Filled on the first call and shared from then on; initialisation of a local static is
    // thread-safe.
    static const points pts = [] {
        points a{};
        for (int i = 0; i < kFreqCodes; ++i) {
            a.f[i] = float(freqtable[i]);
            a.p[i] = biquadp(a.f[i]);
        }
        return a;
    }();
    return pts;
}

int px(int k, double r)
{
    // The cast truncates toward zero, so 5 x -0.5 gives -2, not -3.
    return int(double(k) * r);
}

// One row of a Butterworth table: for d in lo..hi the term is
//   scaled: -trunc(k r) - c;  inner: -trunc(k r - c);  plus: c;  none: 0.
enum class rowkind { none, plus, scaled, inner };
// Both bounds are inclusive and count frequency codes from the corner, negative below it. The rows
// of each table cover every distance without gaps or overlap; keep it so when editing one.
struct bwrow {
    int lo, hi;
    rowkind kind;
    int k, c;
};

constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;

// Example at the corner, d = 0, with a section response of -3 dB: -(10 x -3) - 6 = 24 pixels down.
const bwrow b24hp[] = {
    {25, kMax, rowkind::scaled, 10, 2},
    {20, 24, rowkind::scaled, 10, 3},
    {15, 19, rowkind::scaled, 10, 4},
    {7, 14, rowkind::scaled, 10, 5},
    {0, 6, rowkind::scaled, 10, 6},
    {-3, -1, rowkind::scaled, 10, 3},
    {-10, -4, rowkind::scaled, 10, 2},
    {kMin, -11, rowkind::scaled, 10, 0},
};

const bwrow b24lp[] = {
    {kMin, -30, rowkind::scaled, 9, 1},
    {-29, -25, rowkind::scaled, 9, 2},
    {-24, -20, rowkind::scaled, 9, 3},
    {-19, -15, rowkind::scaled, 9, 4},
    {-14, -7, rowkind::scaled, 9, 5},
    {-6, 2, rowkind::scaled, 9, 6},
    {3, 7, rowkind::scaled, 9, 4},
    {8, 15, rowkind::scaled, 9, 2},
    {16, 35, rowkind::inner, 9, 1},
    {36, kMax, rowkind::scaled, 9, -4},
};

const bwrow b36hp[] = {
    {15, kMax, rowkind::none, 0, 0},
    {11, 14, rowkind::plus, 0, 1},
    {9, 10, rowkind::plus, 0, 3},
    {0, 8, rowkind::scaled, 14, 20},
    {-4, -1, rowkind::scaled, 14, 20},
    {-8, -5, rowkind::scaled, 14, 15},
    {-12, -9, rowkind::scaled, 14, 10},
    {-15, -13, rowkind::scaled, 14, 10},
    {-30, -16, rowkind::scaled, 14, 7},
    {kMin, -31, rowkind::scaled, 14, 0},
};

const bwrow b48hp[] = {
    {15, kMax, rowkind::none, 0, 0},
    {11, 14, rowkind::plus, 0, 1},
    {9, 10, rowkind::plus, 0, 3},
    {0, 8, rowkind::scaled, 14, 21},
    {-4, -1, rowkind::scaled, 17, 26},
    {-8, -5, rowkind::scaled, 18, 23},
    {-12, -9, rowkind::scaled, 18, 20},
    {-15, -13, rowkind::scaled, 18, 19},
    {-30, -16, rowkind::scaled, 18, 14},
    {kMin, -31, rowkind::scaled, 19, 0},
};

const bwrow b36lp[] = {
    {kMin, -15, rowkind::none, 0, 0},
    {-14, -11, rowkind::plus, 0, 1},
    {-10, -9, rowkind::plus, 0, 3},
    {-8, -4, rowkind::scaled, 14, 20},
    {-3, 0, rowkind::scaled, 14, 22},
    {1, 4, rowkind::scaled, 14, 23},
    {5, 8, rowkind::scaled, 14, 23},
    {9, 15, rowkind::scaled, 14, 21},
    {16, 23, rowkind::scaled, 14, 16},
    {24, 30, rowkind::scaled, 14, 10},
    {31, kMax, rowkind::scaled, 14, 0},
};

const bwrow b48lp[] = {
    {kMin, -15, rowkind::none, 0, 0},
    {-14, -11, rowkind::plus, 0, 1},
    {-10, -9, rowkind::plus, 0, 3},
    {-8, -4, rowkind::scaled, 14, 21},
    {-3, 0, rowkind::scaled, 14, 23},
    {1, 4, rowkind::scaled, 14, 24},
    {5, 8, rowkind::scaled, 14, 23},
    {9, 15, rowkind::scaled, 17, 32},
    {16, 23, rowkind::scaled, 17, 26},
    {24, 30, rowkind::scaled, 18, 24},
    {31, kMax, rowkind::scaled, 19, 0},
};

template <size_t N>
int tableterm(const bwrow (&rows)[N], int d, double r)
{
    for (const bwrow &row : rows) {
        if (d < row.lo || d > row.hi)
            continue;
        switch (row.kind) {
        case rowkind::none:
            return 0;
        case rowkind::plus:
            return row.c;
        case rowkind::scaled:
            return -px(row.k, r) - row.c;
        case rowkind::inner:
            return -int(double(row.k) * r - double(row.c));
        }
    }
    // Reached only if a table has a gap, since the present rows match any d.
    return 0;
}

// Slope codes 1..12: family (Bessel, Butterworth, Linkwitz-Riley) and
// order (12, 24, 36, 48 dB per octave); n picks the section's Q.
struct slopecode {
    int family;   // 0 Bessel, 1 Butterworth, 2 Linkwitz-Riley
    int order;    // 0..3
};

bool decodeslope(int slope, slopecode &s)
{
    if (slope < 1 || slope > 12)
        return false;
    // The code counts families first, then orders: slope 5 gives 4 % 3 = 1, Butterworth, and 4 / 3
    // = 1, 24 dB per octave.
    s.family = (slope - 1) % 3;
    s.order = (slope - 1) / 3;
    return true;
}

constexpr int kFamilyN[3] = {3, 2, 5};
// Pixels per dB of the single section, by order. 5 is the chart's true scale, so 12 dB slopes draw
// the section as it is; steeper ones stretch it, and a low-pass at 20 draws it four times as deep.
constexpr int kHighScale[4] = {5, 8, 11, 14};
constexpr int kLowScale[4] = {5, 10, 15, 20};

// One crossover filter prepared for a whole curve.
struct crossover {
    bool on = false;
    bool high = false;
    slopecode s{};
    float fc = 0;
    int corner = 0;   // freqtoindex of fc
    BiquadCalc c;
};

crossover prepare(bool high, int slope, float fc)
{
    crossover x;
    x.high = high;
    x.on = decodeslope(slope, x.s);
    // An unknown slope, such as 0, means no filter: the other fields stay unset and term() returns
    // 0 before reading them.
    if (!x.on)
        return x;
    x.fc = fc;
    x.corner = freqtoindex(fc);
    if (high)
        highpasssection(x.c, fc, kFamilyN[x.s.family]);
    else
        lowpasssection(x.c, fc, kFamilyN[x.s.family]);
    return x;
}

int term(const crossover &x, int i)
{
    if (!x.on)
        return 0;
    const points &pts = tablepoints();
    const double r = biquaddb(x.c, pts.p[i]);
    // Position in table codes relative to the corner, positive above it; the correction tables are
    // keyed by this, not by hertz.
    const int d = i - x.corner;
    if (x.s.family != 1 || x.s.order == 0) {
        const int k = x.high ? kHighScale[x.s.order] : kLowScale[x.s.order];
        return -px(k, r);
    }
    const double f = pts.f[i];
    if (x.high) {
        // More than an octave into the passband the curve is held flat: with a 1000 Hz corner,
        // points above 2000 Hz add nothing. The low-pass does the same below half its corner.
        if (f > 2.0 * double(x.fc))
            return 0;
        return x.s.order == 1 ? tableterm(b24hp, d, r)
             : x.s.order == 2 ? tableterm(b36hp, d, r)
                              : tableterm(b48hp, d, r);
    }
    if (f < double(x.fc) / 2.0)
        return 0;
    return x.s.order == 1 ? tableterm(b24lp, d, r)
         : x.s.order == 2 ? tableterm(b36lp, d, r)
                          : tableterm(b48lp, d, r);
}

float codefreq(int code)
{
    return float(freqtable[clampfreqcode(code)]);
}

} // namespace

float bandqvalue(const peqband &band)
{
    return peqbandq(band.type, band.q);
}

int highpassterm(int slope, float fc, int i)
{
    // Sets the filter up anew for a single point; channelcurve() prepares it once and reuses it
    // for the whole curve.
    return term(prepare(true, slope, fc), clampfreqcode(i));
}

int lowpassterm(int slope, float fc, int i)
{
    return term(prepare(false, slope, fc), clampfreqcode(i));
}

curvepoints channelcurve(const CDeviceData &dev, int ch)
{
    curvepoints y;
    y.fill(kFlatY);
    if (ch < 0 || ch >= proto::kChannels)
        return y;
    const points &pts = tablepoints();
    const bool eqbypass = dev.flags[ch] & 0x01;

    // A band of gain 0 adds exactly 0 at every point, so it is skipped.
    for (int k = 0; k < proto::kPeqBands; ++k) {
        const peqband &b = dev.peq[ch][k];
        // The channel's bypass flag and the band's own 0x80 bit both act as gain 0. The comparison
        // below is exact because a stored 300 gives precisely 0.
        const float g = (eqbypass || (b.type & 0x80)) ? 0.0f : float(b.gain - 300) / 10.0f;
        if (g == 0.0f)
            continue;
        const int type = b.type & 0x0F;
        const float f0 = codefreq(b.freq);
        BiquadCalc c;
        peaksection(c, f0, g, bandqvalue(b));
        // Shelves: flat at their full gain on the shelf side of their
        // table position, one flank of the bell on the other.
        int flatfrom = kFreqCodes, flatto = -1;
        // The range starts out empty, from past the last code to -1, so a band that is not a shelf
        // takes the bell at every point.
        int flat = 0;
        if (type >= 1 && type <= 4) {
            const int j = freqtoindex(f0);
            if (type <= 2) {
                flatfrom = 0;
                flatto = j;
            } else {
                flatfrom = j;
                flatto = kFreqCodes - 1;
            }
            // The plateau height is the bell's value at its own centre, so it joins the remaining
            // flank there without a step.
            flat = px(5, calcpeakdb(f0, g, 3.0f, f0));
        }
        // Each band is truncated to whole pixels before it is summed: two bands adding 0.3 dB each
        // move the curve 1 + 1 = 2 pixels, not 3.
        for (int i = 0; i < kFreqCodes; ++i) {
            if (i >= flatfrom && i <= flatto)
                y[i] -= flat;
            else
                y[i] -= px(5, biquaddb(c, pts.p[i]));
        }
    }

    if (ch >= proto::kInputs) {
        const int o = ch - proto::kInputs;
        // Not subject to the bypass flag, which silences the bands only. Terms are positive
        // downward, hence added.
        const crossover hp = prepare(true, dev.hpf[o].slope, codefreq(dev.hpf[o].freq));
        const crossover lp = prepare(false, dev.lpf[o].slope, codefreq(dev.lpf[o].freq));
        for (int i = 0; i < kFreqCodes; ++i)
            y[i] += term(hp, i) + term(lp, i);
    }
    // Values are not limited to the plot height; a steep filter can run far below it.
    return y;
}
