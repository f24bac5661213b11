// The TCP/IP settings dialog, one for the whole run, in the builds that have
// a TCP/IP link.
#include "appglobals.h"

forsettcpip *tcpdlg = nullptr;
