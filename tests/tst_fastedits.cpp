// The editing pages when the user acts fast, in the main window against two
// emulated 4-in/8-out processors behind a loopback TCP server: a connect
// pressed while a device pick still reloads the pages, two channel buttons
// pressed quickly, an edit followed at once by picking the other device, a
// typed box left unfinished, a limiter edit followed by a channel switch, and
// the send timers idle while nothing is pending. Settings live in a temporary
// folder.
#include "appglobals.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "editcheck.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "eqfixture.h"
#include "formchtool.h"
#include "formdelay.h"
#include "formeq.h"
#include "formgain.h"
#include "formgeq.h"
#include "formlimit.h"
#include "freqgrid.h"
#include "mainwindow.h"
#include "shellfixture.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace editcheck;

namespace {

int word(const QByteArray &image, int at) { return uint8_t(image[at]) | uint8_t(image[at + 1]) << 8; }

QString member(const char *family, int n)
{
    return n == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(n);
}

constexpr int kOut2 = 5;
constexpr int kOut3 = 6;

}

class TestFastEdits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectduringpick();
    void quickchannels_data();
    void quickchannels();
    void editthenswitch_data();
    void editthenswitch();
    void typedboxafterload_data();
    void typedboxafterload();
    void limiteronlyedited();
    void timersidle();

private:
    void settle(const EmuProcessor &selected);
    QPushButton *slotbutton(int slot);
    void pick(int slot);
    FormEq *openeq() { return shellfixture::showpage<FormEq>(window, window->pushButton_6); }
    FormGeq *opengeq() { return shellfixture::showpage<FormGeq>(window, window->pushButton_4); }
    FormLimit *openlimit() { return shellfixture::showpage<FormLimit>(window, window->pushButton_5); }
    QPushButton *button(QWidget *page, const QString &name) { return page->findChild<QPushButton *>(name); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor proc1{0x48, 1};
    EmuProcessor proc2{0x48, 2};
    TcpLine *server = nullptr;
};

void TestFastEdits::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    shellfixture::catchbadwarnings();
    line.addProcessor(&proc1);
    line.addProcessor(&proc2);
    server = new TcpLine(&line, this);
    QVERIFY(server->listen());
}

// A window on the TCP/IP link with both processors found, both connected and
// read, and the first one selected.
void TestFastEdits::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    for (EmuProcessor *p : {&proc1, &proc2}) {
        p->current = EmuProcessor::defaultImage();
        p->lockstate = 0;
    }
    QVERIFY(shellfixture::showwindowontcp(window, server));
    // On TCP/IP the data path starts with discovery, which also lists both.
    window->finddevice();
    QStringList found;
    for (int n = 0; n < 2; ++n)
        found << gdata->slotlabel(n);
    QCOMPARE(found, (QStringList{"4IN8OUT:01", "4IN8OUT:02"}));
    for (int slot : {1, 0}) {
        QVERIFY(shellfixture::selectdevice(window, 0x48, byte(slot + 1), byte(slot)));
        QVERIFY(shellfixture::connectselected(window));
    }
    QCOMPARE(gdata->curaddress, byte(1));
    QTRY_COMPARE(gdata->nosendgeq + gdata->nosendpeq + gdata->nosendlimit + gdata->nosendgain, 0);
    // OUT2 and OUT3 differ in delay, high-pass and one graphic-EQ band.
    CDeviceData *d = gdata->curdevice;
    d->delays[kOut2].low = 40;
    d->delays[kOut3].low = 7;
    d->hpf[kOut2 - proto::kInputs].freq = 260;
    d->hpf[kOut3 - proto::kInputs].freq = 72;
    d->geq[kOut2][4] = 0x140;
    d->geq[kOut3][4] = 300;
    proc1.requests.clear();
    proc2.requests.clear();
}

