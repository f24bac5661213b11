// The limiter page in the main window against emulated processors of the
// three models behind a pseudo-terminal: the processor's limiter settings
// are shown after connecting, a curve drag and a typed threshold end with
// the processor holding the page's values, the overview shows the new
// threshold and its jump opens the page on the channel, and the page is
// rendered to PNGs under the build folder. Settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "compressorcur.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formlimit.h"
#include "formmainview.h"
#include "linkmode.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const char *const kButtons[12] = {"btnina", "btninb", "btninc", "btnind", "btnout1", "btnout2",
                                  "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"};

QString thresholdbox(int ch)
{
    if (ch < 4)
        return ch == 0 ? QStringLiteral("Editlimitinhold") : QStringLiteral("Editlimitinhold_%1").arg(ch + 1);
    return ch == 4 ? QStringLiteral("Editlimithold") : QStringLiteral("Editlimithold_%1").arg(ch - 3);
}

}

class TestLimitLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editsreachprocessor_data();
    void editsreachprocessor();
    void overviewjump();
    void render_data();
    void render();

private:
    EmuProcessor *connectto(int model);
    FormLimit *openpage() { return shellfixture::showpage<FormLimit>(window, window->pushButton_5); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc48{0x48, 1};
    EmuProcessor proc26{0x26, 2};
    EmuProcessor proc24{0x24, 3};
    PtyLine *pty = nullptr;
};

void TestLimitLink::initTestCase()
{
    // The page timer keeps its interval; only the waits run faster.
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc48);
    line.addProcessor(&proc26);
    line.addProcessor(&proc24);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

void TestLimitLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    for (EmuProcessor *p : {&proc48, &proc26, &proc24}) {
        p->requests.clear();
        p->lockstate = 0;
        p->current = EmuProcessor::defaultImage();
    }
    shellfixture::badwarnings().clear();
    QVERIFY(shellfixture::showwindow(window));
}

void TestLimitLink::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// Opens the serial link, finds the processor of `model`, selects, connects
// and reads it.
EmuProcessor *TestLimitLink::connectto(int model)
{
    EmuProcessor *p = model == 0x48 ? &proc48 : model == 0x26 ? &proc26 : &proc24;
    return shellfixture::connectserial(window, pty, p->model, p->id) ? p : nullptr;
}

void TestLimitLink::editsreachprocessor_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("channel");
    QTest::newRow("0x48, OUT6") << 0x48 << 9;
    QTest::newRow("0x48, IN-D") << 0x48 << 3;
    QTest::newRow("0x26, OUT5") << 0x26 << 8;
    QTest::newRow("0x24, IN-B") << 0x24 << 1;
}

