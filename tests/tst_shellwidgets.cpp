// The toolbar, the device list and the about box on their own: what each
// button raises or refuses, how the list draws and selects its slots, and the
// about texts. Modal dialogs are recorded and closed by a watcher timer.
#include "appglobals.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "formchtool.h"
#include "formtoolbutton.h"
#include "tempsettings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Filled by recordwarnings while a test runs, emptied by init before each data row and required to
// be empty by cleanup, so a warning counts against the row that caused it.
QStringList nomatchwarnings;
// The handler that was active before initTestCase installed recordwarnings. Messages are passed on
// to it, and cleanupTestCase puts it back.
QtMessageHandler previoushandler = nullptr;

// Every by-name slot must find its signal; the warning is otherwise easy to miss.
void recordwarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt prints this text when its by-name connection finds a slot called on_<object>_<signal> but
    // no child object and signal to go with it. The message is kept and still falls through to the
    // previous handler, so it also appears in the test log.
    if (text.contains(QLatin1String("No matching signal")))
        nomatchwarnings.append(text);
    // The skins are compiled into the programs, not into this test.
    if (text.startsWith(QLatin1String("Could not create pixmap from :/")))
        return;
    // The handler may be null, because qInstallMessageHandler returns only what was installed
    // before it.
    if (previoushandler)
        previoushandler(type, context, text);
}

// A snapshot taken while the dialog is up, because a one-use dialog is already gone when the click
// returns and the test makes its comparisons.
struct SeenDialog {
    QString classname;
    QString title;
    QString text;
    QWidget *parent = nullptr;
    // Kept for comparing identity only. The dialog may have been destroyed by the time the test
    // reads this, so it must not be dereferenced.
    QDialog *dialog = nullptr;
};

// Records each modal dialog that comes up, lets the test act on it, then
// closes it so that the click under test returns.
struct ModalWatcher {
    using Action = std::function<void(QDialog *)>;

    // The watcher has to exist before the click or exec() under test. That call blocks in the
    // dialog's own event loop, and the timer firing inside that loop is what gets the test out
    // again. Without an action the dialog is recorded and rejected.
    explicit ModalWatcher(Action act = {})
        : action(std::move(act))
    {
        // Five milliseconds keeps the wait for each dialog short. While no dialog is open a tick
        // does nothing, so the interval does not affect the results.
        timer.setInterval(5);
        // The lambda captures this, so a watcher must stay where it was built. The timer is a
        // member and stops with the watcher.
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    // One tick handles at most one dialog, the active modal one: record it, run the action, then
    // reject it if it is still open. Two dialogs opened one after the other give two entries in
    // seen, which is how the tests count them.
    void poll()
    {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The cast gives null both when no modal widget is active and when the active one is not a
        // QDialog. A dialog that is not yet visible, or no longer visible, is left for a later
        // tick.
        if (!d || !d->isVisible())
            return;
        SeenDialog s;
        s.classname = QString::fromLatin1(d->metaObject()->className());
        s.title = d->windowTitle();
        // Only a message box has a text of its own to record. For other dialogs the field stays
        // empty.
        if (auto *box = qobject_cast<QMessageBox *>(d))
            s.text = box->text();
        s.parent = d->parentWidget();
        s.dialog = d;
        seen.append(s);
        if (action)
            action(d);
        // An action may have closed the dialog itself, as in aboutcloses. Rejecting only a visible
        // dialog leaves the result of that close alone, so an OK click still makes exec() return
        // Accepted.
        if (d->isVisible())
            d->reject();
    }

    Action action;
    QTimer timer;
    QList<SeenDialog> seen;
};

// Looks through all descendants by object name and returns null when there is no such button. The
// form tests check for that before they use the pointer.
QPushButton *button(QWidget *w, const QString &name)
{
    return w->findChild<QPushButton *>(name);
}

// Indexed by slot number, in the order in which FormChTool declares its click slots, which
// listmethods relies on. From slot 3 on the suffix is the slot number minus one: slot 3 is
// btnleft48X_2 and slot 12 is btnleft48X_11.
const char *const kSlotNames[FormChTool::kSlots] = {
    "btnleft48X",   "btnleft26X",   "btnleft26X_2", "btnleft48X_2", "btnleft48X_3",
    "btnleft48X_4", "btnleft48X_5", "btnleft48X_6", "btnleft48X_7", "btnleft48X_8",
    "btnleft48X_9", "btnleft48X_10", "btnleft48X_11"};

QPushButton *slotbutton(FormChTool &list, int n)
{
    return button(&list, QLatin1String(kSlotNames[n]));
}

// Reads the colour that the style sheet really produced, not the sheet's text. A sheet reaches the
// palette only when the widget is polished, and a button that was never shown may not have been,
// hence ensurePolished.
QColor textcolour(QPushButton *b)
{
    b->ensurePolished();
    return b->palette().color(QPalette::ButtonText);
}

// Renders the widget as it looks now, including hover and pressed state, and samples the middle.
// The mask drops the alpha byte, so opaque red, 0xFFFF0000, comes out as 0xFF0000 and compares
// equal to the plain constant.
QRgb centrepixel(QWidget *w)
{
    const QImage img = w->grab().toImage();
    return img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, feeds each test from the _data
// slot of the same name, and calls init and cleanup around every data row. The tests talk to the
// widgets through the globals gdata and comdlg, so a test can depend only on what init sets and on
// what it sets itself.
class TestShellWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void toolbarform_data();
    void toolbarform();
    void toolbarmethods();
    void toolbarbuttons_data();
    void toolbarbuttons();
    void toolbaroverview_data();
    void toolbaroverview();
    void toolbarcomdialogreused();
    void connectlook_data();
    void connectlook();
    void connectlookbeatsstylesheet();

    void listform();
    void listmethods();
    void listconstructor();
    void listlooks_data();
    void listlooks();
    void listvisibility_data();
    void listvisibility();
    void listselection_data();
    void listselection();
    void listkeepscheck();
    void listclick();
    void listclamps_data();
    void listclamps();
    void listaddress_data();
    void listaddress();
    void listenable_data();
    void listenable();

    void abouttexts_data();
    void abouttexts();
    void aboutform();
    void aboutcloses_data();
    void aboutcloses();

private:
    // As a member it exists before initTestCase creates the first global and lasts until after
    // cleanupTestCase has deleted the last one.
    TempSettings settings;
    // Owns the two subwindows that gdata->winmain and gdata->winset point to, so those pointers
    // are valid only while the area lives.
    QMdiArea *area = nullptr;
    // The single device behind gdata->curdevice. Tests change its online and lockstate bytes to
    // steer what the toolbar allows.
    CDeviceData *device = nullptr;
};

// Builds the shared state once for the whole run. The message handler goes in first so that it
// covers everything built after it, and gdata comes before the widgets that are stored in it.
void TestShellWidgets::initTestCase()
{
    previoushandler = qInstallMessageHandler(recordwarnings);
    gdata = new CGlobalData;
    device = new CDeviceData;
    gdata->curdevice = device;
    area = new QMdiArea;
    // Stand for the main window and the settings window. Real MDI subwindows are needed because
    // the toolbar tests check their window state, their focus and whether they are hidden.
    gdata->winmain = area->addSubWindow(new QWidget);
    gdata->winset = area->addSubWindow(new QWidget);
    area->show();
    // The serial port dialog is a global that the toolbar reuses, so it is created here once and
    // not by each test.
    comdlg = new DialogCom;
}

// Brings every global that the tests change back to a known state before each data row, so a row
// cannot pass or fail because of the one before it.
void TestShellWidgets::init()
{
    nomatchwarnings.clear();
    device->online = 0;
    device->lockstate = 0;
    device->model = 0x48;
    gdata->curdevice = device;
    gdata->maximized = 1;
    gdata->gainpageshown = 0;
    // Hidden here so that toolbarbuttons can tell whether its click brought the settings window
    // up.
    gdata->winset->hide();
    // All slots start unused, neither found nor online, and with an empty label. The FormChTool
    // constructor does not clear slotonline, so without this loop a test's online flags would
    // reach the next one.
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        gdata->slotused[n] = gdata->slotfound[n] = gdata->slotonline[n] = 0;
        gdata->setslotlabel(n, QString());
    }
    // Slot 9, model 0x11 and address 0x77 are sentinels. No row of the selection tests picks slot
    // 9, no caption yields model 0x11 and none carries address 0x77, so finding them afterwards
    // proves that nothing was written.
    gdata->curslot = 9;
    gdata->curmodel = 0x11;
    gdata->curaddress = 0x77;
    gdata->eqjump = gdata->geqjump = 0;
}

