// The 2013-06 build's About box against the full build's, the style
// rules of the limiter page's on/off switches and the overview's polarity
// buttons, which carry the same object names, and the limiter page's
// switches in place of the knee combos: form, slots, clicks and frames.
#include "appglobals.h"
#include "appstyle.h"
#include "channellinks.h"
#include "commands.h"
#include "compressorcur.h"
#include "dialogcom.h"
#include "formeq.h"
#include "formsetview.h"
#include "mainwindow.h"
#include "tempsettings.h"
#include "dialogabout.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "dialoginputstr.h"
#include "dialoglink.h"
#include "formlimit.h"
#include "formmainview.h"
#include "linkfixture.h"
#include "msgbox.h"
#include "emu/emuline.h"
#include "protocol.h"
#include "textfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#if defined(PROCCTL_VARIANT_early)
// Checks two builds of the same user interface from one source: a compile-time flag picks the
// expected value wherever the builds differ, so a row carries both texts or a check branches on
// the flag. Data slots fill a table, and the test slot of the same stem builds a fixture or a
// whole main window, acts on it and compares. The limiter tests share one path: records are put
// into the fixture's device, the page loads them, a click is simulated, and then the records, the
// switches and the frames at the in-memory port are compared. Globals and fixtures have to exist
// before the pages and dialogs built on them.
constexpr bool kEarly = true;
#else
// Exactly one of the two definitions is compiled, but the flag is tested with a plain if in
// ordinary functions, so both branches must still compile in either build. That is why controls
// are looked up by object name: naming a member or slot that one build lacks would break that
// build.
constexpr bool kEarly = false;
#endif

// Has no data members, so what a test needs is built inside the test and rows of a table do not
// hand widgets to each other. Qt Test finds the tests as private slots and runs them in the order
// declared here.
class TestEarlyShell : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a table with its test by name alone: aboutbox_data() runs before aboutbox(),
    // which then runs once for each row. Renaming one without the other leaves QFETCH without its
    // columns.
    void aboutbox_data();
    void aboutbox();
    void aboutcloses_data();
    void aboutcloses();
    void switchimages();
    void dialogtexts_data();
    void dialogtexts();
    void messages_data();
    void messages();
    void windowtexts_data();
    void windowtexts();
    void renders();
    void limiterlayout();
    void stripskin();
    void limiterform_data();
    void limiterform();
    void limiterslots();
    void switchclicks_data();
    void switchclicks();
    void otherkneebyte();
    void decodedkneebyte();
    void heldwhilereloading();
};

using Make = std::function<QWidget *()>;
// Test table columns are stored by meta type, so the std::function alias is declared as one. The
// column holds a factory and not a finished widget because the dialog must be built inside the
// test, after its LinkFixture; whoever calls the factory owns the result.
Q_DECLARE_METATYPE(Make)

// The texts of a control: a group box's title, a button's or label's text,
// a window's title.
static QString shown(QWidget *w)
{
    // The three casts test unrelated branches of QWidget, so their order does not matter.
    // QAbstractButton covers push buttons, radio buttons and check boxes alike.
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    // Anything that is not a group box, button or label ends here, so for a dialog this gives its
    // title, while for some other inner control it gives that control's own window title and not
    // its contents.
    return w->windowTitle();
}

// Each row names one label with its text and place. The rows differ by build because the same text
// sits on differently named labels, for example the models on label in one and on label_3 in the
// other.
void TestEarlyShell::aboutbox_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    if (kEarly) {
        QTest::newRow("models") << "label" << "MQ48XT MQ26XT MQ24XT" << QRect(100, 20, 271, 31);
        QTest::newRow("version") << "label_5" << "Version:1.0" << QRect(268, 79, 141, 16);
        QTest::newRow("brand") << "label_logo" << "MERIDAXON" << QRect(268, 113, 141, 16);
        QTest::newRow("build date") << "label_4" << "Build:2013-5" << QRect(268, 132, 141, 16);
        QTest::newRow("revision") << "label_7" << "rev: 130510001" << QRect(268, 149, 141, 16);
        // The null text is a marker meaning that the label must not exist; aboutbox() asks
        // isNull(), so an empty but non-null string would instead demand a label without text. The
        // rectangle is unused in such a row.
        QTest::newRow("no second model label") << "label_3" << QString() << QRect();
        QTest::newRow("no second brand label") << "label_6" << QString() << QRect();
    } else {
        QTest::newRow("models") << "label_3" << "MQ48XT MQ26XT MQ24XT" << QRect(60, 10, 251, 31);
        QTest::newRow("version") << "label_2" << "Version:1.2W" << QRect(198, 70, 141, 16);
        QTest::newRow("brand") << "label_6" << "MERIDAXON" << QRect(200, 90, 141, 16);
        QTest::newRow("build date") << "label_4" << "Build:2016-10-31" << QRect(198, 130, 141, 16);
        QTest::newRow("revision") << "label_7" << "rev: 1010310001" << QRect(198, 150, 141, 16);
    }
}

void TestEarlyShell::aboutbox()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    DialogAbout about;
    QCOMPARE(about.windowTitle(), kEarly ? QStringLiteral("关于") : QStringLiteral("Dialog"));
    // These checks do not depend on the row and so repeat for each one; they pin the dialog's size
    // and the controls that have no row of their own.
    if (kEarly) {
        QCOMPARE(about.size(), QSize(460, 205));
        QCOMPARE(about.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->geometry(), QRect(90, 170, 321, 32));
        QCOMPARE(about.findChild<QWidget *>(QStringLiteral("widgetlog"))->geometry(), QRect(20, 20, 37, 37));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label"))->font().family(), QStringLiteral("Arial"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label"))->font().pointSize(), 16);
    }
    auto *l = about.findChild<QLabel *>(label);
    // The absent-label rows have to leave here, since the lines below dereference the label.
    if (text.isNull()) {
        QVERIFY(!l);
        return;
    }
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->geometry(), geometry);
}

