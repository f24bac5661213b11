// Numbers read the same in every locale: what the delay, gain, limiter and
// EQ pages show for a set of values, and what typed numbers become there, is
// the same under a comma-decimal locale as under C.UTF-8. The locale is set
// the way Qt's start-up takes it from the environment on Unix: the C
// library's and Qt's default. Compiled once per build; a row whose locale
// this machine does not have is skipped.
#include "channellinks.h"
#include "eqfixture.h"
#include "formdelay.h"
#include "formeq.h"
#include "formgain.h"
#include "formlimit.h"
#include "linkfixture.h"
#include "numbertext.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSlider>
#include <QtTest>
#include <clocale>

namespace {

// The C library's locale and Qt's default locale (taken by the widgets made
// meanwhile), both put back when it ends.
class UnderLocale
{
public:
    UnderLocale(const char *clocale, const QLocale &qt)
        : savedc(std::setlocale(LC_ALL, nullptr))
    {
        found = std::setlocale(LC_ALL, clocale) != nullptr;
        QLocale::setDefault(qt);
    }
    ~UnderLocale()
    {
        std::setlocale(LC_ALL, savedc.constData());
        QLocale::setDefault(savedqt);
    }
    UnderLocale(const UnderLocale &) = delete;
    UnderLocale &operator=(const UnderLocale &) = delete;

    bool found = false;

private:
    QByteArray savedc;
    QLocale savedqt;
};

QString member(const char *family, int strip)
{
    return strip == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(strip);
}

template <class T> T *child(QWidget *page, const QString &name)
{
    T *w = page->findChild<T *>(name);
    if (!w)
        qFatal("no widget %s", qPrintable(name));
    return w;
}

// A page as the main window hosts it: in a sub-window, so that Return in a
// box of a dialog page presses no button.
struct Hosted {
    explicit Hosted(QWidget *page)
    {
        area.resize(1100, 950);
        area.addSubWindow(page)->show();
        area.show();
        for (QTimer *t : page->findChildren<QTimer *>())
            t->stop();
    }
    QMdiArea area;
};

QString textof(QWidget *box)
{
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(box))
        return spin->text();
    return qobject_cast<QLineEdit *>(box)->text();
}

// What the boxes show for each value set on the slider, one line each.
QStringList shown(const QString &what, QSlider *slider, const QList<QWidget *> &boxes, std::initializer_list<int> values)
{
    QStringList out;
    for (int v : values) {
        slider->setValue(v);
        QString line = QStringLiteral("%1 at %2:").arg(what).arg(v);
        for (QWidget *b : boxes)
            line += QLatin1Char(' ') + textof(b);
        out << line;
    }
    return out;
}

// What each text typed into the box and ended with Return becomes, from the
// slider at `start`: the slider's value and the box's text.
QStringList typed(const QString &what, QSlider *slider, QWidget *box, int start, std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts) {
        slider->setValue(start);
        if (!eqfixture::focus(box)) {
            out << QStringLiteral("%1: no focus").arg(what);
            continue;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(box)) {
            edit->setText(QLatin1String(text));
        } else {
            qobject_cast<QDoubleSpinBox *>(box)->selectAll();
            QTest::keyClicks(box, QLatin1String(text));
        }
        QTest::keyClick(box, Qt::Key_Return);
        out << QStringLiteral("%1 typed %2: %3 shows %4").arg(what, QLatin1String(text)).arg(slider->value()).arg(textof(box));
    }
    return out;
}

QStringList delaynumbers()
{
    auto *page = new FormDelay;
    Hosted host(page);
    QStringList out;
    // IN-A and IN-B, OUT1 and OUT8: the earlier builds' two sets of constants.
    for (int strip : {1, 2, 5, 12}) {
        QList<QWidget *> boxes;
        for (const char *b : {"Editdelaymi", "Editdelayme", "Editdelayfe"})
            boxes << child<QLineEdit>(page, member(b, strip));
        out << shown(QStringLiteral("delay strip %1").arg(strip), child<QSlider>(page, member("sldrdelaymi", strip)), boxes,
                     {5, 1, 2, 48, 1481, 4017, 32300, 95239});
    }
    return out + typed(QStringLiteral("delay"), child<QSlider>(page, QStringLiteral("sldrdelaymi")),
                       child<QLineEdit>(page, QStringLiteral("Editdelaymi")), 100, {"1.05", "31.1", "1,05"});
}

QStringList gainnumbers()
{
    auto *page = new FormGain;
    Hosted host(page);
    auto *slider = child<QSlider>(page, QStringLiteral("vlSliderGain_5"));
    auto *box = child<QDoubleSpinBox>(page, QStringLiteral("lineEdit_5"));
    return shown(QStringLiteral("gain"), slider, {box}, {365, 0, 400, 401, 520})
           + typed(QStringLiteral("gain"), slider, box, 400, {"-6.5", "11.5"});
}

