// Which of a page's loads is the newest. A load that waits (delayms runs
// events, so another click or a refresh can start a newer load meanwhile)
// takes a ticket when it starts and, after each wait, goes on only while its
// ticket is still the newest: the newest load alone writes the widgets, the
// buttons and the suppress flag, and an older one just returns.
#pragma once

#include "cglobaldata.h"

#include <QObject>
#include <QPointer>

class NewestLoad
{
public:
    int start() { return ++latest; }
    bool newest(int ticket) const { return ticket == latest; }

    // delayms(ms), then whether owner (the page holding this) still exists
    // and the load holding ticket is still its newest.
    bool wait(QObject *owner, int ticket, int ms)
    {
        const QPointer<QObject> alive(owner);
        delayms(ms);
        return alive && newest(ticket);
    }

private:
    int latest = 0;
};
