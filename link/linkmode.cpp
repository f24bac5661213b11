#include "linkmode.h"

#include <atomic>

static std::atomic<int> g_linkmode{kLinkNone};

int linkmode() { return g_linkmode.load(); }
void setlinkmode(int mode) { g_linkmode.store(mode); }
