// A page's view update, alike on every page: redraw the lock cover, reload
// the widgets from the current record, then show the model's strips. The
// reload waits and lets events run, so the user may pick another device
// meanwhile; that starts a newer update, which shows the device picked last,
// and the older one then leaves the layout to it.
#pragma once

class ViewUpdate
{
public:
    // guitype 0, 1, 2 is the model's layout; any other value only redraws
    // the cover.
    template <class Lock, class Reload, class Layout>
    void run(int guitype, Lock lock, Reload reload, Layout layout)
    {
        lock();
        if (guitype < 0 || guitype > 2)
            return;
        const int mine = ++generation;
        reload();
        if (mine == generation)
            layout(guitype);
    }

private:
    int generation = 0;
};
