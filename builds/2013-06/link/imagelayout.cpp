// 2013-06 build: every word is taken whole and a delay has no on/off state:
// its three bytes are the step count's bits 0-7, 8-15 and 16-23, both in the
// image and in the delay command. The record keeps bits 0-7 in its low byte
// and the rest in its high part; its on byte is neither read nor written.
#include "imagelayout.h"

namespace imagelayout {

int word(const programimage &img, int at)
{
    return img[at + 1] * 256 + img[at];
}

void decodedelay(delayentry &d, const programimage &img, int at)
{
    // A delay saved switched on by a later build reads as far beyond the
    // page's range and is held at its top.
    storedelaycode(d, word(img, at + 1) * 256 + img[at]);
}

// The limiter is on (1) or off; any other byte (a knee type a later build
// saved) shows off but is kept as the processor holds it, so that an edit of
// the channel's other limiter values sends it back unchanged.
byte decodeknee(byte value)
{
    return value;
}

void delaybytes(const delayentry &d, byte out[3])
{
    out[0] = d.low;
    out[1] = byte(d.high & 0xFF);
    out[2] = byte((d.high >> 8) & 0xFF);
}

} // namespace imagelayout
