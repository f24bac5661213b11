// The frame layer as code compiled once for every build reaches it: the two
// ways of sending a request, and the discovery's answered mark. The frame
// layer (ccomctrl.h) is compiled per build, its signals differing between
// builds; these plain functions are the same in all of them and pass to its
// one instance. GUI thread only.
#pragma once

#include <QString>

using byte = unsigned char;

namespace framelink {

// CComCtrl::sendcmd: the request handed to the writer a byte at a time.
void sendcmd(byte model, byte id, byte command, const QString &payload);
// CComCtrl::sendframe: the request handed to the writer in one write.
void sendframe(byte model, byte id, byte command, const QString &payload);
// Clears CComCtrl::findanswered before a discovery sweep asks again.
void clearfindanswered();

} // namespace framelink
