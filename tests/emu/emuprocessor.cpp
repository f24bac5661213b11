/*
 * Plays one processor: it keeps the running settings and the stored programs as byte images and
 * answers request frames by reading or changing them. handle() takes a whole frame, checks the
 * payload size and ranges for its command, edits the image through the shared offset functions and
 * returns the replies in sending order. An empty list means silence, which is how malformed or
 * unknown requests end. Commands that edit a channel touch only the running image; stored programs
 * change through save, delete, reset or a complete block upload.
 */
#include "emuprocessor.h"

#include "emuline.h"

using namespace proto;

namespace {

// Default-program values (codes, not units): 0 dB gain and EQ gain, Q code 14.
constexpr int kDefaultGain = 400;
constexpr int kDefaultEqGain = 300;
// The image stores 40 minus the Q code, so code 14 becomes 26.
constexpr uint8_t kDefaultQByte = 40 - 14;
constexpr uint8_t kDefaultSlope = 6;
constexpr uint8_t kDefaultLimit[kLimitRec] = {0, 80, 2, 10, 1};

constexpr int kInputBandFreq[kPeqBands] = {59, 95, 130, 166, 202, 238, 274, 310, 346};
constexpr int kLowOutputBandFreq[kPeqBands] = {91, 110, 128, 147, 166, 185, 204, 223, 242};
constexpr int kHighOutputBandFreq[kPeqBands] = {276, 289, 302, 311, 328, 341, 354, 367, 380};
constexpr int kLowOutputXover[2] = {72, 263};    // outputs 1, 3, 5, 7: hp, lp codes
constexpr int kHighOutputXover[2] = {263, 398};  // outputs 2, 4, 6, 8

// One bit per block: 26 blocks give 0x3FFFFFF, the value uploadmask reaches when none is missing.
constexpr uint32_t kAllBlocks = (1u << kBlocks) - 1;

// Words are stored low byte first: 400 is 0x190 and becomes 0x90, 0x01. The image must already
// reach past at + 1.
void putword(QByteArray &img, int at, int value)
{
    img[at] = char(value & 0xFF);
    img[at + 1] = char((value >> 8) & 0xFF);
}

// Wire channel code back to the channel index 0..11; -1 for anything else.
int channelindex(uint8_t code)
{
    if (code < kInputs)
        return code;
    // Outputs follow the four inputs, so code kOutputCodeBase + 2 is index 6.
    if (code >= kOutputCodeBase && code < kOutputCodeBase + kOutputs)
        return kInputs + code - kOutputCodeBase;
    return -1;
}

// Longer text is cut as well as shorter text filled, so the result has exactly kNameLen bytes and
// replacing a name never shifts the image behind it.
QByteArray padname(const QByteArray &text)
{
    return text.leftJustified(kNameLen, ' ', true);
}

} // namespace

EmuProcessor::EmuProcessor(uint8_t modelcode, uint8_t deviceid)
    : model(modelcode), id(deviceid), password(kPasswordLen, ' '),
      logo(kLogoRows * kLogoRowSize, '\0'), levels(kChannels, '\0')
{
    resetprograms();
}

// Starts from zeros and writes only what differs; delays, flags, phase and routing therefore stay
// 0.
QByteArray EmuProcessor::defaultImage()
{
    QByteArray img(kImageSize, '\0');
    img[kImgHeader] = 1;
    img.replace(kImgName, kNameLen, padname("MEMORY"));
    for (int ch = 0; ch < kChannels; ++ch) {
        img[gainoffset(ch)] = 1;
        putword(img, gainoffset(ch) + 1, kDefaultGain);

        const bool input = ch < kInputs;
        // Even output indexes, that is outputs 1, 3, 5 and 7, get the low set of frequencies and
        // the odd ones the high set.
        const bool lowoutput = !input && (ch - kInputs) % 2 == 0;
        const int *freq = input ? kInputBandFreq : lowoutput ? kLowOutputBandFreq : kHighOutputBandFreq;
        for (int band = 0; band < kPeqBands; ++band) {
            // A band record is the type byte, then frequency and gain as words at + 1 and + 3,
            // then the Q byte at + 5.
            const int k = peqoffset(ch, band);
            img[k] = 0;
            putword(img, k + 1, freq[band]);
            putword(img, k + 3, kDefaultEqGain);
            img[k + 5] = char(kDefaultQByte);
        }
        for (int band = 0; band < kGeqBands; ++band)
            putword(img, geqoffset(ch, band), kDefaultEqGain);
        for (int i = 0; i < kLimitRec; ++i)
            img[limitoffset(ch) + i] = char(kDefaultLimit[i]);
        // Each channel starts with only its own bit, numbered within its group: input index 2 and
        // channel index 6, which is output index 2, both get 1 << 2 = 4.
        img[kImgLinks + ch] = char(1 << (input ? ch : ch - kInputs));
    }
    for (int o = 0; o < kOutputs; ++o) {
        const int *x = o % 2 == 0 ? kLowOutputXover : kHighOutputXover;
        // High-pass slope and frequency come first, the low-pass pair three bytes later. The
        // crossover command relies on this order.
        img[xoveroffset(o)] = char(kDefaultSlope);
        putword(img, xoveroffset(o) + 1, x[0]);
        img[xoveroffset(o) + 3] = char(kDefaultSlope);
        putword(img, xoveroffset(o) + 4, x[1]);
    }
    return img;
}