// Runs after every data row. The collected warnings are joined into the failure message, so the
// log names each slot that found no signal.
void TestShellWidgets::cleanup()
{
    QVERIFY2(nomatchwarnings.isEmpty(), qPrintable(nomatchwarnings.join(QLatin1Char('\n'))));
}

// Takes things down so that no pointer outlives its target while still in use: the dialog and the
// area go before gdata, and the device goes after it because gdata->curdevice points to it. The
// message handler is restored last, so messages from the teardown still pass through
// recordwarnings.
void TestShellWidgets::cleanupTestCase()
{
    delete comdlg;
    // comdlg and gdata are program-wide globals, so they are cleared and not left pointing at
    // freed objects.
    comdlg = nullptr;
    delete area;
    delete gdata;
    gdata = nullptr;
    delete device;
    qInstallMessageHandler(previoushandler);
}

// ---- toolbar ----

void TestShellWidgets::toolbarform_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("btnExcel") << "btnExcel" << 0 << "联机";
    QTest::newRow("btnOpen") << "btnOpen" << 50 << "主窗口";
    QTest::newRow("btnSet") << "btnSet" << 100 << "设置窗口";
    QTest::newRow("btnDownload") << "btnDownload" << 150 << "链接";
    QTest::newRow("btnSave") << "btnSave" << 200 << "拷贝";
    QTest::newRow("btnLock") << "btnLock" << 250 << "加锁";
    QTest::newRow("btnHelp") << "btnHelp" << 300 << "联机方式";
}

void TestShellWidgets::toolbarform()
{
    QFETCH(QString, name);
    QFETCH(int, x);
    QFETCH(QString, tooltip);
    FormToolButton bar;
    QCOMPARE(bar.size(), QSize(427, 38));
    QCOMPARE(bar.windowTitle(), QStringLiteral("Form"));
    QPushButton *b = button(&bar, name);
    QVERIFY(b);
    QCOMPARE(b->parentWidget(), &bar);
    QCOMPARE(b->geometry(), QRect(x, 0, 42, 37));
    QVERIFY(b->isFlat());
    QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
    QCOMPARE(b->text(), QString());
    QCOMPARE(b->toolTip(), tooltip);
}