void TestEarlyShell::aboutcloses_data()
{
    // The buttons and results travel as plain ints, which need no meta type declaration;
    // aboutcloses() casts the button back to its enum.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Ok") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestEarlyShell::aboutcloses()
{
    QFETCH(int, button);
    QFETCH(int, result);
    DialogAbout about;
    // show() returns at once, where exec() would block in its own event loop and the click below
    // would never be sent.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *box = about.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::StandardButton(button)), Qt::LeftButton);
    QTRY_VERIFY(!about.isVisible());
    // A dialog's result starts at 0, which is also Rejected, so in the Cancel row it is the
    // closing above that shows the button worked; in the Ok row the code has to change to 1.
    QCOMPARE(about.result(), result);
}

// A flat switch without text shows nothing but the image its rule gives it.
static QPushButton *flatswitch(QWidget *parent, const QString &name, bool checked)
{
    auto *b = new QPushButton(parent);
    // The style rules choose a button by its object name, so the name decides which image is
    // drawn. The size set next, 21 by 22, is the one the form gives its own switches.
    b->setObjectName(name);
    b->setGeometry(32, 32, 21, 22);
    b->setCheckable(true);
    b->setFlat(true);
    b->setChecked(checked);
    return b;
}

// A pixel at which the on and off images differ.
static QPoint telltale(const QImage &on, const QImage &off)
{
    // The search is clipped to the switch's 21 by 22 pixels, as a difference beyond them could not
    // be seen on the button. Both pixels must be fully opaque, otherwise the grabbed colour would
    // be a blend with the background and equal neither image.
    for (int y = 0; y < std::min(on.height(), 22); ++y)
        for (int x = 0; x < std::min(on.width(), 21); ++x)
            if (on.pixel(x, y) != off.pixel(x, y) && qAlpha(off.pixel(x, y)) == 255 && qAlpha(on.pixel(x, y)) == 255)
                return QPoint(x, y);
    // No usable pixel: the caller must check for a negative x before it reads any image at this
    // point.
    return QPoint(-1, -1);
}

void TestEarlyShell::switchimages()
{
    // Declared before the window so that it is destroyed after it: the pages inside never outlive
    // the fixture they were built on.
    LinkFixture f;
    QWidget window;
    window.resize(1400, 1100);
    auto *limit = new FormLimit(&window);
    auto *overview = new FormMainView(&window);
    auto *elsewhere = new QWidget(&window);
    // Both images are brought to the same pixel format as the grabs below, so that pixel values
    // can be compared directly.
    const QImage on = QImage(QStringLiteral(":/limit/skin/limiton.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage off = QImage(QStringLiteral(":/limit/skin/limitoff.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!on.isNull() && !off.isNull());
    const QPoint at = telltale(on, off);
    QVERIFY(at.x() >= 0);

    const QStringList switches = {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                                  "btnlimiton", "btnlimiton_2", "btnlimiton_3", "btnlimiton_4",
                                  "btnlimiton_5", "btnlimiton_6", "btnlimiton_7", "btnlimiton_8"};
    // Each name is used twice, checked and unchecked, and the early page has switches of these
    // names as well. The copies are therefore kept by pointer, since a search by name could return
    // a different one.
    QList<QPushButton *> onlimit, offlimit;
    for (const QString &name : switches) {
        auto *strip = new QWidget(limit);
        strip->setGeometry(0, 0, 100, 64);
        onlimit << flatswitch(strip, name, true);
        offlimit << flatswitch(strip, name, false);
    }
    // Names of the limiter page's switches that the overview does not use,
    // and a polarity button's name outside both pages.
    QPushButton *notpolarity = flatswitch(overview, QStringLiteral("btnlimiton"), false);
    // Together with the button before it this tests the scope of the rules: a name that gets the
    // image inside the limiter page must not get it inside the overview or in a plain widget.
    QPushButton *stray = flatswitch(elsewhere, QStringLiteral("btnlimiton_5"), false);
    // Applied once to the common parent after all the buttons exist, so each one is styled by the
    // same sheet and differs just by its name and its ancestors.
    QVERIFY(applystylesheet(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Hides the file's shown() within this test and returns a colour instead of a text. The grab
    // and the image are read at the same coordinates, so this relies on a device pixel ratio of 1
    // and on the image being drawn unscaled from the button's top left corner.
    auto shown = [&](QPushButton *b) { return b->grab().toImage().convertToFormat(QImage::Format_ARGB32).pixel(at); };
    for (int i = 0; i < switches.size(); ++i) {
        QCOMPARE(shown(onlimit[i]), on.pixel(at));
        QCOMPARE(shown(offlimit[i]), off.pixel(at));
    }
    // The overview's polarity buttons keep their images.
    auto *polarity = overview->findChild<QPushButton *>(QStringLiteral("btnlimiton_7"));
    QVERIFY(polarity);
    // Puts the button into a known state, so that the off image is the one to expect whatever the
    // page loaded.
    polarity->setChecked(false);
    QCOMPARE(shown(polarity), off.pixel(at));
    QVERIFY(shown(notpolarity) != off.pixel(at));
    QVERIFY(shown(stray) != off.pixel(at));
}

void TestEarlyShell::dialogtexts_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("early");

    // None of these lambdas captures anything, so the rows stay usable after this function has
    // returned.
    const Make link = []() -> QWidget * { return new DialogLink; };
    const Make copy = []() -> QWidget * { return new DialogCopy; };
    const Make name = []() -> QWidget * { return new DialogInputStr; };
    const Make lock = []() -> QWidget * { return new DialogDeviceLock; };
    QTest::newRow("link groupBox_7") << link << "groupBox_7" << "链接控制" << "链接设置";
    QTest::newRow("link groupBox_10") << link << "groupBox_10" << "输入链接" << "输出链接";
    QTest::newRow("copy label_12") << copy << "label_12" << "Source" << "源";
    QTest::newRow("copy label_20") << copy << "label_20" << "Source" << "源";
    QTest::newRow("copy label_14") << copy << "label_14" << "Destination" << "目标";
    QTest::newRow("copy label_21") << copy << "label_21" << "Destination" << "目标";
    QTest::newRow("copy inputcopy") << copy << "inputcopy" << "拷贝输入" << "拷贝 输入";
    QTest::newRow("copy inputcopy_2") << copy << "inputcopy_2" << "拷贝输出" << "拷贝 输出";
    QTest::newRow("name window title") << name << "" << "输入新名称" << "Input New Name";
    QTest::newRow("name pushButton_2") << name << "pushButton_2" << "取消" << "退出";
    QTest::newRow("name pushButton") << name << "pushButton" << "是" << "确定";
    QTest::newRow("name label_19") << name << "label_19" << "新序号:" << "新的地址:";
    QTest::newRow("name label_18") << name << "label_18" << "程式名" << "新的程式名（用英文字符和数字）：";
    QTest::newRow("lock rbcopya") << lock << "rbcopya" << "只能看和控制静音" << "能看，但不能改变，能控制静音。";
    QTest::newRow("lock rbcopyb") << lock << "rbcopyb" << "只能控制静音" << "不能改变也不能观看，能控制静音";
    QTest::newRow("lock rbcopyc") << lock << "rbcopyc" << "不能改变，不能控制静音" << "不能改变，也不能控制静音";
}

void TestEarlyShell::dialogtexts()
{
    QFETCH(Make, make);
    QFETCH(QString, control);
    QFETCH(QString, full);
    QFETCH(QString, early);
    LinkFixture f;
    // Built after the fixture and, as the later local, destroyed before it.
    std::unique_ptr<QWidget> dialog(make());
    // An empty control name selects the dialog itself and thus its window title; otherwise the
    // name is searched at any depth below the dialog.
    QWidget *w = control.isEmpty() ? dialog.get() : dialog->findChild<QWidget *>(control);
    QVERIFY(w);
    QCOMPARE(control.isEmpty() ? w->windowTitle() : shown(w), kEarly ? early : full);
}

using Act = std::function<void(QWidget *)>;
// The action gets the finished dialog and does what the user would do to bring up the box.
Q_DECLARE_METATYPE(Act)

// Boxes shown with no device online or with an empty password.
void TestEarlyShell::messages_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<Act>("act");
    QTest::addColumn<QStringList>("full");
    QTest::addColumn<QStringList>("early");

    const Make copy = []() -> QWidget * { return new DialogCopy; };
    const Make lock = []() -> QWidget * { return new DialogDeviceLock; };
    // The closure keeps just the pointer to the slot's name, which must therefore be a string
    // literal that lives as long as the program. Calling the slot by name works for private slots
    // too, and the direct connection means the box has been raised by the time the call returns.
    auto click = [](const char *button) {
        return Act([button](QWidget *w) {
            QMetaObject::invokeMethod(w, button, Qt::DirectConnection);
        });
    };
    QTest::newRow("copy outputs offline") << copy << click("on_inputcopy_2_clicked")
        << QStringList{"不能拷贝数据", "请先联机"} << QStringList{"Can't Copy Data", "Please Connect First"};
    QTest::newRow("unlock without password") << lock << click("on_pushButton_clicked")
        << QStringList{"密码为空", "请输入密码"} << QStringList{"密码不能为空", "请输入密码！"};
    QTest::newRow("lock without password") << lock << click("on_pushButton_2_clicked")
        << QStringList{"密码为空", "请输入密码"} << QStringList{"密码不能为空", "请输入密码"};
    QTest::newRow("lock question") << lock
        << Act([](QWidget *w) {
               // The password field has to hold something here, or the slot would stop at the
               // empty-password box of the row above and never ask its question.
               w->findChild<QLineEdit *>(QStringLiteral("Editname"))->setText(QStringLiteral("abc"));
               QMetaObject::invokeMethod(w, "on_pushButton_2_clicked", Qt::DirectConnection);
           })
        << QStringList{"加锁", "你确定设置加锁吗?"} << QStringList{"加锁", "你确定要加锁?"};
}

void TestEarlyShell::messages()
{
    QFETCH(Make, make);
    QFETCH(Act, act);
    QFETCH(QStringList, full);
    QFETCH(QStringList, early);
    LinkFixture f;
    QList<msgbox::Shown> boxes;
    // The handler stands in for the real boxes, which would wait for a user. It records title and
    // text and answers No, so the lock question is not confirmed.
    msgbox::sethandler([&boxes](const msgbox::Shown &s) {
        boxes << s;
        return QMessageBox::No;
    });
    std::unique_ptr<QWidget> dialog(make());
    act(dialog.get());
    // Taken out again before the list goes out of scope, because the handler holds a reference to
    // it and a box raised later would write to a dead object.
    msgbox::sethandler({});
    QVERIFY(!boxes.isEmpty());
    // Just the first box counts; later ones are recorded but not compared. The extra parentheses
    // are needed because braces do not protect a comma inside a macro argument.
    QCOMPARE((QStringList{boxes[0].title, boxes[0].text}), kEarly ? early : full);
}

using Look = std::function<QString(QWidget *)>;
// A row stores how to find its text, not the text, because the main window does not exist yet when
// the table is filled.
Q_DECLARE_METATYPE(Look)

template <class Page> static QWidget *page(QWidget *window) { return window->findChild<Page *>(); }

// The first argument leads from the main window to the page to search, which matters because pages
// may use the same object name for different controls. The second is kept as a bare pointer and so
// has to be a string literal.
static Look control(std::function<QWidget *(QWidget *)> in, const char *name)
{
    return [in, name](QWidget *window) {
        // A missing control yields a marker text, so the row fails with a readable difference
        // instead of a crash. The page itself must exist, as its pointer is used unchecked.
        QWidget *w = in(window)->findChild<QWidget *>(QLatin1String(name));
        return w ? shown(w) : QStringLiteral("<none>");
    };
}

// Works like control(), but reads one entry of a combo box. The index counts from 0 and an index
// past the end gives an empty text, so such a row fails on the comparison.
static Look item(std::function<QWidget *(QWidget *)> in, const char *box, int index)
{
    return [in, box, index](QWidget *window) {
        auto *b = in(window)->findChild<QComboBox *>(QLatin1String(box));
        return b ? b->itemText(index) : QStringLiteral("<none>");
    };
}

// Texts of the main window and its pages, each at its place.
void TestEarlyShell::windowtexts_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("early");

    const auto self = [](QWidget *w) { return w; };
    QTest::newRow("disconnect action") << Look([](QWidget *w) { return w->findChild<QAction *>(QStringLiteral("actionNo_Cone"))->text(); })
                                       << "断开连接" << "断开串口";
    // Both builds expect the same text here, as in the low-pass Bessel 24 row; such rows guard
    // against a build difference spreading to a neighbouring control.
    QTest::newRow("comshow offline at start-up") << control(self, "comshow") << "脱机中" << "脱机中";
    QTest::newRow("settings sub-window title") << Look([](QWidget *w) { return page<FormSetView>(w)->windowTitle(); })
                                               << "设置 窗口" << "设置窗口";
    QTest::newRow("page button font") << Look([](QWidget *w) {
        const QFont f = w->findChild<QWidget *>(QStringLiteral("pushButton_3"))->font();
        // The bold flag is formatted as a number, so "Arial 14 0" reads as Arial, 14 points, not
        // bold, and "宋体 12 1" as a bold 12-point font.
        return QStringLiteral("%1 %2 %3").arg(f.family()).arg(f.pointSize()).arg(f.bold());
    }) << "Arial 14 0" << "华文宋体 14 1";
    QTest::newRow("menu bar font") << Look([](QWidget *w) {
        const QFont f = w->findChild<QWidget *>(QStringLiteral("menuBar"))->font();
        return QStringLiteral("%1 %2 %3").arg(f.family()).arg(f.pointSize()).arg(f.bold());
    }) << "Arial 13 0" << "宋体 12 1";
    QTest::newRow("overview geqbypass_5") << control(page<FormMainView>, "geqbypass_5") << "直通" << "bypass";
    QTest::newRow("overview peqbypass_13") << control(page<FormMainView>, "peqbypass_13") << "直通" << "bypass";
    QTest::newRow("high-pass Bessel 12") << item(page<FormEq>, "cbxHPFSlopehigh", 1) << "贝塞尔  12" << "贝塞尔 12";
    QTest::newRow("high-pass Bessel 24") << item(page<FormEq>, "cbxHPFSlopehigh", 4) << "贝塞尔   24" << "贝塞尔  24";
    QTest::newRow("high-pass Bessel 36") << item(page<FormEq>, "cbxHPFSlopehigh", 7) << "贝塞尔  36" << "贝塞尔 36";
    QTest::newRow("high-pass Bessel 48") << item(page<FormEq>, "cbxHPFSlopehigh", 10) << "贝塞尔  48" << "贝塞尔 48";
    QTest::newRow("low-pass Bessel 24 unchanged") << item(page<FormEq>, "cbxHPFSlopelow", 4) << "贝塞尔  24" << "贝塞尔  24";
    QTest::newRow("EQ bypass all") << control(page<FormEq>, "btneqbypassall") << "全直通" << "全部直通";
    QTest::newRow("band type 5 of band 3") << item(page<FormEq>, "cbxHPFSlope_3", 5) << "相位开关" << "相位 EQ";
    QTest::newRow("program page label_5") << control(page<FormSetView>, "label_5") << "程式序号：" << "程式序号:";
    QTest::newRow("program page btnreset") << control(page<FormSetView>, "btnreset") << "重设程式" << "恢复出厂设置";
    QTest::newRow("program page pushButton_61") << control(page<FormSetView>, "pushButton_61") << "Mody" << "修改";
    QTest::newRow("program page groupBox_5") << control(page<FormSetView>, "groupBox_5") << "设置新的LOGO标志" << "设置新的LOG图标";
    QTest::newRow("program page presets tab") << Look([](QWidget *w) {
        return page<FormSetView>(w)->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->tabText(1);
    }) << "预设程式" << "预设效果";
}

void TestEarlyShell::windowtexts()
{
    QFETCH(Look, look);
    QFETCH(QString, full);
    QFETCH(QString, early);
    // The order matters: the temporary settings come first so that the window starts on them, then
    // the global data, then the window, and last the dialogs that take the window as their parent.
    TempSettings settings;
    gdata = new CGlobalData;
    auto *window = new MainWindow;
    aboutdlg = new DialogAbout(window);
    comdlg = new DialogCom(window);
    // The text is copied out and the window deleted before the comparison, because a failing
    // QCOMPARE returns at once and would leave the window behind. Deleting the window also deletes
    // its two child dialogs, so their globals must not be used until they are assigned again.
    const QString text = look(window);
    delete window;
    QCOMPARE(text, kEarly ? early : full);
}

// The main window, its limiter page and the About box, styled, to PNGs
// beside the test, to be looked at.
void TestEarlyShell::renders()
{
    TempSettings settings;
    gdata = new CGlobalData;
    auto *window = new MainWindow;
    aboutdlg = new DialogAbout(window);
    comdlg = new DialogCom(window);
    QVERIFY(applystylesheet(window));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString dir = QCoreApplication::applicationDirPath();
    // The build's name goes into each file name, so that pictures from both builds can lie side by
    // side without overwriting each other.
    const QString build = QLatin1String(kEarly ? "early" : "full");
    QVERIFY(window->grab().save(QStringLiteral("%1/render_%2_mainwindow.png").arg(dir, build)));
    auto *limit = window->findChild<FormLimit *>();
    QVERIFY(limit);
    QVERIFY(limit->grab().save(QStringLiteral("%1/render_%2_limiter.png").arg(dir, build)));
    // The strips' texts (the switches' captions among them) fit.
    QStringList overruns;
    for (int n = 1; n <= 12; ++n)
        overruns << textfit::overruns(limit->findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(n)));
    // The findings of all twelve strips are collected first, so that one failure lists them all.
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
    aboutdlg->setStyleSheet(window->styleSheet());
    aboutdlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(aboutdlg));
    QVERIFY(aboutdlg->grab().save(QStringLiteral("%1/render_%2_about.png").arg(dir, build)));
    aboutdlg->hide();
    delete window;
}

