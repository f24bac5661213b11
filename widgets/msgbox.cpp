/*
 * Routes message boxes either to an installed handler or to a real modal QMessageBox. Both show
 * and confirm check the handler first and return its answer unchanged, before any box is built.
 */
#include "msgbox.h"

#include <QPushButton>
#include <QAbstractButton>

namespace msgbox {

namespace {
Handler &installed()
{
    // Built on first use and empty by default, which tests as false and selects the real boxes.
    static Handler h;
    return h;
}
}

void sethandler(Handler handler)
{
    installed() = std::move(handler);
}

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultbutton)
{
    if (const Handler &h = installed())
        return h(Shown{icon, title, text, buttons});
    QMessageBox box(icon, title, text, buttons, parent);
    // Confirmations answer with the program's own words.
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("是"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("否"));
    if (defaultbutton != QMessageBox::NoButton)
        box.setDefaultButton(defaultbutton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace msgbox

namespace msgbox {

QMessageBox::StandardButton confirm(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, const QString &yestext, const QString &notext)
{
    if (const Handler &h = installed())
        return h(Shown{icon, title, text, QMessageBox::Yes | QMessageBox::No});
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    QPushButton *yes = box.addButton(yestext, QMessageBox::AcceptRole);
    QPushButton *no = box.addButton(notext, QMessageBox::RejectRole);
    // Makes Escape and closing the window count as the No button.
    box.setEscapeButton(no);
    box.exec();
    // With custom buttons the result of exec() is not a StandardButton, so the clicked button is
    // compared instead.
    return box.clickedButton() == yes ? QMessageBox::Yes : QMessageBox::No;
}

} // namespace msgbox
