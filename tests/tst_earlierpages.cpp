// The channel and EQ pages as each build makes them: the two earlier builds'
// delay arithmetic digit for digit, the boxes that only display, the slots
// and key handlers each build has, the covers, the gain page's meters and
// typed gains, the channel a view update keeps, the EQ band scroller within
// reach of the mouse, Escape on the dialog pages, and renders of the pages.
// Compiled once per build; the expected values are written here per build,
// not read back from the profile.
#include "appstyle.h"
#include "buildconfig.h"
#include "channellinks.h"
#include "formdelay.h"
#include "formeq.h"
#include "formeqbtns.h"
#include "formgain.h"
#include "formgeq.h"
#include "formlimit.h"
#include "gainpagefront.h"
#include "linkfixture.h"
#include "pagewindows.h"
#include "profile.h"
#if !defined(PROCCTL_VARIANT_full)
#include "earlierdelay.h"
#endif

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

namespace {

// 0 full, 1 the 2013-11 build, 2 the 2013-06 build.
#if defined(PROCCTL_VARIANT_full)
constexpr int kBuild = 0;
#elif defined(PROCCTL_VARIANT_cfg)
constexpr int kBuild = 1;
#else
constexpr int kBuild = 2;
#endif
// Where both earlier builds behave alike the tests branch on this flag; where they differ from
// each other, as in the cover geometry and the delay switches, they compare kBuild itself.
constexpr bool kEarlier = kBuild != 0;

// The millisecond clock handed to setdelaymsclock() in initTestCase(). It runs ten times as fast
// as real time and wraps at 1000: 25 ms elapsed reads as 250, and 130 ms reads as 1300 % 1000 =
// 300. The base timer has to be started before the clock is first read.
QElapsedTimer fastbase;
int fastclock() { return int((fastbase.elapsed() * 10) % 1000); }

// Builds a widget's object name from its strip number. The first strip has no number:
// member("sldrdelaymi", 1) is "sldrdelaymi", member("sldrdelaymi", 3) is "sldrdelaymi_3".
QString member(const char *family, int strip)
{
    return strip == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(strip);
}

// Searches the whole tree below `page`, so the band strips inside the EQ dialog are found from the
// dialog too. The type has to match as well as the name. A miss returns null after the warning,
// and callers that use the result straight away then crash, so the last warning printed names the
// widget to look for.
template <class T> T *child(QWidget *page, const QString &name)
{
    T *w = page->findChild<T *>(name);
    if (!w)
        qWarning("no widget %s", qPrintable(name));
    return w;
}

// The class's own methods (signals and slots), by signature.
QStringList ownmethods(const QMetaObject *mo)
{
    QStringList out;
    // Starting at methodOffset() leaves out what the class inherits from its Qt base classes, so
    // the counts in metaobjects_data() don't depend on the Qt version.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        out << QString::fromLatin1(mo->method(i).methodSignature());
    return out;
}

// Names for a run of strips, in the order given: family("on_Editeqq", {1, 2},
// "_editingFinished()") gives "on_Editeqq_editingFinished()" and "on_Editeqq_2_editingFinished()".
// With an empty suffix the results are plain object names.
QStringList family(const char *prefix, std::initializer_list<int> strips, const char *suffix)
{
    QStringList out;
    for (int s : strips)
        out << member(prefix, s) + QLatin1String(suffix);
    return out;
}

// Stops the timers the page owns at this moment, so that no timeout acts between two steps of a
// test. A timer the page starts later runs as usual, which is why the tests call this right after
// building the page.
void holdtimers(QWidget *w)
{
    for (QTimer *t : w->findChildren<QTimer *>())
        t->stop();
}

// A widget holds the keyboard focus only while its window is active, and the window system grants
// that some time later, so the window is shown and activated first and the result is waited for,
// up to 5 seconds. For a hosted page window() is the QMdiArea. Returns false on a time-out, so
// callers wrap it in QVERIFY.
bool focus(QWidget *w)
{
    w->window()->show();
    w->window()->activateWindow();
    w->setFocus();
    return QTest::qWaitFor([w]() { return w->hasFocus(); }, 5000);
}

// A page hosted as the main window hosts it: in a sub-window of a
// multiple-document area, so a dialog page is no window of its own (and has
// no default button that Return would press).
struct Hosted {
    // The area takes over the sub-window and, through it, the page. The page must therefore come
    // from new and must not be deleted by the test. Tests declare their LinkFixture before the
    // Hosted, so the page is destroyed while the fixture still exists.
    explicit Hosted(QWidget *page)
    {
        area.resize(1100, 950);
        sub = area.addSubWindow(page);
        area.show();
        sub->show();
    }
    QMdiArea area;
    QMdiSubWindow *sub = nullptr;
};

// Renders for looking at go beside the test, one folder per program.
QString renderdir()
{
    // The same source is built once per program, and the program name in the folder keeps one
    // build's pictures from overwriting another's when the executables share a directory. mkpath()
    // also succeeds when the folder is already there.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders-")
                        + QString::fromLatin1(profile::programname);
    QDir().mkpath(dir);
    return dir;
}

// Where the slider's style draws its handle, in the slider's coordinates.
QRect handlerect(const QSlider *s)
{
    // initStyleOption() is protected in QSlider. The using declaration makes it accessible, and
    // because it still names the base class's member, the pointer has type QSlider::* and can be
    // called on a plain QSlider without a cast.
    struct Open : QSlider {
        using QSlider::initStyleOption;
    };
    void (QSlider::*init)(QStyleOptionSlider *) const = &Open::initStyleOption;
    QStyleOptionSlider opt;
    (s->*init)(&opt);
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

// The centre and the four corners of `r`.
QList<QPoint> fivepoints(const QRect &r)
{
    // QRect's right and bottom are its last pixels inside, so the corners belong to the rectangle:
    // for a 25 by 25 handle at 0,0 the bottom right corner is 24,24.
    return {r.center(), r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

// Gain commands (0x50) recorded since `from`.
int gainsends(const MemoryPort &port, int from)
{
    // `from` is a requests.size() taken earlier, so it is the index of the first request added
    // after that point. Requests of five bytes or fewer are passed over before byte 5 is read.
    int n = 0;
    for (int i = from; i < port.requests.size(); ++i)
        if (port.requests[i].bytes.size() > 5 && uint8_t(port.requests[i].bytes[5]) == 0x50)
            ++n;
    return n;
}

} // namespace

// QtTest runs the private slots in the order declared, initTestCase() first, and calls a slot's
// _data partner beforehand to fill the rows that QFETCH reads. Tests that build pages create their
// own LinkFixture, so device records and recorded requests don't carry over from one to the next;
// the delay clock set in initTestCase() is what they share.
class TestEarlierPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
#if !defined(PROCCTL_VARIANT_full)
    // moc evaluates this condition as well, so it needs the same PROCCTL_VARIANT define as the
    // compiler. Otherwise it would generate calls to slots that the class does not declare, or
    // leave these tests out of the run.
    void delayexamples_data();
    void delayexamples();
    void delaywholerange();
    void delaytyped_data();
    void delaytyped();
#endif
    void delaypage_data();
    void delaypage();
    void metaobjects_data();
    void metaobjects();
    void displayonly_data();
    void displayonly();
    void keys_data();
    void keys();
    void covers();
    void meters();
    void typedgain_data();
    void typedgain();
    void eqdelaybox();
    void eqkeptchannel();
    void geqkeptchannel();
    void eqscroller_data();
    void eqscroller();
    void escape_data();
    void escape();
    void renders();
};

void TestEarlierPages::initTestCase()
{
    fastbase.start();
    setdelaymsclock(fastclock);
    // The expected values are chosen by the define this test was compiled with, the pages by the
    // profile they were built with. Comparing the program name first shows a mismatch between the
    // two before it turns into many misleading failures.
    QCOMPARE(QString::fromLatin1(profile::programname),
             QString::fromLatin1(kBuild == 0 ? "procctl" : kBuild == 1 ? "procctl-cfg" : "procctl-early"));
}

#if !defined(PROCCTL_VARIANT_full)
using earlierdelay::Constants;

void TestEarlierPages::delayexamples_data()
{
    // The texts follow from steps × 0.021 + 0.0005 ms, shown with two decimals: 5 steps give
    // 0.1055 and "0.11", 1481 steps give 31.1015 and "31.10". A null feet text means that the feet
    // are not compared for that row.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QString>("msec");
    QTest::addColumn<QString>("metres");
    QTest::addColumn<QString>("feet");
    // Both sets get the same step codes. In this table they part in two places: the feet at 1481
    // steps (35.14 against 35.15) and the metres at 4017 steps (29.05 against 29.06).
    for (bool single : {true, false}) {
        const char *set = single ? "single" : "double";
        QTest::newRow(qPrintable(QStringLiteral("0 %1").arg(QLatin1String(set))))
            << 0 << single << "0.00" << "0.00" << "0.00";
        QTest::newRow(qPrintable(QStringLiteral("1 %1").arg(QLatin1String(set))))
            << 1 << single << "0.02" << "0.01" << "0.02";
        QTest::newRow(qPrintable(QStringLiteral("2 %1").arg(QLatin1String(set))))
            << 2 << single << "0.04" << "0.01" << "0.05";
        QTest::newRow(qPrintable(QStringLiteral("5 %1").arg(QLatin1String(set))))
            << 5 << single << "0.11" << "0.04" << "0.12";
        QTest::newRow(qPrintable(QStringLiteral("100 %1").arg(QLatin1String(set))))
            << 100 << single << "2.10" << "0.72" << "2.37";
        QTest::newRow(qPrintable(QStringLiteral("1481 %1").arg(QLatin1String(set))))
            << 1481 << single << "31.10" << "10.71" << (single ? "35.14" : "35.15");
        QTest::newRow(qPrintable(QStringLiteral("4017 %1").arg(QLatin1String(set))))
            << 4017 << single << "84.36" << (single ? "29.05" : "29.06") << "95.32";
        QTest::newRow(qPrintable(QStringLiteral("32300 %1").arg(QLatin1String(set))))
            << 32300 << single << "678.30" << "233.62" << "766.49";
        QTest::newRow(qPrintable(QStringLiteral("95239 %1").arg(QLatin1String(set))))
            << 95239 << single << "2000.02" << "688.86" << QString();
    }
}

void TestEarlierPages::delayexamples()
{
    QFETCH(int, steps);
    QFETCH(bool, single);
    QFETCH(QString, msec);
    QFETCH(QString, metres);
    QFETCH(QString, feet);
    const DelayDisplay d = earlierdelay::display(steps, single ? Constants::Single : Constants::Double);
    QCOMPARE(earlierdelay::text(d.msec), msec);
    QCOMPARE(earlierdelay::text(d.metres), metres);
    // isNull() rather than isEmpty(): a row that leaves the feet open passes QString(), which is
    // null, while an empty literal would be compared as a real expectation.
    if (!feet.isNull())
        QCOMPARE(earlierdelay::text(d.feet), feet);
    // With no steps the added offset is all that remains. Two decimals show it as "0.00", so the
    // text alone could not tell it from zero.
    if (steps == 0)
        QCOMPARE(d.msec, 0.0005f);
    // 233.625 is 233 + 5/8 and so exact in a float, half way between two hundredths. The table
    // expects "233.62" for it; checking the number as well separates an arithmetic change from a
    // change in how ties are rounded.
    if (steps == 32300 && !single)
        QCOMPARE(d.metres, 233.625f);
}

// Over every step code the two sets agree on the milliseconds and differ by
// one hundredth on 147 metre texts and 456 feet texts.
void TestEarlierPages::delaywholerange()
{
    int metres = 0;
    int feet = 0;
    for (int v = 0; v <= kDelayTop; ++v) {
        const DelayDisplay s = earlierdelay::display(v, Constants::Single);
        const DelayDisplay d = earlierdelay::display(v, Constants::Double);
        QCOMPARE(earlierdelay::text(s.msec), earlierdelay::text(d.msec));
        // Counts a pair of differing texts as 1 when they are one hundredth apart and as 1000
        // otherwise. Since 1000 is above both expected totals, a single larger gap makes the sums
        // below fail. The product is rounded because 35.15 - 35.14 is not exactly 0.01 in a
        // double.
        const auto apart = [](float a, float b) {
            const QString x = earlierdelay::text(a);
            const QString y = earlierdelay::text(b);
            if (x == y)
                return 0;
            return qRound(qAbs(x.toDouble() - y.toDouble()) * 100) == 1 ? 1 : 1000;
        };
        metres += apart(s.metres, d.metres);
        feet += apart(s.feet, d.feet);
    }
    QCOMPARE(metres, 147);
    QCOMPARE(feet, 456);
    // The strips' choice of set, with the group linked and not.
    QCOMPARE(earlierdelay::stripconstants(1, false), Constants::Single);
    QCOMPARE(earlierdelay::stripconstants(1, true), Constants::Single);
    for (int s = 2; s <= 4; ++s) {
        QCOMPARE(earlierdelay::stripconstants(s, false), Constants::Double);
        QCOMPARE(earlierdelay::stripconstants(s, true), Constants::Double);
    }
    // Strips 5 to 12 are OUT1 to OUT8, and for these the set depends on the link state. That is
    // why 1481 steps on OUT1 read 35.15 feet alone and 35.14 feet linked in delaypage_data().
    for (int s = 5; s <= 12; ++s) {
        QCOMPARE(earlierdelay::stripconstants(s, false), Constants::Double);
        QCOMPARE(earlierdelay::stripconstants(s, true), Constants::Single);
    }
}

void TestEarlierPages::delaytyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("strip");
    QTest::addColumn<int>("steps");
    // At 0.021 ms a step, 1 ms is 47.6 steps and is expected as 47, and 0.08 ms is 3.8 steps and
    // is expected as 3, so the nearest step is not taken. The full build's row in delaypage_data()
    // expects 48 for the same 1 ms.
    QTest::newRow("1 on IN-A") << "1" << 1 << 47;
    QTest::newRow("1.00 on IN-A") << "1.00" << 1 << 47;
    QTest::newRow("0.08") << "0.08" << 1 << 3;
    QTest::newRow("0.08 on OUT1") << "0.08" << 5 << 3;
    // 0.018 is less than one step and tells the strips apart: IN-A takes it as step 1, while IN-B
    // and OUT8 take it as 0.
    QTest::newRow("0.018 on IN-A") << "0.018" << 1 << 1;
    QTest::newRow("0.018 on IN-B") << "0.018" << 2 << 0;
    QTest::newRow("0.018 on OUT8") << "0.018" << 12 << 0;
    QTest::newRow("2000.02") << "2000.02" << 1 << 95239;
    // 2000.04 / 0.021 is 95240, one step past the highest code, so it is held at 95239. Larger
    // values end there too, and negative ones end at 0.
    QTest::newRow("2000.04") << "2000.04" << 3 << 95239;
    QTest::newRow("5000") << "5000" << 7 << 95239;
    QTest::newRow("-3") << "-3" << 1 << 0;
    // Text that is no number is not refused: it counts as 0, and so does an empty box.
    QTest::newRow("letters") << "abc" << 1 << 0;
    QTest::newRow("empty") << "" << 2 << 0;
    QTest::newRow("nan reads as 0") << "nan" << 1 << 0;
    QTest::newRow("inf clamps to the top") << "inf" << 1 << 95239;
    QTest::newRow("-inf clamps to 0") << "-inf" << 5 << 0;
    QTest::newRow("1e30 clamps to the top") << "1e30" << 2 << 95239;
    // The largest float is about 3.4e38. 1e30 still fits and is clamped to the top like other
    // large values; 1e39 does not fit and is expected as 0, although the word "inf" goes to the
    // top.
    QTest::newRow("beyond single precision reads as 0") << "1e39" << 2 << 0;
    QTest::newRow("1e300 reads as 0") << "1e300" << 1 << 0;
}

void TestEarlierPages::delaytyped()
{
    QFETCH(QString, text);
    QFETCH(int, strip);
    QFETCH(int, steps);
    QCOMPARE(earlierdelay::typedsteps(text, strip), steps);
}
#endif

// The delay page end to end: which texts a strip shows for its link state,
// and what a typed millisecond value leaves on screen.
void TestEarlierPages::delaypage_data()
{
    // A row with a null `typed` moves the slider straight to `steps`; the other rows put the text
    // into the millisecond box and press Return. `start` is the slider's position beforehand, and
    // a null entry in `shown` leaves that box unchecked.
    QTest::addColumn<int>("strip");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QStringList>("shown");
    if (kEarlier) {
        QTest::newRow("IN-A 1481") << 1 << false << 0 << QString() << 1481 << QStringList{"31.10", "10.71", "35.14"};
        QTest::newRow("IN-B 1481") << 2 << false << 0 << QString() << 1481 << QStringList{"31.10", "10.71", "35.15"};
        QTest::newRow("OUT1 1481 alone") << 5 << false << 0 << QString() << 1481
                                         << QStringList{"31.10", "10.71", "35.15"};
        QTest::newRow("OUT1 1481 linked") << 5 << true << 0 << QString() << 1481
                                          << QStringList{"31.10", "10.71", "35.14"};
        QTest::newRow("typed 1 on IN-A") << 1 << false << 0 << "1" << 47 << QStringList{"0.99", "0.34", "1.12"};
        QTest::newRow("typed 0.08") << 1 << false << 0 << "0.08" << 3 << QStringList{"0.06", "0.02", "0.07"};
        // The slider is already at 47, so setting it to 47 again emits no valueChanged. The box
        // must be rewritten without that signal, or the typed "1.00" would stay where 47 × 0.021 +
        // 0.0005 = 0.9875 has to read "0.99". The row typed at the top covers the same case with a
        // clamped value.
        QTest::newRow("typed the step held: the box shows it again")
            << 1 << false << 47 << "1.00" << 47 << QStringList{"0.99", "0.34", "1.12"};
        QTest::newRow("typed beyond the top at the top") << 3 << false << 95239 << "5000" << 95239
                                                         << QStringList{"2000.02", "688.86", QString()};
        QTest::newRow("typed nan") << 2 << false << 500 << "nan" << 0 << QStringList{"0.00", "0.00", "0.00"};
    } else {
        QTest::newRow("IN-A 1481") << 1 << false << 0 << QString() << 1481 << QStringList{"31.10", "10.71", "35.14"};
        // The full build takes the nearer step: 48 steps are 1.008 ms, closer to 1 ms than the
        // 0.987 ms of 47 steps.
        QTest::newRow("typed 1 on IN-A") << 1 << false << 0 << "1" << 48 << QStringList{"1.01", "0.35", "1.15"};
    }
}

void TestEarlierPages::delaypage()
{
    QFETCH(int, strip);
    QFETCH(bool, linked);
    QFETCH(int, start);
    QFETCH(QString, typed);
    QFETCH(int, steps);
    QFETCH(QStringList, shown);
    LinkFixture f;
    // Gives each channel its own bit alone, which means no channel is linked to another.
    for (int ch = 0; ch < 12; ++ch)
        f.device.links[ch] = ownbit(ch);
    // Output masks count from OUT1, so 0x03 at index 4 and 5 joins OUT1 and OUT2, not the first
    // two inputs. The masks and the linked flag are set before the page is built, so it finds the
    // linked state from the start.
    if (linked) {
        f.context.outputlinked = 1;
        f.device.links[4] = f.device.links[5] = 0x03;
    }
    auto *pageptr = new FormDelay;
    Hosted host(pageptr);
    FormDelay &page = *pageptr;
    holdtimers(&page);
    QSlider *slider = child<QSlider>(&page, member("sldrdelaymi", strip));
    slider->setValue(start);
    if (typed.isNull()) {
        slider->setValue(steps);
    } else {
        auto *box = child<QLineEdit>(&page, member("Editdelaymi", strip));
        QVERIFY(focus(box));
        box->setText(typed);
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(slider->value(), steps);
    // Strips count from 1 and channels from 0. The record is checked besides the slider because a
    // slider that moves without storing its delay would look right on screen.
    QCOMPARE(f.device.delaycode(strip - 1), steps);
    const char *const boxes[3] = {"Editdelaymi", "Editdelayme", "Editdelayfe"};
    for (int u = 0; u < 3; ++u)
        if (!shown[u].isNull())
            QCOMPARE(child<QLineEdit>(&page, member(boxes[u], strip))->text(), shown[u]);
    // The expected value repeats the choice of set in stripconstants(): IN-A and linked outputs
    // multiply by 0.021f widened to double, the other strips by the double 0.021. The sum is
    // formed in double and narrowed to float once, at the end; doing the steps in float could
    // change the last digits.
    if (kEarlier && typed.isNull())
        QCOMPARE(f.context.delaymsec[strip - 1],
                 float(steps * (strip == 1 || (strip > 4 && linked) ? double(0.021f) : 0.021) + double(0.0005f)));
}

void TestEarlierPages::metaobjects_data()
{
    // `fullcount` is the number of methods the class itself has in the full build, and `gone`
    // lists those the earlier builds lack. Adding or removing a slot on a page means changing its
    // count here, and its name too if the builds differ on it.
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("fullcount");
    QTest::addColumn<QStringList>("gone");
    // The 2013-06 page has no delay switches either: 55 methods.
    QStringList switches;
    // The delay page counts 91 methods in the full build. Taking away the 24 metre and feet slots
    // leaves 67 for the 2013-11 build, and these 12 switch slots bring the 2013-06 build to 55.
    if (kBuild == 2) {
        switches << "on_delayswitch1_clicked()" << "on_delayswitch2_clicked()" << "on_delayoswitch3_clicked()"
                 << "on_delayswitch4_clicked()";
        for (int k = 1; k <= 8; ++k)
            switches << QStringLiteral("on_delayswitch0%1_clicked()").arg(k);
    }
    QTest::newRow("delay page") << "delay" << 91
                                << family("on_Editdelayme", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                          "_editingFinished()")
                                       + family("on_Editdelayfe", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                "_editingFinished()")
                                       + switches;
    QTest::newRow("EQ dialog") << "eq" << 53
                               << QStringList{"on_Editeqfreqhigh_editingFinished()", "on_Editeqfreqlow_editingFinished()",
                                              "on_Editdelaymi_editingFinished()", "on_Editdelayme_editingFinished()",
                                              "on_Editdelayfe_editingFinished()"};
    QTest::newRow("band strips") << "strips" << 151
                                 << family("on_Editeqfreq", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "_editingFinished()")
                                        + family("on_Editeqgain", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "_editingFinished()")
                                        + family("on_Editeqq", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "_editingFinished()");
    QTest::newRow("limiter page") << "limit" << 213
                                  << family("on_Editdelayinme", {5, 6, 7, 8}, "_editingFinished()")
                                         + family("on_Editdelayme", {5, 6, 7, 8, 9, 10, 11, 12}, "_editingFinished()");
    // With nothing listed as gone, the gain and graphic EQ pages must have the same number of
    // methods in the three builds.
    QTest::newRow("gain page") << "gain" << 70 << QStringList();
    QTest::newRow("graphic EQ page") << "geq" << 113 << QStringList();
}

// Each class holds its build's slots: the earlier builds lack exactly the
// listed ones, and keep all the others.
void TestEarlierPages::metaobjects()
{
    QFETCH(QString, page);
    QFETCH(int, fullcount);
    QFETCH(QStringList, gone);
    const QMetaObject *mo = page == QLatin1String("delay")    ? &FormDelay::staticMetaObject
                            : page == QLatin1String("eq")     ? &FormEq::staticMetaObject
                            : page == QLatin1String("strips") ? &Formeqbtns::staticMetaObject
                            : page == QLatin1String("limit")  ? &FormLimit::staticMetaObject
                            : page == QLatin1String("gain")   ? &FormGain::staticMetaObject
                                                              : &FormGeq::staticMetaObject;
    QStringList methods = ownmethods(mo);
    // The count catches a slot added or lost that the list doesn't name, and the names catch one
    // slot replaced by another with the count unchanged. Both checks are needed.
    QCOMPARE(methods.size(), kEarlier ? fullcount - int(gone.size()) : fullcount);
    for (const QString &m : gone)
        QVERIFY2(methods.contains(m) != kEarlier, qPrintable(m));
    // removeDuplicates() returns how many entries it dropped, so 0 means no signature occurs
    // twice. It alters the list, hence its place after the other checks.
    QCOMPARE(methods.removeDuplicates(), 0);
}

void TestEarlierPages::displayonly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("delay metres and feet")
        << "delay"
        << family("Editdelayme", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "")
               + family("Editdelayfe", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "");
    // The EQ dialog's Editdelaymi is left out on purpose: it stays enabled in the earlier builds,
    // as displayonly() checks further down.
    QTest::newRow("EQ dialog") << "eq" << QStringList{"Editdelayme", "Editdelayfe", "Editeqfreqlow", "Editeqfreqhigh"};
    QTest::newRow("band strips") << "strips"
                                 << family("Editeqfreq", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "")
                                        + family("Editeqgain", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "")
                                        + family("Editeqq", {1, 2, 3, 4, 5, 6, 7, 8, 9}, "");
    QTest::newRow("limiter release") << "limit"
                                     << family("Editdelayinme", {5, 6, 7, 8}, "")
                                            + family("Editdelayme", {5, 6, 7, 8, 9, 10, 11, 12}, "");
}

// The boxes of derived units only display in the earlier builds, for the
// page's whole life, and still follow their sliders.
void TestEarlierPages::displayonly()
{
    QFETCH(QString, page);
    QFETCH(QStringList, boxes);
    LinkFixture f;
    // The page is neither hosted nor shown, as no focus or key press is needed. Being declared
    // after the fixture, it is destroyed first. The rows "eq" and "strips" both build a FormEq,
    // because the band strips live inside it.
    std::unique_ptr<QWidget> w;
    if (page == QLatin1String("delay"))
        w.reset(new FormDelay);
    else if (page == QLatin1String("limit"))
        w.reset(new FormLimit);
    else
        w.reset(new FormEq);
    holdtimers(w.get());
    for (const QString &name : boxes) {
        auto *box = child<QLineEdit>(w.get(), name);
        QVERIFY(box);
        QCOMPARE(box->isEnabled(), !kEarlier);
    }
    // The ones typed into stay enabled.
    if (page == QLatin1String("delay"))
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("Editdelaymi_4"))->isEnabled());
    if (page == QLatin1String("eq"))
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("Editdelaymi"))->isEnabled());
    if (page == QLatin1String("limit")) {
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("Editlimithold"))->isEnabled());
        QVERIFY(child<QLineEdit>(w.get(), QStringLiteral("Editdelaymi_5"))->isEnabled());
        // Unlike the limiter boxes in the row's list, this one is expected to be disabled in the
        // full build too.
        QVERIFY(!child<QLineEdit>(w.get(), QStringLiteral("Editdelayfe_5"))->isEnabled());
        child<QSlider>(w.get(), QStringLiteral("sldrlimitb"))->setValue(7);
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("Editdelayme_5"))->text(), QStringLiteral("350ms"));
    }
    if (page == QLatin1String("strips")) {
        // Type changes and a cover that comes and goes leave them disabled.
        auto *type = child<QComboBox>(w.get(), QStringLiteral("cbxHPFSlope_4"));
        // Ends on index 0 after passing through two other types, so that enabling or disabling
        // done on a type change has happened more than once before the boxes are looked at again.
        for (int t : {1, 5, 0})
            type->setCurrentIndex(t);
        // The strips are covered at level 1 and uncovered at 0. Code that simply re-enabled the
        // strips' widgets on uncovering would turn the display boxes on here. The slot is called
        // by name because `w` is a plain QWidget.
        f.device.online = 1;
        f.device.lockstate = 1;
        QMetaObject::invokeMethod(w.get(), "updatepeqlock");
        f.device.lockstate = 0;
        QMetaObject::invokeMethod(w.get(), "updatepeqlock");
        for (const QString &name : boxes)
            QCOMPARE(child<QLineEdit>(w.get(), name)->isEnabled(), !kEarlier);
        child<QSlider>(w.get(), QStringLiteral("sldreqgain_4"))->setValue(350);
        // Compared as a number, so the box's count of decimals doesn't matter to this check.
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("Editeqgain_4"))->text().toDouble(), 5.0);
    }
    if (page == QLatin1String("delay")) {
        // 100 steps on strip 3: the metres agree in the three builds, the feet differ by one
        // hundredth between the full build and the earlier ones.
        child<QSlider>(w.get(), QStringLiteral("sldrdelaymi_3"))->setValue(100);
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("Editdelayme_3"))->text(), QStringLiteral("0.72"));
        QCOMPARE(child<QLineEdit>(w.get(), QStringLiteral("Editdelayfe_3"))->text(),
                 kEarlier ? QStringLiteral("2.37") : QStringLiteral("2.36"));
    }
}

