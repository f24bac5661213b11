// The full build: the command and each block of the read-back are waited
// requests with their tries and time-outs.
#include "channelwaits.h"

namespace channelwaits {

namespace {

// Acknowledgement of 0x55 (copy) and 0x54 (link), and each block of the
// read-backs.
constexpr WaitTiming kCopyAck = {100, 2000, 4};
constexpr WaitTiming kCopyBlock = {150, 2000, 3};
constexpr WaitTiming kLinkAck = {100, 5000, 4};
constexpr WaitTiming kLinkBlock = {120, 4000, 3};

} // namespace

int firstvalue(Dialog dialog)
{
    return dialog == Dialog::Link ? 1 : 0;
}

channelreadback::Outcome acknowledge(Dialog dialog, QProgressDialog &progress, byte &flag,
                                     const std::function<void()> &send, const std::function<bool()> &stop)
{
    if (dialog == Dialog::Copy)
        return channelreadback::acknowledged(progress, flag, send, kCopyAck,
                                             [&progress](int tries) { progress.setValue(14 + 2 * tries); }, stop);
    return channelreadback::acknowledged(progress, flag, send, kLinkAck,
                                         [&progress](int tries) { progress.setValue(21 + 3 * tries); }, stop);
}

channelreadback::Outcome readback(Dialog dialog, QProgressDialog &progress, const std::function<bool()> &stop,
                                  const std::function<void()> &done)
{
    const WaitTiming &block = dialog == Dialog::Copy ? kCopyBlock : kLinkBlock;
    return channelreadback::readback(progress, dialog == Dialog::Copy ? 20 : 30, {block, block}, stop, done);
}

} // namespace channelwaits