// Fixes the names, the order and the number of the toolbar's own methods. Click slots are
// connected by name, so renaming one would break its button without a compile error.
void TestShellWidgets::toolbarmethods()
{
    const QMetaObject &mo = FormToolButton::staticMetaObject;
    const QList<QByteArray> expected = {
        "connectcom()",          "updataallviews()",       "refprogram()",
        "sChangeButtonview(int)", "on_btnOpen_clicked()",   "on_btnHelp_clicked()",
        "on_btnSet_clicked()",   "on_btnExcel_clicked()",  "on_btnDownload_clicked()",
        "on_btnSave_clicked()",  "on_btnLock_clicked()"};
    // methodOffset is the number of inherited methods, so the difference counts only those the
    // class adds itself. An extra signal or slot fails here even if all the listed ones are
    // present.
    QCOMPARE(mo.methodCount() - mo.methodOffset(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(mo.method(mo.methodOffset() + i).methodSignature(), expected.at(i));
    // moc lists signals before slots, so the first four entries have to be the four signals.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(mo.method(mo.methodOffset() + i).methodType(), QMetaMethod::Signal);
}

// Each row gives the button, the device state and everything the click may cause; a zero or an
// empty value means that the effect must not occur. Together the rows state the toolbar's rules:
// connecting works in any state, link and copy need an online device with lock state 0, the lock
// dialog needs only an online device, and the serial port dialog needs neither.
void TestShellWidgets::toolbarbuttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("online");
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("connects");
    // The arguments of each sChangeButtonview signal in the order sent. An empty list means the
    // signal is not raised at all.
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<QString>("dialogclass");   // empty: no dialog came up
    QTest::addColumn<QString>("dialogtitle");
    QTest::addColumn<int>("forwarded");         // updataallviews relayed from the dialog
    QTest::addColumn<bool>("programpage");

    // Named so that the value has exactly the type of the column. Qt Test checks the type of each
    // value streamed into a row.
    const QList<int> none;
    QTest::newRow("connect offline") << "btnExcel" << 0 << 0 << 1 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("connect online locked") << "btnExcel" << 1 << 2 << 1 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("overview offline") << "btnOpen" << 0 << 0 << 0 << QList<int>{0} << 0 << "" << "" << 0 << false;
    QTest::newRow("overview online lock 4") << "btnOpen" << 1 << 4 << 0 << QList<int>{0} << 0 << "" << "" << 0 << false;
    // Offline the click still switches to page 6 and shows the settings window, but it ends in a
    // message box and no refprogram. The online rows below expect one refprogram and no box,
    // whatever the lock state.
    QTest::newRow("program page offline") << "btnSet" << 0 << 0 << 0 << QList<int>{6} << 0 << "QMessageBox"
                                          << "更新程式失败" << 0 << true;
    QTest::newRow("program page online") << "btnSet" << 1 << 0 << 0 << QList<int>{6} << 1 << "" << "" << 0 << true;
    QTest::newRow("program page online lock 2") << "btnSet" << 1 << 2 << 0 << QList<int>{6} << 1 << "" << ""
                                                << 0 << true;
    QTest::newRow("program page online lock 4") << "btnSet" << 1 << 4 << 0 << QList<int>{6} << 1 << "" << ""
                                                << 0 << true;
    QTest::newRow("link offline") << "btnDownload" << 0 << 0 << 0 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("link online") << "btnDownload" << 1 << 0 << 0 << none << 0 << "DialogLink" << "Set Link" << 1
                                 << false;
    // Every lock state from 1 to 4 stops the link dialog without any message, while the row above
    // with state 0 opens it. The copy button follows the same rule.
    for (int lock = 1; lock <= 4; ++lock)
        QTest::addRow("link online lock %d", lock)
            << "btnDownload" << 1 << lock << 0 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("copy offline") << "btnSave" << 0 << 0 << 0 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("copy online") << "btnSave" << 1 << 0 << 0 << none << 0 << "DialogCopy" << "Set Copy" << 1
                                 << false;
    for (int lock = 1; lock <= 4; ++lock)
        QTest::addRow("copy online lock %d", lock)
            << "btnSave" << 1 << lock << 0 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("lock offline") << "btnLock" << 0 << 0 << 0 << none << 0 << "" << "" << 0 << false;
    QTest::newRow("lock offline, state 2") << "btnLock" << 0 << 2 << 0 << none << 0 << "" << "" << 0 << false;
    // Unlike link and copy, the lock dialog opens in every lock state from 0 to 4.
    for (int lock = 0; lock <= 4; ++lock)
        QTest::addRow("lock online lock %d", lock)
            << "btnLock" << 1 << lock << 0 << none << 0 << "DialogDeviceLock" << "Set Lock" << 0 << false;
    QTest::newRow("serial port offline") << "btnHelp" << 0 << 0 << 0 << none << 0 << "DialogCom" << "串口信息" << 0
                                         << false;
    QTest::newRow("serial port online locked") << "btnHelp" << 1 << 4 << 0 << none << 0 << "DialogCom"
                                               << "串口信息" << 0 << false;
}

// Sets the device state, clicks one button and then compares all four signals, the dialog and the
// settings window with the row. Checking them all each time also catches side effects that a
// button should not have.
void TestShellWidgets::toolbarbuttons()
{
    QFETCH(QString, name);
    QFETCH(int, online);
    QFETCH(int, lock);
    QFETCH(int, connects);
    QFETCH(QList<int>, pages);
    QFETCH(int, refreshes);
    QFETCH(QString, dialogclass);
    QFETCH(QString, dialogtitle);
    QFETCH(int, forwarded);
    QFETCH(bool, programpage);

    // The state is set before the bar is built, so it holds both for the constructor and for the
    // click.
    device->online = byte(online);
    device->lockstate = byte(lock);
    FormToolButton bar;
    bar.show();
    QSignalSpy connectspy(&bar, &FormToolButton::connectcom);
    QSignalSpy pagespy(&bar, &FormToolButton::sChangeButtonview);
    QSignalSpy refreshspy(&bar, &FormToolButton::refprogram);
    QSignalSpy viewsspy(&bar, &FormToolButton::updataallviews);

    // A dialog that changed the device reports it once.
    ModalWatcher watcher([](QDialog *d) {
        // Only some dialogs have this signal; a message box, for one, does not, and indexOfSignal
        // then gives -1. Invoking a signal by name emits it, which plays the part of a dialog that
        // has changed the device. The bar has to pass it on through its own updataallviews.
        if (d->metaObject()->indexOfSignal("updataallviews()") >= 0)
            QMetaObject::invokeMethod(d, "updataallviews");
    });
    // Returns only after any modal dialog has been closed, so everything below sees the finished
    // result of the click.
    QTest::mouseClick(button(&bar, name), Qt::LeftButton);
    watcher.timer.stop();

    QCOMPARE(connectspy.count(), connects);
    QList<int> pagesent;
    for (const QList<QVariant> &args : pagespy)
        pagesent.append(args.at(0).toInt());
    QCOMPARE(pagesent, pages);
    QCOMPARE(refreshspy.count(), refreshes);
    QCOMPARE(viewsspy.count(), forwarded);
    if (dialogclass.isEmpty()) {
        QVERIFY(watcher.seen.isEmpty());
    } else {
        QCOMPARE(watcher.seen.size(), 1);
        const SeenDialog &s = watcher.seen.at(0);
        QCOMPARE(s.classname, dialogclass);
        QCOMPARE(s.title, dialogtitle);
        if (dialogclass == QLatin1String("QMessageBox"))
            QCOMPARE(s.text, QStringLiteral("不能更新程式列表\n请先联机"));
        // The serial port dialog is the exception because it is the global built in initTestCase.
        // The others must have the bar as their parent.
        if (dialogclass != QLatin1String("DialogCom"))
            QCOMPARE(s.parent, &bar);
    }
    // The one-use dialogs do not stay behind.
    QVERIFY(bar.findChildren<QDialog *>().isEmpty());
    // isHidden tells whether the window itself was hidden, whatever the state of its parents. init
    // hid it, so it can be showing only if the click did that.
    QCOMPARE(!gdata->winset->isHidden(), programpage);
}

// The overview button maximizes the main window only if gdata->maximized is set. In all rows it
// must leave gainpageshown at 0, including the row where it was 0 already.
void TestShellWidgets::toolbaroverview_data()
{
    QTest::addColumn<int>("maximized");
    QTest::addColumn<int>("gainshown");
    QTest::addColumn<Qt::WindowStates>("state");
    QTest::newRow("not maximized: state kept") << 0 << 1 << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("maximized") << 1 << 1 << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("maximized, meters already off") << 1 << 0 << Qt::WindowStates(Qt::WindowMaximized);
}

void TestShellWidgets::toolbaroverview()
{
    QFETCH(int, maximized);
    QFETCH(int, gainshown);
    QFETCH(Qt::WindowStates, state);
    gdata->maximized = byte(maximized);
    gdata->gainpageshown = byte(gainshown);
    gdata->winmain->setWindowState(Qt::WindowNoState);
    // Focus goes to the other subwindow first, so finding it on the main window at the end has to
    // be the work of the click.
    gdata->winset->setFocus();
    FormToolButton bar;
    QTest::mouseClick(button(&bar, QStringLiteral("btnOpen")), Qt::LeftButton);
    QCOMPARE(gdata->gainpageshown, byte(0));
    // An active subwindow carries the WindowActive flag as well. It is masked out because the row
    // describes only whether the window is maximized.
    QCOMPARE(gdata->winmain->windowState() & ~Qt::WindowActive, state);
    // Asks the area which child last received the focus, which works even if the test window is
    // not the active window of the desktop.
    QCOMPARE(area->focusWidget(), static_cast<QWidget *>(gdata->winmain));
}

// Two clicks must bring up the same comdlg object. The title is changed between them, so the
// second entry shows the right one only if the title is set again each time the dialog opens.
void TestShellWidgets::toolbarcomdialogreused()
{
    FormToolButton bar;
    ModalWatcher watcher;
    QTest::mouseClick(button(&bar, QStringLiteral("btnHelp")), Qt::LeftButton);
    comdlg->setWindowTitle(QStringLiteral("changed in between"));
    QTest::mouseClick(button(&bar, QStringLiteral("btnHelp")), Qt::LeftButton);
    watcher.timer.stop();
    QCOMPARE(watcher.seen.size(), 2);
    for (const SeenDialog &s : watcher.seen) {
        QCOMPARE(s.dialog, static_cast<QDialog *>(comdlg));
        QCOMPARE(s.title, QStringLiteral("串口信息"));
    }
}

// Any online byte other than zero counts as connected: 2 gives the same image and tooltip as 1.
void TestShellWidgets::connectlook_data()
{
    QTest::addColumn<int>("online");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("online") << 1 << "background-image:url(:/buttons/skin/excel2.png);" << "Disonnect Device";
    QTest::newRow("online byte 2") << 2 << "background-image:url(:/buttons/skin/excel2.png);"
                                   << "Disonnect Device";
    QTest::newRow("offline") << 0 << "background-image:url(:/buttons/skin/excel1.png);" << "Connect  Device";
}

void TestShellWidgets::connectlook()
{
    QFETCH(int, online);
    QFETCH(QString, sheet);
    QFETCH(QString, tooltip);
    FormToolButton bar;
    QPushButton *b = button(&bar, QStringLiteral("btnExcel"));
    // A new bar shows the form's own tooltip whatever the device state. The connected or
    // disconnected look appears only once updateconnectbtn is called.
    QCOMPARE(b->toolTip(), QStringLiteral("联机"));
    device->online = byte(online);
    bar.updateconnectbtn();
    QCOMPARE(b->styleSheet(), sheet);
    QCOMPARE(b->toolTip(), tooltip);
}

// The application sheet paints the hovered and pressed button red; once the
// button carries its own image that must no longer show in either state.
void TestShellWidgets::connectlookbeatsstylesheet()
{
    // The red image has to be a real file, because the skins are not compiled into this test. The
    // directory removes itself and the file when the test ends.
    QTemporaryDir dir;
    QImage red(42, 37, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString redpath = dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(redpath));
    // border:none makes the style sheet draw the whole button, so the middle pixel shows the
    // background image and not a native button face.
    qApp->setStyleSheet(QStringLiteral("QPushButton#btnExcel{border:none;}"
                                       "QPushButton#btnExcel:hover{background-image:url(%1);}"
                                       "QPushButton#btnExcel:pressed{background-image:url(%1);}")
                            .arg(redpath));
    const QRgb redrgb = 0xFF0000;
    area->hide();   // a second window under the pointer would take the hover
    {
        FormToolButton bar;
        bar.show();
        QApplication::setActiveWindow(&bar);
        // Hover depends on real pointer events, so the bar has to be the active window before the
        // pointer is moved.
        QVERIFY(QTest::qWaitForWindowActive(&bar));
        QPushButton *b = button(&bar, QStringLiteral("btnExcel"));
        // Puts the pointer on the middle of the button or on the bar at x 410, right of the last
        // button, which ends at 342. The move reaches the widget through the event queue, so
        // events are processed before underMouse confirms it.
        const auto hover = [&](bool on) {
            if (on)
                QTest::mouseMove(b, b->rect().center());
            else
                QTest::mouseMove(&bar, QPoint(410, 19));
            QCoreApplication::processEvents();
            QCOMPARE(b->underMouse(), on);
        };
        // The application's images apply at first, hovered and pressed.
        hover(true);
        // This first part shows that the application sheet really works: red when hovered or
        // pressed, not red otherwise. Without it the checks after updateconnectbtn would pass even
        // if the red image had never loaded.
        QCOMPARE(centrepixel(b), redrgb);
        hover(false);
        QVERIFY(centrepixel(b) != redrgb);
        // setDown gives the pressed look without a click, so the button's clicked slot does not
        // run.
        b->setDown(true);
        QCOMPARE(centrepixel(b), redrgb);
        b->setDown(false);

        // Both looks are tried, because each sets a sheet of its own. A widget's own sheet takes
        // precedence over the application's even where the latter has the more specific selector.
        // The skins do not load here, so the test can ask only that the pixel is not red.
        for (int online : {1, 0}) {
            device->online = byte(online);
            bar.updateconnectbtn();
            hover(true);
            QVERIFY(centrepixel(b) != redrgb);
            hover(false);
            b->setDown(true);
            QVERIFY(centrepixel(b) != redrgb);
            b->setDown(false);
        }
    }
    // The application sheet applies to every widget, so it is removed again before the tests that
    // follow.
    qApp->setStyleSheet(QString());
    area->show();
}

// ---- device list ----

void TestShellWidgets::listform()
{
    FormChTool list;
    QCOMPARE(list.size(), QSize(85, 700));
    QCOMPARE(list.windowTitle(), QStringLiteral("Form"));
    auto *widget = list.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), QRect(0, 0, 85, 700));
    // The first two buttons are 47 pixels apart and all later ones 50, so the positions are listed
    // and not calculated.
    const int ys[FormChTool::kSlots] = {6, 53, 103, 153, 203, 253, 303, 353, 403, 453, 503, 553, 603};
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        QPushButton *b = slotbutton(list, n);
        QVERIFY2(b, kSlotNames[n]);
        QCOMPARE(b->parentWidget(), widget);
        QCOMPARE(b->geometry(), QRect(3, ys[n], 79, 34));
        QCOMPARE(b->font().family(), QStringLiteral("宋体"));
        QCOMPARE(b->font().pointSize(), 10);
        QVERIFY(b->font().bold());
        QVERIFY(b->isCheckable());
        QVERIFY(b->autoExclusive());
        QVERIFY(b->autoRepeat());
        const QString design = n == 1 ? QStringLiteral("MQ26XT:00")
                               : n == 2 ? QStringLiteral("MQ24XT:00")
                                        : QStringLiteral("MQ48XT:00");
        QCOMPARE(b->text(), design);
    }
}

