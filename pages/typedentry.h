// Boxes that take a typed value. In the builds whose profile asks for it,
// whatever became of the entry (applied, refused because the box had lost the
// focus, clamped, or equal to the value already held), once editing ends the
// box shows the value in effect again, so nothing typed stays on screen as if
// it were in effect. The full build's boxes keep the typed text.
#pragma once

#include "profile.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

// `shown` gives the text (or number) of the value in effect. Connect after
// the form's by-name slots are set up, so that it runs after them.
template <class Shown>
void showineffect(QLineEdit *box, Shown shown)
{
    if (!profile::typedshowsineffect)
        return;
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, shown]() {
        const QString text = shown();
        if (box->text() != text)
            box->setText(text);
    });
}

template <class Shown>
void showineffect(QDoubleSpinBox *box, Shown shown)
{
    if (!profile::typedshowsineffect)
        return;
    QObject::connect(box, &QDoubleSpinBox::editingFinished, box, [box, shown]() {
        const double value = shown();
        if (box->value() != value)
            box->setValue(value);
    });
}

// Called first in the page's destructor: the boxes lose their focus while
// the page is taken down, and the value in effect is then no longer there to
// be read.
inline void endshowineffect(QWidget *page)
{
    for (QLineEdit *b : page->findChildren<QLineEdit *>())
        QObject::disconnect(b, &QLineEdit::editingFinished, b, nullptr);
    for (QDoubleSpinBox *b : page->findChildren<QDoubleSpinBox *>())
        QObject::disconnect(b, &QDoubleSpinBox::editingFinished, b, nullptr);
}

// On a dialog page without a key handler of its own, Return in a box ends the
// entry and must press no button: the dialog would otherwise click its
// default button (a step button, say) after the entry was taken.
inline void returnpressesnobutton(QWidget *page)
{
    for (QPushButton *b : page->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
