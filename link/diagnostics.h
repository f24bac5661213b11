// The program's diagnostic lines (the TCP/IP link and its dialog, the main
// window's start-up restore and device list). Quiet unless enabled:
//   QT_LOGGING_RULES="procctl.*.debug=true" ./procctl
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lclink)    // procctl.link
Q_DECLARE_LOGGING_CATEGORY(lcshell)   // procctl.shell
