// Start-up in the 2013-11 build: the window's title from config.txt.
#include "startbuild.h"

#include "cconfigfile.h"
#include "mainwindow.h"

// Read when the About box was made; an absent title leaves the window untitled.
void startbuild(MainWindow &window)
{
    window.setWindowTitle(CConfigFile::instance().value(QStringLiteral("Title")));
}
