/*
 * Builds each request's payload as hex text, mostly in the shared gdata->cmdstring, and passes it
 * to framelink with a model, an address and a command byte. Parameter requests take their values
 * from gdata->curdevice, so a change must be stored in the record before its send function is
 * called. Many of them do nothing while that device is offline, and some also obey a nosend flag.
 * The find sweep and senddisconnectall() address devices other than the selected one.
 */
#include "commands.h"

#include "cglobaldata.h"
#include "framelink.h"
#include "hextext.h"
#include "imagelayout.h"
#include "profile.h"
#include "protocol.h"

#include <QList>
#include <QThread>

using namespace proto;

namespace {

// Reads through curdevice without a null check, so a device must be selected before a function
// that asks this is called.
bool online() { return gdata->curdevice->online == 1; }

// cmdstring = length byte, then the payload bytes.
QString &begin(int length)
{
    // The length counts the bytes that follow it, not itself, and must agree with what the caller
    // then adds. Starting a request discards the previous text.
    gdata->cmdstring.clear();
    gdata->cmdstring = hex2(length);
    return gdata->cmdstring;
}

void add(int value) { gdata->cmdstring += hex2(value); }
void addword(int value)
{
    // Low byte first: 520 (0x0208) goes out as 08, then 02.
    add(value & 0xFF);
    add((value >> 8) & 0xFF);
}

// Long requests write each pair behind two blanks.
void addspaced(int value) { gdata->cmdstring += QLatin1String("  ") + hex2(value); }

// A caller's hex text of a fixed-size field: exactly `count` bytes go out, so
// the length byte always matches the payload.
void addfixed(const QString &text, int count, char pad)
{
    // Cutting first keeps the pad count from going negative. With a count of 4, two bytes get two
    // pads, and six bytes lose the last two.
    QByteArray b = hexstrtobytes(text).left(count);
    b.append(QByteArray(count - b.size(), pad));
    gdata->cmdstring += bytestohexstr(b);
}

void send(byte cmd)
{
    // The target is curmodel and curaddress, while the values come from curdevice; the selection
    // has to keep the two in step.
    framelink::sendcmd(gdata->curmodel, gdata->curaddress, cmd, gdata->cmdstring);
}

void sendlong(byte cmd)
{
    framelink::sendframe(gdata->curmodel, gdata->curaddress, cmd, gdata->cmdstring);
}

void sendempty(byte cmd)
{
    begin(0);
    send(cmd);
}

void sendprogramnumber(byte cmd, int n)
{
    begin(kProgramRefSize);
    add(n);
    send(cmd);
}

// Phase and routing changes wait 50 ms before they go out; the GUI thread
// does nothing meanwhile.
void blockingpause() { QThread::msleep(50); }

} // namespace

QList<FindTarget> findtargets()
{
    QList<FindTarget> t;
    // Addresses 1 and 2 are asked twice ahead of the regular sweep when the profile wants it.
    if (profile::sweeplead)
        t = {{kModel48, 1}, {kModel48, 1}, {kModel48, 2}, {kModel48, 2}};
    for (int a = profile::sweepfirst48; a < profile::sweepfirst48 + kSweepIds; ++a)
        t.append({kModel48, byte(a)});
    for (int a = 0; a < kSweepIds; ++a)
        t.append({kModel26, byte(a)});
    for (int a = 0; a < kSweepIds; ++a)
        t.append({kModel24, byte(a)});
    return t;
}

void sendfinddevice()
{
    // Cleared before the first request, so an answer to an earlier sweep does not count for this
    // one.
    framelink::clearfindanswered();
    gdata->cmdstring = QStringLiteral("00");
    bool first = true;
    for (const FindTarget &t : findtargets()) {
        // delayms() runs the event loop, so replies and user actions are handled between requests.
        // Handlers may rewrite cmdstring meanwhile; the request below passes its own literal and
        // is unaffected.
        if (!first || profile::sweeppausefirst)
            delayms(50);
        first = false;
        framelink::sendcmd(t.model, t.address, kCmdFind, QStringLiteral("00"));
    }
}

void sendconnect() { sendempty(kCmdConnect); }
void senddisconnect() { sendempty(kCmdDisconnect); }
void sendreadlight() { sendempty(kCmdReadLight); }
void sendresetprograms() { sendempty(kCmdReset); }

void senddisconnectall()
{
    for (CDeviceData *d : devicelist()) {
        framelink::sendcmd(d->model, d->address, kCmdDisconnect, QStringLiteral("00"));
        // Sleeps without processing events, so no GUI handler can alter the device list during the
        // loop.
        QThread::msleep(50);
    }
}

void sendreadprogramname(int n) { sendprogramnumber(kCmdProgramName, n); }
void sendloadprogram(int n) { sendprogramnumber(kCmdRecall, n); }
void senddeleteprogram(int n) { sendprogramnumber(kCmdDelete, n); }

void sendreadprogramblock(int program, int block)
{
    begin(kBlockRefSize);
    add(program);
    add(block);
    send(kCmdReadBlock);
}

void sendreadcurblock(int block)
{
    gdata->cmdstring.clear();
    // Two payload bytes follow: program number 0, already in this text, and the block added next.
    gdata->cmdstring = QStringLiteral("02 00");
    add(block);
    send(kCmdReadBlock);
}

