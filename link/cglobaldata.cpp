#include "cglobaldata.h"

#include "eqtables.h"

#include <QCoreApplication>
#include <QTime>
#include <cstring>

CGlobalData *gdata = nullptr;

CGlobalData::CGlobalData() = default;

// The sub-windows belong to the main window's document area, which deletes
// them with itself; the record only points at them.
CGlobalData::~CGlobalData() = default;

void CGlobalData::copylogtexts()
{
    std::memcpy(logosend, logobitmap, sizeof logosend);
}

float CGlobalData::peqgaindb(int band) const
{
    return float(curdevice->peq[peqchannel][band].gain - 300) / 10.0f;
}

float CGlobalData::peqqvalue(int band) const
{
    const peqband &b = curdevice->peq[peqchannel][band];
    return peqbandq(b.type, b.q);
}

static int realmsecfield()
{
    return QTime::currentTime().msec();
}

static int (*delaymsclock)() = realmsecfield;

void setdelaymsclock(int (*msecfield)())
{
    delaymsclock = msecfield ? msecfield : realmsecfield;
}

int delayms(int n)
{
    const int t0 = delaymsclock();
    auto elapsed = [t0]() {
        const int now = delaymsclock();
        return now < t0 ? now + 1000 - t0 : now - t0;
    };
    int e = elapsed();
    while (e < n) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        e = elapsed();
    }
    return e;
}
