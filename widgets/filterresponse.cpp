/*
 * Evaluates filter gain in two stages: a section function designs the coefficients for one filter,
 * then biquaddb combines them with the frequency term from biquadp. That term depends only on the
 * frequency, so one value serves several sections. The calc functions run both stages on every
 * call.
 */
#include "filterresponse.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

double omega(float f0)
{
    return kTwoPi * double(f0) / kSampleRate;
}

void normalise(BiquadCalc &c, double b0, double b1, double b2, double a1, double a2)
{
    // Reads c.a0, so the caller must have set it first; a0 itself stays undivided.
    c.b0 = b0 / c.a0;
    c.b1 = b1 / c.a0;
    c.b2 = b2 / c.a0;
    c.a1 = a1 / c.a0;
    c.a2 = a2 / c.a0;
}

// alpha = sin w0 / (2 / sqrt n), sqrt n rounded to single precision.
void passdesign(BiquadCalc &c, float fc, int n)
{
    // The pass filters have no gain parameter; this overwrites what a peak design may have left in
    // a reused scratch.
    c.A = 1.0;
    c.w0 = omega(fc);
    c.alpha = std::sin(c.w0) / (2.0 / double(std::sqrt(float(n))));
    c.a0 = 1.0 + c.alpha;
}

double lowpass(float fc, float f, int n)
{
    BiquadCalc c;
    lowpasssection(c, fc, n);
    return biquaddb(c, biquadp(f));
}

double highpass(float fc, float f, int n)
{
    BiquadCalc c;
    highpasssection(c, fc, n);
    return biquaddb(c, biquadp(f));
}

} // namespace

void peaksection(BiquadCalc &c, float f0, float gaindb, float q)
{
    // Dividing by 40 makes the gain at f0 equal A squared: for 6 dB, A is about 1.413 and its
    // square about 1.995. At 0 dB A is 1, numerator and denominator match, and the response is
    // flat. q must not be zero.
    c.A = std::pow(10.0, double(gaindb) / 40.0);
    c.w0 = omega(f0);
    c.alpha = std::sin(c.w0) / (2.0 * double(q));
    c.a0 = 1.0 + c.alpha / c.A;
    const double cw = -2.0 * std::cos(c.w0);
    normalise(c, 1.0 + c.alpha * c.A, cw, 1.0 - c.alpha * c.A, cw, 1.0 - c.alpha / c.A);
}

void lowpasssection(BiquadCalc &c, float fc, int n)
{
    // Must come before normalise, which needs a0. The gain at fc equals Q, about -3 dB for n = 2
    // and -7 dB for n = 5.
    passdesign(c, fc, n);
    const double cw = std::cos(c.w0);
    const double b0 = (1.0 - cw) / 2.0;
    normalise(c, b0, 1.0 - cw, b0, -2.0 * cw, 1.0 - c.alpha);
}

void highpasssection(BiquadCalc &c, float fc, int n)
{
    passdesign(c, fc, n);
    const double cw = std::cos(c.w0);
    const double b0 = (1.0 + cw) / 2.0;
    normalise(c, b0, -(1.0 + cw), b0, -2.0 * cw, 1.0 - c.alpha);
}

double biquadp(float f)
{
    const double s = std::sin(kTwoPi * double(f) / kSampleRate * 0.5);
    return 4.0 * s * s;
}

double biquaddb(const BiquadCalc &c, double p)
{
    // The leading 1.0 in the next sum is a0 after division, so c must be normalised. For a
    // high-pass at 0 Hz the numerator is zero and the result is minus infinity.
    const double bs = c.b0 + c.b1 + c.b2;
    const double as = 1.0 + c.a1 + c.a2;
    const double n = bs * bs - p * (c.b1 * (c.b0 + c.b2) + 4.0 * c.b0 * c.b2) + p * p * c.b0 * c.b2;
    const double d = as * as - p * (c.a1 * (1.0 + c.a2) + 4.0 * c.a2) + p * p * c.a2;
    return 10.0 * std::log10(n) - 10.0 * std::log10(d);
}

double calcpeakdb(BiquadCalc &scratch, float f0, float gaindb, float q, float f)
{
    peaksection(scratch, f0, gaindb, q);
    return biquaddb(scratch, biquadp(f));
}

double calcpeakdb(float f0, float gaindb, float q, float f)
{
    BiquadCalc c;
    return calcpeakdb(c, f0, gaindb, q, f);
}

double calclowpassdb2(float fc, float f) { return lowpass(fc, f, 2); }
double calclowpassdb3(float fc, float f) { return lowpass(fc, f, 3); }
double calclowpassdb5(float fc, float f) { return lowpass(fc, f, 5); }
double calchighpassdb2(float fc, float f) { return highpass(fc, f, 2); }
double calchighpassdb3(float fc, float f) { return highpass(fc, f, 3); }
double calchighpassdb5(float fc, float f) { return highpass(fc, f, 5); }