void sendprogramblock(int block, int program)
{
    begin(kWriteBlockPayload);
    addspaced(program);
    addspaced(block);
    // Data comes from uploadbuffer, which must be filled beforehand. Block 2 starts at byte 2 *
    // kBlockSize. The program number is sent ahead of the block, the reverse of the parameter
    // order.
    const programimage &img = gdata->curdevice->uploadbuffer;
    for (int i = 0; i < kBlockSize; ++i)
        addspaced(img[block * kBlockSize + i]);
    sendlong(kCmdWriteBlock);
}

void sendlogentry(int row)
{
    begin(kLogoPayload);
    addspaced(row);
    // Rows count from 0 and are read from logosend, so copylogtexts() has to run before the first
    // row is sent.
    for (int i = 0; i < kLogoRowSize; ++i)
        addspaced(gdata->logosend[row * kLogoRowSize + i]);
    sendlong(kCmdLogo);
}

void senddevicelock(int mode, const QString &text)
{
    begin(kLockPayload);
    add(mode);
    addfixed(text, kPasswordLen, '\0');
    send(kCmdLock);
}

void sendsaveprogram(int n, const QString &text)
{
    if (!online())
        return;
    begin(kSavePayload);
    add(n);
    // The text is the name's bytes in hex, not the name itself; a short name is filled with
    // blanks.
    addfixed(text, kNameLen, ' ');
    send(kCmdSave);
}

void sendcopychannel(int source, int target)
{
    if (!online())
        return;
    begin(kCopyPayload);
    add(channelcode(source));
    add(channelcode(target));
    send(kCmdCopyChannel);
}

void sendlink(const QString &text)
{
    begin(kLinkPayload);
    addfixed(text, kChannels, '\0');
    send(kCmdLink);
}

void sendgain(int ch)
{
    // A nonzero nosendgain holds the request back, so the record can change without reaching the
    // device.
    if (!online() || gdata->nosendgain)
        return;
    const chgain &g = gdata->curdevice->gains[ch];
    begin(kGainPayload);
    add(channelcode(ch));
    add(g.mute ? 0x01 : 0x00);
    addword(g.gain);
    send(kCmdGain);
}

void senddelay(int ch)
{
    if (!online() || gdata->nosenddelay)
        return;
    const delayentry &d = gdata->curdevice->delays[ch];
    begin(kDelayPayload);
    add(channelcode(ch));
    byte bytes[3];
    imagelayout::delaybytes(d, bytes);
    for (byte b : bytes)
        add(b);
    send(kCmdDelay);
}

void sendlimit(int ch)
{
    if (!online() || gdata->nosendlimit)
        return;
    begin(kLimitPayload);
    add(channelcode(ch));
    for (byte b : gdata->curdevice->limits[ch].bytes)
        add(b);
    send(kCmdLimit);
}

void sendpeqband(int ch, int band)
{
    if (!online() || gdata->nosendpeq)
        return;
    const peqband &b = gdata->curdevice->peq[ch][band];
    begin(kPeqPayload);
    add(channelcode(ch));
    add(band & 0x0F);
    add(b.type);
    addword(b.freq);
    // The phase type has no gain, so its peqphase value travels in the gain's place. The low four
    // bits are compared because bit 7 is the bypass flag.
    addword((b.type & 0x0F) == kPeqTypePhase ? gdata->curdevice->peqphase[ch][band] : b.gain);
    // Q is sent reversed: 0 goes out as 40, and 40 as 0.
    add((40 - b.q) & 0xFF);
    send(kCmdPeqBand);
}

void sendeqbypass(int which)
{
    if (!online())
        return;
    const int ch = which == 0 ? gdata->peqchannel : gdata->geqchannel;
    begin(kChannelValuePayload);
    add(channelcode(ch));
    add(gdata->curdevice->flags[ch]);
    send(kCmdEqBypass);
}

void sendgeqband(int ch, int band)
{
    if (!online() || gdata->nosendgeq)
        return;
    begin(kGeqPayload);
    add(channelcode(ch));
    add(band);
    // The word carries the band's bypass bit along with its value.
    addword(gdata->curdevice->geq[ch][band]);
    send(kCmdGeqBand);
}

void sendcrossover(int ch, int which)
{
    if (!online())
        return;
    // ch counts across inputs and outputs, but the filters are stored per output, so ch must be at
    // least kInputs.
    const int o = ch - kInputs;
    const xoverentry &x = which == 1 ? gdata->curdevice->lpf[o] : gdata->curdevice->hpf[o];
    begin(kXoverPayload);
    add(channelcode(ch));
    add(which == 1 ? 0x01 : 0x00);
    add(x.slope);
    addword(x.freq);
    send(kCmdCrossover);
}

void sendphase(int o)
{
    if (!online())
        return;
    // Pausing after the online check means an offline call costs no delay.
    blockingpause();
    begin(kChannelValuePayload);
    add(kOutputCodeBase + o);
    add(gdata->curdevice->phase[o]);
    send(kCmdPhase);
}

void sendrouting(int n)
{
    if (!online())
        return;
    blockingpause();
    begin(kChannelValuePayload);
    // Outputs count from 1 here, unlike in sendphase(): n = 1 sends kOutputCodeBase and
    // routing[0], so n = 0 is not allowed.
    add(kOutputCodeBase + n - 1);
    add(gdata->curdevice->routing[n - 1]);
    send(kCmdRouting);
}
