#include "blockread.h"

#include "cglobaldata.h"
#include "commands.h"
#include "profile.h"
#include "replywait.h"

#include <algorithm>

using namespace proto;

namespace blockread {

namespace {

// A read of the current settings that got every block becomes the working
// copy, decoded; any other leaves the record as it was.
bool takecurrent(CDeviceData *d, bool complete)
{
    if (!complete)
        return false;
    d->storeworking();
    d->decodeprogram();
    return true;
}

} // namespace

bool readimage(CDeviceData *d, int program, const BlockReadTiming &timing, WaitedRequest &wait,
               const std::function<void(int)> &afterblock)
{
    // The requests go to the selected device: once another one is picked,
    // this read is over.
    WaitedRequest guarded([&wait, d]() { return wait.stopped() || gdata->curdevice != d; });
    std::fill(std::begin(d->blockreceived), std::end(d->blockreceived), byte(0));
    int shared = timing.shared;
    for (int b = 0; b < kBlocks; ++b) {
        WaitTiming t = b == 0 ? timing.first : timing.rest;
        const int own = t.tries;
        t.tries += shared;
        int tries = 0;
        const bool ok = guarded.run(d->blockreceived[b], [program, b]() { sendreadprogramblock(program, b); }, t,
                                    [&tries](int attempt) { tries = attempt; });
        shared -= std::max(0, tries - own);
        if (afterblock && !guarded.stopped())
            afterblock(b);
        if (!ok)
            return false;
    }
    // A block's flag is set only by the reply of this device to this read's
    // request for it (replywait.h); still, all 26 are checked: the assembly
    // slot is decoded only when every block is this read's.
    return std::all_of(std::begin(d->blockreceived), std::end(d->blockreceived), [](byte f) { return f != 0; });
}

bool readcurrentsettings(CDeviceData *d, WaitedRequest &wait, const std::function<void(int)> &afterblock,
                         const BlockReadTiming &timing)
{
    return takecurrent(d, readimage(d, 0, timing, wait, afterblock));
}

BlockReadTiming waitedtiming(const profile::readpacing &p)
{
    const WaitTiming block = {p.pausems, p.timeoutms, p.tries};
    return {block, block, p.rerequests};
}

BlockSchedule readschedule(const profile::readpacing &p, int settlems)
{
    return {p.pausems, p.rerequests, p.pausems, settlems};
}

bool readscheduled(CDeviceData *d, int program, const BlockSchedule &s, WaitedRequest &wait,
                   const ScheduleSteps &steps)
{
    // Only the replies to this read's requests, while it runs, fill the slot.
    const replywait::Scope awaiting;
    auto stopped = [&wait, d]() { return wait.stopped() || gdata->curdevice != d; };
    auto missing = [d]() { return std::find(std::begin(d->blockreceived), std::end(d->blockreceived), byte(0)); };
    auto request = [program](int b) { sendreadprogramblock(program, b); };
    std::fill(std::begin(d->blockreceived), std::end(d->blockreceived), byte(0));
    int from = 0;
    if (steps.block0) {
        if (!steps.block0())
            return false;
        from = 1;
    }
    for (int b = from; b < kBlocks && !stopped(); ++b) {
        request(b);
        delayms(s.pausems);
        if (steps.afterblock)
            steps.afterblock(b);
    }
    if (s.settlems > 0)
        delayms(s.settlems);
    if (steps.afterpass)
        steps.afterpass();
    for (int r = 0; r < s.rounds && !stopped() && missing() != std::end(d->blockreceived); ++r) {
        request(int(missing() - std::begin(d->blockreceived)));
        delayms(s.rerequestms);
    }
    return !stopped() && missing() == std::end(d->blockreceived);
}

bool readcurrentscheduled(CDeviceData *d, const BlockSchedule &schedule, WaitedRequest &wait,
                          const ScheduleSteps &steps)
{
    return takecurrent(d, readscheduled(d, 0, schedule, wait, steps));
}

bool readcurrent(CDeviceData *d, const profile::readpacing &pacing, WaitedRequest &wait)
{
    if (pacing.mode == profile::readmode::scheduled)
        return readcurrentscheduled(d, readschedule(pacing), wait);
    return readcurrentsettings(d, wait, {}, waitedtiming(pacing));
}

} // namespace blockread
