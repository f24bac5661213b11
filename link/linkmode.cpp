#include "linkmode.h"

#include "profile.h"

#include <atomic>

static std::atomic<int> g_linkmode{kLinkNone};

// A build without TCP/IP has no link mode: its link is the serial port,
// whenever one is open.
int linkmode() { return profile::hastcp ? g_linkmode.load() : int(kLinkSerial); }
void setlinkmode(int mode) { g_linkmode.store(mode); }
