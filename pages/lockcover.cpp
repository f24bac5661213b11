/*
 * Shows or hides a cover and keeps the enabled state of the controls beneath it in step. A
 * property on each control it disables records that fact, so a later call, or coveredbylock, can
 * tell them from controls that were disabled elsewhere.
 */
#include "lockcover.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace {
// Marks the controls a cover disabled, so that only those are enabled again.
const char *const kCovered = "procctlLockCovered";

bool takesinput(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton *>(w);
}
}

void showlockcover(QWidget *cover, bool shown)
{
    cover->setVisible(shown);
    QWidget *parent = cover->parentWidget();
    if (!parent)
        return;
    const QRect area = cover->geometry();
    for (QWidget *w : parent->findChildren<QWidget *>()) {
        if (w == cover || cover->isAncestorOf(w) || !takesinput(w))
            continue;
        const QRect place(w->mapTo(parent, QPoint(0, 0)), w->size());
        const bool under = shown && place.intersects(area);
        const bool ours = w->property(kCovered).toBool();
        // A control already disabled on its own account is not marked, so it stays disabled once
        // the cover goes.
        if (under && !ours && !w->testAttribute(Qt::WA_ForceDisabled)) {
            w->setProperty(kCovered, true);
            w->setEnabled(false);
        } else if (!under && ours) {
            w->setProperty(kCovered, QVariant());
            w->setEnabled(true);
        }
    }
}

bool coveredbylock(const QWidget *control)
{
    return control->property(kCovered).toBool();
}
