// The shared frequency axis: the 399 frequency codes, the Q and bandwidth
// tables, and the chart geometry (log frequency axis, 5 pixels per dB).
// Static data and pure functions only.
#pragma once

#include "eqtables.h"

#include <QColor>

constexpr int kFreqCodes = 399;   // frequency codes 0..398
constexpr int kQCodes = 41;       // Q codes 0..40

// Frequency in Hz of each code, strictly increasing, 10 Hz .. 21.9 kHz.
extern const double freqtable[kFreqCodes];
// Bandwidth in octaves shown for a band, read as bwtable[40 - Q code]
// (parallel to qtable).
extern const double bwtable[kQCodes];

// ln(21900 / 10) in single precision; pixel positions depend on it.
constexpr float kFreqSpanLog = 7.6916566f;

// Codes read from a processor or a file may lie outside the tables.
int clampfreqcode(int code);
int clampqcode(int code);

// First code whose table entry is >= hz (hz widened to double), 399 when hz
// is above 21.9 kHz. Typed text is looked up as value - 0.005.
int freqtoindex(float hz);
// First code whose widget x is strictly greater than x; 399 from x 800 on.
int xtofreqindex(int x);

// Curve-widget x of a frequency: trunc(800 ln(f / 10) / L), 0..800.
int freqtowidgetx(double hz);
// Curve-widget x of a code (clamped to the table).
int codetowidgetx(int code);
// Chart-panel x: the widget x plus the panel's 30-pixel offset.
int freqtopanelx(double hz);
// Curve-widget y of a gain: trunc(75 - 5 g); panel y is 13 more.
int dbtowidgety(float db);

// The frame, 0 dB line and decade lines of the charts: "#90C7E5".
QColor lightBlueColor();
