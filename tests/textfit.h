// Whether the texts of a rendered page stay inside their widgets: the ink
// of every shown label within the label, of every radio button's text within
// the room beside its indicator, and of every item of a combo box within the
// box's text field. Returns what overruns, one line each.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace textfit {

// Liberation Sans at 11 pixels runs up to 2 pixels wider than the Windows
// dialog face on a few strings ("10kHZ"); more than that is a fault.
constexpr int kSlack = 2;

inline QString overrun(const QWidget *w, const QString &text, int room)
{
    const int ink = w->fontMetrics().tightBoundingRect(text).right() + 1;
    return ink > room + kSlack ? QStringLiteral("%1 \"%2\": %3 > %4").arg(w->objectName(), text).arg(ink).arg(room) : QString();
}

inline QStringList overruns(const QWidget *page)
{
    QStringList out;
    auto add = [&out](const QString &line) {
        if (!line.isEmpty())
            out << line;
    };
    for (const QLabel *l : page->findChildren<QLabel *>()) {
        if (l->isVisibleTo(page) && !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull())
            add(overrun(l, l->text().trimmed(), l->contentsRect().width()));
    }
    for (const QRadioButton *r : page->findChildren<QRadioButton *>()) {
        if (!r->isVisibleTo(page) || r->text().isEmpty())
            continue;
        const int indicator = r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r)
                              + r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r);
        add(overrun(r, r->text(), r->width() - indicator));
    }
    for (const QComboBox *c : page->findChildren<QComboBox *>()) {
        if (!c->isVisibleTo(page))
            continue;
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.editable = c->isEditable();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            add(overrun(c, c->itemText(i), field.width()));
    }
    return out;
}

} // namespace textfit
