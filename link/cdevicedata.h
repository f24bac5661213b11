// Per-processor record: program images, reply flags, program names and the
// decoded parameters of the working copy. GUI thread only; pages read and
// write the fields directly.
#pragma once

#include "protocol.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

using byte = unsigned char;
using programimage = std::array<byte, proto::kImageSize>;

struct chgain {
    byte mute = 0;   // 1 muted, 0 not
    int gain = 0;    // 0..520, dB = code / 10 - 40
};

struct peqband {
    byte type = 0;   // bits 0..3 filter type, bit 7 band bypass
    int freq = 0;    // 0..398, index into the frequency table
    int gain = 0;    // 0..450, dB = (code - 300) / 10
    int q = 0;       // 0..40
};

struct delayentry {
    byte on = 0;     // 0x80 on, 0 off
    byte low = 0;    // bits 0..7 of the delay code
    int high = 0;    // bits 8..22 of the delay code
};

// Knee, threshold, ratio, attack, release, in the image's order.
struct limiterrecord {
    byte bytes[proto::kLimitRec] = {};
    byte &knee() { return bytes[0]; }
    byte &threshold() { return bytes[1]; }
    byte &ratio() { return bytes[2]; }
    byte &attack() { return bytes[3]; }
    byte &release() { return bytes[4]; }
};

struct xoverentry {
    byte slope = 0;  // 0..12, 0 no filter
    int freq = 0;    // 0..398
};

struct programnameentry {
    byte number = 0;
    byte exists = 0;
    byte name[proto::kNameLen] = {};
};

using geqvalues = int[proto::kChannels][proto::kGeqBands];
using chflags = byte[proto::kChannels];
using linkmask = byte[proto::kChannels];

class CDeviceData
{
public:
    CDeviceData();

    byte model = proto::kModel48;
    byte address = 0;
    QString name;
    programimage images[32] = {};   // [0] assembly, [1] working copy, [n + 1] program n
    programimage uploadbuffer = {};
    byte blockreceived[proto::kBlocks] = {};
    byte blockwritten[proto::kBlocks] = {};
    byte writeokflag = 0;
    byte readyflag = 0;
    byte copyflag = 0;
    byte connectflag = 0;
    byte nameflag = 0;
    byte blockflag = 0;
    programnameentry programnames[proto::kNameEntries];
    byte imageheader = 0;
    char imagename[proto::kNameLen] = {};
    chgain gains[proto::kChannels];
    peqband peq[proto::kChannels][proto::kPeqBands];
    int peqphase[proto::kChannels][proto::kPeqBands] = {};
    geqvalues geq = {};
    delayentry delays[proto::kChannels];
    limiterrecord limits[proto::kChannels];
    byte online = 0;
    byte lockstate = 0;
    byte lockreply = 0;
    byte curprogram = 0;
    int namesloaded = 0;
    chflags flags = {};
    linkmask links = {};
    byte routing[proto::kOutputs] = {};
    byte phase[proto::kOutputs] = {};
    xoverentry hpf[proto::kOutputs];
    xoverentry lpf[proto::kOutputs];
    byte matrix[proto::kInputs][proto::kOutputs] = {};

    // Reply parsing (data bytes as lowercase hex text).
    void parsemuterev(const QString &text);
    void parseprogramname(const QString &text);
    void parseprogramblock(const QString &text);
    void setblockwritten(const QString &text);

    QString programname(int n) const;
    QString currentname() const;
    void setname(const QString &text);
    void setgeqvalue(int ch, int band, int value, bool bypass);
    void setpeqtype(int ch, int band, byte type);
    void setpeqbypass(int ch, int band, bool bypass);
    bool outputslinked() const;
    bool inputslinked() const;
    void expandbits();

    // Image slots.
    void storeworking();
    void storeprogram(int n);
    void copyworkingtoupload();
    void copytoupload(int n);
    void decodeprogram();
    void loaddefaults();

    int delaycode(int ch) const { return delays[ch].high * 256 + delays[ch].low; }

private:
    void decodefrom(const programimage &img);
};

// The built-in default program, as a processor would store it.
const programimage &defaultimage();

// Device list, keyed by (model, address), in the order records were added.
CDeviceData *finddevicedata(byte model, byte address);
CDeviceData *getdevicedata(byte model, byte address);
void removedevicedata(byte model, byte address);
bool hasdevicedata(byte model, byte address);
const QList<CDeviceData *> &devicelist();
