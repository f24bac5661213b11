// How a build reads the program image's words, its delay and its knee bytes,
// and lays a delay out in the delay command. The image's layout is the same
// in every build; what a word's top bit means is not, so each build links its
// own imagelayout.cpp (the full and 2013-11 builds the one beside this file).
#pragma once

#include "cdevicedata.h"

namespace imagelayout {

// Highest delay code the delay page produces (2000 ms in 0.021 ms steps).
constexpr int kMaxDelayCode = 95239;

// The 16-bit word at image offset at (low byte first), as this build reads it.
int word(const programimage &img, int at);
// The channel's delay record from the three delay bytes at image offset at;
// the code is held within 0..kMaxDelayCode.
void decodedelay(delayentry &d, const programimage &img, int at);
// Limiter byte 0 as this build keeps it: the knee type held to the seven the
// page knows, or (2013-06 build) the limiter's on/off state as read.
byte decodeknee(byte value);
// The delay command's three delay bytes after the channel code.
void delaybytes(const delayentry &d, byte out[3]);

// Splits a delay code, held within range, into the record's low byte and
// high part.
inline void storedelaycode(delayentry &d, int code)
{
    code = code < 0 ? 0 : (code > kMaxDelayCode ? kMaxDelayCode : code);
    d.low = byte(code & 0xFF);
    d.high = code >> 8;
}

} // namespace imagelayout
