/*
 * Sends requests on a fixed schedule and judges them by reply flags that get set while delayms
 * pauses. poll watches a single flag, while writeblocks makes one pass over the blocks and then
 * lets firstmissing pick what to send again. Both hold a replywait::Scope from before the first
 * send until the last look at the flags.
 */
#include "pollwait.h"

#include "cglobaldata.h"
#include "protocol.h"
#include "replywait.h"

#include <algorithm>

namespace pollwait {

bool allset(const byte *flags)
{
    return firstmissing(flags) < 0;
}

int firstmissing(const byte *flags)
{
    const byte *missing = std::find(flags, flags + proto::kBlocks, byte(0));
    return missing == flags + proto::kBlocks ? -1 : int(missing - flags);
}

bool poll(byte &flag, const std::function<void()> &send, int pause, int count,
          const std::function<void(int)> &afterpass, const Stop &stop)
{
    if (stop && stop())
        return false;
    const replywait::Scope awaiting;
    // Cleared before the send, so an old reply can't count for this request and a quick one isn't
    // wiped out.
    flag = 0;
    send();
    for (int i = 0; i < count; ++i) {
        delayms(pause);
        if (stop && stop())
            return false;
        const bool seen = flag != 0;
        if (afterpass)
            afterpass(i);
        if (seen)
            break;
    }
    return flag != 0;
}

bool writeblocks(byte *written, const std::function<void(int)> &write, const WriteSchedule &s,
                 const std::function<void(int)> &progress, const Stop &stop)
{
    auto stopped = [&stop]() { return stop && stop(); };
    // The acknowledgements count up to the last look at the flags.
    const replywait::Scope awaiting;
    std::fill(written, written + proto::kBlocks, byte(0));
    for (int b = 0; b < proto::kBlocks; ++b) {
        if (stopped())
            return false;
        write(b);
        delayms(s.spacing);
        progress(s.step * b);
    }
    for (int i = 0; i < s.settlecount; ++i) {
        delayms(s.settle[i].pause);
        if (s.settle[i].value >= 0)
            progress(s.settle[i].value);
    }
    for (int r = 0; r < s.rewrites; ++r) {
        // Looked up afresh each round: with 3 and 7 clear, 3 is written again until acknowledged,
        // and only then 7.
        const int b = firstmissing(written);
        if (b < 0 || stopped())
            break;
        write(b);
        delayms(s.rewritepause);
        progress(s.rewritefirst + r);
    }
    if (stopped())
        return false;
    delayms(s.last.pause);
    progress(s.last.value);
    return allset(written);
}

} // namespace pollwait