void TestShellWidgets::listmethods()
{
    const QMetaObject &mo = FormChTool::staticMetaObject;
    // The signal and the two ordinary slots come first, then one click slot for each entry of
    // kSlotNames, which makes 16 methods. Slots are connected by object name, so the button names
    // and these signatures must change together.
    QList<QByteArray> expected = {"startgui()", "refreshguibtns(int)", "setbuttonEn(int)"};
    for (const char *name : kSlotNames)
        expected.append(QByteArray("on_") + name + "_clicked()");
    QCOMPARE(mo.methodCount() - mo.methodOffset(), int(expected.size()));
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(mo.method(mo.methodOffset() + i).methodSignature(), expected.at(i));
    QCOMPARE(mo.method(mo.methodOffset()).methodType(), QMetaMethod::Signal);
}

// Building a list resets slotused and slotfound, keeps slotonline and starts with every button
// hidden. The other tests therefore fill in the slots after constructing the list; values set
// earlier would be lost.
void TestShellWidgets::listconstructor()
{
    for (int n = 0; n < FormChTool::kSlots; ++n)
        gdata->slotused[n] = gdata->slotfound[n] = gdata->slotonline[n] = 1;
    FormChTool list;
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        QCOMPARE(gdata->slotused[n], byte(0));
        QCOMPARE(gdata->slotfound[n], byte(0));
        QCOMPARE(gdata->slotonline[n], byte(1));
        QVERIFY(slotbutton(list, n)->isHidden());
    }
}

