// Interim reply waits of the channel dialogs, until the shared waited request
// and verified block read replace them.
#pragma once

#include "cdevicedata.h"
#include "cglobaldata.h"
#include "commands.h"

#include <algorithm>
#include <functional>

namespace dialogwaits {

// Up to `tries` tries of: send, wait `predelay`, poll `flag` every 150 ms
// until it is set or `timeout` ms have passed on the delayms clock. `stop`
// ends the wait early; `aftertry` gets the number of tries made.
inline bool request(byte &flag, const std::function<void()> &send, int predelay, int timeout, int tries,
                    const std::function<bool()> &stop, const std::function<void(int)> &aftertry)
{
    for (int t = 1; t <= tries && !flag && !stop(); ++t) {
        send();
        delayms(predelay);
        int waited = 0;
        while (!flag && waited < timeout && !stop())
            waited += delayms(150);
        aftertry(t);
    }
    return flag != 0;
}

// Reads the current settings into image slot 0, each block waited for by its
// own number; true only when all blocks arrived.
inline bool readcurrent(CDeviceData *d, int predelay, int timeout, int tries, const std::function<bool()> &stop,
                        const std::function<void(int)> &afterblock)
{
    std::fill(std::begin(d->blockreceived), std::end(d->blockreceived), byte(0));
    for (int b = 0; b < proto::kBlocks && !stop(); ++b) {
        request(d->blockreceived[b], [b]() { sendreadcurblock(b); }, predelay, timeout, tries, stop, [](int) {});
        afterblock(b);
    }
    return std::all_of(std::begin(d->blockreceived), std::end(d->blockreceived), [](byte r) { return r != 0; });
}

} // namespace dialogwaits
