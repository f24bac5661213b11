// The two earlier builds' part of the main window (the hooks in mainwindow.h):
// the serial line is their only link, the list shows no online state and is
// held as a whole while busy, and the pages show from the start.
#include "mainwindow.h"

#include "formchtool.h"

void MainWindow::setupbuild() {}

void MainWindow::holdbuildcontrols(bool idle)
{
    formchtool->setEnabled(idle);
}

bool MainWindow::findonotherlink() { return false; }
void MainWindow::leaveotherlink() {}
void MainWindow::otherlinkdropped() {}
void MainWindow::serialchosen() {}
void MainWindow::frontfollowed() {}
void MainWindow::devicepicked() {}
