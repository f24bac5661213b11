#include "diagnostics.h"

// Warnings and worse would show; the program's own lines are debug lines.
Q_LOGGING_CATEGORY(lclink, "procctl.link", QtWarningMsg)
Q_LOGGING_CATEGORY(lcshell, "procctl.shell", QtWarningMsg)