// User programs start empty; presets exist and hold the default program
// under their own name. The current settings return to the default program.
void EmuProcessor::resetprograms()
{
    // Lock state, password, logo and levels are not touched, so they outlive a reset command.
    current = defaultImage();
    curprogram = 0;
    for (int n = 1; n <= kPrograms; ++n) {
        const bool preset = n > kUserPrograms;
        programs[n] = defaultImage();
        names[n] = preset ? padname("PRESET " + QByteArray::number(n)) : padname(QByteArray());
        // The name is kept both in names and inside the image; both must agree, since one answers
        // name requests and the other block reads.
        if (preset)
            programs[n].replace(kImgName, kNameLen, names[n]);
        exists[n] = preset;
        // A half-finished upload is dropped, so its blocks cannot count towards a later one.
        uploads[n].clear();
        uploadmask[n] = 0;
    }
}

// Returns the live storage, not a copy: program 0 is the running settings, 1 to kPrograms the
// stored ones. Writing through the pointer changes what later block reads return.
QByteArray *EmuProcessor::image(int program)
{
    if (program == 0)
        return &current;
    if (program >= 1 && program <= kPrograms)
        return &programs[program];
    return nullptr;
}

// Collects the first byte of each channel's gain record, in channel order.
QByteArray EmuProcessor::mutes() const
{
    QByteArray m(kChannels, '\0');
    for (int ch = 0; ch < kChannels; ++ch)
        m[ch] = current[gainoffset(ch)];
    return m;
}

QByteArray EmuProcessor::reply(uint8_t cmd, const QByteArray &data) const
{
    // Replies to commands marked read keep their exact data. Others get the extra zero bytes
    // inside the data, so the length byte counts them.
    if (replysizes(cmd).read)
        return EmuLine::reply(model, id, cmd, data, withchecksum);
    return EmuLine::reply(model, id, cmd, data + QByteArray(padding, '\0'), withchecksum);
}

// The PC ignores what an acknowledgement carries; echoing the first payload
// byte (or nothing) is the least a processor can send and still be seen.
QByteArray EmuProcessor::ack(uint8_t cmd, const QByteArray &payload) const
{
    return reply(cmd, payload.left(1));
}

