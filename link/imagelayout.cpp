// Full and 2013-11 builds: a word keeps 15 bits, the top bit of a delay's
// third byte is its on/off state and the command carries it back.
#include "imagelayout.h"

#include <algorithm>

namespace imagelayout {

int word(const programimage &img, int at)
{
    return (img[at + 1] & 0x7F) * 256 + img[at];
}

void decodedelay(delayentry &d, const programimage &img, int at)
{
    storedelaycode(d, word(img, at + 1) * 256 + img[at]);
    d.on = img[at + 2] & proto::kDelayOn;
}

byte decodeknee(byte value)
{
    return std::min<byte>(value, 6); // off, hard, soft knee 1..5
}

void delaybytes(const delayentry &d, byte out[3])
{
    out[0] = d.low;
    out[1] = byte(d.high & 0xFF);
    out[2] = byte(((d.high >> 8) | d.on) & 0xFF);
}

} // namespace imagelayout
