// The limiter codes as the page shows and reads them: threshold 0..80
// (dBu = code x 0.5 - 20), ratio 0..9, attack 1..100 ms, release 1..20
// (x 50 ms). Typed texts become codes the way the value boxes take them.
#pragma once

#include <QString>

enum LimitParam { LimitThreshold = 0, LimitRatio = 1, LimitAttack = 2, LimitRelease = 3 };

// The limiter record's byte of each parameter (byte 0 is the knee).
inline int limitbyte(LimitParam p) { return int(p) + 1; }
int limitmin(LimitParam p);
int limitmax(LimitParam p);

float thresholddb(int code);
// The value box text of a code ("-8.0dBu", "6:1", "10ms", "500ms"); a ratio
// outside 0..9 gives an empty text (the box keeps what it showed).
QString limittext(LimitParam p, int code);
// The slider value a typed text asks for, before the slider's own minimum
// applies: units stripped, not-a-number read as 0, capped at the maximum.
int typedcode(LimitParam p, const QString &text);
// Threshold code of a curve drag to t dB: whole dB, toward zero.
int dragthresholdcode(float t);
