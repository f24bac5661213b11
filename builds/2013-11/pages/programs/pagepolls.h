// The fixed polls of the program page and the channel dialogs in the two
// earlier builds (their waits, beside this file, are the same in both): the
// pauses and counts of each poll after its one send.
#pragma once

#include "profile.h"

namespace pagepolls {
// A poll: pause, at most `count` passes, the progress of pass i is
// first + step * i.
struct Poll {
    int pause;
    int count;
    int first;
    int step;
};

// List refresh: each name 100 ms after its request, progress 2i.
constexpr int kNamePauseMs = 100;
// The current settings are read on the profile's read pacing
// (profile::settingsread), progress 3b.
constexpr Poll kRecall{150, 41, 0, 2};
// Store: 100 ms pauses, the flag read after the first `storelooks`, then a
// last look after `storelastpause`.
constexpr int kStorePauseMs = 100;
constexpr int kStoreLooks = 10;
constexpr int kStorePauses = 11;
constexpr int kStoreLastPauseMs = 50;
constexpr int kStoreNamePauseMs = 150;
// Reading a program: block 0 polled, then blocks 1..25 at this spacing, then
// the profile's re-request rounds this far apart.
constexpr Poll kReadFirstBlock{100, 21, 0, 1};
constexpr int kReadToWorkingSpacingMs = 100;
constexpr int kReadToSlotSpacingMs = 50;
constexpr int kReadReRequestMs = 100;
constexpr Poll kDelete{100, 16, 0, 3};
constexpr Poll kReset{300, 56, 0, 1};
constexpr int kResetNamePauseMs = 100;
// After a write: the pause before the name request and after it.
constexpr int kWrittenPauseMs = 500;
constexpr int kWrittenNamePauseMs = 80;
constexpr int kDeletedNamePauseMs = 80;

// Block write: the pass, its settling pauses (-1: no progress value), the
// re-writes and the last pause.
constexpr int kWriteSpacingMs = 120;
constexpr int kWriteStep = 3;
constexpr int kWriteSettle[][2] = {{100, 80}, {100, 81}, {100, -1}, {100, -1}, {100, 82}};
constexpr int kReWritePauseMs = 100;
constexpr int kReWrites = 6;
constexpr int kReWriteFirst = 83;
constexpr int kWriteLast[2] = {100, 95};

// Channel dialogs: the acknowledgement polls, and the pause between the
// re-read's pass and its re-requests (its pacing is the profile's).
constexpr Poll kCopyAck{100, 11, 0, 2};
constexpr Poll kLinkAck{200, 31, 0, 1};
constexpr int kReReadSettleMs = 50;
} // namespace pagepolls
