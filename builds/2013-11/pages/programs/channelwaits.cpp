// The builds that send the copy or link command once and poll for its
// acknowledgement a fixed number of times, then read the current settings
// back in one pass with re-requests of the missing blocks. A read-back with
// a block missing is not decoded.
#include "channelwaits.h"

#include "cglobaldata.h"
#include "commands.h"
#include "pagepolls.h"
#include "pollwait.h"
#include "profile.h"
#include "textplaces.h"

#include <algorithm>

using namespace pagepolls;

namespace channelwaits {

int firstvalue(Dialog)
{
    return 0;
}

channelreadback::Outcome acknowledge(Dialog dialog, QProgressDialog &progress, byte &flag,
                                     const std::function<void()> &send, const std::function<bool()> &stop)
{
    const Poll &p = dialog == Dialog::Copy ? kCopyAck : kLinkAck;
    if (pollwait::poll(flag, send, p.pause, p.count, [&progress, &p](int i) { progress.setValue(p.first + p.step * i); },
                       stop)) {
        delayms(50);
        return channelreadback::Outcome::Done;
    }
    progress.setValue(100);
    return stop() ? channelreadback::Outcome::Stopped : channelreadback::Outcome::Failed;
}

channelreadback::Outcome readback(Dialog dialog, QProgressDialog &progress, const std::function<bool()> &stop,
                                  const std::function<void()> &done)
{
    CDeviceData *d = gdata->curdevice;
    WaitedRequest wait(stop);
    const int first = dialog == Dialog::Copy ? 20 : 30;
    const bool complete = blockread::readcurrentscheduled(
        d, blockread::readschedule(profile::settingsread, kReReadSettleMs), wait,
        {{}, [&progress, first](int b) { progress.setValue(first + 2 * b); }, [&progress]() { progress.setValue(80); }});
    if (complete) {
        progress.setValue(90);
        delayms(50);
        d->name = profile::placetext(profile::textplace::record_onlinename);
        done();
    }
    progress.setValue(100);
    return complete ? channelreadback::Outcome::Done
                    : wait.stopped() ? channelreadback::Outcome::Stopped : channelreadback::Outcome::Failed;
}

} // namespace channelwaits