void TestEarlierPages::keys_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("slider");
    // Pairs each box with the slider it belongs to. The table is needed because names don't tell:
    // Editlimithold goes with sldrlimitd, and Editdelaymi_5 with sldrlimita.
    QTest::newRow("delay milliseconds") << "delay" << "Editdelaymi_2" << "sldrdelaymi_2";
    QTest::newRow("EQ milliseconds") << "eq" << "Editdelaymi" << "sldrdelaymi";
    QTest::newRow("limiter threshold") << "limit" << "Editlimithold" << "sldrlimitd";
    QTest::newRow("limiter attack") << "limit" << "Editdelaymi_5" << "sldrlimita";
}

// Up and Down in a box step its slider only where the page has its own key
// handler; nothing is sent either way in the earlier builds.
void TestEarlierPages::keys()
{
    QFETCH(QString, page);
    QFETCH(QString, box);
    QFETCH(QString, slider);
    LinkFixture f;
    QWidget *created = nullptr;
    if (page == QLatin1String("delay"))
        created = new FormDelay;
    else if (page == QLatin1String("limit"))
        created = new FormLimit;
    else
        created = new FormEq;
    holdtimers(created);
    Hosted host(created);
    QWidget *const w = created;
    auto *s = child<QSlider>(w, slider);
    // Starting at 10 leaves room for steps both ways. The request count is taken after this move
    // and after the focus change, so what those may send is not blamed on the keys.
    s->setValue(10);
    auto *b = child<QLineEdit>(w, box);
    QVERIFY(focus(b));
    const int before = f.port.requests.size();
    QTest::keyClick(b, Qt::Key_Up);
    QTest::keyClick(b, Qt::Key_Up);
    QTest::keyClick(b, Qt::Key_Down);
    // Two steps up and one down make 11 where the keys reach the slider. An even number of each
    // would end at 10 and look the same as keys that do nothing.
    QCOMPARE(s->value(), kEarlier ? 10 : 11);
    if (kEarlier)
        QCOMPARE(f.port.requests.size(), before);
}

