#include "cglobaldata.h"

#include "eqtables.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <algorithm>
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

static DelayMsClock delaymsclock = realmsecfield;

DelayMsClock setdelaymsclock(DelayMsClock msecfield)
{
    const DelayMsClock was = delaymsclock;
    delaymsclock = msecfield ? msecfield : realmsecfield;
    return was == realmsecfield ? nullptr : was;
}

void DelayClock::restart()
{
    last = delaymsclock();
    total = 0;
}

int DelayClock::elapsed()
{
    const int now = delaymsclock();
    total += now < last ? now + 1000 - last : now - last;
    last = now;
    return total;
}

int DelayClock::pollms(int left)
{
    return delaymsclock == realmsecfield ? std::clamp(left, 1, 500) : 1;
}

// The wait sleeps on a timer inside a local event loop, so events are still
// processed and the thread uses next to no processor time. On the real clock
// the timer runs for the time left; a test's clock is looked at every
// millisecond, since it may run faster than the real one.
int delayms(int n)
{
    DelayClock clock;
    int e = clock.elapsed();
    if (e >= n)
        return e;
    if (!QCoreApplication::instance()) {
        while (e < n) {
            QThread::msleep(1);
            e = clock.elapsed();
        }
        return e;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (e < n) {
        timer.start(DelayClock::pollms(n - e));
        loop.exec();
        // Ended early by the application quitting: every loop started now
        // returns at once, so the rest of the wait sleeps in small steps.
        if (timer.isActive()) {
            timer.stop();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::msleep(1);
        }
        e = clock.elapsed();
    }
    return e;
}