// What the processor holds is shown; a curve drag and a typed threshold
// change it, and the overview shows the threshold the page set.
void TestLimitLink::editsreachprocessor()
{
    QFETCH(int, model);
    QFETCH(int, channel);
    EmuProcessor *proc = model == 0x48 ? &proc48 : model == 0x26 ? &proc26 : &proc24;
    const int at = proto::limitoffset(channel);
    proc->current[at] = 3;        // soft knee 2
    proc->current[at + 1] = 30;   // -5.0 dBu
    proc->current[at + 2] = 4;    // 4:1
    QVERIFY(connectto(model));
    FormLimit *page = openpage();
    QVERIFY(page);
    QCOMPARE(page->findChild<QLineEdit *>(thresholdbox(channel))->text(), QStringLiteral("-5.0dBu"));
    QCOMPARE(page->findChildren<QComboBox *>().at(channel)->currentIndex(), 3);

    auto *button = page->findChild<QPushButton *>(QLatin1String(kButtons[channel]));
    if (model == 0x48 && channel >= 8) {
        QVERIFY(!button->isVisible());
        page->findChild<QPushButton *>(QStringLiteral("btnout58"))->click();
    }
    QVERIFY(button->isVisible());
    QMetaObject::invokeMethod(button, "pressed");
    QCOMPARE(page->currentchannel(), channel);
    auto *curve = page->findChild<CompressorCur *>(QStringLiteral("Compwidget"));
    QCOMPARE(curve->threshold, -5.0f);
    QCOMPARE(int(curve->kneecode), 3);

    // Threshold handle to y 136 (-7.33 dB, taken as -8 dB), then the ratio
    // handle down to 10:1.
    QPoint tp = compcurve::thresholdpoint(curve->threshold);
    mouse(curve, QEvent::MouseButtonPress, tp, Qt::LeftButton);
    for (int y = tp.y(); y >= 136; y -= 4)
        mouse(curve, QEvent::MouseMove, QPoint(compcurve::kRight, std::max(y, 136)), Qt::LeftButton);
    mouse(curve, QEvent::MouseMove, QPoint(compcurve::kRight, 136), Qt::LeftButton);
    mouse(curve, QEvent::MouseButtonRelease, QPoint(compcurve::kRight, 136), Qt::NoButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc->current[at + 1])), 24, 3000);
    QCOMPARE(curve->threshold, -8.0f);
    tp = compcurve::thresholdpoint(curve->threshold);
    const int yend = compcurve::endy(tp, curve->ratiocode, true);
    const int e = compcurve::kRight - tp.x();
    mouse(curve, QEvent::MouseButtonPress, QPoint(compcurve::kRight, yend), Qt::LeftButton);
    mouse(curve, QEvent::MouseMove, QPoint(compcurve::kRight, int(e * 0.92)), Qt::LeftButton);
    mouse(curve, QEvent::MouseButtonRelease, QPoint(compcurve::kRight, int(e * 0.92)), Qt::NoButton);
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc->current[at + 2])), 6, 3000);

    auto *mainview = window->findChild<FormMainView *>();
    const QString label = channel == 0 ? QStringLiteral("label_limit") : QStringLiteral("label_limit%1").arg(channel);
    QCOMPARE(mainview->findChild<QLabel *>(label)->text(), QStringLiteral("-8.0dB"));

    // A typed threshold, confirmed with Return.
    auto *box = page->findChild<QLineEdit *>(thresholdbox(channel));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    box->setText(QStringLiteral("6.5"));
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc->current[at + 1])), 53, 3000);
    QCOMPARE(box->text(), QStringLiteral("6.5dBu"));
    QCOMPARE(mainview->findChild<QLabel *>(label)->text(), QStringLiteral("6.5dB"));
    // The rest of the channel's record went along unchanged.
    QCOMPARE(proc->current.mid(at, proto::kLimitRec), QByteArray::fromHex("0335060a01"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(gdata->curdevice->limits[channel].bytes), proto::kLimitRec),
             QByteArray::fromHex("0335060a01"));
}

// The overview's limiter jump on OUT6 opens the page there, group OUT5-8.
void TestLimitLink::overviewjump()
{
    QVERIFY(connectto(0x48));
    auto *mainview = window->findChild<FormMainView *>();
    mainview->findChild<QPushButton *>(QStringLiteral("btnoutlimit_6"))->click();
    auto *page = window->findChild<FormLimit *>();
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->currentchannel(), 9);
    QVERIFY(page->findChild<QPushButton *>(QStringLiteral("btnout6"))->isChecked());
    QVERIFY(page->findChild<QPushButton *>(QStringLiteral("btnout58"))->isChecked());
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("widgetlimit10"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("widgetlimit6"))->isVisible());
}

void TestLimitLink::render_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("locked");
    QTest::newRow("0x48") << 0x48 << false;
    QTest::newRow("0x26") << 0x26 << false;
    QTest::newRow("0x24") << 0x24 << false;
    QTest::newRow("0x48 locked") << 0x48 << true;
}

void TestLimitLink::render()
{
    QFETCH(int, model);
    QFETCH(bool, locked);
    EmuProcessor *proc = model == 0x48 ? &proc48 : model == 0x26 ? &proc26 : &proc24;
    proc->lockstate = locked ? 1 : 0;
    proc->current[proto::limitoffset(0)] = 1;   // IN-A hard knee, for a curve to see
    proc->current[proto::limitoffset(0) + 1] = 40;
    QVERIFY(connectto(model));
    FormLimit *page = openpage();
    QVERIFY(page);
    QMetaObject::invokeMethod(page->findChild<QPushButton *>(QStringLiteral("btnina")), "pressed");
    QCOMPARE(page->findChild<QWidget *>(QStringLiteral("widgetlimitlockback"))->isVisible(), locked);
    QTest::qWait(50);
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR))
                             .filePath(QStringLiteral("limitpage_%1%2.png").arg(model, 0, 16).arg(locked ? "_locked" : ""));
    QVERIFY(page->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    const QStringList overruns = textfit::overruns(page);
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestLimitLink)
#include "tst_limit_link.moc"
