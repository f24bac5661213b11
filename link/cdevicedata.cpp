/*
 * Turns reply text into fields of a device record, packs bypass flags into band values, and owns
 * the process-wide list of records keyed by model and address. Lookups scan that list;
 * getdevicedata() adds a record on a miss, while finddevicedata() returns null. Removal also drops
 * the replies still awaited from that device.
 */
#include "cdevicedata.h"

#include "devicetext.h"
#include "hextext.h"
#include "replywait.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace proto;

CDeviceData::CDeviceData()
{
    name = QStringLiteral("PC Init Data");
    loaddefaults();
    for (auto &ch : peqphase)
        std::fill(std::begin(ch), std::end(ch), 130);
    for (auto &e : programnames) {
        e.number = 0;
        e.exists = 0;
        std::memset(e.name, ' ', sizeof e.name);
    }
    images[1] = defaultimage();
}

void CDeviceData::parsemuterev(const QString &text)
{
    const QByteArray b = hexstrtobytes(text);
    for (int ch = 0; ch < kChannels; ++ch)
        gains[ch].mute = hexbyte(b, ch);
}

// The reply holds the program number, the exists flag, then the name. Numbers count from 1: bytes
// 03 01 fill programnames[2] and mark it existing. A number outside 1..kNameEntries leaves the
// table untouched.
void CDeviceData::parseprogramname(const QString &text)
{
    const QByteArray b = hexstrtobytes(text);
    const int n = hexbyte(b, 0);
    if (n < 1 || n > kNameEntries)
        return;
    programnameentry &e = programnames[n - 1];
    e.number = byte(n);
    e.exists = hexbyte(b, 1);
    for (int i = 0; i < kNameLen; ++i)
        e.name[i] = hexbyte(b, 2 + i);
}

// Name bytes up to the first zero, in the device's code page.
static QString nametext(const char *bytes)
{
    // A name that fills the whole field has no zero byte; the search then ends at kNameLen, so no
    // terminator is needed.
    const int len = int(std::find(bytes, bytes + kNameLen, '\0') - bytes);
    return fromdevicetext(QByteArray(bytes, len));
}

QString CDeviceData::programname(int n) const
{
    return nametext(reinterpret_cast<const char *>(programnames[n].name));
}

QString CDeviceData::currentname() const
{
    return nametext(imagename);
}

void CDeviceData::setname(const QString &text)
{
    QString padded = text;
    while (padded.size() < kNameLen)
        padded.append(QLatin1Char(' '));
    // Padding counts characters but the field counts bytes, so surplus converted bytes are dropped
    // and a shortfall is filled with zeros.
    const QByteArray b = todevicetext(padded);
    for (int i = 0; i < kNameLen; ++i)
        imagename[i] = i < b.size() ? b.at(i) : '\0';
}

void CDeviceData::setgeqvalue(int ch, int band, int value, bool bypass)
{
    geq[ch][band] = (value & 0x7FFF) | (bypass ? kGeqBypassBit : 0);
}

void CDeviceData::setpeqtype(int ch, int band, byte type)
{
    // The type is added to the kept bypass bit, so it must arrive without bit 7: 0x81 given type 3
    // becomes 0x83.
    const byte bypass = peq[ch][band].type & kPeqBypassBit;
    peq[ch][band].type = byte(type + bypass);
}

void CDeviceData::setpeqbypass(int ch, int band, bool bypass)
{
    const byte t = peq[ch][band].type & 0x0F;
    peq[ch][band].type = byte(bypass ? t + kPeqBypassBit : t);
}

// A group is linked unless every mask holds only its own channel's bit.
static bool grouplinked(const byte *masks, int count)
{
    // Bits count from the group's own first channel: masks 01 02 04 are unlinked, 03 03 04 are
    // linked.
    for (int i = 0; i < count; ++i)
        if (masks[i] != byte(1u << i))
            return true;
    return false;
}

bool CDeviceData::outputslinked() const
{
    return grouplinked(links + kInputs, kOutputs);
}

bool CDeviceData::inputslinked() const
{
    return grouplinked(links, kInputs);
}

void CDeviceData::expandbits()
{
    for (int o = 0; o < kOutputs; ++o) {
        const byte r = routing[o] & 0x0F;
        // Bit 3 stands for input 0, so routing 0x0A sets the matrix for inputs 0 and 2.
        for (int i = 0; i < kInputs; ++i)
            matrix[i][o] = (r & (0x08 >> i)) ? 1 : 0;
    }
}

// ---- device list ----

namespace {
// Owns the records; pointers handed out stay valid until the record is removed.
struct DeviceList {
    QList<CDeviceData *> items;
    ~DeviceList() { qDeleteAll(items); }
};
DeviceList &thelist()
{
    static DeviceList list;
    return list;
}
} // namespace

CDeviceData *finddevicedata(byte model, byte address)
{
    for (CDeviceData *d : thelist().items)
        if (d->model == model && d->address == address)
            return d;
    return nullptr;
}

CDeviceData *getdevicedata(byte model, byte address)
{
    if (CDeviceData *d = finddevicedata(model, address))
        return d;
    auto *d = new CDeviceData;
    d->model = model;
    d->address = address;
    thelist().items.append(d);
    return d;
}

void removedevicedata(byte model, byte address)
{
    CDeviceData *d = finddevicedata(model, address);
    if (!d)
        return;
    // The record leaves the list before it is deleted, so no lookup can return it; pointers kept
    // elsewhere dangle from here on.
    thelist().items.removeOne(d);
    // A reply to what was asked of the record's device is no answer to a
    // record added again at its address.
    replywait::forget(model, address);
    delete d;
}

bool hasdevicedata(byte model, byte address)
{
    return finddevicedata(model, address) != nullptr;
}

const QList<CDeviceData *> &devicelist()
{
    return thelist().items;
}
