#include "appglobals.h"
#include "appstyle.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "mainwindow.h"
#include "startbuild.h"

#if PROCCTL_HAS_TCP
#include "forsettcpip.h"
#endif

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

// Texts in this program are UTF-8 throughout, so no locale codec is set up.
static int run(QApplication &app)
{
    mapwindowsfonts();
    gdata = new CGlobalData;
    MainWindow window;
    aboutdlg = new DialogAbout(&window);
    comdlg = new DialogCom(&window);
#if PROCCTL_HAS_TCP
    tcpdlg = new forsettcpip(&window);
#endif

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->geometry();
        const QRect win = window.geometry();
        window.move((desk.width() - win.width()) / 2, (desk.height() - win.height()) / 2);
    }

    applystylesheet(&window);
    startbuild(window);

    window.show();
    return app.exec();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    try {
        return run(app);
    } catch (const QString &text) {
        // Last resort for a text thrown anywhere below; nothing here throws one.
        auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Error"), text, QMessageBox::Ok);
        box->setWindowIcon(app.windowIcon());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->exec();
        return 0;
    }
}