void TestEarlierPages::covers()
{
    LinkFixture f;
    f.device.online = 1;
    f.device.lockstate = 3;
    FormDelay delay;
    holdtimers(&delay);
    delay.updatedelaylock();
    auto *dc = child<QWidget>(&delay, QStringLiteral("widgetdelaylockback"));
    // The pages are not shown in this test, so isVisible() would be false for a raised cover as
    // well. isHidden() tells whether the cover itself is hidden, whatever its parents are.
    QVERIFY(!dc->isHidden());
    QCOMPARE(dc->geometry(), kEarlier ? QRect(0, 0, 1014, 700) : QRect(13, 0, 941, 700));

    FormEq eq;
    holdtimers(&eq);
    eq.updatepeqlock();
    auto *upper = child<QWidget>(&eq, QStringLiteral("widgetpeqlockback"));
    auto *lower = child<QWidget>(&eq, QStringLiteral("widgetpeqlockback_2"));
    QVERIFY(!upper->isHidden());
    QVERIFY(!lower->isHidden());
    QCOMPARE(upper->geometry(), QRect(0, 0, 1014, 250));
    // The rectangles end at the same lower edge, 300 + 280 = 299 + 281 = 580. In the earlier
    // builds the cover is 1000 wide from x 30 and so reaches 1029, past the background's edge,
    // which the check on the intersection below deals with.
    const QRect lowerrect = kBuild == 0 ? QRect(30, 300, 891, 280)
                            : kBuild == 1 ? QRect(30, 300, 1000, 280)
                                                  : QRect(30, 299, 1000, 281);
    QCOMPARE(lower->geometry(), lowerrect);
    // Cut at the background's right edge: x 30 to 1013.
    if (kEarlier)
        QCOMPARE(lower->geometry().intersected(lower->parentWidget()->rect()).right(), 1013);

    FormLimit limit;
    holdtimers(&limit);
    limit.updatelimitlock();
    auto *l1 = child<QWidget>(&limit, QStringLiteral("widgetlimitlockback"));
    auto *l2 = child<QWidget>(&limit, QStringLiteral("widgetlimitlockback_2"));
    QVERIFY(!l1->isHidden());
    QVERIFY(!l2->isHidden());
    // The 2013-06 build's page has its own layout and its own covers.
    QCOMPARE(l1->geometry(), kBuild == 0 ? QRect(0, 50, 951, 441)
                             : kBuild == 1 ? QRect(0, 50, 941, 441)
                                           : QRect(0, 0, 1014, 491));
    // The second cover begins at row 490, which is the last row of the first one (50 + 441 - 1, or
    // 0 + 491 - 1), so no open row is left between the two. A change to either height or top has
    // to keep that.
    QCOMPARE(l2->geometry(), kBuild == 0 ? QRect(341, 490, 611, 481)
                             : kBuild == 1 ? QRect(341, 490, 591, 481)
                                           : QRect(340, 490, 600, 491));

    // Going down to level 2 uncovers the delay page, the lower part of the EQ dialog and the first
    // part of the limiter page. Nothing is asserted here about the other two covers.
    f.device.lockstate = 2;
    delay.updatedelaylock();
    eq.updatepeqlock();
    limit.updatelimitlock();
    QVERIFY(dc->isHidden());
    QVERIFY(lower->isHidden());
    QVERIFY(l1->isHidden());
}

