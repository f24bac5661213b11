// What the copy and link dialogs share: their progress window, the wait for
// the processor's acknowledgement, and the read-back of its current settings
// into the selected record. The callers tell failures once they are idle.
#pragma once

#include "blockread.h"

#include <QProgressDialog>
#include <QString>

#include <functional>

namespace channelreadback {

enum class Outcome { Done, Failed, Stopped };

// Title and label `text`, a frameless window, the first value.
void startprogress(QProgressDialog &progress, const QString &text, int value);

// Sends the change with its tries until `flag` is raised; acknowledged, it
// returns after a short pause, otherwise the progress window closes.
Outcome acknowledged(QProgressDialog &progress, byte &flag, const std::function<void()> &send,
                     const WaitTiming &timing, const std::function<void(int)> &aftertry,
                     const std::function<bool()> &stop);

// Reads the current settings, each block's progress at first + 2 x block.
// With all blocks read the record takes them, is named "Online Data" and
// `done` runs; with one missing the record keeps what it held. The progress
// window closes either way.
Outcome readback(QProgressDialog &progress, int first, const BlockReadTiming &timing,
                 const std::function<bool()> &stop, const std::function<void()> &done);

// The box of a failed read-back.
void tellreadbackfailure(QWidget *owner);

// A change the processor is asked for (copy, link): its command with the
// acknowledgement wait, then the read-back of the current settings, which
// follows a lost acknowledgement too, since the processor may have carried
// the command out all the same. How each waits is the build's.
struct Change {
    std::function<Outcome()> acknowledge;   // sends the command, waits for its acknowledgement
    std::function<Outcome()> readback;      // reads the current settings into the record
    std::function<bool()> shown;            // does the read-back record hold the change?
};

enum class Verdict {
    Confirmed,         // acknowledged and read back
    ConfirmedUnread,   // acknowledged; the read-back failed
    Performed,         // not acknowledged; the read-back shows the change
    NotPerformed,      // not acknowledged; the read-back shows no change
    Unknown,           // not acknowledged, and the read-back failed
    Stopped,           // the dialog was closed meanwhile
};

Verdict applyandreadback(const Change &change);

struct VerdictTexts {
    QString failtitle, failtext;   // not performed
    QString donetitle, donetext;   // performed without acknowledgement
    QString unknowntext;           // under the failure title
};

// The box for a verdict; none for a confirmed change or a closed dialog.
void tell(QWidget *owner, Verdict verdict, const VerdictTexts &texts);

} // namespace channelreadback
