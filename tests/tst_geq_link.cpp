// The graphic-EQ page in the main window against an emulated 4-in/8-out
// processor behind a pseudo-terminal: slider moves, a band bypass, reset-all
// and the channel bypass end with the processor holding the page's values,
// and the page with a few bands moved is rendered to a PNG under the build
// folder. Settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formgeq.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "textfit.h"

#include <QDir>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Reads a word stored low byte first: 0x2c, 0x81 gives 0x812c. The casts keep bytes of 0x80 and
// above from going negative.
int word(const QByteArray &image, int at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; }

QString member(const char *family, int n)
{
    // Numbers start at one, so callers holding a zero-based band pass n + 1.
    return n == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(n);
}

}

class TestGeqLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editsreachprocessor_data();
    void editsreachprocessor();
    void render_data();
    void render();

private:
    FormGeq *openpage(int channel);
    QSlider *slider(int n) { return page->findChild<QSlider *>(member("slidergeqgain", n + 1)); }
    QPushButton *button(const QString &name) { return page->findChild<QPushButton *>(name); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    FormGeq *page = nullptr;
    EmuLine line;
    // The two emulated processors have different models and ids, so they can share one line and
    // still be addressed apart.
    EmuProcessor proc{0x48, 1};
    EmuProcessor small{0x24, 3};
    PtyLine *pty = nullptr;
};

void TestGeqLink::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc);
    line.addProcessor(&small);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// A window on the serial link with the processor found, selected, connected
// and read.
void TestGeqLink::init()
{
    // Held in a local so that it lives until init() returns, including the early return a failed
    // QVERIFY makes.
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    // The processor object lives through all rows, so requests and a lock left by an earlier row
    // are cleared before connecting.
    proc.requests.clear();
    proc.lockstate = 0;
    QVERIFY(shellfixture::showwindow(window));

    QVERIFY(shellfixture::connectserial(window, pty, 0x48, 1));
    page = window->findChild<FormGeq *>();
    QVERIFY(page);
}

void TestGeqLink::cleanup()
{
    // The page belongs to the window, so the pointer is dropped before teardown; the settings go
    // after the window that uses them.
    page = nullptr;
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    // Checked last, so warnings raised while the window closes count as well.
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// The page of `channel`, opened as the overview's jump opens it.
FormGeq *TestGeqLink::openpage(int channel)
{
    // The jump is the channel plus one, 5 for OUT1, and must be set before updategeq() reads it.
    gdata->geqjump = channel + 1;
    page->updategeq();
    window->findChild<QPushButton *>(QStringLiteral("pushButton_4"))->click();
    return page;
}

void TestGeqLink::editsreachprocessor_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("what");
    QTest::newRow("OUT1: drags of three bands") << 4 << "drag";
    QTest::newRow("IN-B: a band bypass") << 1 << "bypass";
    QTest::newRow("OUT8: reset all") << 11 << "reset";
    QTest::newRow("OUT3: channel bypass") << 6 << "channel";
}

void TestGeqLink::editsreachprocessor()
{
    QFETCH(int, channel);
    QFETCH(QString, what);
    openpage(channel);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->currentchannel(), channel);
    const CDeviceData *dev = gdata->curdevice;
    if (what == QLatin1String("drag")) {
        // Quick drags of several bands, each step a change.
        const int ends[][2] = {{3, 411}, {17, 150}, {30, 450}};
        for (const auto &e : ends) {
            const int step = e[1] > 300 ? 3 : -3;
            // Steps of three must hit the end exactly, as the loop stops only at end + step: 300
            // to 411 is 37 steps, 300 to 150 is 50. An end not a multiple of three away would loop
            // on.
            for (int v = 300; v != e[1] + step; v += step) {
                slider(e[0])->setValue(std::clamp(v, 0, 450));
                // Lets the event loop run during the drag, so the page's timer sends batches
                // between the steps.
                QTest::qWait(3);
            }
        }
        for (const auto &e : ends)
            QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::geqoffset(channel, e[0])), e[1], 3000);
    } else if (what == QLatin1String("bypass")) {
        // The bypass click follows while the move may still be pending; the processor must end
        // with both in one word, 250 | 0x8000.
        slider(9)->setValue(250);
        button(member("btngeqpass", 10))->click();
        QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::geqoffset(channel, 9)), 250 | 0x8000, 3000);
    } else if (what == QLatin1String("reset")) {
        for (int n : {2, 9})
            slider(n)->setValue(100 + n);
        // Waits until the moved value has arrived; otherwise a processor still at its old value
        // could satisfy the check for 300 before the reset was sent.
        QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::geqoffset(channel, 9)), 109, 3000);
        button(QStringLiteral("btngeqset0_32"))->click();
        for (int n : {2, 9})
            QTRY_COMPARE_WITH_TIMEOUT(word(proc.current, proto::geqoffset(channel, n)), 300, 3000);
    } else {
        button(QStringLiteral("btneqbypassxx"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(uint8_t(proc.current[proto::kImgFlags + channel]) & 0x10, 0x10, 3000);
        QVERIFY(button(QStringLiteral("btneqbypassxx"))->isChecked());
    }
    // The record and the processor hold the same channel.
    for (int n = 0; n < proto::kGeqBands; ++n)
        QCOMPARE(word(proc.current, proto::geqoffset(channel, n)), dev->geq[channel][n]);
    QCOMPARE(uint8_t(proc.current[proto::kImgFlags + channel]), dev->flags[channel]);
}

void TestGeqLink::render_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("0x48") << 0x48;
    QTest::newRow("0x24") << 0x24;
}

void TestGeqLink::render()
{
    QFETCH(int, model);
    // A reference, so the wait below watches the processor that is really connected; the 0x48 one
    // was already connected in init().
    EmuProcessor &target = model == small.model ? small : proc;
    if (model == small.model) {
        QVERIFY(shellfixture::selectdevice(window, small.model, small.id, 1));
        QVERIFY(shellfixture::connectselected(window));
        QCOMPARE(gdata->curdevice->model, small.model);
    }
    openpage(4);
    QTRY_VERIFY(page->isVisible());
    const int codes[][2] = {{4, 420}, {5, 450}, {12, 180}, {17, 390}, {18, 360}, {25, 120}};
    for (const auto &c : codes)
        slider(c[0])->setValue(c[1]);
    button(member("btngeqpass", 26))->click();
    // Gives the queued moves time to go out, with events handled meanwhile, before the page is
    // grabbed.
    QTRY_COMPARE_WITH_TIMEOUT(word(target.current, proto::geqoffset(4, 18)), 360, 3000);
    // The 0x48 model keeps the plain name and others add the model in hex, such as geqpage_24.png,
    // so the rows do not overwrite each other.
    const QString name = model == 0x48 ? QStringLiteral("geqpage.png") : QStringLiteral("geqpage_%1.png").arg(model, 0, 16);
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(name);
    QVERIFY(page->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
    // An empty list means that no text on the page is reported as too large for its widget, for
    // either model.
    const QStringList overruns = textfit::overruns(page);
    QVERIFY2(overruns.isEmpty(), qPrintable(overruns.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGeqLink)
#include "tst_geq_link.moc"