// The level meters keep their own period; in the earlier builds a gain send
// does not stop their timer.
void TestEarlierPages::meters()
{
    LinkFixture f;
    f.device.online = 1;
    for (int ch = 0; ch < 12; ++ch)
        f.device.links[ch] = ownbit(ch);
    FormGain page;
    // A named object, so that it lasts until the test ends; an unnamed one would be destroyed
    // before followmeters() runs.
    const GainPageInFront front(&page);
    page.followmeters();
    auto *meter = child<QTimer>(&page, QStringLiteral("metertimer"));
    // With the send timer stopped, gain commands leave through the timetosend() calls made by hand
    // below, so the moment of sending is known.
    child<QTimer>(&page, QStringLiteral("sendtimer"))->stop();
    QVERIFY(meter->isActive());
    QCOMPARE(meter->interval(), kEarlier ? 300 : 100);
    // How long the meter timer still has to run just before and just after a
    // gain send: a restart sets it back to the whole period.
    QTRY_VERIFY(meter->remainingTime() >= 0 && meter->remainingTime() <= (kEarlier ? 200 : 50));
    const int sent = f.port.requests.size();
    // By now at least 100 ms of the 300 have run off (50 of 100 in the full build). A restart
    // would set the remaining time back to about the whole period, well above this value, while an
    // undisturbed timer can show no more than this.
    const int before = meter->remainingTime();
    child<QSlider>(&page, QStringLiteral("vlSliderGain_5"))->setValue(335);
    for (int i = 0; i < 6; ++i)
        QMetaObject::invokeMethod(&page, "timetosend");
    // Read before the QTRY_COMPARE below, which may run the event loop: the meter timer could
    // expire there and begin a new period, which would look like a restart.
    const int after = meter->remainingTime();
    QTRY_COMPARE(gainsends(f.port, sent), 1);
    QVERIFY(meter->isActive());
    QCOMPARE(meter->interval(), kEarlier ? 300 : 100);
    // Restarted by the send in the full build, left running in the others.
    if (kEarlier)
        QVERIFY2(after <= before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
    else
        QVERIFY2(after > before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(after)));
}