void TestFastEdits::cleanup()
{
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// Everything the window has sent so far has reached the emulated processors:
// a meter request to the selected one, sent last, has arrived.
void TestFastEdits::settle(const EmuProcessor &selected)
{
    const auto requests = [&selected]() { return payloads(selected, proto::kCmdReadLight).size(); };
    const auto before = requests();
    sendreadlight();
    QTRY_VERIFY_WITH_TIMEOUT(requests() > before, 3000);
}

QPushButton *TestFastEdits::slotbutton(int slot)
{
    static const char *const names[] = {"btnleft48X", "btnleft26X"};
    return window->formchtool->findChild<QPushButton *>(QLatin1String(names[slot]));
}

// Picks the device of the list's slot as a click on it does; returns once
// every page has shown it.
void TestFastEdits::pick(int slot)
{
    slotbutton(slot)->click();
}

// Connect pressed while the pick's refresh reloads the graphic-EQ page: every
// graphic-EQ edit made afterwards reaches the processor.
void TestFastEdits::connectduringpick()
{
    FormGeq *geq = opengeq();
    QVERIFY(geq);
    // The first device offline again, as before its first connect.
    window->connectdevice();
    QTRY_COMPARE(gdata->curdevice->online, byte(0));
    pick(1);
    bool armed = true;
    // The delay page loads just before the graphic-EQ page: the connect then
    // runs inside the graphic-EQ load's wait.
    connect(window, &MainWindow::updatedelayview, this, [this, &armed]() {
        if (!armed)
            return;
        armed = false;
        QTimer::singleShot(0, window, [this]() { window->connectdevice(); });
    });
    pick(0);
    QVERIFY(!armed);
    QTRY_COMPARE(gdata->nosendgeq, byte(0));
    QTRY_COMPARE(gdata->nosendpeq + gdata->nosendlimit + gdata->nosendgain + gdata->nosenddelay, 0);

    const int ch = geq->currentchannel();
    QSlider *band = geq->findChild<QSlider *>(member("slidergeqgain", 8));
    band->setValue(band->value() + 30);
    QTRY_COMPARE_WITH_TIMEOUT(word(proc1.current, proto::geqoffset(ch, 7)), band->value(), 3000);
    button(geq, member("btngeqpass", 12))->click();
    QTRY_COMPARE_WITH_TIMEOUT(word(proc1.current, proto::geqoffset(ch, 11)) & 0x8000, 0x8000, 3000);
}

void TestFastEdits::quickchannels_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("gap");
    for (const char *page : {"eq", "geq"})
        for (int gap : {0, 50, 150})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 ms").arg(QLatin1String(page)).arg(gap)))
                << QString::fromLatin1(page) << gap;
}

