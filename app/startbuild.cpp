// Start-up in the builds without a configuration file: nothing of their own.
#include "startbuild.h"

void startbuild(MainWindow &) {}
