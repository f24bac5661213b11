// Whether the texts of a rendered page stay inside their widgets: the ink
// of every shown label within the label, of every radio button's and check
// box's text within the room beside its indicator, of every push button's
// icon and text within its contents (and a button a layout places given the
// width it asks for), and of every item of a combo box within the box's text
// field. Returns what overruns, one line each. And whether the open list of
// a combo box can be read: every row given the room it asks for, its text
// against its background at the contrast accessibility rules ask of text.
#pragma once

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <cmath>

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
    // A radio button's or check box's text has the room beside its indicator.
    const auto besideindicator = [&](const QAbstractButton *b, QStyle::PixelMetric indicator, QStyle::PixelMetric spacing) {
        if (!b->isVisibleTo(page) || b->text().isEmpty())
            return;
        const int taken = b->style()->pixelMetric(indicator, nullptr, b) + b->style()->pixelMetric(spacing, nullptr, b);
        add(overrun(b, b->text(), b->width() - taken));
    };
    for (const QRadioButton *r : page->findChildren<QRadioButton *>())
        besideindicator(r, QStyle::PM_ExclusiveIndicatorWidth, QStyle::PM_RadioButtonLabelSpacing);
    for (const QCheckBox *c : page->findChildren<QCheckBox *>())
        besideindicator(c, QStyle::PM_IndicatorWidth, QStyle::PM_CheckBoxLabelSpacing);
    for (const QPushButton *b : page->findChildren<QPushButton *>()) {
        if (!b->isVisibleTo(page) || b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        // The icon and the gap the styles leave between it and the text.
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        add(overrun(b, QString(b->text()).remove(QLatin1Char('&')), contents.width() - icon));
        const QLayout *placer = b->parentWidget() ? b->parentWidget()->layout() : nullptr;
        if (placer && placer->indexOf(const_cast<QPushButton *>(b)) >= 0 && b->width() < b->sizeHint().width())
            out << QStringLiteral("%1 \"%2\": laid out %3 wide, asks %4").arg(b->objectName(), b->text()).arg(b->width()).arg(b->sizeHint().width());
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

// The contrast of two colours as accessibility rules count it for text, from
// 1 (the same) to 21 (black on white); text asks for 4.5 at the least.
inline double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kTextContrast = 4.5;

// The row's text against its background, as drawn: the background is the
// colour most of the row shows, the text the pixel that stands out most.
inline double rowcontrast(const QImage &shot, const QRect &row)
{
    QHash<QRgb, int> count;
    const QRect r = row.intersected(shot.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++count[shot.pixel(x, y)];
    QRgb back = 0;
    int most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > most)
            most = it.value(), back = it.key();
    double best = 1.0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        best = std::max(best, contrast(it.key(), back));
    return best;
}

// Opens the list of `box` and reads each row: what cannot be read, one line
// each. The list is closed again.
inline QStringList unreadablelist(QComboBox *box)
{
    QStringList out;
    box->showPopup();
    QAbstractItemView *view = box->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        return {QStringLiteral("%1: its list does not open").arg(box->objectName())};
    for (int i = 0; i < box->count(); ++i) {
        const QModelIndex index = box->model()->index(i, box->modelColumn(), box->rootModelIndex());
        view->scrollTo(index);
        const QRect row = view->visualRect(index);
        const QString what = QStringLiteral("%1 \"%2\"").arg(box->objectName(), box->itemText(i));
        const int asks = view->sizeHintForIndex(index).width();
        if (asks > view->viewport()->width())
            out << QStringLiteral("%1: row %2 wide, asks %3").arg(what).arg(view->viewport()->width()).arg(asks);
        const double c = rowcontrast(view->viewport()->grab().toImage(), row);
        if (c < kTextContrast)
            out << QStringLiteral("%1: text on its background %2:1").arg(what).arg(c, 0, 'f', 2);
    }
    box->hidePopup();
    return out;
}

// Every list of the combo boxes `root` shows, read as above; `opened` gets
// the boxes' names.
inline QStringList unreadablelists(QWidget *root, QStringList *opened = nullptr)
{
    QStringList out;
    for (QComboBox *box : root->findChildren<QComboBox *>()) {
        if (!box->isVisible())
            continue;
        out << unreadablelist(box);
        if (opened)
            *opened << box->objectName();
    }
    return out;
}

} // namespace textfit
