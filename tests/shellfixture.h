// What the tests of the whole main window share: the window with its three
// dialogs made as main makes them, the tear-down that leaves no device and
// no link behind, a faster clock for the program's waits, and a catcher for
// warnings that mean a broken form or style sheet.
#pragma once

#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "mainwindow.h"

#include <QSignalSpy>
#include <QStringList>
#include <algorithm>

namespace shellfixture {

inline MainWindow *makewindow()
{
    // The fonts the program maps at start-up, so renders show its texts.
    mapwindowsfonts();
    gdata = new CGlobalData;
    auto *window = new MainWindow;
    aboutdlg = new DialogAbout(window);
    comdlg = new DialogCom(window);
    tcpdlg = new forsettcpip(window);
    return window;
}

inline void teardown(MainWindow *&window)
{
    delete window;
    window = nullptr;
    while (!devicelist().isEmpty())
        removedevicedata(devicelist().first()->model, devicelist().first()->address);
    setlinkmode(kLinkNone);
}

// The program's waits keep their real length: they are the time the
// emulated processor has to answer, and a loaded machine needs all of it.
// The tests wait for what arrives, never for a time of their own.
inline void usefastclock()
{
    setdelaymsclock(nullptr);
}

// Runs the start-up link restore now (no flag stored: it only writes one),
// so that its timer cannot fire later and toggle a link the test opened.
inline void restorenow(MainWindow *window)
{
    window->Time_set();
}

// A reply to the previous window's goodbye may still wait on the line just
// opened: let it arrive (it finds no device selected) before going on.
inline void drainstalereplies()
{
    QSignalSpy stale(&comctrl(), &CComCtrl::connectok);
    stale.wait(1000);
}

inline QStringList &badwarnings()
{
    static QStringList list;
    return list;
}

// Collects the warnings of a missing connect-by-name slot, an unknown style
// property, a sheet that does not parse or a skin that does not load.
inline void catchbadwarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        static const char *const bad[] = {"No matching signal", "Unknown property", "Could not parse", "Could not create pixmap"};
        const bool isbad = std::any_of(std::begin(bad), std::end(bad), [&text](const char *b) { return text.contains(QLatin1String(b)); });
        if (type == QtWarningMsg && isbad)
            badwarnings().append(text);
        previous(type, context, text);
    });
}

} // namespace shellfixture