void TestEarlierPages::typedgain_data()
{
    QTest::addColumn<bool>("withfocus");
    // The typed gain is -6.5 dB in the three rows. The code is (dB + 40) × 10, so -6.5 gives 335,
    // and the starting code 400 stands for 0 dB.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("code");
    QTest::newRow("Return in the box") << true << 400 << 335;
    QTest::newRow("editing ended without focus") << false << 400 << (kEarlier ? 400 : 335);
    QTest::newRow("the code held") << true << 335 << 335;
}

// A typed gain is taken only on Return where the build says so; whatever
// happened, the box then shows the gain in effect.
void TestEarlierPages::typedgain()
{
    QFETCH(bool, withfocus);
    QFETCH(int, start);
    QFETCH(int, code);
    LinkFixture f;
    for (int ch = 0; ch < 12; ++ch)
        f.device.links[ch] = ownbit(ch);
    FormGain page;
    holdtimers(&page);
    auto *slider = child<QSlider>(&page, QStringLiteral("vlSliderGain_5"));
    auto *box = child<QDoubleSpinBox>(&page, QStringLiteral("lineEdit_5"));
    slider->setValue(start);
    if (withfocus) {
        QVERIFY(focus(box));
        box->setValue(-6.5);
        QTest::keyClick(box, Qt::Key_Return);
    } else {
        box->setValue(-6.5);
        QVERIFY(!box->hasFocus());
        // Emits the box's signal by hand, which reaches the page's slot without Return and without
        // the box holding the focus. The check before it makes sure that the focus really is
        // elsewhere.
        QMetaObject::invokeMethod(box, "editingFinished");
    }
    QCOMPARE(slider->value(), code);
    QCOMPARE(f.device.gains[4].gain, code);
    // In the row without focus the code stays at 400, so the box must fall back from -6.5 to 400 /
    // 10 - 40 = 0.0.
    if (kEarlier)
        QCOMPARE(box->value(), code / 10.0 - 40.0);
}

