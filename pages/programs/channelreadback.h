// What the copy and link dialogs share: their progress window, and the
// read-back of the processor's current settings into the selected record
// once it has acknowledged the change.
#pragma once

#include "blockread.h"

#include <QProgressDialog>
#include <QString>

#include <functional>

namespace channelreadback {

// Title and label `text`, a frameless window, the first value.
void startprogress(QProgressDialog &progress, const QString &text, int value);

// Reads the current settings, each block's progress at first + 2 x block.
// With all blocks read the record takes them, is named "Online Data" and
// `done` runs; with one missing the record keeps what it held and a box says
// so, unless `stop` ended the read. The progress window closes either way.
bool readback(QWidget *owner, QProgressDialog &progress, int first, const BlockReadTiming &timing,
              const std::function<bool()> &stop, const std::function<void()> &done);

} // namespace channelreadback