// OUT2 then OUT3 pressed `gap` ms apart: the page shows OUT3, only OUT3's
// button is checked, and the next edit goes out for OUT3 from OUT3's values.
void TestFastEdits::quickchannels()
{
    QFETCH(QString, page);
    QFETCH(int, gap);
    const CDeviceData *dev = gdata->curdevice;
    if (page == QLatin1String("eq")) {
        FormEq *eq = openeq();
        QVERIFY(eq);
        QTimer::singleShot(gap, eq, [this, eq]() { button(eq, QStringLiteral("btnout3"))->click(); });
        button(eq, QStringLiteral("btnout2"))->click();
        QTRY_COMPARE(gdata->nosendpeq, byte(0));
        QTRY_VERIFY(button(eq, QStringLiteral("btnout3"))->isChecked());
        QVERIFY(!button(eq, QStringLiteral("btnout2"))->isChecked());
        QCOMPARE(eq->currentchannel(), kOut3);
        QCOMPARE(eq->findChild<QSlider *>(QStringLiteral("sldrdelaymi"))->value(), dev->delaycode(kOut3));
        QSlider *hp = eq->findChild<QSlider *>(QStringLiteral("sldreqfreqhigh"));
        const int o = kOut3 - proto::kInputs;
        QCOMPARE(hp->value(), int(dev->hpf[o].freq));
        const int before = dev->hpf[o].freq;
        button(eq, QStringLiteral("btnupeqfreqhigh"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(channelsof(proc1, proto::kCmdCrossover).size(), 1, 3000);
        const QByteArray sent = payloads(proc1, proto::kCmdCrossover).first();
        QCOMPARE(int(uint8_t(sent.at(0))), int(proto::channelcode(kOut3)));
        QCOMPARE(word(sent, 3), before + 1);
    } else {
        FormGeq *geq = opengeq();
        QVERIFY(geq);
        QTimer::singleShot(gap, geq, [this, geq]() { button(geq, QStringLiteral("btngeqout3"))->click(); });
        button(geq, QStringLiteral("btngeqout2"))->click();
        QTRY_COMPARE(gdata->nosendgeq, byte(0));
        QTRY_VERIFY(button(geq, QStringLiteral("btngeqout3"))->isChecked());
        QVERIFY(!button(geq, QStringLiteral("btngeqout2"))->isChecked());
        QCOMPARE(geq->currentchannel(), kOut3);
        QSlider *band = geq->findChild<QSlider *>(member("slidergeqgain", 5));
        QCOMPARE(band->value(), dev->geq[kOut3][4] & 0x7FFF);
        band->setValue(band->value() + 5);
        QTRY_COMPARE_WITH_TIMEOUT(channelsof(proc1, proto::kCmdGeqBand).size(), 1, 3000);
        QCOMPARE(channelsof(proc1, proto::kCmdGeqBand).first(), int(proto::channelcode(kOut3)));
        QCOMPARE(word(proc1.current, proto::geqoffset(kOut3, 4)), 305);
    }
}

void TestFastEdits::editthenswitch_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("cmd");
    for (const char *w : {"limiter", "crossover", "peq", "geq", "gain", "delay"})
        QTest::newRow(w) << QString::fromLatin1(w) << int(commandof(QString::fromLatin1(w)));
}

// An edit on the first device, then at once the second device picked: the
// edit reaches the first device with its value, nothing reaches the second.
void TestFastEdits::editthenswitch()
{
    QFETCH(QString, what);
    QFETCH(int, cmd);
    CDeviceData *first = gdata->curdevice;
    const CDeviceData *second = finddevicedata(0x48, 2);
    QVERIFY(second && second != first);
    QWidget *page = nullptr;
    if (what == QLatin1String("limiter"))
        page = openlimit();
    else if (what == QLatin1String("crossover") || what == QLatin1String("peq"))
        page = openeq();
    else if (what == QLatin1String("geq"))
        page = opengeq();
    // The gain and delay pages are edited where they stand, unopened.
    if (what != QLatin1String("gain") && what != QLatin1String("delay"))
        QVERIFY(page);
    if (what == QLatin1String("crossover") || what == QLatin1String("peq")) {
        button(page, QStringLiteral("btnout1"))->click();
        QTRY_COMPARE(gdata->nosendpeq, byte(0));
    }
    proc1.requests.clear();
    const auto firstbefore = std::make_unique<CDeviceData>(*first);
    const auto secondbefore = std::make_unique<CDeviceData>(*second);
    auto step = [](QSlider *s) {
        QVERIFY(s);
        s->setValue(s->value() + 7);
    };
    if (what == QLatin1String("limiter"))
        button(page, QStringLiteral("btndelayinmiup_5"))->click();
    else if (what == QLatin1String("crossover"))
        button(page, QStringLiteral("btnupeqfreqhigh"))->click();
    else if (what == QLatin1String("peq"))
        step(page->findChild<QSlider *>(QStringLiteral("sldreqgain")));
    else if (what == QLatin1String("geq"))
        step(page->findChild<QSlider *>(member("slidergeqgain", 3)));
    else if (what == QLatin1String("gain"))
        step(window->findChild<FormGain *>()->findChild<QSlider *>(QStringLiteral("vlSliderGain")));
    else
        step(window->findChild<FormDelay *>()->findChild<QSlider *>(QStringLiteral("sldrdelaymi")));
    QCOMPARE(payloads(proc1, uint8_t(cmd)).size(), 0);
    pick(1);
    QCOMPARE(gdata->curaddress, byte(2));
    QTRY_COMPARE_WITH_TIMEOUT(payloads(proc1, uint8_t(cmd)).size(), 1, 3000);
    QTRY_COMPARE(gdata->nosendgeq + gdata->nosendpeq + gdata->nosendlimit + gdata->nosendgain, 0);
    settle(proc2);
    QCOMPARE(payloads(proc2, uint8_t(cmd)).size(), 0);
    QCOMPARE(payloads(proc1, uint8_t(cmd)).size(), 1);
    QCOMPARE(first->online, byte(1));
    // The first processor holds the first record's edited value, the second
    // its own record's value as before.
    const QByteArray sent = payloads(proc1, uint8_t(cmd)).first();
    const int ch = channelofcode(uint8_t(sent.at(0)));
    const int band = sent.size() > 1 ? uint8_t(sent.at(1)) : 0;
    const QList<int> edited = editedvalues(*first, what, ch, band);
    QVERIFY(edited != editedvalues(*firstbefore, what, ch, band));
    QCOMPARE(editedvalues(*decoded(proc1), what, ch, band), edited);
    QCOMPARE(editedvalues(*second, what, ch, band), editedvalues(*secondbefore, what, ch, band));
    QCOMPARE(editedvalues(*decoded(proc2), what, ch, band), editedvalues(*second, what, ch, band));
}

void TestFastEdits::typedboxafterload_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    for (const char *how : {"channel", "reread"}) {
        QTest::newRow(qPrintable(QStringLiteral("gain, %1").arg(QLatin1String(how))))
            << "Editeqgain" << "5" << QString::fromLatin1(how);
        QTest::newRow(qPrintable(QStringLiteral("frequency, %1").arg(QLatin1String(how))))
            << "Editeqfreq" << "5" << QString::fromLatin1(how);
    }
}