namespace {

// The index is the channel number used throughout: 0 to 3 are IN-A to IN-D and 4 to 11 are OUT1 to
// OUT8. So btnlimiton_3 is OUT3 at index 6, and the first name of each group has no number. The
// select buttons below share this order.
const char *const kSwitchNames[12] = {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                                      "btnlimiton", "btnlimiton_2", "btnlimiton_3", "btnlimiton_4",
                                      "btnlimiton_5", "btnlimiton_6", "btnlimiton_7", "btnlimiton_8"};
const char *const kSelectNames[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                      "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};

QString kneecombo(int ch)
{
    // Channel 0 has no number in its name and the others count on across inputs and outputs, so
    // OUT1, channel 4, is comboxlimit5.
    return ch == 0 ? QStringLiteral("comboxlimit") : QStringLiteral("comboxlimit%1").arg(ch + 1);
}

// Starting at methodOffset() leaves out what the base classes declare. The list holds signals and
// invokable methods as well as slots, so limiterslots() counts all of them.
QStringList ownmethods(const QMetaObject *mo)
{
    QStringList out;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        out << QString::fromLatin1(mo->method(i).methodSignature());
    return out;
}

// The limiter command of channel ch as the processor receives it.
QByteArray limitframe(int ch, const limiterrecord &r)
{
    // The channel code goes in front of the record. In the finished frame the command is at index
    // 5 and the record's byte 0 at index 8, which puts the channel code at index 7; the tests
    // below read bytes 5 and 8 directly.
    QByteArray payload(1, char(proto::channelcode(ch)));
    payload.append(reinterpret_cast<const char *>(r.bytes), proto::kLimitRec);
    return EmuLine::request(0x48, 1, proto::kCmdLimit, payload);
}

// Copies the raw bytes of the requests from index from onwards, in the order in which the port
// received them.
QList<QByteArray> sentframes(const MemoryPort &port, int from = 0)
{
    QList<QByteArray> out;
    for (int i = from; i < port.requests.size(); ++i)
        out << port.requests[i].bytes;
    return out;
}

// Byte 0 of each channel, as twelve hex digits pairs.
QByteArray kneebytes(const CDeviceData &d)
{
    QByteArray out;
    for (const limiterrecord &r : d.limits)
        out.append(char(r.bytes[0]));
    return out.toHex(' ');
}

// Every channel its own ratio and threshold, for the curve to tell apart.
void distinctrecords(CDeviceData &d)
{
    // Thresholds run from 10 to 65 and differ for each channel. Ratio codes wrap after 9, so
    // channels 10 and 11 repeat those of 0 and 1 and are told apart by threshold. Byte 0 is left
    // alone for the caller to set.
    for (int ch = 0; ch < proto::kChannels; ++ch) {
        d.limits[ch].threshold() = byte(10 + 5 * ch);
        d.limits[ch].ratio() = byte(ch % 10);
        d.limits[ch].attack() = byte(ch + 1);
        d.limits[ch].release() = byte(ch + 2);
    }
}

} // namespace

// Where the 2013-06 form puts the curve and the page area; the strips are
// narrower and each holds its switch where the knee combo stood.
void TestEarlyShell::limiterlayout()
{
    LinkFixture f;
    // The page is not shown: positions and sizes come from the form and are already set once the
    // page is constructed.
    FormLimit page;
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("widgetlimit"))->geometry(),
             kEarly ? QRect(0, 0, 1014, 1000) : QRect(0, 10, 1014, 1000));
    QCOMPARE(page.findChild<QWidget *>(QStringLiteral("Compwidget"))->geometry(),
             kEarly ? QRect(60, 128, 285, 285) : QRect(39, 127, 285, 285));
    for (const char *name : {"label_8", "label_9", "label_12"})
        QCOMPARE(page.findChild<QLabel *>(QLatin1String(name))->x(), kEarly ? 40 : 23);
    QCOMPARE(page.findChildren<QComboBox *>().size(), kEarly ? 0 : 12);
    for (int ch = 0; ch < 12; ++ch) {
        auto *strip = page.findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(ch + 1));
        QCOMPARE(strip->x(), 390);
        QCOMPARE(strip->size(), kEarly ? QSize(510, 64) : QSize(523, 64));
        QList<int> boxes;
        for (const QLineEdit *e : strip->findChildren<QLineEdit *>()) {
            boxes << e->x();
            QCOMPARE(e->y(), kEarly && ch >= 4 ? 12 : 10);
        }
        // findChildren() does not promise left-to-right order, so the x positions are sorted
        // before they are compared.
        std::sort(boxes.begin(), boxes.end());
        QCOMPARE(boxes, kEarly ? QList<int>({56, 176, 286, 396}) : QList<int>({91, 199, 308, 416}));
    }
    if (kEarly) {
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btninb"))->y(), 130);
        QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("btnind"))->y(), 260);
    }
}