QStringList limitnumbers()
{
    auto *page = new FormLimit;
    Hosted host(page);
    auto *slider = child<QSlider>(page, QStringLiteral("sldrlimitd"));
    auto *box = child<QLineEdit>(page, QStringLiteral("Editlimithold"));
    return shown(QStringLiteral("threshold"), slider, {box}, {29, 0, 40, 80})
           + typed(QStringLiteral("threshold"), slider, box, 40, {"-6.5", "7.5dBu"});
}

QStringList eqnumbers()
{
    auto *page = new FormEq;
    Hosted host(page);
    QList<QWidget *> delays;
    for (const char *b : {"Editdelaymi", "Editdelayme", "Editdelayfe"})
        delays << child<QLineEdit>(page, QLatin1String(b));
    return shown(QStringLiteral("EQ gain"), child<QSlider>(page, QStringLiteral("vlSliderGain")),
                 {child<QDoubleSpinBox>(page, QStringLiteral("lineEdit"))}, {365, 0, 520})
           + shown(QStringLiteral("EQ delay"), child<QSlider>(page, QStringLiteral("sldrdelaymi")), delays, {1481, 1, 95239});
}

// Every number of the pages above, one line each.
QStringList pagenumbers()
{
    LinkFixture f;
    for (int ch = 0; ch < 12; ++ch)
        f.device.links[ch] = ownbit(ch);
    return delaynumbers() + gainnumbers() + limitnumbers() + eqnumbers();
}

} // namespace

class TestLocale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pages_data();
    void pages();
    void fixedtext_data();
    void fixedtext();

private:
    QStringList reference;
};

void TestLocale::initTestCase()
{
    eqfixture::setup();
    const UnderLocale c("C.UTF-8", QLocale::c());
    if (!c.found)
        std::setlocale(LC_ALL, "C");
    reference = pagenumbers();
    // What the pages show has no comma (a typed text may).
    for (const QString &line : qAsConst(reference))
        QVERIFY2(!line.section(QLatin1Char(':'), 1).contains(QLatin1Char(',')), qPrintable(line));
    // The same in every build: IN-A at 1481 steps, and the gain boxes.
    QVERIFY(reference.contains(QStringLiteral("delay strip 1 at 1481: 31.10 10.71 35.14")));
    QVERIFY(reference.contains(QStringLiteral("gain at 365: -3.5")));
    QVERIFY(reference.contains(QStringLiteral("gain typed -6.5: 335 shows -6.5")));
    QVERIFY(reference.contains(QStringLiteral("threshold typed -6.5: 27 shows -6.5dBu")));
}

void TestLocale::pages_data()
{
    QTest::addColumn<QByteArray>("clocale");
    QTest::addColumn<QString>("qtlocale");
    QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8") << "de_DE";
    // Qt's own locale data has German everywhere: the widgets' half of it.
    QTest::newRow("Qt's de_DE, the C library's C.UTF-8") << QByteArray("C.UTF-8") << "de_DE";
}

// Each page's numbers under the locale are those under C.UTF-8.
void TestLocale::pages()
{
    QFETCH(QByteArray, clocale);
    QFETCH(QString, qtlocale);
    const UnderLocale comma(clocale.constData(), QLocale(qtlocale));
    if (!comma.found)
        QSKIP(qPrintable(QStringLiteral("this machine has no %1 locale").arg(QLatin1String(clocale))));
    if (clocale != "C.UTF-8")
        QCOMPARE(QByteArray(std::localeconv()->decimal_point), QByteArray(","));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    const QStringList shown = pagenumbers();
    QCOMPARE(shown.size(), reference.size());
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], reference[i]);
}

void TestLocale::fixedtext_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("a tie goes to the even digit below") << 0.125 << 2 << "0.12";
    QTest::newRow("a tie goes to the even digit above") << 0.375 << 2 << "0.38";
    QTest::newRow("the binary value lies below the half") << double(1.005f) << 2 << "1.00";
    QTest::newRow("the top delay") << double(2000.02f) << 2 << "2000.02";
    QTest::newRow("negative, below the half in size") << -6.55 << 1 << "-6.5";
    QTest::newRow("a whole tie") << 2.5 << 0 << "2";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    QTest::newRow("no group separator") << 1234567.0 << 1 << "1234567.0";
}

// The C library's fixed-point rounding, under the comma locale where there
// is one.
void TestLocale::fixedtext()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    const UnderLocale comma("de_DE.UTF-8", QLocale(QStringLiteral("de_DE")));
    QCOMPARE(numbertext::fixed(value, decimals), text);
}

QTEST_MAIN(TestLocale)
#include "tst_locale.moc"