// Online wins over found: a slot with both flags is green like one that is only online. Found
// alone gives cyan, and neither gives blue.
void TestShellWidgets::listlooks_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("online");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("colour");
    const QString blue = QStringLiteral("color:rgb(0,0,200);");
    const QString cyan = QStringLiteral("color:rgb(0,200,200);");
    const QString green = QStringLiteral("color: rgb(0, 255, 0);");
    QTest::newRow("listed only: blue") << 0 << 0 << 0 << blue << QColor(0, 0, 200);
    QTest::newRow("found: cyan") << 4 << 1 << 0 << cyan << QColor(0, 200, 200);
    QTest::newRow("online, not found: green") << 12 << 0 << 1 << green << QColor(0, 255, 0);
    QTest::newRow("online and found: green") << 7 << 1 << 1 << green << QColor(0, 255, 0);
}

void TestShellWidgets::listlooks()
{
    QFETCH(int, slot);
    QFETCH(int, found);
    QFETCH(int, online);
    QFETCH(QString, sheet);
    QFETCH(QColor, colour);
    FormChTool list;
    gdata->slotused[slot] = 1;
    gdata->slotfound[slot] = byte(found);
    gdata->slotonline[slot] = byte(online);
    gdata->setslotlabel(slot, QStringLiteral("2IN6OUT:1f"));
    QSignalSpy spy(&list, &FormChTool::startgui);
    // kRedrawOnly updates captions, colours and visibility from gdata but selects nothing, so no
    // button may become checked and startgui must not be raised.
    list.refreshguibtns(FormChTool::kRedrawOnly);
    QPushButton *b = slotbutton(list, slot);
    QVERIFY(!b->isHidden());
    QCOMPARE(b->text(), QStringLiteral("2IN6OUT:1f"));
    QCOMPARE(b->styleSheet(), sheet);
    QCOMPARE(textcolour(b), colour);
    QVERIFY(!b->isChecked());
    QCOMPARE(spy.count(), 0);
}

// One character for each slot, with slot 0 on the left. The second row, 1110000000000, shows slots
// 0, 1 and 2, and 1010010000101 shows 0, 2, 5, 10 and 12.
void TestShellWidgets::listvisibility_data()
{
    QTest::addColumn<QString>("before");   // slots shown by an earlier redraw
    QTest::addColumn<QString>("used");
    QTest::newRow("none") << "0000000000000" << "0000000000000";
    QTest::newRow("first three") << "0000000000000" << "1110000000000";
    QTest::newRow("all") << "0000000000000" << "1111111111111";
    QTest::newRow("scattered") << "0000000000000" << "1010010000101";
    QTest::newRow("removed ones hide") << "1111111111111" << "1100000000001";
}

