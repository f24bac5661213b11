// Every message box of the program goes through here. A test installs a
// handler that records each box and answers it, so nothing blocks in a modal
// loop; without one the box is shown as usual. GUI thread only.
#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace msgbox {

struct Shown
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

using Handler = std::function<QMessageBox::StandardButton(const Shown &)>;

// Installs the handler that answers boxes instead of showing them; an empty
// one restores the real boxes.
void sethandler(Handler handler);

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                 const QString &text,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultbutton = QMessageBox::NoButton);

inline QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return show(parent, QMessageBox::Information, title, text, buttons);
}

inline QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return show(parent, QMessageBox::Warning, title, text, buttons);
}

inline QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok)
{
    return show(parent, QMessageBox::Critical, title, text, buttons);
}

inline QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::StandardButton defaultbutton = QMessageBox::NoButton)
{
    return show(parent, QMessageBox::Question, title, text, buttons, defaultbutton);
}

} // namespace msgbox

namespace msgbox {

// A yes/no question whose two buttons carry the given texts; Escape and the
// close button answer No. Tests see it as a box with Yes and No.
QMessageBox::StandardButton confirm(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                    const QString &text, const QString &yestext, const QString &notext);

} // namespace msgbox
