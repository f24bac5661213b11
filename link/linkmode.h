// Which link carries the requests: 0 none, 1 serial, 2 TCP/IP. Written by the
// GUI thread, read by the frame layer and the worker threads.
#pragma once

enum LinkMode { kLinkNone = 0, kLinkSerial = 1, kLinkTcp = 2 };

int linkmode();
void setlinkmode(int mode);