QList<QByteArray> EmuProcessor::handle(const QByteArray &request)
{
    // The first test makes the length byte readable, the second makes sure that the announced
    // payload is there. Head, address and checksum are not looked at here; EmuLine deals with them
    // before it calls.
    if (request.size() < kRequestOverhead)
        return {};
    const int n = uint8_t(request[kPosLen]);
    if (request.size() < n + kRequestOverhead)
        return {};
    // Recorded before the command is judged, so requests also holds those that get no answer.
    requests.append(request);

    const uint8_t cmd = uint8_t(request[kPosCmd]);
    const QByteArray p = request.mid(kPosData, n);
    // There is no bounds check here, so a case must compare n with its payload size before it
    // calls this. channel() does both and gives -1 for a short payload, which the range tests then
    // turn away.
    auto at = [&p](int i) { return uint8_t(p[i]); };
    // Channel of payload byte 0 when the payload has at least `need` bytes.
    auto channel = [&](int need) { return n >= need ? channelindex(at(0)) : -1; };

    switch (cmd) {
    case kCmdFind:
        // The PC takes model and id from the header; no data needed.
        return {reply(cmd, {})};

    case kCmdConnect: {
        // The PC reads data byte 1 as the lock state and byte 5 as the
        // running program, out of seven; the others are sent as zero.
        connected = true;
        QByteArray data(7, '\0');
        data[1] = char(lockstate);
        data[5] = char(curprogram);
        return {reply(cmd, data)};
    }

    case kCmdDisconnect:
        connected = false;
        return {reply(cmd, {})};

    case kCmdReadLight:
        return {reply(cmd, levels.leftJustified(kChannels, '\0', true))};

    case kCmdProgramName: {
        if (n < kProgramRefSize || at(0) < 1 || at(0) > kNameEntries)
            return {};
        const int prog = at(0);
        // Entries above kPrograms are answered as absent with a blank name; this flag also keeps
        // the arrays from being indexed past their end.
        const bool known = prog <= kPrograms;
        QByteArray data;
        data.append(char(prog));
        data.append(char(known && exists[prog] ? 1 : 0));
        data.append(known ? names[prog] : padname(QByteArray()));
        return {reply(cmd, data)};
    }

    case kCmdRecall: {
        if (n < kProgramRefSize || at(0) < 1 || at(0) > kPrograms)
            return {};
        // The PC checks the exists flag first; a recall of an empty slot is
        // acknowledged and leaves the current settings alone.
        const int prog = at(0);
        // The program is copied, so later edits to the running settings leave the stored one as it
        // was.
        if (exists[prog]) {
            current = programs[prog];
            curprogram = uint8_t(prog);
        }
        return {ack(cmd, p)};
    }

    case kCmdDelete: {
        if (n < kProgramRefSize || at(0) < 1 || at(0) > kPrograms)
            return {};
        // Presets cannot be deleted: acknowledged, nothing changes.
        const int prog = at(0);
        if (prog <= kUserPrograms) {
            // Flag, name and image are cleared together, so a block read of a deleted program
            // returns the default image.
            exists[prog] = false;
            names[prog] = padname(QByteArray());
            programs[prog] = defaultImage();
        }
        return {ack(cmd, p)};
    }

    case kCmdReset:
        resetprograms();
        return {ack(cmd, p)};

    case kCmdReadBlock: {
        if (n < kBlockRefSize)
            return {};
        const QByteArray *img = image(at(0));
        const int block = at(1);
        if (!img || block >= kBlocks)
            return {};
        // The reply repeats program and block in front of the 64 bytes, 66 in all. EmuLine finds
        // the block number there for its drop and damage settings.
        QByteArray data = p.left(kBlockRefSize);
        data.append(img->mid(kBlockSize * block, kBlockSize));
        return {reply(cmd, data)};
    }

    case kCmdWriteBlock: {
        if (n < kWriteBlockPayload)
            return {};
        const int prog = at(0);
        const int block = at(1);
        if (prog > kPrograms || block >= kBlocks)
            return {};
        const QByteArray bytes = p.mid(2, kBlockSize);
        // curprogram is left alone here, so a connect reply goes on naming the program recalled
        // last.
        if (prog == 0) {
            // Program 0 is the running settings: each block takes effect at once.
            current.replace(kBlockSize * block, kBlockSize, bytes);
        } else {
            // A stored program changes only once all 26 blocks have arrived
            // (in any order, repeats allowed): it then exists under the name
            // held in its image. Presets acknowledge but never change.
            if (uploads[prog].isEmpty())
                uploads[prog] = programs[prog];
            uploads[prog].replace(kBlockSize * block, kBlockSize, bytes);
            // Setting a bit twice changes nothing, so a repeated block only overwrites its bytes
            // and does not hide a missing one.
            uploadmask[prog] |= 1u << block;
            if (uploadmask[prog] == kAllBlocks) {
                if (prog <= kUserPrograms) {
                    programs[prog] = uploads[prog];
                    names[prog] = programs[prog].mid(kImgName, kNameLen);
                    exists[prog] = true;
                }
                // Done for presets too, so that the next upload starts from an empty mask.
                uploads[prog].clear();
                uploadmask[prog] = 0;
            }
        }
        return {reply(cmd, p.left(kBlockRefSize))};
    }

    case kCmdSave: {
        if (n < kSavePayload || at(0) < 1 || at(0) > kUserPrograms)
            return {};
        const int prog = at(0);
        names[prog] = p.mid(1, kNameLen);
        // The running settings keep their own name; only the stored copy gets the new one.
        // curprogram does not change.
        programs[prog] = current;
        programs[prog].replace(kImgName, kNameLen, names[prog]);
        exists[prog] = true;
        return {ack(cmd, p)};
    }

    case kCmdCopyChannel: {
        if (n < kCopyPayload)
            return {};
        const int src = channelindex(at(0));
        const int dst = channelindex(at(1));
        // Inputs copy only to inputs and outputs only to outputs, because the spans are paired by
        // index and must match in size to keep the image layout.
        if (src < 0 || dst < 0 || (src < kInputs) != (dst < kInputs))
            return {};
        ImageSpan from[kChannelSpans], to[kChannelSpans];
        const int spans = channelspans(src, from);
        channelspans(dst, to);
        for (int k = 0; k < spans; ++k)
            current.replace(to[k].at, to[k].size, current.mid(from[k].at, from[k].size));
        return {ack(cmd, p)};
    }

    case kCmdLink:
        if (n < kLinkPayload)
            return {};
        current.replace(kImgLinks, kChannels, p.left(kChannels));
        return {ack(cmd, p)};

    case kCmdLock: {
        if (n < kLockPayload)
            return {};
        // Locking an open processor sets the password; a locked one changes
        // level or unlocks only with the same password. Unlocking an open
        // processor succeeds.
        const uint8_t mode = at(0);
        const QByteArray pw = p.mid(1, kPasswordLen);
        bool ok = false;
        // An unknown mode leaves ok false and is answered as refused, unlike a short payload,
        // which gets no answer.
        if (mode == kLockUnlock) {
            ok = lockstate == 0 || pw == password;
            if (ok)
                lockstate = 0;
        } else if (mode > kLockModeBase && mode <= kLockModeBase + kLockLevels) {
            ok = lockstate == 0 || pw == password;
            if (ok) {
                // Mode kLockModeBase + 2 gives lock state 2. Unlocking leaves the old password
                // stored, but it is not compared while the state is 0.
                lockstate = uint8_t(mode - kLockModeBase);
                password = pw;
            }
        }
        return {reply(cmd, QByteArray(1, char(ok ? kLockAccepted : kLockRefused)))};
    }

    case kCmdLogo: {
        if (n < kLogoPayload || at(0) >= kLogoRows)
            return {};
        logo.replace(at(0) * kLogoRowSize, kLogoRowSize, p.mid(1, kLogoRowSize));
        // Counts rows received, so sending the same row twice adds 2.
        ++logorows;
        return {ack(cmd, p)};
    }

    case kCmdGain: {
        const int ch = channel(kGainPayload);
        if (ch < 0)
            return {};
        const int k = gainoffset(ch);
        // Compared before the record is overwritten, or the change could not be seen. A gain
        // change alone gets just the acknowledgement; a changed mute byte can add a second reply
        // with the mute bytes of all channels.
        const bool mutechanged = current[k] != p[1];
        current.replace(k, kGainRec, p.mid(1, kGainRec));
        QList<QByteArray> out{ack(cmd, p)};
        if (mutechanged && mutereadback)
            out.append(reply(kCmdMuteBack, mutes()));
        return out;
    }

    case kCmdDelay: {
        const int ch = channel(kDelayPayload);
        if (ch < 0)
            return {};
        current.replace(delayoffset(ch), kDelayRec, p.mid(1, kDelayRec));
        return {ack(cmd, p)};
    }

    case kCmdLimit: {
        const int ch = channel(kLimitPayload);
        if (ch < 0)
            return {};
        current.replace(limitoffset(ch), kLimitRec, p.mid(1, kLimitRec));
        return {ack(cmd, p)};
    }

    case kCmdPeqBand: {
        const int ch = channel(kPeqPayload);
        // Payload is channel, band, record. The band must be checked, as a larger one would write
        // into whatever follows this channel's bands.
        if (ch < 0 || at(1) >= kPeqBands)
            return {};
        current.replace(peqoffset(ch, at(1)), kPeqRec, p.mid(2, kPeqRec));
        return {ack(cmd, p)};
    }

    case kCmdGeqBand: {
        const int ch = channel(kGeqPayload);
        if (ch < 0 || at(1) >= kGeqBands)
            return {};
        current.replace(geqoffset(ch, at(1)), 2, p.mid(2, 2));
        return {ack(cmd, p)};
    }

    case kCmdEqBypass: {
        const int ch = channel(kChannelValuePayload);
        if (ch < 0)
            return {};
        current[kImgFlags + ch] = p[1];
        return {ack(cmd, p)};
    }

    case kCmdCrossover: {
        const int ch = channel(kXoverPayload);
        // One comparison turns away both inputs and the -1 of a bad channel; only outputs have a
        // crossover.
        if (ch < kInputs || (at(1) != kXoverHighPass && at(1) != kXoverLowPass))
            return {};
        // Each half of the record is slope then frequency word: 3 bytes.
        const int half = kXoverRec / 2;
        // Byte 1 picks the half: 0 writes the first three bytes of the record, 1 the next three.
        current.replace(xoveroffset(ch - kInputs) + half * at(1), half, p.mid(2, half));
        return {ack(cmd, p)};
    }

    case kCmdPhase:
    case kCmdRouting: {
        const int ch = channel(kChannelValuePayload);
        if (ch < kInputs)
            return {};
        // Both tables hold one byte per output, so channel index 6 is entry 2.
        current[(cmd == kCmdPhase ? kImgPhase : kImgRouting) + ch - kInputs] = p[1];
        return {ack(cmd, p)};
    }

    default:
        return {};
    }
}
