// The parametric EQ dialog in the main window against an emulated 4-in/8-out
// processor behind a pseudo-terminal: a marker drag on the curve, a typed
// band value, a slope change and bypass-all end with the processor holding
// the dialog's values; the dialog's gain and delay reach the gain and delay
// pages and the processor; the dialog is rendered for an input and an output
// to PNGs under the build folder. Settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "ccurvewidget.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formdelay.h"
#include "formeq.h"
#include "formeqbtns.h"
#include "formeqdraw.h"
#include "formgain.h"
#include "freqgrid.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

int word(const QByteArray &image, int at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; }

int delaysteps(const QByteArray &image, int ch)
{
    const int at = proto::delayoffset(ch);
    return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8 | (uint8_t(image[at + 2]) & 0x7F) << 16;
}

void mouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}

class TestEqLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void markerdrag();
    void typedband();
    void slopeandbypass();
    void gainanddelay();
    void render_data();
    void render();

private:
    FormEq *eq() const { return window->findChild<FormEq *>(); }
    Formeqbtns *strips() const { return eq()->findChild<Formeqbtns *>(); }
    void openon(const char *button);

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    EmuProcessor small{0x24, 3};
    PtyLine *pty = nullptr;
};

void TestEqLink::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc);
    line.addProcessor(&small);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

void TestEqLink::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    proc.requests.clear();
    proc.lockstate = 0;
    QVERIFY(shellfixture::showwindow(window));
    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
}

void TestEqLink::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// The main window's EQ page button, then one of the dialog's channel buttons.
void TestEqLink::openon(const char *button)
{
    QVERIFY(shellfixture::showpage<FormEq>(window, window->pushButton_6));
    eq()->findChild<QPushButton *>(QLatin1String(button))->click();
    QTRY_COMPARE(gdata->nosendpeq, byte(0));
}

// Band 3 of OUT2 dragged on the curve: the processor ends with the band's
// new frequency and gain, and the strip shows them.
void TestEqLink::markerdrag()
{
    openon("btnout2");
    const int ch = 5, band = 2;
    CCurveWidget *curve = eq()->findChild<FormEqDraw *>()->curvewidget();
    const peqband &b = gdata->curdevice->peq[ch][band];
    QCOMPARE(b.type & 0x0F, 0);
    const QPoint from(codetowidgetx(b.freq), dbtowidgety(float(b.gain - 300) / 10.0f));
    mouse(curve, QEvent::MouseButtonPress, from);
    for (int i = 1; i <= 20; ++i) {
        mouse(curve, QEvent::MouseMove, from + (QPoint(400, 40) - from) * i / 20);
        QTest::qWait(5);
    }
    mouse(curve, QEvent::MouseButtonRelease, QPoint(400, 40));
    const int freq = xtofreqindex(400);
    QCOMPARE(b.freq, freq);
    QCOMPARE(b.gain, 450 - 80);
    QCOMPARE(strips()->slider(Formeqbtns::kGain, band)->value(), 370);
    QCOMPARE(strips()->box(Formeqbtns::kGain, band)->text(), QStringLiteral("7.0"));
    const int at = proto::peqoffset(ch, band);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, at + 1), freq, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, at + 3), 370, 3000);
}

// A gain typed into band 7 of IN-B and a width into band 1 both reach the
// processor.
void TestEqLink::typedband()
{
    openon("btninb");
    QLineEdit *gain = strips()->box(Formeqbtns::kGain, 6);
    QLineEdit *width = strips()->box(Formeqbtns::kQ, 0);
    for (QLineEdit *box : {gain, width}) {
        box->activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->setText(box == gain ? QStringLiteral("-4.5") : QStringLiteral("1.5"));
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(gdata->curdevice->peq[1][6].gain, 255);
    QCOMPARE(gdata->curdevice->peq[1][0].q, 20);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::peqoffset(1, 6) + 3), 255, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc.current[proto::peqoffset(1, 0) + 5])), 40 - 20, 3000);
}

// A low-pass slope of OUT4 and bypass-all of OUT4 reach the processor.
void TestEqLink::slopeandbypass()
{
    openon("btnout4");
    eq()->findChild<QComboBox *>(QStringLiteral("cbxHPFSlopelow"))->setCurrentIndex(9);
    eq()->findChild<QPushButton *>(QStringLiteral("btnupeqfreqhigh"))->click();
    const int hpf = gdata->curdevice->hpf[3].freq;
    const bool bypassed = gdata->curdevice->flags[7] & 0x01;
    eq()->findChild<QPushButton *>(QStringLiteral("btneqbypassall"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc.current[proto::kImgFlags + 7]) & 0x01), bypassed ? 0 : 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(int(uint8_t(proc.current[proto::xoveroffset(3) + 3])), 9, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::xoveroffset(3) + 1), hpf, 3000);
}

// The dialog's gain and delay of OUT1 are stored and sent by the gain and
// delay pages, which show the same values.
void TestEqLink::gainanddelay()
{
    openon("btnout1");
    auto *gain = eq()->findChild<QSlider *>(QStringLiteral("vlSliderGain"));
    auto *delay = eq()->findChild<QSlider *>(QStringLiteral("sldrdelaymi"));
    gain->setValue(455);
    delay->setValue(4800);
    QCOMPARE(gdata->curdevice->gains[4].gain, 455);
    QCOMPARE(gdata->curdevice->delaycode(4), 4800);
    QCOMPARE(window->findChild<FormGain *>()->findChild<QSlider *>(QStringLiteral("vlSliderGain_5"))->value(), 455);
    QCOMPARE(window->findChild<FormDelay *>()->findChild<QSlider *>(QStringLiteral("sldrdelaymi_5"))->value(), 4800);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::gainoffset(4) + 1), 455, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(delaysteps(proc.current, 4), 4800, 3000);
    // Back on the page, the dialog shows what the gain page changed.
    window->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
    window->findChild<FormGain *>()->findChild<QSlider *>(QStringLiteral("vlSliderGain_5"))->setValue(123);
    window->findChild<QPushButton *>(QStringLiteral("pushButton_6"))->click();
    QTRY_VERIFY(eq()->isVisible());
    QCOMPARE(gain->value(), 123);
}

void TestEqLink::render_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("0x48") << 0x48;
    QTest::newRow("0x24") << 0x24;
}

void TestEqLink::render()
{
    QFETCH(int, model);
    if (model == small.model) {
        QVERIFY(shellfixture::selectdevice(window, small.model, small.id, 1));
        QVERIFY(shellfixture::connectselected(window));
        QCOMPARE(gdata->curdevice->model, small.model);
    }
    const QDir dir(QStringLiteral(QT_TESTCASE_BUILDDIR));
    const QString suffix = model == 0x48 ? QString() : QStringLiteral("_%1").arg(model, 0, 16);
    for (const auto &[button, file] : {std::pair{"btnina", "eqdialog-input"}, std::pair{"btnout1", "eqdialog-output"}}) {
        openon(button);
        QTest::qWait(50);
        const QString path = dir.filePath(QLatin1String(file) + suffix + QStringLiteral(".png"));
        QVERIFY(eq()->grab().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
        const QStringList overruns = textfit::overruns(eq());
        QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestEqLink)
#include "tst_eq_link.moc"