void TestShellWidgets::listvisibility()
{
    QFETCH(QString, before);
    QFETCH(QString, used);
    FormChTool list;
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        gdata->slotused[n] = before.at(n) == QLatin1Char('1');
        // The address is written as two hex digits padded with a zero, so slot 12 gets the caption
        // 4IN8OUT:0c.
        gdata->setslotlabel(n, QStringLiteral("4IN8OUT:%1").arg(n, 2, 16, QLatin1Char('0')));
    }
    // The first redraw puts the earlier state on screen and the second has to change it. The row
    // that goes from all slots to 1100000000001 shows that buttons are hidden again as well as
    // shown.
    list.refreshguibtns(FormChTool::kRedrawOnly);
    for (int n = 0; n < FormChTool::kSlots; ++n)
        gdata->slotused[n] = used.at(n) == QLatin1Char('1');
    list.refreshguibtns(FormChTool::kRedrawOnly);
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        QPushButton *b = slotbutton(list, n);
        QCOMPARE(!b->isHidden(), used.at(n) == QLatin1Char('1'));
        if (!b->isHidden())
            QCOMPARE(b->text(), gdata->slotlabel(n));
    }
}

// The argument is one more than the slot: 1 to 13 select slots 0 to 12. All the other values
// tried, such as 0, 14, 34 and negative ones, only redraw.
void TestShellWidgets::listselection_data()
{
    QTest::addColumn<int>("btnnums");
    QTest::addColumn<int>("selected");   // -1: nothing selected
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("address");
    // Nothing selected leaves the sentinels of init().
    for (int v : {34, 35, 1000, 0, -1, -34, 14, 20, 33})
        QTest::addRow("%d redraws only", v) << v << -1 << 0x11 << 0x77;
    QTest::newRow("1 selects slot 0") << 1 << 0 << 0x48 << 0x01;
    QTest::newRow("2 selects slot 1") << 2 << 1 << 0x26 << 0x1f;
    QTest::newRow("3 selects slot 2") << 3 << 2 << 0x24 << 0x05;
    QTest::newRow("4: upper-case address") << 4 << 3 << 0x48 << 0x1f;
    // The caption is MQ99XT:07. Its model is not recognised, so curmodel keeps the sentinel 0x11,
    // while the slot and address 7 are still taken over.
    QTest::newRow("5: unknown model keeps the model") << 5 << 4 << 0x11 << 0x07;
    QTest::newRow("13 selects slot 12") << 13 << 12 << 0x24 << 0x0a;
}

void TestShellWidgets::listselection()
{
    QFETCH(int, btnnums);
    QFETCH(int, selected);
    QFETCH(int, model);
    QFETCH(int, address);
    // The part before the colon decides the model code, 4IN8OUT 0x48, 2IN6OUT 0x26 and 2IN4OUT
    // 0x24, and the part after it is the address in hex. Argument 4 picks the entry 4IN8OUT:1F and
    // so expects model 0x48 and address 0x1f.
    const QStringList labels = {
        "4IN8OUT:01", "2IN6OUT:1f", "2IN4OUT:05", "4IN8OUT:1F", "MQ99XT:07", "4IN8OUT:06", "4IN8OUT:07",
        "4IN8OUT:08", "4IN8OUT:09", "4IN8OUT:10", "4IN8OUT:11", "4IN8OUT:12", "2IN4OUT:0a"};
    FormChTool list;
    for (int n = 0; n < FormChTool::kSlots; ++n) {
        gdata->slotused[n] = 1;
        gdata->setslotlabel(n, labels.at(n));
    }
    QSignalSpy spy(&list, &FormChTool::startgui);
    byte atsignal[3] = {};
    // Copies the selection at the moment the signal is raised. Reading gdata only after the call
    // could not tell whether the values were written before or after startgui.
    connect(&list, &FormChTool::startgui, this, [&atsignal] {
        atsignal[0] = gdata->curslot;
        atsignal[1] = gdata->curmodel;
        atsignal[2] = gdata->curaddress;
    });
    list.refreshguibtns(btnnums);
    QCOMPARE(spy.count(), selected < 0 ? 0 : 1);
    // With selected at -1 the comparison is false for every slot, so the loop then requires that
    // no button is checked.
    for (int n = 0; n < FormChTool::kSlots; ++n)
        QCOMPARE(slotbutton(list, n)->isChecked(), n == selected);
    QCOMPARE(int(gdata->curslot), selected < 0 ? 9 : selected);
    QCOMPARE(int(gdata->curmodel), model);
    QCOMPARE(int(gdata->curaddress), address);
    if (selected >= 0) {
        // The selection is complete before the main window hears of it.
        QCOMPARE(int(atsignal[0]), selected);
        QCOMPARE(int(atsignal[1]), model);
        QCOMPARE(int(atsignal[2]), address);
    }
}

// Selecting slot 2 and then slot 0 leaves only slot 0 checked. When slot 0 is then no longer used,
// a redraw hides its button but neither unchecks it nor reports a new selection.
void TestShellWidgets::listkeepscheck()
{
    FormChTool list;
    for (int n = 0; n < 3; ++n) {
        gdata->slotused[n] = 1;
        gdata->setslotlabel(n, QStringLiteral("4IN8OUT:0%1").arg(n + 1));
    }
    list.refreshguibtns(3);
    list.refreshguibtns(1);
    QVERIFY(slotbutton(list, 0)->isChecked());
    QVERIFY(!slotbutton(list, 2)->isChecked());   // auto-exclusive
    gdata->slotused[0] = 0;
    QSignalSpy spy(&list, &FormChTool::startgui);
    list.refreshguibtns(FormChTool::kRedrawOnly);
    QVERIFY(slotbutton(list, 0)->isHidden());
    QVERIFY(slotbutton(list, 0)->isChecked());
    QCOMPARE(spy.count(), 0);
}

