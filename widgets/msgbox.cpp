#include "msgbox.h"

namespace msgbox {

namespace {
Handler &installed()
{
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
    if (defaultbutton != QMessageBox::NoButton)
        box.setDefaultButton(defaultbutton);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace msgbox