// The 2013-06 strips are painted with their own narrow skin, whose light
// plate lies behind the switch's black caption.
void TestEarlyShell::stripskin()
{
    LinkFixture f;
    QWidget window;
    window.resize(1100, 1000);
    auto *page = new FormLimit(&window);
    QVERIFY(applystylesheet(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage narrow = QImage(QStringLiteral(":/limit/skin/delaydelaybig.png")).convertToFormat(QImage::Format_ARGB32);
    // The 2013-06 tree has no wide strip at all.
    const QImage wide = QImage(QStringLiteral(":/limit/skin/limit.png")).convertToFormat(QImage::Format_ARGB32);
    // The early switch covers x 32 to 52 and y 32 to 53 at most, so row 57 lies clear of it,
    // inside the strip's 64 rows.
    const QPoint plate(50, 57);   // below the switch, beside no box
    QVERIFY(!narrow.isNull());
    // A missing resource loads as a null image, so this states that the wide skin exists in
    // exactly one of the two builds. Where both exist, the check after it makes sure that the
    // chosen pixel can tell them apart.
    QCOMPARE(wide.isNull(), kEarly);
    if (!kEarly)
        QVERIFY(narrow.pixel(plate) != wide.pixel(plate));
    for (int n = 1; n <= 12; ++n) {
        auto *strip = page->findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(n));
        // The grab includes the strip's child widgets, which is why the point must lie on bare
        // background.
        const QImage shown = strip->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.pixel(plate), (kEarly ? narrow : wide).pixel(plate));
    }
}

