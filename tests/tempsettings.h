// Keeps every setting a test reads or writes in a folder of its own that
// dies with the test: nothing stored on this machine (a "TCP" link mode, an
// address) can reach the test, and the test leaves nothing behind. The port
// list holds only the names the test stores, so no real port is ever opened.
#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "portnames.h"

struct TempSettings {
    TempSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path());
        setsystemportsreported(false);
    }
    QTemporaryDir dir;
};
