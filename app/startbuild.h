// The step of start-up that differs by build, taken by main once the window
// is styled and before it shows; like the main window's hooks, each build's
// own source defines it: the 2013-11 build titles the window from its
// configuration file (builds/2013-11/app/startbuild.cpp), the others take no
// step of their own (startbuild.cpp beside this file).
#pragma once

class MainWindow;

void startbuild(MainWindow &window);