// The EQ dialog's millisecond box applies a typed delay only in the full
// build; in the earlier ones the box shows the delay in effect again.
void TestEarlierPages::eqdelaybox()
{
    LinkFixture f;
    auto *eqptr = new FormEq;
    Hosted host(eqptr);
    FormEq &eq = *eqptr;
    holdtimers(&eq);
    QSignalSpy todelay(&eq, &FormEq::sendtodelayview);
    auto *slider = child<QSlider>(&eq, QStringLiteral("sldrdelaymi"));
    slider->setValue(100);
    // Moving the slider to 100 may itself notify the delay page, so the spy is emptied and what it
    // counts afterwards comes from the typed text.
    todelay.clear();
    auto *box = child<QLineEdit>(&eq, QStringLiteral("Editdelaymi"));
    QVERIFY(focus(box));
    box->setText(QStringLiteral("12.5"));
    QTest::keyClick(box, Qt::Key_Return);
    if (kEarlier) {
        QCOMPARE(slider->value(), 100);
        QCOMPARE(todelay.size(), 0);
        // 100 × 0.021 + 0.0005 = 2.1005, so the box returns to the text of the delay in effect and
        // the typed 12.5 is dropped.
        QCOMPARE(box->text(), QStringLiteral("2.10"));
        // The same for leaving the box: a line edit also ends editing when it loses the focus, and
        // a text left behind that way must be replaced too. QTRY_COMPARE allows for the box being
        // rewritten later.
        box->setText(QStringLiteral("3"));
        child<QLineEdit>(&eq, QStringLiteral("Editdelaymi"))->clearFocus();
        QTRY_COMPARE(box->text(), QStringLiteral("2.10"));
    } else {
        QVERIFY(slider->value() != 100);
        QVERIFY(todelay.size() > 0);
    }
}

// A view update keeps the dialog's own channel in the earlier builds, and
// falls back to IN-A when the model lacks it.
void TestEarlierPages::eqkeptchannel()
{
    LinkFixture f;
    FormEq eq;
    holdtimers(&eq);
    QCOMPARE(eq.currentchannel(), 0);
    eq.updatepeqview(0);
    QCOMPARE(eq.currentchannel(), 0);
    // Invoking the signal runs the page's handler without a mouse press and without toggling the
    // button. The checked states tested below therefore come from the page.
    QMetaObject::invokeMethod(child<QPushButton>(&eq, QStringLiteral("btnout7")), "clicked");
    QCOMPARE(eq.currentchannel(), 10);
    // eqjump counts from 1 and the channel from 0: OUT7 is channel 4 + 6 = 10 and is stored as 11.
    QCOMPARE(f.context.eqjump, 11);
    f.context.eqjump = 7;   // OUT3, stored by the overview
    // In the full build the view update goes to the channel in eqjump, 7 - 1 = 6. The earlier
    // builds stay on channel 10, and there it is updateeq() that takes the jump.
    eq.updatepeqview(0);
    QCOMPARE(eq.currentchannel(), kEarlier ? 10 : 6);
    QVERIFY(child<QPushButton>(&eq, kEarlier ? QStringLiteral("btnout7") : QStringLiteral("btnout3"))->isChecked());
    eq.updateeq();
    QCOMPARE(eq.currentchannel(), 6);
    eq.updatepeqview(0);
    QCOMPARE(eq.currentchannel(), 6);
    // Back to OUT7, then a 2-in / 4-out model: OUT7 is gone.
    QMetaObject::invokeMethod(child<QPushButton>(&eq, QStringLiteral("btnout7")), "clicked");
    // OUT7 is current when the smaller model comes, so keeping the channel would leave the dialog
    // editing one whose button is hidden. The dialog, the shared peqchannel and the checked button
    // must move to IN-A together.
    eq.updatepeqview(2);
    QVERIFY(child<QPushButton>(&eq, QStringLiteral("btnout7"))->isHidden());
    QCOMPARE(eq.currentchannel(), 0);
    QCOMPARE(f.context.peqchannel, 0);
    QVERIFY(child<QPushButton>(&eq, QStringLiteral("btnina"))->isChecked());
}