void TestShellWidgets::listclick()
{
    FormChTool list;
    for (int n = 0; n < 3; ++n) {
        gdata->slotused[n] = 1;
        // Slots 0, 1 and 2 get addresses 04, 05 and 06, so the address differs from the slot
        // number and the two cannot be mixed up in the checks below.
        gdata->setslotlabel(n, QStringLiteral("2IN6OUT:0%1").arg(n + 4));
    }
    list.refreshguibtns(FormChTool::kRedrawOnly);
    list.show();
    QSignalSpy spy(&list, &FormChTool::startgui);
    // Drives the selection through the button's click slot and not by calling refreshguibtns
    // directly. Each click must raise startgui exactly once and update slot, model and address.
    QTest::mouseClick(slotbutton(list, 1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QVERIFY(slotbutton(list, 1)->isChecked());
    QCOMPARE(int(gdata->curslot), 1);
    QCOMPARE(int(gdata->curmodel), 0x26);
    QCOMPARE(int(gdata->curaddress), 5);
    QTest::mouseClick(slotbutton(list, 2), Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    QVERIFY(!slotbutton(list, 1)->isChecked());
    QVERIFY(slotbutton(list, 2)->isChecked());
    QCOMPARE(int(gdata->curslot), 2);
    QCOMPARE(int(gdata->curaddress), 6);
}

// Selecting a model with fewer channels moves a remembered EQ or GEQ page to one that the model
// has. The two values are handled separately: in the mixed row 5 stays 5 while 11 becomes 5.
void TestShellWidgets::listclamps_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("eqin");
    QTest::addColumn<int>("eqout");
    QTest::addColumn<int>("geqin");
    QTest::addColumn<int>("geqout");
    // 2IN4OUT: IN-C/IN-D go to IN-B, OUT5..OUT8 (9..12) to OUT1 (5).
    QTest::newRow("2IN4OUT 12") << "2IN4OUT:05" << 12 << 5 << 12 << 5;
    // 3 and 4 both become 2, and so they do for 2IN6OUT. The two models differ at 9 and 10, which
    // become 5 here but stay as they are there.
    QTest::newRow("2IN4OUT 4") << "2IN4OUT:05" << 4 << 2 << 4 << 2;
    QTest::newRow("2IN4OUT 3") << "2IN4OUT:05" << 3 << 2 << 3 << 2;
    QTest::newRow("2IN4OUT 8 stays") << "2IN4OUT:05" << 8 << 8 << 8 << 8;
    QTest::newRow("2IN4OUT 9") << "2IN4OUT:05" << 9 << 5 << 9 << 5;
    QTest::newRow("2IN4OUT 0 stays") << "2IN4OUT:05" << 0 << 0 << 0 << 0;
    QTest::newRow("2IN4OUT 1, 2, 5 stay") << "2IN4OUT:05" << 2 << 2 << 1 << 1;
    QTest::newRow("2IN4OUT mixed") << "2IN4OUT:05" << 5 << 5 << 11 << 5;
    // 2IN6OUT: OUT7/OUT8 (11, 12) to OUT1.
    QTest::newRow("2IN6OUT 9 stays") << "2IN6OUT:01" << 9 << 9 << 9 << 9;
    QTest::newRow("2IN6OUT 10 stays") << "2IN6OUT:01" << 10 << 10 << 10 << 10;
    QTest::newRow("2IN6OUT 11") << "2IN6OUT:01" << 11 << 5 << 11 << 5;
    QTest::newRow("2IN6OUT 12") << "2IN6OUT:01" << 12 << 5 << 12 << 5;
    QTest::newRow("2IN6OUT 3") << "2IN6OUT:01" << 3 << 2 << 3 << 2;
    QTest::newRow("2IN6OUT 4 and 0") << "2IN6OUT:01" << 4 << 2 << 0 << 0;
    // The 4-input model and unknown captions touch nothing.
    QTest::newRow("4IN8OUT 12") << "4IN8OUT:01" << 12 << 12 << 12 << 12;
    QTest::newRow("4IN8OUT 3, 4") << "4IN8OUT:01" << 3 << 3 << 4 << 4;
    // The model text is compared with its case, so 2in4out counts as unknown and 12 and 3 stay as
    // they are. The form's own style of caption, MQ24XT:00, is unknown to the clamping too.
    QTest::newRow("lower-case model text") << "2in4out:05" << 12 << 12 << 3 << 3;
    QTest::newRow("old caption") << "MQ24XT:00" << 12 << 12 << 3 << 3;
}

void TestShellWidgets::listclamps()
{
    QFETCH(QString, caption);
    QFETCH(int, eqin);
    QFETCH(int, eqout);
    QFETCH(int, geqin);
    QFETCH(int, geqout);
    FormChTool list;
    gdata->slotused[6] = 1;
    gdata->setslotlabel(6, caption);
    gdata->eqjump = eqin;
    gdata->geqjump = geqin;
    // These values are out of range by the rules for the EQ pages, yet must stay unchanged: the
    // selection adjusts only eqjump and geqjump.
    gdata->gainjump = gdata->delayjump = gdata->limitjump = 12;
    gdata->peqchannel = gdata->geqchannel = 11;
    // 7 selects slot 6, the only slot in use.
    list.refreshguibtns(7);
    QCOMPARE(gdata->eqjump, eqout);
    QCOMPARE(gdata->geqjump, geqout);
    QCOMPARE(gdata->gainjump, 12);
    QCOMPARE(gdata->delayjump, 12);
    QCOMPARE(gdata->limitjump, 12);
    QCOMPARE(gdata->peqchannel, 11);
    QCOMPARE(gdata->geqchannel, 11);
}

// The address is hex in either case, so 1f and 1F both give 31. If the text after the colon is
// missing or is not hex as a whole, the address becomes 0: 1z gives 0, not 1. The model is still
// taken from the first part.
void TestShellWidgets::listaddress_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("address");
    QTest::newRow("lower-case hex") << "2IN4OUT:1f" << 0x24 << 31;
    QTest::newRow("upper-case hex") << "2IN4OUT:1F" << 0x24 << 31;
    QTest::newRow("zero") << "4IN8OUT:00" << 0x48 << 0;
    QTest::newRow("ff") << "4IN8OUT:ff" << 0x48 << 255;
    QTest::newRow("not hex") << "2IN6OUT:zz" << 0x26 << 0;
    QTest::newRow("half hex") << "2IN6OUT:1z" << 0x26 << 0;
    // The model keeps its sentinel 0x11, but the address is overwritten with 0. A selection
    // therefore always replaces the address, even when the caption holds none.
    QTest::newRow("empty caption") << "" << 0x11 << 0;
    QTest::newRow("only the model") << "2IN6OUT" << 0x26 << 0;
}

void TestShellWidgets::listaddress()
{
    QFETCH(QString, caption);
    QFETCH(int, model);
    QFETCH(int, address);
    FormChTool list;
    gdata->slotused[0] = 1;
    gdata->setslotlabel(0, caption);
    QSignalSpy spy(&list, &FormChTool::startgui);
    list.refreshguibtns(1);
    // A caption that cannot be read does not stop the selection; it is still reported once.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(int(gdata->curslot), 0);
    QCOMPARE(int(gdata->curmodel), model);
    QCOMPARE(int(gdata->curaddress), address);
}

// Zero disables and every other value tried enables, including -1.
void TestShellWidgets::listenable_data()
{
    QTest::addColumn<int>("en");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("0 disables") << 0 << false;
    QTest::newRow("1 enables") << 1 << true;
    QTest::newRow("2 enables") << 2 << true;
    QTest::newRow("-1 enables") << -1 << true;
}

void TestShellWidgets::listenable()
{
    QFETCH(int, en);
    QFETCH(bool, enabled);
    FormChTool list;
    gdata->slotused[0] = gdata->slotused[5] = 1;
    list.refreshguibtns(FormChTool::kRedrawOnly);
    // Without this step the enabling rows would prove nothing, as the buttons could have been
    // enabled from the start.
    list.setbuttonEn(enabled ? 0 : 1);   // start from the other state
    list.setbuttonEn(en);
    // Checks all 13 buttons although only slots 0 and 5 are in use, so the state has to reach the
    // hidden ones too.
    for (int n = 0; n < FormChTool::kSlots; ++n)
        QCOMPARE(slotbutton(list, n)->isEnabled(), enabled);
}

// ---- about dialog ----

void TestShellWidgets::abouttexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("family");   // empty: inherited
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("label") << "label" << QRect(100, 20, 271, 21) << "Arial" << 16 << "" << false << true;
    QTest::newRow("label_7") << "label_7" << QRect(198, 150, 141, 16) << "" << 10 << "rev: 1010310001" << false
                             << true;
    QTest::newRow("label_2") << "label_2" << QRect(198, 70, 141, 16) << "" << 10 << "Version:1.2W" << true << true;
    QTest::newRow("label_4") << "label_4" << QRect(198, 130, 141, 16) << "" << 10 << "Build:2016-10-31" << false
                             << true;
    QTest::newRow("label_5") << "label_5" << QRect(190, 20, 141, 16) << "" << 10 << "" << false << false;
    QTest::newRow("label_3") << "label_3" << QRect(60, 10, 251, 31) << "Arial" << 14 << "MQ48XT MQ26XT MQ24XT"
                             << true << true;
    QTest::newRow("label_6") << "label_6" << QRect(200, 90, 141, 16) << "" << 10 << "MERIDAXON" << true << true;
}

