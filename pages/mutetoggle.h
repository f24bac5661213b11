// A mute button clicked on the gain page or the overview.
#pragma once

#include "channellinks.h"
#include "sendbatch.h"

#include <functional>

// Turns channel ch's mute over in the record shown, its linked channels
// with it, and sends it after the 50 ms pause on `held`; `redraw` sets the
// page's mute buttons from the record shown, at once and after the pause.
inline void togglemute(int ch, SendBatch &held, const std::function<void()> &redraw)
{
    byte &mute = gdata->curdevice->gains[ch].mute;
    mute = mute ? 0 : 1;
    // The linked channels follow in this record now: whatever the pause
    // brings (another device picked, this one read again), they are its.
    followmute(ch);
    redraw();
    // The pause lets the user pick another device, or leave this one: the
    // mute is owed to this one meanwhile and goes there first. The buttons
    // then show the device shown.
    held.afterpause(ch, 50, gdata->nosendgain);
    redraw();
}