void TestEarlierPages::eqscroller_data()
{
    // Channel numbers don't close up on smaller models: OUT1 is 4 even with two inputs, so OUT6 of
    // the 2IN6OUT model is 9.
    QTest::addColumn<int>("guitype");
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("shown");
    QTest::newRow("4IN8OUT IN-A") << 0 << 0 << 5;
    QTest::newRow("4IN8OUT OUT8") << 0 << 11 << 3;
    QTest::newRow("2IN6OUT IN-B") << 1 << 1 << 5;
    QTest::newRow("2IN6OUT OUT6") << 1 << 9 << 3;
    QTest::newRow("2IN4OUT IN-A") << 2 << 0 << 5;
    QTest::newRow("2IN4OUT OUT1") << 2 << 4 << 3;
}

// The strips' scroll slider reaches into their viewport: over its whole
// travel the mouse finds the slider under every part of its handle, and a
// wheel turn or a drag there scrolls the strips; every band button shown
// (five strips, three above an output's crossover panel) is whole, is what
// the mouse finds over it and takes a click.
void TestEarlierPages::eqscroller()
{
    QFETCH(int, guitype);
    QFETCH(int, ch);
    QFETCH(int, shown);
    LinkFixture f;
    auto *eqptr = new FormEq;
    Hosted host(eqptr);
    FormEq &eq = *eqptr;
    holdtimers(&eq);
    // The style sheet comes before measuring, since the handle's rectangle is asked of the
    // slider's style and its size is checked below.
    QVERIFY(applystylesheet(&eq));
    // Maximized, as the main window shows its pages: the whole form shows.
    host.sub->setWindowState(Qt::WindowMaximized);
    QVERIFY(QTest::qWaitForWindowExposed(&host.area));
    QVERIFY(eq.height() >= 600);
    eq.updatepeqview(guitype);
    static const char *const names[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                          "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};
    auto *chbutton = child<QPushButton>(&eq, QString::fromLatin1(names[ch]));
    QVERIFY(chbutton->isVisible());
    chbutton->click();
    QCOMPARE(eq.currentchannel(), ch);
    auto *view = child<QSlider>(&eq, QStringLiteral("vlSlidereqview"));
    auto *strips = child<Formeqbtns>(&eq, QStringLiteral("widgeteqbtn"));
    // What of the viewport shows: all of it, or what the crossover panel leaves.
    QRect visible(20, 330, 580, 245);
    // setBottom() takes the last row inside, so a panel that begins at 478 leaves rows 330 to 477.
    if (ch >= 4)
        visible.setBottom(478 - 1);
    QCOMPARE(!child<QWidget>(&eq, QStringLiteral("widgetoutaa"))->isHidden(), ch >= 4);
    // Brings a widget's own coordinates into the dialog's, because eq.childAt() expects a point
    // there. childAt() returns the widget on top at that point, so something lying over the slider
    // or a band button shows up as a wrong result.
    const auto indialog = [&eq](const QWidget *w, const QRect &r) { return r.translated(w->mapTo(&eq, QPoint(0, 0))); };
    const auto nameat = [&eq](const QPoint &p) {
        QWidget *w = eq.childAt(p);
        return w ? w->objectName() : QStringLiteral("nothing");
    };

    for (int v = 6; v >= 0; --v) {
        view->setValue(v);
        // 50 pixels per slider value, which is one band: value 6 puts the strips at 0 with the
        // first band on top, value 0 puts them at -300 with the seventh on top.
        QCOMPARE(strips->y(), 50 * v - 300);
        const QRect handle = handlerect(view);
        QCOMPARE(handle.size(), QSize(25, 25));
        for (const QPoint &p : fivepoints(indialog(view, handle)))
            QVERIFY2(eq.childAt(p) == view,
                     qPrintable(QStringLiteral("value %1: %2 at %3,%4").arg(v).arg(nameat(p)).arg(p.x()).arg(p.y())));
        QList<int> whole;
        for (int b = 0; b < 9; ++b) {
            auto *band = child<QPushButton>(strips, member("btn1eqbtn", b + 1));
            const QRect r = indialog(band, band->rect());
            // A button is either wholly within the visible part or wholly outside it. One cut by
            // the edge fails here instead of being passed over.
            if (!visible.contains(r)) {
                QVERIFY2(!visible.intersects(r), qPrintable(QStringLiteral("band %1 cut at value %2").arg(b + 1).arg(v)));
                continue;
            }
            whole << b;
            for (const QPoint &p : fivepoints(r))
                QVERIFY2(eq.childAt(p) == band,
                         qPrintable(QStringLiteral("value %1: band %2 under %3").arg(v).arg(b + 1).arg(nameat(p))));
            QWidget *under = eq.childAt(r.center());
            // The click goes to the widget found under the point, not straight to the button, so
            // it lands where a user's click would.
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&eq, r.center()));
            QVERIFY(band->isChecked());
        }
        // The first strips show as a whole page; further down the last strip ends it.
        QCOMPARE(whole.size(), std::min(shown, 9 - (6 - v)));
        // An input at value 6 shows five bands; at value 1 four are left (9 - 5) and at value 0
        // three. first() is not reached with an empty list, because a failed size comparison
        // returns from the test.
        QCOMPARE(whole.first(), 6 - v);
    }

    // The wheel over the handle's centre, as the mouse delivers it.
    for (int v : {3, 0, 6}) {
        view->setValue(v);
        const QPoint centre = indialog(view, handlerect(view)).center();
        QWidget *under = eq.childAt(centre);
        QCOMPARE(under, view);
        // 120 is one wheel notch, positive when turned away from the user. At the top value there
        // is no room upwards, so there the notch goes down and the slider ends at 5.
        const int notch = v == 6 ? -120 : 120;
        const QPoint local = under->mapFrom(&eq, centre);
        QWheelEvent wheel(local, under->mapToGlobal(local), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent() delivers the event before it returns, so the slider's value can be compared
        // at once.
        QApplication::sendEvent(under, &wheel);
        QCOMPARE(view->value(), v + notch / 120);
        QCOMPARE(strips->y(), 50 * view->value() - 300);
    }

    // A drag of the handle by its centre, down from the top and back up.
    for (int dy : {50, -50}) {
        // The wheel turns leave the slider at 5, so the drag down has to bring it to 2 or less and
        // the drag up has to win back at least 3. A minimum is used because the pixels per value
        // depend on how long the style makes the groove.
        const int before = view->value();
        const QPoint centre = indialog(view, handlerect(view)).center();
        QWidget *under = eq.childAt(centre);
        QCOMPARE(under, view);
        const QPoint from = under->mapFrom(&eq, centre);
        QTest::mousePress(under, Qt::LeftButton, {}, from);
        QTest::mouseMove(under, from + QPoint(0, dy / 2));
        QTest::mouseMove(under, from + QPoint(0, dy));
        QTest::mouseRelease(under, Qt::LeftButton, {}, from + QPoint(0, dy));
        QVERIFY2(dy > 0 ? view->value() <= before - 3 : view->value() >= before + 3,
                 qPrintable(QStringLiteral("%1 to %2").arg(before).arg(view->value())));
        QCOMPARE(strips->y(), 50 * view->value() - 300);
    }

    view->setValue(6);
    // Each data row saves its own picture; the row "4IN8OUT IN-A" becomes eq-4IN8OUT-IN-A.png.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(eq.grab().save(renderdir() + QStringLiteral("/eq-") + tag + QStringLiteral(".png")));
}

