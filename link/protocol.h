// Byte protocol of the processors: frame markers, command codes and the
// layout of the 1664-byte program image. Named once here; the frame layer,
// the builders, the device record and the test peer all use these names.
#pragma once

#include <cstdint>

namespace proto {

// Requests (PC to device) open with 11 22 33 and close with 44 55 66;
// replies swap the two.
constexpr uint8_t kReqHead[3] = {0x11, 0x22, 0x33};
constexpr uint8_t kReqTail[3] = {0x44, 0x55, 0x66};
constexpr uint8_t kRepHead[3] = {0x44, 0x55, 0x66};
constexpr uint8_t kRepTail[3] = {0x11, 0x22, 0x33};
constexpr const char *kReqHeadText = "112233";
constexpr const char *kReqTailText = "445566";
constexpr const char *kRepHeadText = "445566";
constexpr const char *kRepTailText = "112233";

// Frame positions (bytes): head 0..2, model 3, id 4, command 5, length 6, data 7..
constexpr int kPosModel = 3;
constexpr int kPosId = 4;
constexpr int kPosCmd = 5;
constexpr int kPosLen = 6;
constexpr int kPosData = 7;
constexpr int kFrameOverhead = 10;      // head, model, id, cmd, length, tail
constexpr int kRequestOverhead = 11;    // the same plus the checksum byte
constexpr uint8_t kChecksumMask = 0x7F;

// Model codes: high digit inputs, low digit outputs.
constexpr uint8_t kModel48 = 0x48;
constexpr uint8_t kModel26 = 0x26;
constexpr uint8_t kModel24 = 0x24;
// The models processors answer as.
constexpr bool processormodel(uint8_t model) { return model == kModel48 || model == kModel26 || model == kModel24; }

// Discovery asks each model for kSweepIds ids from 0 (model 0x48 from
// profile::sweepfirst48, 0 or 1), so no processor the program talks to has
// an id above kLastId.
constexpr int kSweepIds = 32;
constexpr uint8_t kLastId = kSweepIds;
constexpr bool addressedid(uint8_t id) { return id <= kLastId; }

// Command codes (requests and their replies share the code).
enum Cmd : uint8_t {
    kCmdFind = 0x01,
    kCmdConnect = 0x02,
    kCmdDisconnect = 0x03,
    kCmdLock = 0x10,
    kCmdLogo = 0x13,
    kCmdPeqBand = 0x20,
    kCmdGeqBand = 0x21,
    kCmdEqBypass = 0x22,
    kCmdCrossover = 0x23,
    kCmdLimit = 0x30,
    kCmdGain = 0x50,
    kCmdDelay = 0x51,
    kCmdPhase = 0x52,
    kCmdRouting = 0x53,
    kCmdLink = 0x54,
    kCmdCopyChannel = 0x55,
    kCmdReadLight = 0x56,
    kCmdMuteBack = 0x57,
    kCmdWriteBlock = 0x60,
    kCmdReadBlock = 0x61,
    kCmdRecall = 0x62,
    kCmdSave = 0x63,
    kCmdProgramName = 0x64,
    kCmdReset = 0x65,
    kCmdDelete = 0x66,
};

// Channels: 0..3 inputs A..D, 4..11 outputs 1..8; on the wire inputs are
// 0x00..0x03 and outputs 0x10..0x17.
constexpr int kChannels = 12;
constexpr int kInputs = 4;
constexpr int kOutputs = 8;
constexpr int kPeqBands = 9;
constexpr int kGeqBands = 31;
constexpr uint8_t kOutputCodeBase = 0x10;
inline uint8_t channelcode(int ch) { return ch < kInputs ? uint8_t(ch) : uint8_t(kOutputCodeBase + ch - kInputs); }

// Program image: 26 blocks of 64 bytes; words are low byte first.
constexpr int kImageSize = 1664;
constexpr int kBlockSize = 64;
constexpr int kBlocks = 26;
constexpr int kImgHeader = 0;
constexpr int kImgName = 1;              // 20 bytes, padded with spaces
constexpr int kNameLen = 20;
constexpr int kImgGain = 21;             // 12 x {mute, gain word}
constexpr int kGainRec = 3;
constexpr int kImgPeq = 57;              // 12 x 9 x {type, freq word, gain word, 40 - q}
constexpr int kPeqRec = 6;
constexpr int kPeqChannelRec = kPeqRec * kPeqBands;  // 54
constexpr int kImgGeq = 705;             // 12 x 31 words
constexpr int kGeqChannelRec = 2 * kGeqBands;        // 62
constexpr int kImgFlags = 1449;          // 12 bytes
constexpr int kImgXover = 1461;          // 8 x {hp slope, hp freq word, lp slope, lp freq word}
constexpr int kXoverRec = 6;
constexpr int kImgDelay = 1509;          // 12 x {low, mid, high | on}
constexpr int kDelayRec = 3;
constexpr int kImgPhase = 1545;          // 8 bytes
constexpr int kImgRouting = 1553;        // 8 bytes
constexpr int kImgLimit = 1561;          // 12 x {knee, threshold, ratio, attack, release}
constexpr int kLimitRec = 5;
constexpr int kImgLinks = 1621;          // 12 bytes
constexpr int kImgSpare = 1633;          // 31 bytes, zero

inline int gainoffset(int ch) { return kImgGain + kGainRec * ch; }
inline int peqoffset(int ch, int band) { return kImgPeq + kPeqChannelRec * ch + kPeqRec * band; }
inline int geqoffset(int ch, int band) { return kImgGeq + kGeqChannelRec * ch + 2 * band; }
inline int xoveroffset(int o) { return kImgXover + kXoverRec * o; }
inline int delayoffset(int ch) { return kImgDelay + kDelayRec * ch; }
inline int limitoffset(int ch) { return kImgLimit + kLimitRec * ch; }

// The image bytes that belong to one channel (index 0..11) and go with it
// in a channel copy; the link masks stay, they describe the grouping.
struct ImageSpan {
    int at;
    int size;
};
constexpr int kChannelSpans = 9;   // inputs use the first six
inline int channelspans(int ch, ImageSpan (&spans)[kChannelSpans])
{
    int n = 0;
    spans[n++] = {gainoffset(ch), kGainRec};
    spans[n++] = {peqoffset(ch, 0), kPeqChannelRec};
    spans[n++] = {geqoffset(ch, 0), kGeqChannelRec};
    spans[n++] = {kImgFlags + ch, 1};
    spans[n++] = {delayoffset(ch), kDelayRec};
    spans[n++] = {limitoffset(ch), kLimitRec};
    if (ch >= kInputs) {
        const int o = ch - kInputs;
        spans[n++] = {xoveroffset(o), kXoverRec};
        spans[n++] = {kImgPhase + o, 1};
        spans[n++] = {kImgRouting + o, 1};
    }
    return n;
}

constexpr uint8_t kDelayOn = 0x80;       // top bit of a delay's third byte
constexpr int kGeqBypassBit = 0x8000;    // bit 15 of a graphic-EQ word
constexpr uint8_t kPeqBypassBit = 0x80;  // bit 7 of a band's type byte
constexpr int kPeqTypePhase = 5;         // band whose gain word holds its value

// A block is named by its program and its number: the payload of a block
// read, the head of a block reply and of a block write.
constexpr int kBlockRefSize = 2;

// Data sizes of the replies whose data is stored or shown: connect (lock
// state, running program among seven bytes), meters and mute read-back (one
// byte per channel), a program block (program, block, 64 bytes).
constexpr int kConnectReplySize = 7;
constexpr int kChannelReplySize = 12;
constexpr int kBlockReplySize = kBlockRefSize + kBlockSize;

// Program-name entry: number, exists, 20 name bytes.
constexpr int kNameEntrySize = 22;
constexpr int kNameEntries = 45;
constexpr int kUserPrograms = 30;

// Logo: 11 rows of 48 bytes.
constexpr int kLogoRows = 11;
constexpr int kLogoRowSize = 48;

// A frame still open after the line has been quiet this long is given up:
// the longest reply takes about 70 ms at 38400 baud.
constexpr int kLineQuietMs = 100;

// Lock command (0x10): mode byte 0x00 unlocks, 0x80 + level (1..4) locks;
// the reply's first data byte is 0x01 when the processor accepted it.
constexpr uint8_t kLockUnlock = 0x00;
constexpr uint8_t kLockModeBase = 0x80;
constexpr int kLockLevels = 4;
constexpr uint8_t kLockAccepted = 0x01;
constexpr uint8_t kLockRefused = 0x00;
constexpr int kPasswordLen = 8;

// Crossover command (0x23): selector byte after the channel code.
constexpr uint8_t kXoverHighPass = 0x00;
constexpr uint8_t kXoverLowPass = 0x01;

// Stored programs: 1..30 user programs, 31..40 presets.
constexpr int kPrograms = 40;

// Request payloads: the bytes the length byte counts (a block read's is
// kBlockRefSize). Find, connect, disconnect, meters and reset carry none.
constexpr int kProgramRefSize = 1;                    // program name, recall, delete: the program
constexpr int kWriteBlockPayload = kBlockRefSize + kBlockSize;
constexpr int kLogoPayload = 1 + kLogoRowSize;        // row, its bytes
constexpr int kLockPayload = 1 + kPasswordLen;        // mode, password
constexpr int kSavePayload = 1 + kNameLen;            // program, name
constexpr int kCopyPayload = 2;                       // source and destination channel
constexpr int kLinkPayload = kChannels;               // one mask a channel
constexpr int kGainPayload = 1 + kGainRec;            // channel, mute, gain word
constexpr int kDelayPayload = 1 + kDelayRec;          // channel, delay record
constexpr int kLimitPayload = 1 + kLimitRec;          // channel, limiter record
constexpr int kPeqPayload = 2 + kPeqRec;              // channel, band, band record
constexpr int kGeqPayload = 2 + 2;                    // channel, band, gain word
constexpr int kXoverPayload = 2 + kXoverRec / 2;      // channel, high or low pass, slope, frequency word
constexpr int kChannelValuePayload = 2;               // EQ bypass, phase, routing: channel, value

// The data sizes of a processor's replies. The replies whose data is stored
// or shown have their one size, and a block-write acknowledgement names the
// block written (program and block, read as such): no other size is that
// reply (`read`). Of every other reply only the kind is read (and of a lock
// verdict its first byte); the sizes given are what it is expected to carry,
// at most what its request carried (an echo of it, a part of it, a verdict
// or nothing), but a processor may send it at any size. most < 0: no
// processor replies with this command.
struct ReplySizes {
    int least;
    int most;
    bool read = true;
    // Whether a processor sends this kind with `datalen` data bytes.
    constexpr bool takes(int datalen) const { return most >= 0 && (!read || (datalen >= least && datalen <= most)); }
};
constexpr ReplySizes replysizes(uint8_t cmd)
{
    auto exactly = [](int size) { return ReplySizes{size, size}; };
    auto upto = [](int size) { return ReplySizes{0, size, false}; };
    switch (cmd) {
    case kCmdConnect: return exactly(kConnectReplySize);
    case kCmdReadLight:
    case kCmdMuteBack: return exactly(kChannelReplySize);
    case kCmdProgramName: return exactly(kNameEntrySize);
    case kCmdReadBlock: return exactly(kBlockReplySize);
    case kCmdFind:
    case kCmdDisconnect:
    case kCmdReset: return upto(0);
    case kCmdRecall:
    case kCmdDelete: return upto(kProgramRefSize);
    case kCmdWriteBlock: return {0, kBlockRefSize};
    case kCmdLogo: return upto(kLogoPayload);
    case kCmdLock: return upto(kLockPayload);
    case kCmdSave: return upto(kSavePayload);
    case kCmdCopyChannel: return upto(kCopyPayload);
    case kCmdLink: return upto(kLinkPayload);
    case kCmdGain: return upto(kGainPayload);
    case kCmdDelay: return upto(kDelayPayload);
    case kCmdLimit: return upto(kLimitPayload);
    case kCmdPeqBand: return upto(kPeqPayload);
    case kCmdGeqBand: return upto(kGeqPayload);
    case kCmdCrossover: return upto(kXoverPayload);
    case kCmdEqBypass:
    case kCmdPhase:
    case kCmdRouting: return upto(kChannelValuePayload);
    }
    return {0, -1};
}

} // namespace proto