void TestShellWidgets::abouttexts()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(QString, text);
    QFETCH(bool, right);
    QFETCH(bool, enabled);
    DialogAbout about;
    auto *label = about.findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("widget_23"));
    QCOMPARE(label->geometry(), geometry);
    if (!family.isEmpty())
        QCOMPARE(label->font().family(), family);
    QCOMPARE(label->font().pointSize(), points);
    QCOMPARE(label->text(), text);
    QCOMPARE(bool(label->alignment() & Qt::AlignRight), right);
    QCOMPARE(label->isEnabled(), enabled);
    QCOMPARE(label->styleSheet(), QString());
}

void TestShellWidgets::aboutform()
{
    DialogAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("DialogAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(about.size(), QSize(377, 171));
    QCOMPARE(about.maximumSize(), QSize(377, 171));
    // The maximum size set by the form has to hold: asking for 600 by 400 leaves the dialog at 377
    // by 171.
    about.resize(600, 400);
    QCOMPARE(about.size(), QSize(377, 171));

    auto *back = about.findChild<QWidget *>(QStringLiteral("widget_23"));
    QVERIFY(back);
    QCOMPARE(back->parentWidget(), &about);
    // The background is larger than the dialog, 461 by 211 against 377 by 171, so its right and
    // lower parts are cut off.
    QCOMPARE(back->geometry(), QRect(0, 0, 461, 211));
    QCOMPARE(back->font().pointSize(), 10);
    QCOMPARE(back->styleSheet(), QStringLiteral("background-image: url(:/back/skin/geqback.png);"));

    auto *logo = about.findChild<QWidget *>(QStringLiteral("widgetlog"));
    QVERIFY(logo);
    QCOMPARE(logo->parentWidget(), back);
    QCOMPARE(logo->geometry(), QRect(60, 80, 37, 37));
    QCOMPARE(logo->styleSheet(), QStringLiteral("background-image: url(:/back/skin/MQ.png);"));
    QVERIFY(!logo->isHidden());

    auto *notice = about.findChild<QLabel *>(QStringLiteral("label_logo"));
    QVERIFY(notice);
    QCOMPARE(notice->geometry(), QRect(198, 110, 141, 16));
    QVERIFY(notice->text().contains(QLatin1String("2013")));
    QVERIFY(!notice->text().contains(QLatin1Char('\n')));

    auto *box = about.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), back);
    // Wider than the 91 pixels the form was drawn with, which squeezed OK
    // and Cancel below the width they ask for (and cut their texts beside
    // the icons a desktop gives them); it still ends left of the texts.
    QCOMPARE(box->geometry(), QRect(10, 140, 166, 32));
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void TestShellWidgets::aboutcloses_data()
{
    QTest::addColumn<int>("how");   // 0 OK, 1 Cancel, 2 the window's close
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << 0 << int(QDialog::Accepted);
    QTest::newRow("Cancel") << 1 << int(QDialog::Rejected);
    QTest::newRow("close") << 2 << int(QDialog::Rejected);
}

// Closes the dialog in each of the three ways, twice on the same object, to show that it can be
// run again with the same result and with its version text unchanged.
void TestShellWidgets::aboutcloses()
{
    QFETCH(int, how);
    QFETCH(int, result);
    DialogAbout about;
    const QString before = about.findChild<QLabel *>(QStringLiteral("label_2"))->text();
    for (int round = 0; round < 2; ++round) {
        // A new watcher for each round keeps the count at one dialog per exec(). If the action
        // failed to close the dialog, the watcher would reject it, so a broken OK button shows up
        // as a wrong result and not as a test that hangs.
        ModalWatcher watcher([how](QDialog *d) {
            auto *box = d->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            if (how == 0)
                box->button(QDialogButtonBox::Ok)->click();
            else if (how == 1)
                box->button(QDialogButtonBox::Cancel)->click();
            else
                d->close();
        });
        QCOMPARE(about.exec(), result);
        watcher.timer.stop();
        QCOMPARE(watcher.seen.size(), 1);
        QCOMPARE(watcher.seen.at(0).dialog, static_cast<QDialog *>(&about));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_2"))->text(), before);
        QVERIFY(about.isHidden());
    }
}

// Supplies main with the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