void TestEarlierPages::geqkeptchannel()
{
    LinkFixture f;
    FormGeq page;
    holdtimers(&page);
    page.updategeqview(0);
    QCOMPARE(page.currentchannel(), 0);
    // geqjump counts from 1 as eqjump does: 6 is channel 5. updategeq() takes it over in the three
    // builds.
    f.context.geqjump = 6;   // OUT2, from the overview
    page.updategeq();
    QCOMPARE(page.currentchannel(), 5);
    QMetaObject::invokeMethod(child<QPushButton>(&page, QStringLiteral("btngeqinb")), "clicked");
    QCOMPARE(page.currentchannel(), 1);
    page.updategeqview(0);
    // After the click on IN-B the earlier builds keep channel 1 through a view update, while the
    // full build goes back to channel 5, the one the jump names. The shared geqchannel has to
    // follow the page.
    QCOMPARE(page.currentchannel(), kEarlier ? 1 : 5);
    QCOMPARE(f.context.geqchannel, kEarlier ? 1 : 5);
    if (!kEarlier)
        return;
    QMetaObject::invokeMethod(child<QPushButton>(&page, QStringLiteral("btngeqout7")), "clicked");
    QCOMPARE(page.currentchannel(), 10);
    // OUT7 does not exist in this model, so its button disappears and the page falls back to IN-A,
    // as the EQ dialog does.
    page.updategeqview(1);
    QVERIFY(child<QPushButton>(&page, QStringLiteral("btngeqout7"))->isHidden());
    QCOMPARE(page.currentchannel(), 0);
    QCOMPARE(f.context.geqchannel, 0);
    QVERIFY(child<QPushButton>(&page, QStringLiteral("btngeqina"))->isChecked());
}

void TestEarlierPages::escape_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("from");
    QTest::newRow("delay page") << "delay" << "sldrdelaymi_3";
    QTest::newRow("EQ dialog") << "eq" << "vlSliderGain";
    // Here the key starts at a slider inside the strips widget, so it has to travel up through
    // that widget before the dialog can act on it.
    QTest::newRow("EQ dialog, from a band strip") << "eq" << "sldreqgain_2";
}

// Escape hides the dialog page's sub-window in the earlier builds (the full
// build's page keeps the key), and bringing the page up again shows it whole.
void TestEarlierPages::escape()
{
    QFETCH(QString, page);
    QFETCH(QString, from);
    LinkFixture f;
    QMdiArea area;
    area.resize(1100, 950);
    // Built without Hosted because the sub-window has to be stored in the context's window pointer
    // before it is shown. The casts give the conditional expression one common type.
    QDialog *dialog = page == QLatin1String("delay") ? static_cast<QDialog *>(new FormDelay)
                                                     : static_cast<QDialog *>(new FormEq);
    holdtimers(dialog);
    QMdiSubWindow *sub = area.addSubWindow(dialog);
    (page == QLatin1String("delay") ? f.context.windelay : f.context.wineq) = sub;
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    auto *start = child<QWidget>(dialog, from);
    QVERIFY(focus(start));
    QTest::keyClick(start, Qt::Key_Escape);
    if (kEarlier) {
        QTRY_VERIFY(sub->isHidden());
    } else {
        // That nothing happens can't be waited for, so the event loop gets a short time in which a
        // late hide would show.
        QTest::qWait(20);
        QVERIFY(!sub->isHidden());
    }
    // QDialog's own handling of Escape hides the dialog, which would leave an empty frame when the
    // sub-window is shown again. The dialog itself must not be hidden here.
    QVERIFY(!dialog->isHidden());
    // A page hidden by itself comes back with its sub-window too.
    dialog->hide();
    // A child hidden explicitly does not return when its parent is shown, so bringup() has to show
    // the dialog as well as the sub-window.
    sub->hide();
    bringup(sub);
    QTRY_VERIFY(sub->isVisible());
    QVERIFY(dialog->isVisible());
}

// Renders of the pages under the build folder, for looking at.
void TestEarlierPages::renders()
{
    LinkFixture f;
    const QString dir = renderdir();
    // QVERIFY returns from the lambda, not from the test: a picture that can't be saved marks the
    // test as failed, and the remaining pages are still rendered.
    auto save = [&dir](QWidget *w, const char *name) {
        applystylesheet(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(50);
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        QVERIFY(w->grab().save(path));
    };
    FormDelay delay;
    holdtimers(&delay);
    delay.updatedelayview(0);
    child<QSlider>(&delay, QStringLiteral("sldrdelaymi_2"))->setValue(1481);
    save(&delay, "delay.png");
    FormGain gain;
    holdtimers(&gain);
    save(&gain, "gain.png");
    FormLimit limit;
    holdtimers(&limit);
    save(&limit, "limit.png");
    FormEq eq;
    holdtimers(&eq);
    eq.updatepeqview(0);
    save(&eq, "eq.png");
    FormGeq geq;
    holdtimers(&geq);
    save(&geq, "geq.png");
    // The lock is set after the open pages are saved. The same page objects are then updated and
    // saved under other names, so the folder holds both states.
    f.device.online = 1;
    f.device.lockstate = 1;
    delay.updatedelaylock();
    save(&delay, "delay-locked.png");
    eq.updatepeqlock();
    save(&eq, "eq-locked.png");
    limit.updatelimitlock();
    save(&limit, "limit-locked.png");
}

// Provides main() with a QApplication, which the widgets need. The .moc include has to follow
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestEarlierPages)
#include "tst_earlierpages.moc"
