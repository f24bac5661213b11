// The delay page as each build makes it, against the 2013-06 build's page
// without switches: its widgets and their geometry, the delay command a page
// edit sends (0x51 with or without the on/off flag), and the delay record an
// edit and a load go through (the 2013-06 build never touches the on byte).
// Compiled once per build; the expected values are written here per build.
#include "appstyle.h"
#include "buildconfig.h"
#include "formdelay.h"
#include "linkfixture.h"
#include "protocol.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTimer>
#include <QtTest>
#include <algorithm>

using namespace proto;

namespace {

// 0 full, 1 the 2013-11 build, 2 the 2013-06 build.
#if defined(PROCCTL_VARIANT_full)
constexpr int kBuild = 0;
#elif defined(PROCCTL_VARIANT_cfg)
constexpr int kBuild = 1;
#else
constexpr int kBuild = 2;
#endif
constexpr bool kEarly = kBuild == 2;

const char *const kSwitches[12] = {"delayswitch1",  "delayswitch2",  "delayoswitch3", "delayswitch4",
                                   "delayswitch01", "delayswitch02", "delayswitch03", "delayswitch04",
                                   "delayswitch05", "delayswitch06", "delayswitch07", "delayswitch08"};

QString member(const char *family, int strip)
{
    return strip == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(strip);
}

void holdtimers(QWidget *w)
{
    for (QTimer *t : w->findChildren<QTimer *>())
        t->stop();
}

// Ticks of the page's send timer until its batch has gone.
void sendbatch(FormDelay &page)
{
    for (int i = 0; i < 6; ++i)
        QMetaObject::invokeMethod(&page, "timetosend");
}

QList<QByteArray> delaypayloads(const MemoryPort &port)
{
    QList<QByteArray> out;
    for (const auto &r : port.requests)
        if (r.bytes.size() > kPosCmd + 5 && uint8_t(r.bytes[kPosCmd]) == kCmdDelay)
            out << r.bytes.mid(kPosCmd + 1, 5);
    return out;
}

} // namespace

class TestEarlyDelay : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void switches();
    void displayonly();
    void payload_data();
    void payload();
    void record();
    void load();
    void skins_data();
    void skins();
    void render();
};

void TestEarlyDelay::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    // Strips: 394 x 64 in the 2013-06 build, the inputs 80 px apart from y 70.
    const int inputy[2][4] = {{72, 150, 228, 306}, {70, 150, 230, 310}};
    for (int s = 1; s <= 12; ++s) {
        const QString strip = QStringLiteral("widgetdelay%1").arg(s);
        QRect r;
        if (kEarly)
            r = s <= 4 ? QRect(40, inputy[1][s - 1], 394, 64) : QRect(500, 60 + 64 * (s - 5), 394, 64);
        else
            r = s <= 4 ? QRect(40, inputy[0][s - 1], s == 3 ? 398 : 397, 61) : QRect(500, 60 + 64 * (s - 5), 397, 61);
        QTest::newRow(qPrintable(strip)) << strip << r;
    }
    // Inside a strip: the 2013-06 build's controls 15 px further right, at
    // the same places in every strip.
    const int shift = kEarly ? 15 : 0;
    for (int s : {1, 3, 6, 7, 12}) {
        const int units[3] = {31, 151, 271};
        const char *const boxes[3] = {"Editdelaymi", "Editdelayme", "Editdelayfe"};
        const char *const downs[3] = {"btndelaymidown", "btndelaymedown", "btndelayfedown"};
        const char *const sliders[3] = {"sldrdelaymi", "sldrdelayme", "sldrdelayfe"};
        const char *const ups[3] = {"btndelaymiup", "btndelaymeup", "btndelayfeup"};
        for (int u = 0; u < 3; ++u) {
            const int x = units[u] + shift;
            // OUT2's and OUT3's millisecond down buttons stand 2 px right in the later builds.
            const int down = (!kEarly && u == 0 && (s == 6 || s == 7)) ? x : x - 2;
            QTest::newRow(qPrintable(member(boxes[u], s))) << member(boxes[u], s) << QRect(x, 10, 98, 24);
            QTest::newRow(qPrintable(member(downs[u], s))) << member(downs[u], s) << QRect(down, 40, 16, 18);
            QTest::newRow(qPrintable(member(sliders[u], s))) << member(sliders[u], s) << QRect(x + 14, 40, 71, 17);
            QTest::newRow(qPrintable(member(ups[u], s))) << member(ups[u], s) << QRect(x + 84, 40, 16, 18);
        }
    }
    QTest::newRow("widgetdelay") << "widgetdelay" << QRect(0, 0, 1014, 700);
    QTest::newRow("widgetadelayback") << "widgetadelayback" << QRect(0, 0, 919, 60);
    QTest::newRow("widgetdelaylockback") << "widgetdelaylockback"
                                         << (kBuild == 0 ? QRect(13, 0, 941, 700) : QRect(0, 0, 1014, 700));
}

