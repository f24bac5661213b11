// Every page and dialog of the program, as the user sees it offline with a
// device added by hand: the main window on each of its seven pages, its link
// settings dialogs and About box, and the program page's dialogs, each saved
// as a PNG. The folder is PROCCTL_RENDER_DIR, or the test's build folder; two
// trees' renders compared pixel for pixel show that a change left the looks
// alone. No link is opened; settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "buildconfig.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoginputstr.h"
#include "dialoglink.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "profile.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QtTest>

class TestPageRenders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void pages_data();
    void pages();
    void dialogs();

private:
    // Saves `w` under `name` with the program's name in front.
    void save(QWidget *w, const QString &name);

    TempSettings settings;
    MainWindow *window = nullptr;
    QDir out;
};

void TestPageRenders::initTestCase()
{
    QVERIFY(settings.dir.isValid());
    shellfixture::catchbadwarnings();
    // A caret that does not blink is drawn alike in every render.
    QApplication::setCursorFlashTime(0);
    // A page that says something offline (the program page's "请先联机")
    // is answered, not waited on.
    msgbox::sethandler([](const msgbox::Shown &) { return QMessageBox::Ok; });
    const QString dir = qEnvironmentVariable("PROCCTL_RENDER_DIR", QStringLiteral(QT_TESTCASE_BUILDDIR));
    QVERIFY(QDir().mkpath(dir));
    out = QDir(dir);
}

void TestPageRenders::cleanup()
{
    shellfixture::teardown(window);
    delete gdata;
    gdata = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

void TestPageRenders::save(QWidget *w, const QString &name)
{
    QApplication::processEvents();
    const QString path = out.filePath(QLatin1String(profile::programname) + QLatin1Char('-') + name + QStringLiteral(".png"));
    QVERIFY2(w->grab().save(path), qPrintable(path));
}

void TestPageRenders::pages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("overview") << "pushButton" << "page0-overview";
    QTest::newRow("gain") << "pushButton_2" << "page1-gain";
    QTest::newRow("delay") << "pushButton_3" << "page2-delay";
    QTest::newRow("graphic EQ") << "pushButton_4" << "page3-geq";
    QTest::newRow("limiter") << "pushButton_5" << "page4-limiter";
    QTest::newRow("parametric EQ") << "pushButton_6" << "page5-peq";
    QTest::newRow("programs") << "pushButton_7" << "page6-programs";
}

void TestPageRenders::pages()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QVERIFY(shellfixture::showwindow(window));
    window->addnewbtns();
    auto *slot = window->findChild<QPushButton *>(QStringLiteral("btnleft48X"));
    QVERIFY(slot);
    slot->click();
    auto *page = window->findChild<QPushButton *>(button);
    QVERIFY(page);
    page->click();
    save(window, name);
}

void TestPageRenders::dialogs()
{
    QVERIFY(shellfixture::showwindow(window));
    window->addnewbtns();
    window->findChild<QPushButton *>(QStringLiteral("btnleft48X"))->click();
    const auto show = [this](QWidget *w, const char *name) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        save(w, QLatin1String(name));
        w->hide();
    };
    show(aboutdlg, "dialog-about");
    show(comdlg, "dialog-serial");
#if PROCCTL_HAS_TCP
    show(tcpdlg, "dialog-tcpip");
#endif
    DialogCopy copy(window);
    show(&copy, "dialog-copy");
    DialogLink link(window);
    show(&link, "dialog-link");
    DialogDeviceLock lock(window);
    show(&lock, "dialog-devicelock");
    DialogInputStr input(window);
    show(&input, "dialog-inputname");
}

QTEST_MAIN(TestPageRenders)
#include "tst_pagerenders.moc"
