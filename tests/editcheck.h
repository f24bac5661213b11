// What the window suites check an edit by once it has reached an emulated
// processor: the frames of a command the processor got, their channels, and
// the values of the edited channel as the processor holds them and as a
// device record holds them. An edit is named by what it changes: "limiter",
// "crossover" (a high-pass filter), "peq", "geq", "gain" or "delay".
#pragma once

#include "cdevicedata.h"
#include "emu/emuprocessor.h"
#include "protocol.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>

namespace editcheck {

// Payloads of the frames of `cmd` a processor got.
inline QList<QByteArray> payloads(const EmuProcessor &p, uint8_t cmd)
{
    QList<QByteArray> out;
    for (const QByteArray &r : p.requests)
        if (uint8_t(r.at(proto::kPosCmd)) == cmd)
            out.append(r.mid(proto::kPosData, uint8_t(r.at(proto::kPosLen))));
    return out;
}

// The channel codes of those frames, in order.
inline QList<int> channelsof(const EmuProcessor &p, uint8_t cmd)
{
    QList<int> out;
    for (const QByteArray &b : payloads(p, cmd))
        out.append(uint8_t(b.at(0)));
    return out;
}

inline int channelofcode(int code)
{
    return code < proto::kOutputCodeBase ? code : code - proto::kOutputCodeBase + proto::kInputs;
}

// The command an edit of `what` goes out with.
inline uint8_t commandof(const QString &what)
{
    return what == QLatin1String("limiter")     ? proto::kCmdLimit
           : what == QLatin1String("crossover") ? proto::kCmdCrossover
           : what == QLatin1String("peq")       ? proto::kCmdPeqBand
           : what == QLatin1String("geq")       ? proto::kCmdGeqBand
           : what == QLatin1String("gain")      ? proto::kCmdGain
                                                : proto::kCmdDelay;
}

// The settings a processor holds now, decoded as a record.
inline std::unique_ptr<CDeviceData> decoded(const EmuProcessor &p)
{
    auto d = std::make_unique<CDeviceData>();
    std::copy(p.current.cbegin(), p.current.cend(), d->images[1].begin());
    d->decodeprogram();
    return d;
}

// What an edit of `what` sets in a record: the values of channel `ch` (and
// band `band`) that its command carries.
inline QList<int> editedvalues(const CDeviceData &d, const QString &what, int ch, int band)
{
    QList<int> v;
    if (what == QLatin1String("limiter")) {
        for (byte b : d.limits[ch].bytes)
            v << b;
    } else if (what == QLatin1String("crossover")) {
        const xoverentry &hp = d.hpf[ch - proto::kInputs];
        v << hp.slope << hp.freq;
    } else if (what == QLatin1String("peq")) {
        const peqband &b = d.peq[ch][band];
        v << b.type << b.freq << b.gain << b.q;
    } else if (what == QLatin1String("geq")) {
        v << d.geq[ch][band];
    } else if (what == QLatin1String("gain")) {
        v << d.gains[ch].mute << d.gains[ch].gain;
    } else {
        v << d.delaycode(ch);
    }
    return v;
}

} // namespace editcheck