void TestEarlyDelay::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    LinkFixture f;
    FormDelay page;
    holdtimers(&page);
    QWidget *w = page.findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), rect);
}

// The later builds' twelve checkable switches at the right end of the strips;
// none in the 2013-06 build, and its texts are the later builds'.
void TestEarlyDelay::switches()
{
    LinkFixture f;
    FormDelay page;
    holdtimers(&page);
    for (int i = 0; i < 12; ++i) {
        auto *sw = page.findChild<QPushButton *>(QLatin1String(kSwitches[i]));
        QCOMPARE(sw != nullptr, !kEarly);
        if (sw) {
            QVERIFY(sw->isCheckable());
            QCOMPARE(sw->geometry().topLeft(), QPoint(373, 2));
            QCOMPARE(sw->parentWidget()->objectName(), QStringLiteral("widgetdelay%1").arg(i + 1));
        }
    }
    QCOMPARE(page.windowTitle(), QStringLiteral("DELAY"));
    const char *const channels[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                      "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};
    const char *const texts[12] = {"IN-A", "IN-B", "IN-C", "IN-D", "OUT1", "OUT2",
                                   "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(page.findChild<QPushButton *>(QLatin1String(channels[i]))->text(), QLatin1String(texts[i]));
}

// Metres and feet only display in both earlier builds; milliseconds are typed.
void TestEarlyDelay::displayonly()
{
    LinkFixture f;
    FormDelay page;
    holdtimers(&page);
    for (int s = 1; s <= 12; ++s) {
        QVERIFY(page.findChild<QLineEdit *>(member("Editdelaymi", s))->isEnabled());
        QCOMPARE(page.findChild<QLineEdit *>(member("Editdelayme", s))->isEnabled(), kBuild == 0);
        QCOMPARE(page.findChild<QLineEdit *>(member("Editdelayfe", s))->isEnabled(), kBuild == 0);
    }
}

void TestEarlyDelay::payload_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("on");           // the record's on byte before the edit
    QTest::addColumn<QByteArray>("later"); // full and 2013-11 builds: length, channel, bytes
    QTest::addColumn<QByteArray>("early");
    QTest::newRow("OUT1 at the top, on") << 4 << 95239 << 0x80 << hexbytes("04 10 07 74 81") << hexbytes("04 10 07 74 01");
    QTest::newRow("OUT1 at the top, off") << 4 << 95239 << 0 << hexbytes("04 10 07 74 01") << hexbytes("04 10 07 74 01");
    QTest::newRow("OUT8 at 47620") << 11 << 47620 << 0 << hexbytes("04 17 04 ba 00") << hexbytes("04 17 04 ba 00");
    QTest::newRow("IN-A at 0, on") << 0 << 0 << 0x80 << hexbytes("04 00 00 00 80") << hexbytes("04 00 00 00 00");
    QTest::newRow("IN-D at 256") << 3 << 256 << 0 << hexbytes("04 03 00 01 00") << hexbytes("04 03 00 01 00");
    QTest::newRow("OUT4 at 70000, on") << 7 << 70000 << 0x80 << hexbytes("04 13 70 11 81") << hexbytes("04 13 70 11 01");
}

// A slider edit leaves with the page's batch as one delay command: the step
// count's bits 0-7, 8-15 and 16-23, the later builds with the on flag.
void TestEarlyDelay::payload()
{
    QFETCH(int, channel);
    QFETCH(int, steps);
    QFETCH(int, on);
    QFETCH(QByteArray, later);
    QFETCH(QByteArray, early);
    LinkFixture f;
    f.device.online = 1;
    for (int ch = 0; ch < 12; ++ch)
        f.device.links[ch] = ch < 4 ? byte(1 << ch) : byte(1 << (ch - 4));
    f.device.delays[channel].on = byte(on);
    FormDelay page;
    holdtimers(&page);
    auto *slider = page.findChild<QSlider *>(member("sldrdelaymi", channel + 1));
    // Start from a different value so that the edit is a change.
    slider->blockSignals(true);
    slider->setValue(steps == 0 ? 1 : 0);
    slider->blockSignals(false);
    f.port.requests.clear();
    slider->setValue(steps);
    sendbatch(page);
    QTRY_COMPARE(delaypayloads(f.port).size(), 1);
    QCOMPARE(delaypayloads(f.port).first().toHex(' '), (kEarly ? early : later).toHex(' '));
    QCOMPARE(f.context.cmdstring, QString::fromLatin1((kEarly ? early : later).toHex()));
    QCOMPARE(int(f.device.delays[channel].on), on);
}

// The record an edit writes: bits 0-7 in the low byte, the rest in the high
// part; the on byte stays what it was (a byte no build's slider writes, and
// that the 2013-06 build neither reads nor writes anywhere on the page).
void TestEarlyDelay::record()
{
    LinkFixture f;
    for (int ch = 0; ch < 12; ++ch) {
        f.device.links[ch] = ch < 4 ? byte(1 << ch) : byte(1 << (ch - 4));
        f.device.delays[ch].on = 0x5a;
    }
    FormDelay page;
    holdtimers(&page);
    // The form's sliders start at 1: every value here is a change.
    const int values[12] = {95239, 47620, 256, 255, 2, 0, 1481, 70000, 4017, 32300, 12345, 65536};
    for (int ch = 0; ch < 12; ++ch)
        page.findChild<QSlider *>(member("sldrdelaymi", ch + 1))->setValue(values[ch]);
    for (int ch = 0; ch < 12; ++ch) {
        QCOMPARE(int(f.device.delays[ch].low), values[ch] & 0xFF);
        QCOMPARE(f.device.delays[ch].high, values[ch] >> 8);
        QCOMPARE(f.device.delaycode(ch), values[ch]);
        QCOMPARE(int(f.device.delays[ch].on), 0x5a);
    }
}

// A load sets the sliders from the record's step counts and sends nothing;
// the later builds also set the switches from the on byte, the 2013-06 build
// leaves the byte alone. A count beyond the page's range shows at its top.
void TestEarlyDelay::load()
{
    LinkFixture f;
    f.device.online = 1;
    const int codes[12] = {0, 1, 100, 1481, 4017, 95239, 47620, 32300, 256, 255, 65536, 0x1FFFF};
    for (int ch = 0; ch < 12; ++ch) {
        f.device.delays[ch] = {byte(ch % 2 ? 0x80 : 0), byte(codes[ch] & 0xFF), codes[ch] >> 8};
    }
    FormDelay page;
    holdtimers(&page);
    QVERIFY(QMetaObject::invokeMethod(&page, "updatenewdata"));
    for (int ch = 0; ch < 12; ++ch) {
        const int shown = std::min(codes[ch], 95239);
        QCOMPARE(page.findChild<QSlider *>(member("sldrdelaymi", ch + 1))->value(), shown);
        QCOMPARE(int(f.device.delays[ch].on), ch % 2 ? 0x80 : 0);
        auto *sw = page.findChild<QPushButton *>(QLatin1String(kSwitches[ch]));
        if (kEarly)
            QVERIFY(!sw);
        else
            QCOMPARE(sw->isChecked(), ch % 2 == 1);
    }
    QCOMPARE(page.findChild<QLineEdit *>(member("Editdelaymi", 12))->text(), QStringLiteral("2000.02"));
    QCOMPARE(page.findChild<QLineEdit *>(member("Editdelaymi", 4))->text(), QStringLiteral("31.10"));
    sendbatch(page);
    QCOMPARE(delaypayloads(f.port).size(), 0);
}

void TestEarlyDelay::skins_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");   // empty: not in this build's tree
    const QSize later = kEarly ? QSize() : QSize(1, 1);
    QTest::newRow("header band") << ":/delay/skin/delayback.png" << QSize(919, 60);
    QTest::newRow("strip") << ":/delay/skin/delaydelay.png" << QSize(394, 64);
    QTest::newRow("later header") << ":/delay/skin/Delay-change.png" << (later.isEmpty() ? later : QSize(919, 584));
    QTest::newRow("later strip") << ":/delay/skin/delay.png" << (later.isEmpty() ? later : QSize(375, 64));
    QTest::newRow("switch on") << ":/delay/skin/ON.png" << (later.isEmpty() ? later : QSize(24, 57));
    QTest::newRow("switch off") << ":/delay/skin/Off.png" << (later.isEmpty() ? later : QSize(24, 57));
    QTest::newRow("limiter narrow strip") << ":/limit/skin/delaydelaybig.png" << QSize(510, 64);
    QTest::newRow("limiter strip") << ":/limit/skin/limit.png" << (later.isEmpty() ? later : QSize(546, 67));
    QTest::newRow("limiter strip a") << ":/limit/skin/limit_a.png" << (later.isEmpty() ? later : QSize(546, 67));
    QTest::newRow("limiter strip b") << ":/limit/skin/limit_b.png" << (later.isEmpty() ? later : QSize(546, 67));
    QTest::newRow("limiter on") << ":/limit/skin/ON.png" << (later.isEmpty() ? later : QSize(24, 57));
    QTest::newRow("limiter off") << ":/limit/skin/Off.png" << (later.isEmpty() ? later : QSize(24, 57));
    QTest::newRow("limiter back EN") << ":/limit/skin/limitback_EN.png" << (later.isEmpty() ? later : QSize(1014, 700));
}

