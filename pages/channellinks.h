// A channel's link group: the inputs IN-A..IN-D or the outputs OUT1..OUT8,
// each channel with its own bit in its group's link masks.
#pragma once

#include "cglobaldata.h"
#include "protocol.h"

#include <QList>

inline bool isinput(int ch)
{
    return ch < proto::kInputs;
}

inline byte ownbit(int ch)
{
    return byte(isinput(ch) ? 1 << ch : 1 << (ch - proto::kInputs));
}

// A change of ch reaches the channels of its mask while its group counts as
// linked and the mask names more than ch itself.
inline bool channellinked(int ch)
{
    const byte flag = isinput(ch) ? gdata->inputlinked : gdata->outputlinked;
    return flag && gdata->curdevice->links[ch] != ownbit(ch);
}

// The other channels of ch's group named in ch's mask, ascending.
inline QList<int> linkmembers(int ch)
{
    QList<int> out;
    const int first = isinput(ch) ? 0 : proto::kInputs;
    const int last = isinput(ch) ? proto::kInputs : proto::kChannels;
    const byte mask = gdata->curdevice->links[ch];
    for (int m = first; m < last; ++m)
        if (m != ch && (mask & ownbit(m)))
            out.append(m);
    return out;
}

// A mute reaches the channels linked to ch in the record it was made on, at
// once; only ch itself is sent. Returns whether any channel followed.
inline bool followmute(int ch)
{
    if (!channellinked(ch))
        return false;
    CDeviceData *d = gdata->curdevice;
    for (int m : linkmembers(ch))
        d->gains[m].mute = d->gains[ch].mute;
    return true;
}
