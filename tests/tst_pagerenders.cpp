// Every page and dialog of the program, as the user sees it offline with a
// device added by hand: the main window on each of its seven pages, its link
// settings dialogs and About box, and the program page's dialogs, each saved
// as a PNG. The folder is PROCCTL_RENDER_DIR, or the test's build folder; two
// trees' renders compared pixel for pixel show that a change left the looks
// alone. No link is opened; settings live in a temporary folder.
// The two-state switches are rendered too, from a record that holds some of
// them on: each shows its state, a lit green lamp exactly when it is on.
// Every page is dark to its top, every dialog's texts fit their controls,
// and every combo box's open list can be read.
#include "appglobals.h"
#include "appstyle.h"
#include "buildconfig.h"
#include "cdevicedata.h"
#include "cglobaldata.h"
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
#include "skintable.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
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
    void switchlamps_data();
    void switchlamps();
    void dialogs();
    void lists();

private:
    // Shows the window with a 4-in/8-out device added by hand and picks it;
    // the device button, whose click picks it again, goes to `slot`.
    bool showdevice(QPushButton *&slot);
    // Opens the page of the page button `button` and saves the window as `name`.
    bool showpage(const QString &button, const QString &name);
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

bool TestPageRenders::showdevice(QPushButton *&slot)
{
    if (!shellfixture::showwindow(window))
        return false;
    window->addnewbtns();
    slot = window->findChild<QPushButton *>(QStringLiteral("btnleft48X"));
    if (!slot)
        return false;
    slot->click();
    return true;
}

bool TestPageRenders::showpage(const QString &button, const QString &name)
{
    auto *page = window->findChild<QPushButton *>(button);
    if (!page)
        return false;
    page->click();
    save(window, name);
    return true;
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

// The share of the pixels in the top `rows` rows of the page `sub` holds, as
// its window draws them, that are light, as the platform's window background
// is where nothing of the page covers it.
static double lighttop(QMdiSubWindow *sub, int rows)
{
    const QWidget *page = sub->widget();
    const QImage shot = sub->grab(QRect(page->mapTo(sub, QPoint(0, 0)), QSize(page->width(), rows))).toImage();
    int light = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            light += qGray(shot.pixel(x, y)) >= 200;
    return double(light) / (shot.width() * shot.height());
}

void TestPageRenders::pages()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QPushButton *slot = nullptr;
    QVERIFY(showdevice(slot));
    QVERIFY(showpage(button, name));
    // The pages are dark to their top edge, under the skins and between them.
    QMdiSubWindow *front = window->mdiArea->activeSubWindow();
    QVERIFY(front && front->widget());
    const double light = lighttop(front, 10);
    QVERIFY2(light < 0.05, qPrintable(QStringLiteral("%1 of the top rows light").arg(light, 0, 'f', 2)));
}

namespace {

// The record field a row's switches show.
enum Field { DelayOn, Polarity, LimiterOn };

// The delay steps of 2000.02 ms, the longest delay.
constexpr int kTopDelay = 95239;

// A lamp pixel lit green; the unlit lamps and the keys around them are not.
bool green(QRgb c)
{
    return qGreen(c) >= 140 && qGreen(c) >= qRed(c) + 60 && qGreen(c) >= qBlue(c) + 40;
}

} // namespace

void TestPageRenders::switchlamps_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form"); // the page holding the switches (their names repeat on other pages)
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("switches"); // switch n shows channel (or output) n
    QTest::addColumn<int>("on");               // the channels the record holds on, bit n for switch n
    QTest::addColumn<QPoint>("lamp");

    // Each page's switches twice, every other one on and then the others:
    // every switch is seen on and off, beside neighbours in the other state.
    const auto both = [](const char *what, const char *button, const char *form, const char *name, Field field,
                         const QStringList &switches, const QPoint &lamp) {
        const int all = (1 << switches.size()) - 1;
        const int odd = 0x555 & all;
        for (const int on : {odd, all & ~odd}) {
            QTest::addRow("%s: switches %s on", what, on == odd ? "1, 3, 5, ..." : "2, 4, 6, ...")
                << button << form << QStringLiteral("%1-%2").arg(QLatin1String(name), on == odd ? "a" : "b")
                << int(field) << switches << on << lamp;
        }
    };
    const QPoint toggle(skin::toggleLamp.x, skin::toggleLamp.y);
    const QPoint key(skin::lampKeyLamp.x, skin::lampKeyLamp.y);
#if PROCCTL_DELAY_SWITCHES
    both("delay", "pushButton_3", "FormDelay", "page2-delay-switches", DelayOn,
         {"delayswitch1", "delayswitch2", "delayoswitch3", "delayswitch4", "delayswitch01", "delayswitch02",
          "delayswitch03", "delayswitch04", "delayswitch05", "delayswitch06", "delayswitch07", "delayswitch08"},
         toggle);