// Text typed into a band's box and left without Return: after a channel
// change or a re-read the box shows the band's value again.
void TestFastEdits::typedboxafterload()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    FormEq *eq = openeq();
    QVERIFY(eq);
    button(eq, QStringLiteral("btnina"))->click();
    QTRY_COMPARE(gdata->nosendpeq, byte(0));
    QLineEdit *edit = eq->findChild<QLineEdit *>(box);
    QVERIFY(edit);
    const QString shown = edit->text();
    QVERIFY(eqfixture::focus(edit));
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QVERIFY(eqfixture::focus(eq->findChild<QLineEdit *>(QStringLiteral("Editdelaymi"))));
    QCOMPARE(edit->text(), typed);
    if (how == QLatin1String("channel")) {
        button(eq, QStringLiteral("btninb"))->click();
        QTRY_COMPARE(gdata->nosendpeq, byte(0));
        button(eq, QStringLiteral("btnina"))->click();
    } else {
        // Off and on again: the connect reads the processor and reloads the pages.
        window->connectdevice();
        QTRY_COMPARE(gdata->curdevice->online, byte(0));
        window->connectdevice();
        QCOMPARE(gdata->curdevice->online, byte(1));
    }
    QTRY_COMPARE(gdata->nosendpeq, byte(0));
    // The box shows the first band of the channel now shown, from its record.
    const peqband &b = gdata->curdevice->peq[eq->currentchannel()][0];
    const QString expected = box == QLatin1String("Editeqgain")
                                 ? QString::number(float(b.gain - 300) / 10.0f, 'f', 1)
                                 : QString::number(float(freqtable[b.freq]), 'f', 1);
    QCOMPARE(edit->text(), expected);
    if (how == QLatin1String("channel"))
        QCOMPARE(edit->text(), shown);
}

// IN-A's attack stepped, then OUT2's button pressed before the batch left:
// only IN-A goes out.
void TestFastEdits::limiteronlyedited()
{
    FormLimit *limit = openlimit();
    QVERIFY(limit);
    button(limit, QStringLiteral("btndelayinmiup_5"))->click();
    button(limit, QStringLiteral("btnout2"))->click();
    QCOMPARE(limit->currentchannel(), kOut2);
    QTRY_COMPARE_WITH_TIMEOUT(channelsof(proc1, proto::kCmdLimit).size(), 1, 3000);
    settle(proc1);
    QCOMPARE(channelsof(proc1, proto::kCmdLimit), QList<int>{0});
}

// Nothing pending: no page's send timer runs. An edit starts its page's
// timer, which stops once the edit has gone out.
void TestFastEdits::timersidle()
{
    auto running = [this]() {
        QStringList out;
        for (QTimer *t : window->findChildren<QTimer *>(QStringLiteral("sendtimer")))
            if (t->isActive())
                out << t->parent()->objectName();
        return out;
    };
    QCOMPARE(window->findChildren<QTimer *>(QStringLiteral("sendtimer")).size(), 7);
    QTRY_COMPARE(running(), QStringList());
    FormLimit *limit = openlimit();
    QVERIFY(limit);
    button(limit, QStringLiteral("btndelayinmiup_5"))->click();
    QCOMPARE(running().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(channelsof(proc1, proto::kCmdLimit).size(), 1, 3000);
    QTRY_COMPARE(running(), QStringList());
}

QTEST_MAIN(TestFastEdits)
#include "tst_fastedits.moc"
