// The page's operation guard, shared by the page's sources: refuses to start
// while another operation runs, holds the shell's busy guard, owns the
// waited request and the busy cursor.
#pragma once

#include "formsetview.h"

#include <QApplication>

class FormSetView::Operation
{
public:
    explicit Operation(FormSetView *p)
        : page(p), request([p]() { return p->stopping(); })
    {
        if (page->active) {
            page = nullptr;
            return;
        }
        page->active = true;
        page->windowwasvisible = page->window()->isVisible();
        page->wait = &request;
        page->current = this;
        emit page->busychanged(true);
    }
    ~Operation()
    {
        if (!page)
            return;
        cursor(false);
        if (page->progress.value() >= 0)
            page->progress.reset();
        page->wait = nullptr;
        page->current = nullptr;
        page->active = false;
        emit page->busychanged(false);
    }
    Operation(const Operation &) = delete;
    Operation &operator=(const Operation &) = delete;

    bool refused() const { return page == nullptr; }
    // The window closed during a wait: end without further requests or boxes.
    bool halted() { return request.stopped(); }
    void cursor(bool on)
    {
        if (on == cursoron)
            return;
        cursoron = on;
        if (on)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }

private:
    FormSetView *page;
    WaitedRequest request;
    bool cursoron = false;
};