#endif
    both("180 degrees", "pushButton", "FormMainView", "page0-overview-polarity", Polarity,
         {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4", "btnlimiton_5", "btnlimiton_6",
          "btnlimiton_7", "btnlimiton_8"},
         key);
#if PROCCTL_LIMIT_SWITCHES
    // The page shows OUT1-4 of the outputs.
    both("limiter on", "pushButton_5", "FormLimit", "page4-limiter-switches", LimiterOn,
         {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4", "btnlimiton", "btnlimiton_2",
          "btnlimiton_3", "btnlimiton_4"},
         key);
#endif
}

// The record is set as a processor's settings would be read into it, the
// device picked again so every page reloads it, and each switch rendered.
void TestPageRenders::switchlamps()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, name);
    QFETCH(int, field);
    QFETCH(QStringList, switches);
    QFETCH(int, on);
    QFETCH(QPoint, lamp);

    QPushButton *slot = nullptr;
    QVERIFY(showdevice(slot));
    CDeviceData *d = gdata->curdevice;
    QVERIFY(d);
    for (int n = 0; n < switches.size(); ++n) {
        const bool lit = on & (1 << n);
        switch (field) {
        case DelayOn:
            d->delays[n].on = lit ? 0x80 : 0;
            d->delays[n].low = kTopDelay & 0xff;
            d->delays[n].high = kTopDelay >> 8;
            break;
        case Polarity:
            d->phase[n] = lit ? 1 : 0;
            break;
        case LimiterOn:
            d->limits[n].knee() = lit ? 1 : 0;
            break;
        }
    }
    slot->click();
    QVERIFY(showpage(button, name));

    auto *shown = window->findChild<QWidget *>(form);
    QVERIFY(shown);
    for (int n = 0; n < switches.size(); ++n) {
        const bool lit = on & (1 << n);
        auto *sw = shown->findChild<QPushButton *>(switches.at(n));
        QVERIFY2(sw && sw->isVisible(), qPrintable(switches.at(n)));
        QCOMPARE(sw->isChecked(), lit);
        const QImage shot = sw->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QRgb c = shot.pixel(lamp + QPoint(dx, dy));
                QVERIFY2(green(c) == lit, qPrintable(QStringLiteral("%1 %2: lamp pixel %3").arg(
                                              switches.at(n), lit ? QStringLiteral("on") : QStringLiteral("off"),
                                              QColor(c).name())));
            }
        }
    }
}

void TestPageRenders::dialogs()
{
    QPushButton *slot = nullptr;
    QVERIFY(showdevice(slot));
    // Each dialog saved, and every text of it checked to show whole.
    QStringList overruns;
    const auto show = [this, &overruns](QWidget *w, const char *name) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        save(w, QLatin1String(name));
        overruns << textfit::overruns(w);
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

    // The About box's buttons also with the icons a desktop gives dialog
    // buttons (the offscreen platform gives none).
    auto *box = aboutdlg->findChild<QDialogButtonBox *>();
    QVERIFY(box);
    const auto icons = [box](bool on) {
        for (QAbstractButton *b : box->buttons()) {
            const auto which = box->standardButton(b) == QDialogButtonBox::Ok ? QStyle::SP_DialogOkButton
                                                                              : QStyle::SP_DialogCancelButton;
            b->setIcon(on ? b->style()->standardIcon(which) : QIcon());
        }
    };
    icons(true);
    show(aboutdlg, "dialog-about-icons");
    icons(false);
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
}

// Every combo box's list, on every page and in every dialog, opened as the
// user opens it under the program's style sheet: each row whole, its text
// readable on its background. The crossover slopes show for an output.
void TestPageRenders::lists()
{
    QPushButton *slot = nullptr;
    QVERIFY(showdevice(slot));
    QStringList unreadable, opened;
    for (QPushButton *button : shellfixture::pagebuttons(window)) {
        button->click();
        unreadable << textfit::unreadablelists(window, &opened);
    }
    window->pushButton_6->click();
    auto *output = gdata->wineq->findChild<QPushButton *>(QStringLiteral("btnout1"));
    QVERIFY(output);
    output->click();
    unreadable << textfit::unreadablelists(window, &opened);
    DialogInputStr input(window);
    QWidget *const dialogs[] = {comdlg, &input};
    for (QWidget *w : dialogs) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        unreadable << textfit::unreadablelists(w, &opened);
        w->hide();
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QLatin1Char('\n'))));
    QStringList families = {"cbxHPFSlope", "cbxHPFSlope_9", "cbxHPFSlopehigh", "cbxHPFSlopelow",
                            "portNameComboBox", "stopBitsComboBox", "cbxnewid"};
#if !PROCCTL_LIMIT_SWITCHES
    families << "comboxlimit" << "comboxlimit4" << "comboxlimit8";
#endif
    for (const QString &name : families)
        QVERIFY2(opened.contains(name), qPrintable(name + QStringLiteral(" not opened")));
}

QTEST_MAIN(TestPageRenders)
#include "tst_pagerenders.moc"
