#include "buildconfig.h"
#include "cglobaldata.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    gdata = new CGlobalData;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral(PROCCTL_BUILD_NAME));
    window.resize(1024, 768);
    window.show();
    const int rc = app.exec();
    delete gdata;
    gdata = nullptr;
    return rc;
}
