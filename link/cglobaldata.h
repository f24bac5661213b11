// The application context record: the selected device, the send-suppress
// flags, the request text under construction, the page sub-windows, the
// device-button slots, the pages' channels and display caches. One instance,
// created by main and reached through gdata; GUI thread only.
#pragma once

#include "cdevicedata.h"

#include <QString>

class QMdiSubWindow;

class CGlobalData
{
public:
    CGlobalData();
    ~CGlobalData();
    CGlobalData(const CGlobalData &) = delete;
    CGlobalData &operator=(const CGlobalData &) = delete;

    byte inputlinked = 0;
    byte outputlinked = 0;
    byte gainpageshown = 0;
    byte nosendgain = 0;
    byte nosenddelay = 0;
    byte nosendgeq = 0;
    byte nosendpeq = 0;
    byte nosendlimit = 0;
    int logreturncount = 0;
    byte connectmode = 0;          // 0 none, 1 serial, 2 TCP/IP
    byte logobitmap[1000] = {};    // bytes 0..527: 11 rows of 48
    byte logosend[proto::kLogoRows * proto::kLogoRowSize] = {};
    QString cmdstring;
    CDeviceData *curdevice = nullptr;
    QMdiSubWindow *winmain = nullptr;
    QMdiSubWindow *wingain = nullptr;
    QMdiSubWindow *windelay = nullptr;
    QMdiSubWindow *wineq = nullptr;
    QMdiSubWindow *wingeq = nullptr;
    QMdiSubWindow *winlimit = nullptr;
    QMdiSubWindow *winset = nullptr;
    byte slotused[13] = {};
    QString slotlabels[13];
    byte slotfound[13] = {};
    byte slotonline[13] = {};
    byte curslot = 0;
    byte curmodel = proto::kModel48;
    byte curaddress = 0;
    float gaindb[proto::kChannels] = {};
    int peqchannel = 0;
    int geqchannel = 0;
    int gainjump = 0;
    int delayjump = 0;
    int geqjump = 0;
    int eqjump = 0;
    int limitjump = 0;
    byte maximized = 0;
    float delaymsec[proto::kChannels] = {};
    int ratiocache[proto::kChannels] = {};
    int thresholdcache[proto::kChannels] = {};
    double geqdb[proto::kGeqBands] = {};

    void setslotlabel(int n, const QString &text) { slotlabels[n] = text; }
    QString slotlabel(int n) const { return slotlabels[n]; }
    void copylogtexts();
    // Gain in dB and Q of band `band` of channel peqchannel of curdevice.
    float peqgaindb(int band) const;
    float peqqvalue(int band) const;
};

extern CGlobalData *gdata;

// Waits n milliseconds (n below 1000) while processing GUI events, measured
// on the millisecond field of the time of day; returns the elapsed time. The
// wait sleeps on a timer: it costs no processor time.
int delayms(int n);
// Tests replace the clock that delayms reads (nullptr restores the real one);
// the clock replaced is returned (nullptr for the real one), to be put back.
using DelayMsClock = int (*)();
DelayMsClock setdelaymsclock(DelayMsClock msecfield);

// Time on the clock delayms reads, for delayms and for a wait that must not
// process events. A millisecond field tells apart less than a second, so
// elapsed() is read at least every pollms().
class DelayClock
{
public:
    DelayClock() { restart(); }
    void restart();
    // Milliseconds since the start or the last restart.
    int elapsed();
    // How long a wait sleeps before it reads the clock again, with `left` to
    // go: on the real clock the time left, half a second at most; a test's
    // clock, which may run faster, is read every millisecond.
    static int pollms(int left);

private:
    int last = 0;
    int total = 0;
};
