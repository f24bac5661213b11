// The one read of a whole program image from the selected processor: the 26
// blocks, each asked for and waited for by its own received flag, then all
// 26 checked. A partial image is never copied or decoded; on failure the
// record keeps its working copy and program slots (only the assembly slot,
// where the replies land, holds what arrived). GUI thread only.
#pragma once

#include "cdevicedata.h"
#include "waitedrequest.h"

#include <functional>

struct BlockReadTiming {
    WaitTiming first;   // block 0
    WaitTiming rest;    // blocks 1..25
    // Re-requests the whole read may make beyond each block's own tries,
    // spent on whichever blocks go missing.
    int shared = 0;
};

namespace blockread {

// Reading the current settings: the connect read-out, the program page and
// the read-backs after copy and link.
constexpr BlockReadTiming kCurrentSettings = {{120, 3500, 3}, {120, 3500, 3}};
// The read-out after connecting: each block asked once, then up to 11
// re-requests in all for the blocks that did not come.
constexpr BlockReadTiming kConnectReadout = {{120, 3500, 1}, {120, 3500, 1}, 11};

// Reads program `program` (0: current settings) of the selected processor
// into the assembly slot of `d`, which must be the selected record. Stops at
// the first block that does not arrive in its tries (its own and what is
// left of the shared ones), or when the selection changes. `afterblock` gets each block number once its request is done.
bool readimage(CDeviceData *d, int program, const BlockReadTiming &timing, WaitedRequest &wait,
               const std::function<void(int)> &afterblock = {});

// The current settings into the working copy, decoded; nothing changes
// unless all 26 blocks arrived.
bool readcurrentsettings(CDeviceData *d, WaitedRequest &wait, const std::function<void(int)> &afterblock = {},
                         const BlockReadTiming &timing = kCurrentSettings);

// The current settings on a fixed schedule: every block asked for `pausems`
// apart, then up to `rounds` requests of the lowest-numbered block still
// missing, each followed by the same pause. Like readcurrentsettings, the
// working copy is replaced and decoded only when all 26 blocks arrived.
bool readcurrentscheduled(CDeviceData *d, int pausems, int rounds, WaitedRequest &wait);

} // namespace blockread
