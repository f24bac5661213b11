// The one read of a whole program image from the selected processor: the 26
// blocks, each asked for and waited for by its own received flag, then all
// 26 checked. A partial image is never copied or decoded; on failure the
// record keeps its working copy and program slots (only the assembly slot,
// where the replies land, holds what arrived). GUI thread only.
#pragma once

#include "cdevicedata.h"
#include "waitedrequest.h"

#include <functional>

namespace profile {
struct readpacing;
}

struct BlockReadTiming {
    WaitTiming first;   // block 0
    WaitTiming rest;    // blocks 1..25
    // Re-requests the whole read may make beyond each block's own tries,
    // spent on whichever blocks go missing.
    int shared = 0;
};

namespace blockread {

// Reads program `program` (0: current settings) of the selected processor
// into the assembly slot of `d`, which must be the selected record. Stops at
// the first block that does not arrive in its tries (its own and what is
// left of the shared ones), or when the selection changes. `afterblock` gets each block number once its request is done.
bool readimage(CDeviceData *d, int program, const BlockReadTiming &timing, WaitedRequest &wait,
               const std::function<void(int)> &afterblock = {});

// The current settings into the working copy, decoded; nothing changes
// unless all 26 blocks arrived.
bool readcurrentsettings(CDeviceData *d, WaitedRequest &wait, const std::function<void(int)> &afterblock,
                         const BlockReadTiming &timing);

// A read on a fixed schedule, for the builds that send each request once and
// look at the blocks' flags only after pauses: a pass over the blocks
// `pausems` apart, a pause of `settlems`, then up to `rounds` requests of the
// lowest-numbered block still missing, each followed by `rerequestms`.
struct BlockSchedule {
    int pausems;
    int rounds;
    int rerequestms;
    int settlems = 0;
};

// What a read pacing of the build's profile (builds/profile.h) makes: the
// timing of a waited read, and the schedule of a scheduled one, with
// `settlems` between its pass and its re-requests.
BlockReadTiming waitedtiming(const profile::readpacing &pacing);
BlockSchedule readschedule(const profile::readpacing &pacing, int settlems = 0);

// What the caller of a scheduled read does between its steps; each may be
// left empty.
struct ScheduleSteps {
    // Asks for block 0 in its own way once the flags are cleared; the pass
    // then starts at block 1. False ends the read.
    std::function<bool()> block0;
    // Block b of the pass was sent and its pause waited.
    std::function<void(int)> afterblock;
    // The pass and its settling pause are over; the re-requests follow.
    std::function<void()> afterpass;
};

// Reads program `program` of the selected processor into the assembly slot
// of `d` on `schedule`. True only when all 26 blocks arrived and neither
// `wait` stopped nor the selection changed; the requests end as soon as
// either happens.
bool readscheduled(CDeviceData *d, int program, const BlockSchedule &schedule, WaitedRequest &wait,
                   const ScheduleSteps &steps = {});

// The current settings on `schedule`. Like readcurrentsettings, the working
// copy is replaced and decoded only when all 26 blocks arrived.
bool readcurrentscheduled(CDeviceData *d, const BlockSchedule &schedule, WaitedRequest &wait,
                          const ScheduleSteps &steps = {});

// The current settings read as `pacing` says, in its mode.
bool readcurrent(CDeviceData *d, const profile::readpacing &pacing, WaitedRequest &wait);

} // namespace blockread