// The 2013-06 tree holds its own delay pictures and none of the later
// builds' delay header, strip and switch pictures, nor their limiter strips
// and switches.
void TestEarlyDelay::skins()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QCOMPARE(QFile::exists(path), !size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(QImage(path).size(), size);
}

// The delay rules of the sheet the program applies: the shared sheet, which
// dresses the later builds' switches, strips and header band, and after it
// the 2013-06 build's own rules, which restate the strips' and the header
// band's with its own pictures and dress no switch. Then the page wears
// them, and is rendered to a PNG under the build folder.
void TestEarlyDelay::render()
{
    bool ok = false;
    const QString sheet = stylesheettext(&ok);
    QVERIFY(ok);
    QFile shared(QStringLiteral(":/style/style.txt"));
    QVERIFY(shared.open(QIODevice::ReadOnly));
    QVERIFY(sheet.startsWith(QString::fromLatin1(shared.readAll())));
    QVERIFY(sheet.contains(QLatin1String("QPushButton#delayswitch")));
    QVERIFY(sheet.contains(QLatin1String("url(:/delay/skin/delay.png)")));
    QVERIFY(sheet.contains(QLatin1String("url(:/delay/skin/Delay-change.png)")));
    QVERIFY(sheet.contains(QLatin1String("QWidget#widgetdelay12")));
    QFile own(QStringLiteral(":/style/build.txt"));
    QCOMPARE(own.open(QIODevice::ReadOnly), kEarly);
    const QString rules = QString::fromLatin1(own.readAll());
    QVERIFY(sheet.endsWith(rules));
    QVERIFY(!rules.contains(QLatin1String("delayswitch")));
    QCOMPARE(rules.contains(QLatin1String("url(:/delay/skin/delaydelay.png)")), kEarly);
    QCOMPARE(rules.contains(QLatin1String("url(:/delay/skin/delayback.png)")), kEarly);
    QCOMPARE(rules.contains(QLatin1String("QWidget#widgetdelay12")), kEarly);

    // A rule that does not parse, or a shared rule left unrestated that names
    // a picture this tree lacks, warns.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Cc]ould not parse|Could not create pixmap")));
    LinkFixture f;
    FormDelay page;
    holdtimers(&page);
    page.setStyleSheet(sheet);
    page.findChild<QSlider *>(member("sldrdelaymi", 2))->setValue(1481);
    page.findChild<QSlider *>(member("sldrdelaymi", 12))->setValue(95239);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Each strip and the header band show their build's picture where no
    // control lies, and the pictures differ there.
    struct Worn {
        const char *widget;
        const char *early;
        const char *later;
        QPoint at;
    };
    const Worn worn[] = {{"widgetdelay1", ":/delay/skin/delaydelay.png", ":/delay/skin/delay.png", QPoint(32, 36)},
                         {"widgetdelay12", ":/delay/skin/delaydelay.png", ":/delay/skin/delay.png", QPoint(32, 36)},
                         {"widgetadelayback", ":/delay/skin/delayback.png", ":/delay/skin/Delay-change.png", QPoint(113, 42)}};
    for (const Worn &w : worn) {
        const QImage mine = QImage(QLatin1String(kEarly ? w.early : w.later)).convertToFormat(QImage::Format_ARGB32);
        const QImage other = QImage(QLatin1String(kEarly ? w.later : w.early)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!mine.isNull(), w.widget);
        // The 2013-06 tree holds none of the later pictures.
        QCOMPARE(other.isNull(), kEarly);
        if (!kEarly)
            QVERIFY2(other.pixel(w.at) != mine.pixel(w.at), w.widget);
        auto *widget = page.findChild<QWidget *>(QLatin1String(w.widget));
        QVERIFY2(widget, w.widget);
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.pixel(w.at), mine.pixel(w.at));
    }

    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/delaypage-") + QLatin1String(kBuild == 0 ? "full" : kBuild == 1 ? "cfg" : "early") + QStringLiteral(".png");
    QVERIFY(page.grab().save(path));
}

QTEST_MAIN(TestEarlyDelay)
#include "tst_early_delay.moc"
