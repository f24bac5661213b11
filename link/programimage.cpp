// Program image: block assembly, slot copies, decoding and the built-in
// default program.
#include "cdevicedata.h"
#include "hextext.h"
#include "imagelayout.h"
#include "profile.h"

#include <algorithm>
#include <cstring>

using namespace proto;

namespace {

void putword(programimage &img, int at, int value)
{
    img[at] = byte(value & 0xFF);
    img[at + 1] = byte((value >> 8) & 0xFF);
}

// A word as this build reads it (whole, or without its top bit).
int imageword(const programimage &img, int at)
{
    return imagelayout::word(img, at);
}

int clampcode(int v, int lo, int hi)
{
    return std::clamp(v, lo, hi);
}

constexpr int kDefaultPeqInputs[kPeqBands] = {59, 95, 130, 166, 202, 238, 274, 310, 346};
constexpr int kDefaultPeqOddOutputs[kPeqBands] = {91, 110, 128, 147, 166, 185, 204, 223, 242};
constexpr int kDefaultPeqEvenOutputs[kPeqBands] = {276, 289, 302, 311, 328, 341, 354, 367, 380};

programimage makedefault()
{
    programimage img{};
    img[kImgHeader] = 1;
    const char name[] = "MEMORY";
    std::memset(&img[kImgName], ' ', kNameLen);
    std::memcpy(&img[kImgName], name, sizeof name - 1);
    for (int ch = 0; ch < kChannels; ++ch) {
        img[gainoffset(ch)] = 1;
        putword(img, gainoffset(ch) + 1, 400);
        const int *freqs = ch < kInputs ? kDefaultPeqInputs
                         : ((ch - kInputs) % 2 == 0 ? kDefaultPeqOddOutputs : kDefaultPeqEvenOutputs);
        for (int b = 0; b < kPeqBands; ++b) {
            const int k = peqoffset(ch, b);
            img[k] = 0;
            putword(img, k + 1, freqs[b]);
            putword(img, k + 3, 300);
            img[k + 5] = 40 - 14;
        }
        for (int b = 0; b < kGeqBands; ++b)
            putword(img, geqoffset(ch, b), 300);
        const byte limits[kLimitRec] = {0, 80, 2, 10, 1};
        std::memcpy(&img[limitoffset(ch)], limits, kLimitRec);
        img[kImgLinks + ch] = byte(ch < kInputs ? 1u << ch : 1u << (ch - kInputs));
    }
    for (int o = 0; o < kOutputs; ++o) {
        const int k = xoveroffset(o);
        const bool odd = o % 2 == 0; // outputs 1, 3, 5, 7
        img[k] = 6;
        putword(img, k + 1, odd ? 72 : 263);
        img[k + 3] = 6;
        putword(img, k + 4, odd ? 263 : 398);
        img[kImgPhase + o] = profile::defaultphases[o];
    }
    return img;
}

} // namespace

const programimage &defaultimage()
{
    static const programimage img = makedefault();
    return img;
}

void CDeviceData::parseprogramblock(const QString &text)
{
    const QByteArray b = hexstrtobytes(text);
    const int block = hexbyte(b, 1);
    // A block short of its 64 bytes was damaged on the way: it stays missing
    // and is asked for again.
    if (block >= kBlocks || b.size() < 2 + kBlockSize)
        return;
    for (int i = 0; i < kBlockSize; ++i)
        images[0][block * kBlockSize + i] = hexbyte(b, 2 + i);
    blockreceived[block] = 1;
}

void CDeviceData::setblockwritten(const QString &text)
{
    const QByteArray b = hexstrtobytes(text);
    const int block = hexbyte(b, 1);
    if (block < kBlocks)
        blockwritten[block] = 1;
}

void CDeviceData::storeworking() { images[1] = images[0]; }
void CDeviceData::storeprogram(int n) { images[n + 1] = images[0]; }
void CDeviceData::copyworkingtoupload() { uploadbuffer = images[1]; }
void CDeviceData::copytoupload(int n) { uploadbuffer = images[n + 1]; }

void CDeviceData::decodeprogram()
{
    decodefrom(images[1]);
    imageheader = images[1][kImgHeader];
    std::memcpy(imagename, &images[1][kImgName], kNameLen);
}

void CDeviceData::loaddefaults()
{
    decodefrom(defaultimage());
    imageheader = 1;
    // The image keeps its own name; the record takes the build's.
    setname(QString::fromLatin1(profile::defaultname));
    std::copy(std::begin(profile::defaultphases), std::end(profile::defaultphases), std::begin(phase));
    std::fill(std::begin(routing), std::end(routing), byte(0));
    expandbits();
}

// Every code is clamped to the range its tables and controls cover, so a
// damaged image or file can never make a page read outside a table.
void CDeviceData::decodefrom(const programimage &img)
{
    for (int ch = 0; ch < kChannels; ++ch) {
        gains[ch].mute = img[gainoffset(ch)];
        gains[ch].gain = clampcode(imageword(img, gainoffset(ch) + 1), 0, 520);

        for (int j = 0; j < kPeqBands; ++j) {
            const int k = peqoffset(ch, j);
            // Only the filter type and the bypass bit mean anything; other
            // bits of a damaged byte would go back to the processor.
            const byte type = byte((img[k] & kPeqBypassBit) | std::min(img[k] & 0x0F, kPeqTypePhase));
            peqband &band = peq[ch][j];
            band.type = type;
            band.freq = clampcode(imageword(img, k + 1), 0, 398);
            const int g = imageword(img, k + 3);
            if ((type & 0x0F) == kPeqTypePhase) {
                peqphase[ch][j] = clampcode(g, 0, 178);
                band.gain = 300;
            } else {
                band.gain = clampcode(g, 0, 450);
            }
            band.q = clampcode(40 - img[k + 5], 0, 40);
        }

        // The band bypass travels in bit 15 of the word; keep it so that
        // bypasses read from the device show on the page.
        for (int b = 0; b < kGeqBands; ++b) {
            const int at = geqoffset(ch, b);
            const bool bypass = img[at + 1] & 0x80;
            setgeqvalue(ch, b, clampcode(img[at] + 256 * (img[at + 1] & 0x7F), 0, 450), bypass);
        }

        imagelayout::decodedelay(delays[ch], img, delayoffset(ch));

        static const int kLimitMin[kLimitRec] = {0, 0, 0, 1, 1};
        static const int kLimitMax[kLimitRec] = {6, 80, 9, 100, 20};
        for (int i = 0; i < kLimitRec; ++i)
            limits[ch].bytes[i] = byte(clampcode(img[limitoffset(ch) + i], kLimitMin[i], kLimitMax[i]));
        limits[ch].knee() = imagelayout::decodeknee(img[limitoffset(ch)]);

        flags[ch] = img[kImgFlags + ch];
        links[ch] = img[kImgLinks + ch];
    }
    for (int o = 0; o < kOutputs; ++o) {
        const int k = xoveroffset(o);
        hpf[o].slope = byte(clampcode(img[k], 0, 12));
        hpf[o].freq = clampcode(imageword(img, k + 1), 0, 398);
        lpf[o].slope = byte(clampcode(img[k + 3], 0, 12));
        lpf[o].freq = clampcode(imageword(img, k + 4), 0, 398);
        phase[o] = img[kImgPhase + o];
        routing[o] = img[kImgRouting + o];
    }
    expandbits();
}