void TestEarlyShell::limiterform_data()
{
    // The table is written out because neither the label numbers nor the height follow a formula:
    // IN-B to IN-D have their switch at 30, the others at 32.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("uppertext");
    QTest::addColumn<QString>("lower");
    const QString on = QStringLiteral("开/");
    QTest::newRow("IN-A") << 0 << 32 << "label_17" << on << "label_21";
    QTest::newRow("IN-B") << 1 << 30 << "label_18" << on << "label_22";
    QTest::newRow("IN-C") << 2 << 30 << "label_19" << on << "label_23";
    QTest::newRow("IN-D") << 3 << 30 << "label_20" << on << "label_24";
    // The trailing space belongs to OUT1's caption and is compared exactly.
    QTest::newRow("OUT1") << 4 << 32 << "label_31" << QStringLiteral("开/ ") << "label_25";
    QTest::newRow("OUT2") << 5 << 32 << "label_37" << on << "label_26";
    QTest::newRow("OUT3") << 6 << 32 << "label_35" << on << "label_27";
    QTest::newRow("OUT4") << 7 << 32 << "label_36" << on << "label_28";
    QTest::newRow("OUT5") << 8 << 32 << "label_32" << on << "label_29";
    QTest::newRow("OUT6") << 9 << 32 << "label_33" << on << "label_38";
    QTest::newRow("OUT7") << 10 << 32 << "label_30" << on << "label_39";
    QTest::newRow("OUT8") << 11 << 32 << "label_34" << on << "label_40";
}

