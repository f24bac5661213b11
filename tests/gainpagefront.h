// The gain page alone in a page area of its own, its window the context
// record's gain-page window, in front as the main window shows a page;
// cover() puts another page over it. The page stays the test's: the area
// lets it go before it closes.
#pragma once

#include "cglobaldata.h"

#include <QMdiArea>
#include <QMdiSubWindow>

struct GainPageInFront {
    explicit GainPageInFront(QWidget *page)
        : window(area.addSubWindow(page))
    {
        window->show();
        // Shown as the main window's page area is once a device is picked:
        // no page of a hidden area is in front.
        area.show();
        gdata->wingain = window;
    }
    ~GainPageInFront() { window->setWidget(nullptr); }
    GainPageInFront(const GainPageInFront &) = delete;
    GainPageInFront &operator=(const GainPageInFront &) = delete;

    void cover() { area.addSubWindow(new QWidget)->show(); }

    QMdiArea area;
    QMdiSubWindow *window;
};
