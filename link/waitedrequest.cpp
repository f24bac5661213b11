/*
 * Sends a request and polls a caller's flag in kPollMs slices, resending until the flag is set,
 * the tries run out or the stop check answers true.
 */
#include "waitedrequest.h"

#include "cglobaldata.h"
#include "replywait.h"

WaitedRequest::WaitedRequest(Stop stopcheck)
    : stop(std::move(stopcheck))
{
}

bool WaitedRequest::stopped()
{
    // Once the answer was true it is kept, and stop is not asked again.
    if (!wasstopped && stop && stop())
        wasstopped = true;
    return wasstopped;
}

bool WaitedRequest::run(byte &flag, const std::function<void()> &send, const WaitTiming &timing,
                        const std::function<void(int)> &aftertry)
{
    if (stopped())
        return false;
    // Only replies to what this run sends raise the flag, and only until it returns.
    const replywait::Scope awaiting;
    flag = 0;
    for (int attempt = 1; attempt <= timing.tries; ++attempt) {
        send();
        delayms(timing.predelay);
        int waited = 0;
        while (!flag && waited < timing.timeout && !stopped())
            waited += delayms(kPollMs);
        if (stopped())
            return false;
        // Runs before the flag test, so the try that succeeded is reported too.
        if (aftertry)
            aftertry(attempt);
        if (flag)
            break;
    }
    return flag != 0;
}
