// Which of the twelve channels a model has: 0 = 4 in / 8 out, 1 = 2 / 6,
// 2 = 2 / 4. A model with fewer channels uses the first ones of each side.
#pragma once

#include "protocol.h"

inline bool modelhaschannel(int guitype, int ch)
{
    const int inputs = guitype == 0 ? 4 : 2;
    const int outputs = guitype == 0 ? 8 : guitype == 1 ? 6 : 4;
    return ch < proto::kInputs ? ch < inputs : ch - proto::kInputs < outputs;
}
