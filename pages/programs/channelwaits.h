// How the copy and link dialogs wait for the processor: the acknowledgement
// of their command and the read-back of the current settings. The form of
// the wait is the build's (each build links its own source for it).
#pragma once

#include "channelreadback.h"

namespace channelwaits {

enum class Dialog { Copy, Link };

// The progress window's value when the command goes out.
int firstvalue(Dialog dialog);

// Sends the command and waits for `flag`, cleared before the send.
channelreadback::Outcome acknowledge(Dialog dialog, QProgressDialog &progress, byte &flag,
                                     const std::function<void()> &send, const std::function<bool()> &stop);

// Reads the current settings back into the selected record; see
// channelreadback::readback.
channelreadback::Outcome readback(Dialog dialog, QProgressDialog &progress, const std::function<bool()> &stop,
                                  const std::function<void()> &done);

} // namespace channelwaits
