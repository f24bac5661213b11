#include "lockcover.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace {
// Marks the controls a cover disabled, one mark per cover, so that only those
// are enabled again, and only once no cover of the page holds them.
const char *const kCovered = "procctlLockCovered";

QByteArray markof(const QWidget *cover)
{
    return QByteArray(kCovered) + '_' + QByteArray::number(quintptr(cover), 16);
}

bool heldbyany(const QWidget *w)
{
    for (const QByteArray &name : w->dynamicPropertyNames())
        if (name.startsWith(kCovered) && w->property(name.constData()).toBool())
            return true;
    return false;
}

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
    const QByteArray mark = markof(cover);
    for (QWidget *w : parent->findChildren<QWidget *>()) {
        if (w == cover || cover->isAncestorOf(w) || !takesinput(w))
            continue;
        const QRect place(w->mapTo(parent, QPoint(0, 0)), w->size());
        const bool under = shown && place.intersects(area);
        const bool ours = w->property(mark.constData()).toBool();
        if (under && !ours && (heldbyany(w) || !w->testAttribute(Qt::WA_ForceDisabled))) {
            w->setProperty(mark.constData(), true);
            w->setEnabled(false);
        } else if (!under && ours) {
            w->setProperty(mark.constData(), QVariant());
            if (!heldbyany(w))
                w->setEnabled(true);
        }
    }
}

bool coveredbylock(const QWidget *control)
{
    return heldbyany(control);
}
