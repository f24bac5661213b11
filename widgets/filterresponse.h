// Magnitude in dB of the three second-order sections the charts draw
// (cookbook peaking, low-pass, high-pass) at the processor's 96 kHz rate.
// Float arguments, double arithmetic, the closed |H|^2 formula; pure.
#pragma once

constexpr double kSampleRate = 96000.0;

// Scratch of one section: its design values and the coefficients divided
// by a0. Callers that evaluate one section at many frequencies fill it once.
struct BiquadCalc {
    double A = 1.0;
    double w0 = 0.0;
    double alpha = 0.0;
    double a0 = 1.0;
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};

// Section designs; n = 2, 3, 5 gives Q = 1 / sqrt(n) for the pass filters.
void peaksection(BiquadCalc &c, float f0, float gaindb, float q);
void lowpasssection(BiquadCalc &c, float fc, int n);
void highpasssection(BiquadCalc &c, float fc, int n);
// p = 4 sin^2(pi f / fs), the frequency term of the closed formula.
double biquadp(float f);
// 10 log10 N - 10 log10 D of a designed section at frequency term p.
double biquaddb(const BiquadCalc &c, double p);

double calcpeakdb(float f0, float gaindb, float q, float f);
double calcpeakdb(BiquadCalc &scratch, float f0, float gaindb, float q, float f);
double calclowpassdb2(float fc, float f);
double calclowpassdb3(float fc, float f);
double calclowpassdb5(float fc, float f);
double calchighpassdb2(float fc, float f);
double calchighpassdb3(float fc, float f);
double calchighpassdb5(float fc, float f);