// Each strip's switch and its two-line caption, or (in the later builds) its
// knee combo.
void TestEarlyShell::limiterform()
{
    QFETCH(int, channel);
    QFETCH(int, y);
    QFETCH(QString, upper);
    QFETCH(QString, uppertext);
    QFETCH(QString, lower);
    LinkFixture f;
    FormLimit page;
    auto *strip = page.findChild<QWidget *>(QStringLiteral("widgetlimit%1").arg(channel + 1));
    QVERIFY(strip);
    // Direct children only, so a switch nested in some other widget of the strip would not count.
    auto *sw = strip->findChild<QPushButton *>(QLatin1String(kSwitchNames[channel]), Qt::FindDirectChildrenOnly);
    auto *combo = strip->findChild<QComboBox *>(kneecombo(channel));
    // In the full build the knee combo must be there and the switch and its upper caption must
    // not; the remaining checks concern the switch and are skipped.
    if (!kEarly) {
        QVERIFY(!sw);
        QVERIFY(combo);
        QCOMPARE(combo->geometry(), QRect(32, 10, 56, 21));
        QVERIFY(!strip->findChild<QLabel *>(upper));
        return;
    }
    QVERIFY(!combo);
    QVERIFY(sw);
    QCOMPARE(sw->geometry(), QRect(32, y, 21, 22));
    QVERIFY(sw->isEnabled());
    QVERIFY(sw->isCheckable());
    QVERIFY(sw->isFlat());
    QCOMPARE(sw->text(), QString());
    QCOMPARE(sw->font().pointSize(), 10);
    QCOMPARE(sw->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
    auto *up = strip->findChild<QLabel *>(upper);
    auto *low = strip->findChild<QLabel *>(lower);
    QVERIFY(up && low);
    // The two caption boxes overlap on purpose of the expected layout: the upper covers rows 7 to
    // 22 and the lower starts at 18.
    QCOMPARE(up->geometry(), QRect(33, 7, 21, 16));
    QCOMPARE(low->geometry(), QRect(33, 18, 21, 16));
    QCOMPARE(up->text(), uppertext);
    QCOMPARE(low->text(), QStringLiteral("关"));
    QCOMPARE(up->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
    QCOMPARE(low->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
}

// The page's own slots: the twelve switch slots (private, no arguments) in
// place of the twelve knee-combo slots; the 2013-11 build's other slots.
void TestEarlyShell::limiterslots()
{
    // The static meta object is enough to inspect the slots, so neither a page nor a fixture is
    // needed.
    const QMetaObject *mo = &FormLimit::staticMetaObject;
    const QStringList own = ownmethods(mo);
    for (int ch = 0; ch < 12; ++ch) {
        // These names follow Qt's on_object_signal pattern for automatic connection, so a slot
        // whose name does not match its button's object name would not be connected by it.
        const QString sw = QStringLiteral("on_%1_clicked()").arg(QLatin1String(kSwitchNames[ch]));
        const QString knee = QStringLiteral("on_%1_currentIndexChanged(int)").arg(kneecombo(ch));
        QVERIFY2(own.contains(sw) == kEarly, qPrintable(sw));
        QVERIFY2(own.contains(knee) != kEarly, qPrintable(knee));
        if (kEarly) {
            // The index is valid because the signature was found in the list just above; an
            // unknown signature would give -1.
            const QMetaMethod m = mo->method(mo->indexOfMethod(qPrintable(sw)));
            QCOMPARE(m.access(), QMetaMethod::Private);
            QCOMPARE(m.methodType(), QMetaMethod::Slot);
            QCOMPARE(m.parameterCount(), 0);
        }
    }
    const QStringList typedrelease = {"on_Editdelayinme_5_editingFinished()", "on_Editdelayme_12_editingFinished()"};
    for (const QString &m : typedrelease)
        QVERIFY2(own.contains(m) != kEarly, qPrintable(m));
    // The full build's 213, less the twelve typed-release slots in this build;
    // the switch slots stand in for the knee slots one for one.
    QCOMPARE(own.size(), kEarly ? 201 : 213);
    QVERIFY(own.contains(QStringLiteral("updatelimitvalues(int)")));
    QVERIFY(own.contains(QStringLiteral("updatenewdata()")));
}

void TestEarlyShell::switchclicks_data()
{
    QTest::addColumn<int>("selected");      // channel selected before the click
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("inputslinked");
    QTest::addColumn<bool>("outputslinked");
    // Bits count from the first channel of the clicked channel's own group: 0x03 on an output
    // means OUT1 and OUT2, while 0x0A on an input means IN-B and IN-D.
    QTest::addColumn<int>("mask");          // link mask of the clicked channel
    QTest::addColumn<bool>("online");
    QTest::addColumn<QByteArray>("before"); // byte 0 of the twelve channels
    QTest::addColumn<QByteArray>("after");

    const QByteArray alloff = "00 00 00 00 00 00 00 00 00 00 00 00";
    QTest::newRow("OUT3 from OUT1 selected") << 4 << 6 << false << false << 0x04 << true << alloff
                                             << QByteArray("00 00 00 00 00 00 01 00 00 00 00 00");
    QTest::newRow("OUT2 on, linked with OUT1") << 5 << 5 << false << true << 0x03 << true << alloff
                                               << QByteArray("00 00 00 00 01 01 00 00 00 00 00 00");
    QTest::newRow("OUT2 on, its own bit only") << 5 << 5 << false << true << 0x02 << true << alloff
                                               << QByteArray("00 00 00 00 00 01 00 00 00 00 00 00");
    // A full mask must have no effect while the group's link flag is clear; flag and mask are both
    // needed before another channel follows.
    QTest::newRow("OUT2 on, masks link but the flag is clear") << 5 << 5 << false << false << 0xFF << true << alloff
                                                               << QByteArray("00 00 00 00 00 01 00 00 00 00 00 00");
    // Starts with the inputs on, which shows that linked channels take over the clicked switch's
    // new state, here off, and that OUT1 stays on because it is in the other group.
    QTest::newRow("IN-D off, linked with IN-A..IN-C") << 0 << 3 << true << false << 0x0F << true
                                                      << QByteArray("01 01 01 01 01 00 00 00 00 00 00 00")
                                                      << QByteArray("00 00 00 00 01 00 00 00 00 00 00 00");
    QTest::newRow("IN-B on, linked with IN-D, outputs untouched") << 1 << 1 << true << true << 0x0A << true
                                                                  << QByteArray("00 00 00 00 01 01 00 00 00 00 00 00")
                                                                  << QByteArray("00 01 00 01 01 01 00 00 00 00 00 00");
    QTest::newRow("OUT1 offline") << 4 << 4 << false << false << 0x01 << false << alloff
                                  << QByteArray("00 00 00 00 01 00 00 00 00 00 00 00");
}

// A click writes byte 0 of its channel, selects the channel, sends that one
// record at once and sets the linked switches without sending them.
void TestEarlyShell::switchclicks()
{
    if (!kEarly)
        QSKIP("the later builds have knee combos, not switches");
    QFETCH(int, selected);
    QFETCH(int, clicked);
    QFETCH(bool, inputslinked);
    QFETCH(bool, outputslinked);
    QFETCH(int, mask);
    QFETCH(bool, online);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    LinkFixture f;
    f.device.online = online ? 1 : 0;
    distinctrecords(f.device);
    const QByteArray start = QByteArray::fromHex(before);
    for (int ch = 0; ch < 12; ++ch) {
        f.device.limits[ch].knee() = byte(start[ch]);
        // Each channel starts with just its own bit, and the clicked one gets the row's mask after
        // the loop, which would otherwise overwrite it. In the 0x03 row OUT1's own mask thus does
        // not name OUT2, yet OUT1 must follow, so the clicked channel's mask decides.
        f.device.links[ch] = ownbit(ch);
    }
    f.device.links[clicked] = byte(mask);
    f.context.inputlinked = inputslinked ? 1 : 0;
    f.context.outputlinked = outputslinked ? 1 : 0;
    FormLimit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Loads the prepared records into the controls; the checks that follow make sure the page
    // starts from the row's state, with a switch on just where byte 0 is 1.
    page.updatenewdata();
    for (int ch = 0; ch < 12; ++ch)
        QCOMPARE(page.findChild<QPushButton *>(QLatin1String(kSwitchNames[ch]))->isChecked(), start[ch] == 1);
    QTest::mouseClick(page.findChild<QPushButton *>(QLatin1String(kSelectNames[selected])), Qt::LeftButton);
    QCOMPARE(page.currentchannel(), selected);
    // Loading and selecting send nothing.
    QCOMPARE(f.port.requests.size(), 0);

    auto *sw = page.findChild<QPushButton *>(QLatin1String(kSwitchNames[clicked]));
    QVERIFY(sw->isVisible());
    QTest::mouseClick(sw, Qt::LeftButton);

    // Compared right after the click without waiting: the records of the clicked and the linked
    // channels must already be written, whether or not a frame has left.
    QCOMPARE(kneebytes(f.device), after);
    const QByteArray end = QByteArray::fromHex(after);
    for (int ch = 0; ch < 12; ++ch)
        QCOMPARE(page.findChild<QPushButton *>(QLatin1String(kSwitchNames[ch]))->isChecked(), end[ch] == 1);
    // The clicked channel is the page's: its select button, and the curve
    // shows its ratio and threshold.
    QCOMPARE(page.currentchannel(), clicked);
    QVERIFY(page.findChild<QPushButton *>(QLatin1String(kSelectNames[clicked]))->isChecked());
    auto *curve = page.findChild<CompressorCur *>(QStringLiteral("Compwidget"));
    QCOMPARE(int(curve->ratiocode), clicked % 10);
    // A threshold step is half a decibel above -20. For OUT2, channel 5, the stored value is 10 +
    // 25 = 35, and 35 * 0.5 - 20 gives -2.5.
    QCOMPARE(curve->threshold, float(10 + 5 * clicked) * 0.5f - 20.0f);
    // Nothing may be left waiting for a later batch, since the click sends its record directly.
    QCOMPARE(page.pendingcount(), 0);

    // Exactly the clicked channel's record goes out; a marker sent after it
    // shows that nothing else was on its way.
    f.device.online = 1;
    sendgain(0);
    QTRY_VERIFY(f.port.requests.size() >= (online ? 2 : 1));
    QTRY_COMPARE(uint8_t(f.port.requests.last().bytes.at(5)), uint8_t(proto::kCmdGain));
    const QList<QByteArray> frames = sentframes(f.port);
    // Online this is the record and the marker, offline the marker alone. A frame for a linked
    // channel would make it three.
    QCOMPARE(frames.size(), online ? 2 : 1);
    if (online)
        QCOMPARE(frames[0].toHex(' '), limitframe(clicked, f.device.limits[clicked]).toHex(' '));
}

// A byte 0 other than 1 in the record shows off and stays until the switch
// is clicked; then on is 1 and off is 0.
void TestEarlyShell::otherkneebyte()
{
    if (!kEarly)
        QSKIP("the later builds show knee types");
    LinkFixture f;
    f.device.online = 1;
    f.device.limits[4].knee() = 2;
    FormLimit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.updatenewdata();
    auto *sw = page.findChild<QPushButton *>(QStringLiteral("btnlimiton"));
    QVERIFY(!sw->isChecked());
    // Showing the switch as off must not write 0 back into the record, and loading must not send
    // anything.
    QCOMPARE(int(f.device.limits[4].knee()), 2);
    QCOMPARE(f.port.requests.size(), 0);
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(sw->isChecked());
    QCOMPARE(int(f.device.limits[4].knee()), 1);
    // The frame may reach the port only after events have run, so the count is polled, while the
    // record above is checked at once.
    QTRY_COMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests[0].bytes.toHex(' '), limitframe(4, f.device.limits[4]).toHex(' '));
    QCOMPARE(uint8_t(f.port.requests[0].bytes.at(8)), uint8_t(1));
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    QCOMPARE(int(f.device.limits[4].knee()), 0);
    QTRY_COMPARE(f.port.requests.size(), 2);
    QCOMPARE(uint8_t(f.port.requests[1].bytes.at(8)), uint8_t(0));
}

// A program saved with a knee type (byte 0 = 2): the 2013-06 build shows it
// off, and the next edit of that channel sends the byte back as it was read.
void TestEarlyShell::decodedkneebyte()
{
    LinkFixture f;
    f.device.online = 1;
    f.device.images[1] = defaultimage();
    // The 2 is put into the stored program image and not into the record, so decodeprogram() has
    // to carry it over to OUT1's limiter. This test runs in both builds: one shows the value as
    // off, the other as entry 2 of its combo.
    f.device.images[1][proto::limitoffset(4)] = 2;
    f.device.decodeprogram();
    FormLimit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.updatenewdata();
    if (kEarly)
        QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("btnlimiton"))->isChecked());
    else
        QCOMPARE(page.findChild<QComboBox *>(QStringLiteral("comboxlimit5"))->currentIndex(), 2);
    // OUT1's threshold one step down: the batch sends OUT1's record.
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btndelaymidown_13")), Qt::LeftButton);
    QTRY_COMPARE(f.port.requests.size(), 1);
    const QByteArray frame = f.port.requests[0].bytes;
    QCOMPARE(frame.toHex(' '), limitframe(4, f.device.limits[4]).toHex(' '));
    // Checked separately because the comparison above takes its expected bytes from the record:
    // had the edit changed byte 0 there as well, record and frame would still agree.
    QCOMPARE(int(uint8_t(frame.at(8))), 2);
}

// A click while the page's sending is suppressed (its reload's wait) is not
// lost: it leaves once the flag drops.
void TestEarlyShell::heldwhilereloading()
{
    if (!kEarly)
        QSKIP("the later builds have knee combos, not switches");
    LinkFixture f;
    f.device.online = 1;
    FormLimit page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.updatenewdata();
    f.context.nosendlimit = 1;
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnlimitinon_2")), Qt::LeftButton);
    // The flag holds back the sending alone; the record takes the new state at once.
    QCOMPARE(int(f.device.limits[1].knee()), 1);
    QCOMPARE(f.port.requests.size(), 0);
    // No second click follows, so the frame has to come from the held click. Its content is
    // compared with the record as it stands then.
    f.context.nosendlimit = 0;
    QTRY_COMPARE(f.port.requests.size(), 1);
    QCOMPARE(f.port.requests[0].bytes.toHex(' '), limitframe(1, f.device.limits[1]).toHex(' '));
}

// Supplies main() with the application object that widgets need and runs the slots. The moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestEarlyShell)
#include "tst_early_shell.moc"
