// The overview page inside the main window, against emulated processors
// behind a pseudo-terminal: the form, the value labels, mute, routing and
// polarity clicks down to the frames and the processor's image, linked
// channels, the lock cover, the jumps to the editing pages and the routing
// lines. Settings live in a temporary folder.
#include "appglobals.h"
#include "appstyle.h"
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogabout.h"
#include "dialogcom.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formdrawlines.h"
#include "formmainview.h"
#include "forsettcpip.h"
#include "linkmode.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QtTest>

namespace {

// A whole request frame as the program must send it to 0x48 device 1.
QByteArray frame(uint8_t cmd, const QByteArray &payload)
{
    // The length goes out as one byte, so a payload must stay below 256 bytes. The checksum covers
    // the device number, command, length and payload but neither the fixed lead bytes nor the
    // model byte. For "mute IN-B" that is 0x01 + 0x50 + 4 + 0x93 = 0xE8, and the low seven bits
    // give 0x68.
    QByteArray f = QByteArray::fromHex("112233");
    f.append(char(0x48)).append(char(0x01)).append(char(cmd)).append(char(payload.size())).append(payload);
    int sum = 0x01 + cmd + payload.size();
    for (char c : payload)
        sum += uint8_t(c);
    // Masking with 0x7F keeps the checksum byte below 0x80 however large the sum grows.
    f.append(char(sum & 0x7F)).append(QByteArray::fromHex("445566"));
    return f;
}

// The object name of the main window's button for a page, counted from 0. The first button has no
// suffix and the second is _2, so page 1 gives pushButton_2 and page 5 gives pushButton_6.
QString pagebutton(int page)
{
    return page == 0 ? QStringLiteral("pushButton") : QStringLiteral("pushButton_%1").arg(page + 1);
}

} // namespace

// The pseudo-terminal and the emulated processors last for the whole run, while the settings
// folder and the window are made afresh for each data row. Whatever a test changes in a processor
// must therefore be put back in init().
class TestOverview : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once, and init and cleanup around every data row. A slot whose
    // name ends in _data fills the table for the slot of the same name and is not run as a test
    // itself.
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void values_data();
    void values();
    void clicks_data();
    void clicks();
    void linked_data();
    void linked();
    void lock_data();
    void lock();
    void jumps_data();
    void jumps();
    void drawlines_data();
    void drawlines();
    void models_data();
    void models();

private:
    // Used alone by the tests that need no processor; connectto calls it first for the others.
    void makewindow();
    // A window on the serial line with the processor found, selected and
    // connected (its settings read).
    void connectto(EmuProcessor *p);
    // The frames with this command that the processor has received since its request list was last
    // cleared, in order of arrival.
    QList<QByteArray> sent(EmuProcessor *p, uint8_t cmd) const;
    // Looks a widget up by object name and never returns null: a missing name ends the whole
    // program through qFatal, so callers use the result unchecked. It searches the overview page,
    // so makewindow or connectto has to run first.
    template <class T> T *find(const QString &name) const
    {
        T *w = mainview->findChild<T *>(name);
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    // frame() has the model 0x48 and the device number 1 built in, so the exact frame comparison
    // in clicks() depends on these two values.
    EmuProcessor proc48{0x48, 1};
    EmuProcessor proc26{0x26, 5};
    EmuProcessor proc24{0x24, 3};
    // A child of the test object, so cleanup leaves it alone and each window opens the same line
    // again.
    PtyLine *pty = nullptr;
};

void TestOverview::initTestCase()
{
    shellfixture::catchbadwarnings();
    shellfixture::usefastclock();
    shellfixture::catchboxes();
    line.addProcessor(&proc48);
    line.addProcessor(&proc26);
    line.addProcessor(&proc24);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

void TestOverview::init()
{
    // The temporary settings come before the window, which the test body makes later.
    settings = new TempSettings;
    for (EmuProcessor *p : {&proc48, &proc26, &proc24}) {
        // The image outlives a row, so routing, phase, flags and gains written by an earlier test
        // are dropped here.
        p->current = EmuProcessor::defaultImage();
        // Every channel sounding unless a test says otherwise.
        for (int ch = 0; ch < proto::kChannels; ++ch)
            p->current[proto::gainoffset(ch)] = 0;
        p->requests.clear();
        p->lockstate = 0;
        // linked() turns the read-back off; the other tests expect it on.
        p->setMuteReadback(true);
    }
    line.resetFaults();
    shellfixture::badwarnings().clear();
}

void TestOverview::cleanup()
{
    // The window goes before the settings folder it was working with. The warning check stands
    // last because a failing QVERIFY2 returns at once, which would skip any freeing placed after
    // it, and so it also sees warnings raised during the teardown.
    shellfixture::teardown(window);
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

void TestOverview::makewindow()
{
    window = shellfixture::makewindow();
}

void TestOverview::connectto(EmuProcessor *p)
{
    makewindow();
    QVERIFY(shellfixture::connectserial(window, pty, p->model, p->id));
    // The record the page works on must be that of the processor just connected, or the checks
    // that follow would read another device.
    QCOMPARE(gdata->curdevice->model, byte(p->model));
}

QList<QByteArray> TestOverview::sent(EmuProcessor *p, uint8_t cmd) const
{
    // Filtering by the command byte keeps other traffic on the line from upsetting a test's count.
    // A stored request has to be long enough to hold that byte.
    QList<QByteArray> out;
    for (const QByteArray &r : p->requests)
        if (uint8_t(r.at(proto::kPosCmd)) == cmd)
            out.append(r);
    return out;
}

// What the form builds and what the constructor changes.
void TestOverview::form()
{
    makewindow();
    QCOMPARE(mainview->minimumSize(), QSize(919, 575));
    QWidget *panel = find<QWidget>(QStringLiteral("formmaindlg"));
    // Equal minimum and maximum sizes fix the panel at 1014 x 700, the same area that the cover
    // fills in lock states 3 and 4.
    QCOMPARE(panel->minimumSize(), QSize(1014, 700));
    QCOMPARE(panel->maximumSize(), QSize(1014, 700));
    QCOMPARE(find<QPushButton>(QStringLiteral("btninmute1_3"))->width(), 20);
    QCOMPARE(find<QPushButton>(QStringLiteral("btninmute1_4"))->width(), 22);
    // The suffixes do not run in step with the strips: _5 sits in widgetout and _7 already in
    // widgetout_2. The parent is checked because the name alone does not tell the strip.
    QCOMPARE(find<QLabel>(QStringLiteral("peqbypass_5"))->parentWidget()->objectName(), QStringLiteral("widgetout"));
    QCOMPARE(find<QLabel>(QStringLiteral("peqbypass_7"))->parentWidget()->objectName(), QStringLiteral("widgetout_2"));
    QCOMPARE(find<QLabel>(QStringLiteral("label_limit4_9"))->text(), QString::fromUtf8("180°"));
    // The polarity buttons carry their state as checked or unchecked. The mute buttons cannot be
    // checked and show theirs through the style sheet, which is why clicks() and linked() test the
    // two kinds differently.
    QVERIFY(find<QPushButton>(QStringLiteral("btnlimiton_8"))->isCheckable());
    QVERIFY(!find<QPushButton>(QStringLiteral("btnoutmute_8"))->isCheckable());

    // Stacking follows creation: strips, then the lines, then the cover on top.
    const QObjectList kids = panel->children();
    // Twelve strips at 0 to 11, the lines at 12 and the cover at 13. Any further child object of
    // the panel changes the count and may shift these indexes.
    QCOMPARE(kids.size(), 14);
    QCOMPARE(kids.at(0)->objectName(), QStringLiteral("widgetintone_2"));
    QCOMPARE(kids.at(1)->objectName(), QStringLiteral("widgetout_8"));
    QCOMPARE(kids.at(11)->objectName(), QStringLiteral("widgetout_5"));
    QVERIFY(qobject_cast<FormDrawLines *>(kids.at(12)));
    QCOMPARE(kids.at(13)->objectName(), QStringLiteral("widgetlockback"));

    // With no processor read yet the labels say "Off". A connected processor with nothing routed
    // to an output gives four blanks instead, as models() expects for OUT3.
    for (int n = 1; n <= 8; ++n)
        QCOMPARE(find<QLabel>(QStringLiteral("labelout%1").arg(n))->text(), QStringLiteral("Off"));
    // isHidden asks for the widget's own hidden flag. isVisible would also be false merely because
    // the window is not on screen.
    QVERIFY(find<QWidget>(QStringLiteral("widgetlockback"))->isHidden());

    // Each input letter has its own place among four, so C lands third whatever the text was.
    // Switching the letter off leaves four blanks and does not bring "Off" back.
    QString text = QStringLiteral("Off");
    FormMainView::updateoutlabel(true, QStringLiteral("C"), text);
    QCOMPARE(text, QStringLiteral("  C "));
    FormMainView::updateoutlabel(false, QStringLiteral("C"), text);
    QCOMPARE(text, QStringLiteral("    "));
}

void TestOverview::values_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("channel");
    // A gain in dB, a delay in ms or a threshold code, depending on the kind.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("gain 0 dB on IN-A") << "gain" << 0 << 0.0 << "label_gaina" << "0.0dB";
    QTest::newRow("gain -12.5 dB on OUT2") << "gain" << 5 << -12.5 << "label_gainout2" << "-12.5dB";
    QTest::newRow("gain -40 dB on OUT8") << "gain" << 11 << -40.0 << "label_gainout8" << "-40.0dB";
    // Delay labels are numbered from 1 and limiter labels from 0, so channel 4 is label_delay5 in
    // the one family and label_limit4 in the other.
    QTest::newRow("delay 0 ms on IN-D") << "delay" << 3 << 0.0 << "label_delay4" << "0.00ms";
    QTest::newRow("delay 1.05 ms on OUT1") << "delay" << 4 << 1.05 << "label_delay5" << "1.05ms";
    // A threshold code counts half-dB steps from -20 dB: code 40 gives 40 / 2 - 20 = 0.0 and code
    // 80 gives 20.0.
    QTest::newRow("threshold code 0 on IN-B") << "limit" << 1 << 0.0 << "label_limit1" << "-20.0dB";
    QTest::newRow("threshold code 40 on OUT1") << "limit" << 4 << 40.0 << "label_limit4" << "0.0dB";
    QTest::newRow("threshold code 80 on OUT8") << "limit" << 11 << 80.0 << "label_limit11" << "20.0dB";
    // Channels run from 0 to 11, so 12 and -1 are the nearest values outside. The label name is
    // empty, so every named label must keep its text.
    QTest::newRow("gain for channel 12 changes nothing") << "gain" << 12 << -3.0 << "" << "";
    QTest::newRow("gain for channel -1 changes nothing") << "gain" << -1 << -3.0 << "" << "";
}

void TestOverview::values()
{
    QFETCH(QString, kind);
    QFETCH(int, channel);
    QFETCH(double, value);
    QFETCH(QString, label);
    QFETCH(QString, text);

    makewindow();
    // The list is taken once and walked again after the update, so labels and before stay matched
    // by index.
    const QList<QLabel *> labels = mainview->findChildren<QLabel *>();
    QStringList before;
    for (QLabel *l : labels)
        before << l->text();
    // Clamping keeps the test's own writes inside the arrays (12 becomes 11, -1 becomes 0), while
    // the page still gets the channel as given. A page that clamped too would show -3.0 on a real
    // channel and fail the row.
    const int c = qBound(0, channel, proto::kChannels - 1);
    // All three caches get the value but one update is called, so a page that refreshed another
    // kind of label as well would be caught by the comparison below.
    gdata->gaindb[c] = float(value);
    gdata->delaymsec[c] = float(value);
    gdata->thresholdcache[c] = int(value);
    if (kind == QLatin1String("gain"))
        mainview->updategainvalues(channel);
    else if (kind == QLatin1String("delay"))
        mainview->updatedelayvalues(channel);
    else
        mainview->updatelimitvalues(channel);

    for (int i = 0; i < labels.size(); ++i) {
        if (labels.at(i)->objectName() == label)
            QCOMPARE(labels.at(i)->text(), text);
        else
            QCOMPARE(labels.at(i)->text(), before.at(i));
    }
}

void TestOverview::clicks_data()
{
    // The preset goes into the processor's image before connecting, so it reaches the page through
    // the normal read.
    QTest::addColumn<int>("presetoffset");   // image byte set before connecting, -1 none
    QTest::addColumn<int>("presetvalue");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("imageoffset");    // where the processor must now hold...
    QTest::addColumn<int>("imagevalue");     // ...this byte
    QTest::addColumn<QString>("label");      // an output label to check, or empty
    QTest::addColumn<QString>("labeltext");

    // The first payload byte is the channel code and the second the mute state. The remaining two
    // are the same whether the click mutes or unmutes.
    QTest::newRow("mute IN-B") << -1 << 0 << "btninmute1_3" << 0x50 << QByteArray::fromHex("01019001")
                               << proto::gainoffset(1) << 1 << "" << "";
    // Output codes start at 0x10, so OUT8 is 0x17, while the image and the record count it as
    // channel 11.
    QTest::newRow("unmute OUT8") << proto::gainoffset(11) << 1 << "btnoutmute_8" << 0x50 << QByteArray::fromHex("17009001")
                                 << proto::gainoffset(11) << 0 << "" << "";
    // In a routing byte A is 0x08, B 0x04, C 0x02 and D 0x01. Adding C to 0x08 gives 0x0A, sent
    // after the output code 0x12 for OUT3.
    QTest::newRow("add C to OUT3 fed by A") << proto::kImgRouting + 2 << 0x08 << "btnoutC_3" << 0x53 << QByteArray::fromHex("120a")
                                            << proto::kImgRouting + 2 << 0x0A << "labelout3" << "A C ";
    // Taking away the last input by a click writes "Off" in the label, not the four blanks shown
    // after reading an unrouted output.
    QTest::newRow("remove the only input of OUT1") << proto::kImgRouting << 0x08 << "btnoutA" << 0x53 << QByteArray::fromHex("1000")
                                                   << proto::kImgRouting << 0x00 << "labelout1" << "Off";
    // Removing an input also clears the upper four bits: 0xF8 without A becomes 0x00, not 0xF0.
    QTest::newRow("remove A from 0xf8 clears the top bits") << proto::kImgRouting + 5 << 0xF8 << "btnoutA_6" << 0x53 << QByteArray::fromHex("1500")
                                                           << proto::kImgRouting + 5 << 0x00 << "labelout6" << "Off";
    // Adding an input keeps the upper bits, so 0x10 with A becomes 0x18. The label takes no notice
    // of the extra bit.
    QTest::newRow("add A to 0x10") << proto::kImgRouting + 7 << 0x10 << "btnoutA_8" << 0x53 << QByteArray::fromHex("1718")
                                   << proto::kImgRouting + 7 << 0x18 << "labelout8" << "A   ";
    // The payload is the output code and the new state, 1 for 180 degrees. The image holds one
    // such byte per output, OUT7 at offset 6.
    QTest::newRow("OUT7 to 180 degrees") << -1 << 0 << "btnlimiton_7" << 0x52 << QByteArray::fromHex("1601")
                                         << proto::kImgPhase + 6 << 1 << "" << "";
    QTest::newRow("OUT1 back to normal") << proto::kImgPhase << 1 << "btnlimitinon" << 0x52 << QByteArray::fromHex("1000")
                                         << proto::kImgPhase << 0 << "" << "";
}

// One click: the record changes, one exact frame goes out for the edited
// channel, and the processor's image follows.
void TestOverview::clicks()
{
    QFETCH(int, presetoffset);
    QFETCH(int, presetvalue);
    QFETCH(QString, button);
    QFETCH(int, cmd);
    QFETCH(QByteArray, payload);
    QFETCH(int, imageoffset);
    QFETCH(int, imagevalue);
    QFETCH(QString, label);
    QFETCH(QString, labeltext);

    // Every output starts unrouted, so the preset is the one routing byte that is not zero.
    for (int o = 0; o < proto::kOutputs; ++o)
        proc48.current[proto::kImgRouting + o] = 0;
    if (presetoffset >= 0)
        proc48.current[presetoffset] = char(presetvalue);
    connectto(&proc48);
    // Each output has its own routing; with none on, labels read four blanks.
    if (label == QLatin1String("labelout1"))
        QCOMPARE(find<QLabel>(label)->text(), QStringLiteral("A   "));
    // Connecting has already sent requests; clearing them leaves the click's own frames to count.
    proc48.requests.clear();

    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);

    // The frame need not have gone out when the click returns, so the check keeps the event loop
    // running until it arrives or ten seconds pass.
    QTRY_COMPARE_WITH_TIMEOUT(sent(&proc48, uint8_t(cmd)).size(), 1, 10000);
    // Compared as hex text so that a failure prints readable bytes.
    QCOMPARE(sent(&proc48, uint8_t(cmd)).first().toHex(), frame(uint8_t(cmd), payload).toHex());
    QCOMPARE(int(uint8_t(proc48.current.at(imageoffset))), imagevalue);
    const CDeviceData *d = gdata->curdevice;
    if (cmd == 0x53) {
        // Turns the code back into an output index, for example 0x12 into 2 for OUT3.
        const int o = uint8_t(payload.at(0)) - proto::kOutputCodeBase;
        QCOMPARE(int(d->routing[o]), imagevalue);
        // The record keeps routing twice, as a byte per output and as matrix[input][output], and
        // both must agree. 0x0A gives 1, 0, 1, 0 for A to D; 0x18 gives 1 for A alone, since no
        // input looks at bit 0x10.
        for (int i = 0; i < proto::kInputs; ++i)
            QCOMPARE(int(d->matrix[i][o]), (imagevalue & (0x08 >> i)) ? 1 : 0);
        QCOMPARE(find<QLabel>(label)->text(), labeltext);
    } else if (cmd == 0x52) {
        QCOMPARE(int(d->phase[uint8_t(payload.at(0)) - proto::kOutputCodeBase]), imagevalue);
    } else {
        const int code = uint8_t(payload.at(0));
        // Input codes are channel numbers already. Output codes move down by the base and up past
        // the four inputs: 0x17 becomes 7 + 4 = 11.
        const int ch = code < proto::kOutputCodeBase ? code : code - proto::kOutputCodeBase + proto::kInputs;
        QCOMPARE(int(d->gains[ch].mute), imagevalue);
        QCOMPARE(find<QPushButton>(button)->styleSheet(),
                 imagevalue ? QStringLiteral("background-image:url(:/buttons/skin/inmuteon.png);")
                            : QStringLiteral("background-image:url(:/buttons/skin/inmenudef.png);"));
    }
}

void TestOverview::linked_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("grouplinked");
    QTest::addColumn<int>("channel");        // channel whose mask is set
    // One bit per member, counted inside the group: bit 0 is IN-A for an input's mask and OUT1 for
    // an output's.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QList<int>>("changed"); // channels (mute) or outputs (phase) now set

    // 0x0B is binary 1011, which names channels 0, 1 and 3. IN-B's own bit is among them.
    QTest::newRow("mute IN-B linked with A and D") << "btninmute1_3" << true << 1 << 0x0B << 0x50 << QList<int>{0, 1, 3};
    QTest::newRow("mute IN-B linked to none") << "btninmute1_3" << true << 1 << 0x02 << 0x50 << QList<int>{1};
    // The mask names every output, yet OUT3 alone changes because the switch for the output group
    // is off.
    QTest::newRow("mute OUT3, outputs not linked") << "btnoutmute_3" << false << 6 << 0xFF << 0x50 << QList<int>{6};
    // 0xC1 has bits 0, 6 and 7 set, giving OUT1, OUT7 and OUT8. The edited channel is 10 because
    // outputs follow the four inputs, while the expected list for polarity holds output indexes.
    QTest::newRow("OUT7 to 180 with OUT1 and OUT8") << "btnlimiton_7" << true << 10 << 0xC1 << 0x52 << QList<int>{0, 6, 7};
    QTest::newRow("OUT2 to 180, outputs not linked") << "btnlimitinon_2" << false << 5 << 0xFF << 0x52 << QList<int>{1};
}

// Linked channels follow in the record; only the edited channel is sent.
void TestOverview::linked()
{
    QFETCH(QString, button);
    QFETCH(bool, grouplinked);
    QFETCH(int, channel);
    QFETCH(int, mask);
    QFETCH(int, cmd);
    QFETCH(QList<int>, changed);

    // The processor's mute read-back would overwrite the linked channels.
    proc48.setMuteReadback(false);
    connectto(&proc48);
    CDeviceData *d = gdata->curdevice;
    // Mask and group switch are set directly in the program's data after connecting; the processor
    // is not told of them.
    d->links[channel] = byte(mask);
    (channel < proto::kInputs ? gdata->inputlinked : gdata->outputlinked) = grouplinked ? 1 : 0;
    // Taken before the click, so the comparison below can show which bytes of the processor moved.
    const QByteArray imagebefore = proc48.current;
    proc48.requests.clear();

    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(sent(&proc48, uint8_t(cmd)).size(), 1, 10000);
    // One frame has arrived; the pause gives frames for the linked channels time to show up, and
    // the count must still be one afterwards.
    QTest::qWait(150);
    QCOMPARE(sent(&proc48, uint8_t(cmd)).size(), 1);

    // The names are listed because they follow no single rule: OUT1 to OUT4 use btnlimitinon and
    // OUT5 to OUT8 btnlimiton.
    const QStringList phasebuttons = {"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                                      "btnlimiton_5", "btnlimiton_6", "btnlimiton_7", "btnlimiton_8"};
    // In channel order, inputs first. The input names skip _2, so IN-B is btninmute1_3.
    const QStringList mutebuttons = {"btninmute1", "btninmute1_3", "btninmute1_4", "btninmute1_5",
                                     "btnoutmute", "btnoutmute_2", "btnoutmute_3", "btnoutmute_4",
                                     "btnoutmute_5", "btnoutmute_6", "btnoutmute_7", "btnoutmute_8"};
    if (cmd == 0x50) {
        for (int ch = 0; ch < proto::kChannels; ++ch) {
            const bool on = changed.contains(ch);
            QCOMPARE(int(d->gains[ch].mute), on ? 1 : 0);
            QCOMPARE(find<QPushButton>(mutebuttons.at(ch))->styleSheet().contains(QLatin1String("inmuteon")), on);
        }
        // The processor hears of the edited channel only.
        for (int ch = 0; ch < proto::kChannels; ++ch)
            if (ch != channel || !changed.contains(ch))
                QCOMPARE(proc48.current.at(proto::gainoffset(ch)), imagebefore.at(proto::gainoffset(ch)));
    } else {
        for (int o = 0; o < proto::kOutputs; ++o) {
            const bool on = changed.contains(o);
            QCOMPARE(int(d->phase[o]), on ? 1 : 0);
            QCOMPARE(find<QPushButton>(phasebuttons.at(o))->isChecked(), on);
            // The edited output is left out, since its byte was meant to change. Channel 10 is
            // output 10 - 4 = 6, which is OUT7.
            if (o != channel - proto::kInputs)
                QCOMPARE(proc48.current.at(proto::kImgPhase + o), imagebefore.at(proto::kImgPhase + o));
        }
    }
}

void TestOverview::lock_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("pageopens");

    QTest::newRow("open") << 0 << false << QRect() << "" << true;
    QTest::newRow("state 1") << 1 << true << QRect(30, 0, 855, 610) << "amainlock01.png" << true;
    QTest::newRow("state 2 refuses the pages") << 2 << true << QRect(30, -2, 855, 610) << "amainlock02.png" << false;
    QTest::newRow("state 3") << 3 << true << QRect(0, 0, 1014, 700) << "alockchange.png" << true;
    QTest::newRow("state 4 refuses the pages") << 4 << true << QRect(0, 0, 1014, 700) << "blacklock.png" << false;
    // State 5 acts like 0: no cover and no page refused.
    QTest::newRow("state 5 hides the cover") << 5 << false << QRect() << "" << true;
}

// The processor's lock state chooses the cover; states 2 and 4 keep the
// editing pages shut while the jump itself still goes through.
void TestOverview::lock()
{
    QFETCH(int, lock);
    QFETCH(bool, cover);
    QFETCH(QRect, geometry);
    QFETCH(QString, skin);
    QFETCH(bool, pageopens);

    // Set before connecting, because the program learns the lock state from the processor.
    proc48.lockstate = uint8_t(lock);
    connectto(&proc48);
    // isVisible is true only when every parent is shown too, so the window has to be up before the
    // cover is checked.
    window->show();
    QCOMPARE(int(gdata->curdevice->lockstate), lock);
    QWidget *back = find<QWidget>(QStringLiteral("widgetlockback"));
    QCOMPARE(back->isVisible(), cover);
    if (cover) {
        QCOMPARE(back->geometry(), geometry);
        QCOMPARE(back->styleSheet(), QStringLiteral("background-image:url(:/back/skin/%1);").arg(skin));
    }

    QSignalSpy pages(mainview, &FormMainView::sChangeButtonview);
    // The slot is called by name without going through the button, so a cover lying over the strip
    // plays no part in the result.
    QMetaObject::invokeMethod(mainview, "on_btnoutgain2_4_clicked");
    // Jump fields count channels from 1: OUT4 is channel index 7 and is stored as 8. This and the
    // page signal are expected in every lock state; the page's window alone stays shut in states 2
    // and 4.
    QCOMPARE(gdata->gainjump, 8);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toInt(), 1);
    QCOMPARE(gdata->wingain->isVisible(), pageopens);
    // The button of the page in front is checked: the gain page's where it
    // opened, else the overview's.
    QVERIFY(window->findChild<QPushButton *>(pagebutton(pageopens ? 1 : 0))->isChecked());

    // Offline the cover goes whatever the lock says.
    gdata->curdevice->online = 0;
    mainview->updatemainlock();
    QVERIFY(!back->isVisible());
}

void TestOverview::jumps_data()
{
    QTest::addColumn<QString>("button");
    // Also the index into the three arrays in jumps(), so their order and these numbers have to
    // change together. The page number is this value plus one.
    QTest::addColumn<int>("field");   // 0 gain, 1 delay, 2 geq, 3 limit, 4 eq
    // Counted from 1 with the inputs first, so IN-D is 4, OUT1 is 5 and OUT8 is 12.
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("page");

    QTest::newRow("gain IN-D") << "btningain1_5" << 0 << 4 << 1;
    QTest::newRow("gain OUT1") << "btnoutgain2" << 0 << 5 << 1;
    QTest::newRow("delay IN-A") << "btnindelay1" << 1 << 1 << 2;
    QTest::newRow("delay OUT8") << "btnoutdelay_8" << 1 << 12 << 2;
    QTest::newRow("graphic EQ IN-A") << "btngeq" << 2 << 1 << 3;
    QTest::newRow("graphic EQ OUT8") << "btngeq_12" << 2 << 12 << 3;
    QTest::newRow("limiter OUT3") << "btnoutlimit_3" << 3 << 7 << 4;
    QTest::newRow("limiter IN-B") << "btninlimit_2" << 3 << 2 << 4;
    QTest::newRow("parametric EQ IN-C") << "btneq1_4" << 4 << 3 << 5;
    QTest::newRow("parametric EQ OUT1") << "btnouteq" << 4 << 5 << 5;
}

void TestOverview::jumps()
{
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(int, channel);
    QFETCH(int, page);

    makewindow();
    window->startgui();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // These arrays run in parallel: one index picks the jump field, the sub-window and the signal
    // of the same page.
    int *const fields[] = {&gdata->gainjump, &gdata->delayjump, &gdata->geqjump, &gdata->limitjump, &gdata->eqjump};
    QMdiSubWindow *const windows[] = {gdata->wingain, gdata->windelay, gdata->wingeq, gdata->winlimit, gdata->wineq};
    const char *const jumpsignals[] = {SIGNAL(updategaindlg()), SIGNAL(updatedelaydlg()), SIGNAL(updategeqdlg()),
                                   SIGNAL(updatelimitdlg()), SIGNAL(updateeqdlg())};
    for (int *f : fields)
        *f = 0;
    gdata->geqjump = 9;   // another family's field stays as it was
    // Rows for other pages check that the 9 in geqjump survives. The graphic EQ rows overwrite it
    // themselves, so they watch limitjump, which was set to 0.
    const int untouched = field == 2 ? 3 : 2;
    const int untouchedvalue = *fields[untouched];
    // Both spies must exist before the click, as a spy records only what is emitted after it is
    // made.
    QSignalSpy told(mainview, jumpsignals[field]);
    QSignalSpy pages(mainview, &FormMainView::sChangeButtonview);

    QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);

    QCOMPARE(*fields[field], channel);
    QCOMPARE(*fields[untouched], untouchedvalue);
    QCOMPARE(told.size(), 1);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages.first().first().toInt(), page);
    QVERIFY(windows[field]->isVisible());
    QVERIFY(window->findChild<QPushButton *>(pagebutton(page))->isChecked());
    QVERIFY(!window->findChild<QPushButton *>(pagebutton(0))->isChecked());
}

using pixel = QPair<QPoint, QColor>;

void TestOverview::drawlines_data()
{
    // -1 stands for every input or every output, so (-1, -1) asks for all of them.
    QTest::addColumn<QList<QPoint>>("routes");   // (input, output)
    QTest::addColumn<QList<pixel>>("pixels");    // points that must carry a colour
    QTest::addColumn<QList<QPoint>>("blank");    // points that must stay clear

    // One colour for each input, A to D; a line takes the colour of its input whichever output it
    // leads to.
    const QColor a(252, 213, 82), b(4, 228, 7), c(228, 4, 4), d(79, 100, 205);
    QTest::newRow("no routes draw nothing") << QList<QPoint>{} << QList<pixel>{}
                                            << QList<QPoint>{{5, 89}, {123, 7}, {54, 60}};
    QTest::newRow("A to OUT1: dots and the vertical") << QList<QPoint>{{0, 0}}
        << QList<pixel>{{{5, 89}, a}, {{123, 7}, a}, {{30, 90}, a}, {{54, 50}, a}}
        << QList<QPoint>{{123, 72}, {5, 154}};
    QTest::newRow("C to OUT3, the worked example") << QList<QPoint>{{2, 2}}
        << QList<pixel>{{{18, 232}, c}, {{114, 166}, c}, {{99, 200}, c}, {{60, 233}, c}, {{105, 166}, c}}
        << QList<QPoint>{{123, 7}, {18, 297}};
    // The last input and the last output together, ending at row 503 of an image 521 rows high.
    QTest::newRow("D to OUT8 reaches row 503") << QList<QPoint>{{3, 7}}
        << QList<pixel>{{{122, 503}, d}, {{5, 334}, d}, {{69, 420}, d}}
        << QList<QPoint>{{122, 438}};
    // Single routes are stored as 0x80 and not 1, so a widget that compared with 1 would draw
    // nothing here.
    QTest::newRow("any non-zero entry draws") << QList<QPoint>{{1, 4}}
        << QList<pixel>{{{114, 280}, b}, {{21, 183}, b}}
        << QList<QPoint>{{114, 20}};
    // Four inputs times eight outputs. This row stores 1 in each entry, so both kinds of non-zero
    // value are covered, and it names no clear points.
    QTest::newRow("every route: 32 paths, each in its colour") << QList<QPoint>{{-1, -1}}
        << QList<pixel>{{{123, 7}, a}, {{114, 20}, b}, {{114, 36}, c}, {{122, 48}, d},
                        {{122, 503}, d}, {{99, 200}, c}, {{81, 300}, d}}
        << QList<QPoint>{};
}

// The widget alone on a transparent image: colours at the documented rows.
void TestOverview::drawlines()
{
    QFETCH(QList<QPoint>, routes);
    QFETCH(QList<pixel>, pixels);
    QFETCH(QList<QPoint>, blank);

    makewindow();
    CDeviceData *dev = gdata->curdevice;
    // The whole matrix is cleared first so that routes already in the record cannot add lines.
    std::memset(dev->matrix, 0, sizeof dev->matrix);
    for (const QPoint &r : routes) {
        for (int i = 0; i < proto::kInputs; ++i)
            for (int o = 0; o < proto::kOutputs; ++o)
                if ((r.x() < 0 || r.x() == i) && (r.y() < 0 || r.y() == o))
                    dev->matrix[i][o] = byte(r.x() < 0 ? 1 : 0x80);
    }
    // The test passes the widget no routes, so the current device's matrix must be filled before
    // it is rendered.
    FormDrawLines lines;
    // The points in the table are positions in a widget of exactly this size.
    lines.resize(140, 521);
    QImage image(lines.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the clear-point checks need alpha 0 wherever
    // nothing is painted.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the widget's background out, which would
    // otherwise cover the transparent image.
    lines.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Each run of characters other than letters and digits in the row's name becomes one hyphen,
    // so "A to OUT1: dots and the vertical" ends up as
    // drawlines-A-to-OUT1-dots-and-the-vertical.png.
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("drawlines-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"))));
    image.save(path);

    // Without routes every pixel is examined, not just the listed points.
    if (routes.isEmpty()) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
    }
    for (const pixel &p : pixels) {
        const QColor got = QColor::fromRgba(image.pixel(p.first));
        const QString where = QStringLiteral("(%1, %2) is %3 alpha %4").arg(p.first.x()).arg(p.first.y()).arg(got.name()).arg(got.alpha());
        // Points on a smoothed edge are only partly opaque, so an alpha above 96 counts as drawn.
        // Each colour part may be off by up to 11: for A's red of 252, 241 still passes and 240
        // does not.
        QVERIFY2(got.alpha() > 96, qPrintable(where));
        QVERIFY2(qAbs(got.red() - p.second.red()) < 12 && qAbs(got.green() - p.second.green()) < 12
                     && qAbs(got.blue() - p.second.blue()) < 12, qPrintable(where));
    }
    for (const QPoint &p : blank)
        QCOMPARE(qAlpha(image.pixel(p)), 0);
}

void TestOverview::models_data()
{
    // The high digit is the number of inputs and the low digit the number of outputs, so 0x26 has
    // 2 and 6.
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("guitype");

    QTest::newRow("4 in, 8 out") << 0x48 << 0;
    QTest::newRow("2 in, 6 out") << 0x26 << 1;
    QTest::newRow("2 in, 4 out") << 0x24 << 2;
}

// A connected processor of each model: the strips its model has, its
// routing on the buttons and labels, a picture of the page.
void TestOverview::models()
{
    QFETCH(int, model);
    QFETCH(int, guitype);

    EmuProcessor *p = model == 0x48 ? &proc48 : model == 0x26 ? &proc26 : &proc24;
    // OUT1 from A and C, OUT2 from B and D, OUT3 from nothing, OUT4 from B,
    // the others from A: as far as the model has the inputs and outputs.
    const byte routing[proto::kOutputs] = {0x0A, 0x05, 0x00, 0x04, 0x08, 0x08, 0x08, 0x08};
    const bool fourinputs = model >> 4 == 4;
    // Outputs the model lacks get 0, and a two-input model keeps only the bits of A and B. OUT1's
    // 0x0A then becomes 0x08, read as "A", and OUT2's 0x05 becomes 0x04, read as "B".
    for (int o = 0; o < proto::kOutputs; ++o)
        p->current[proto::kImgRouting + o] = char(o < (model & 0x0F) ? routing[o] & (fourinputs ? 0x0F : 0x0C) : 0);
    p->current[proto::kImgPhase + 1] = 1;
    // The flag byte of channel 4, which is OUT1. With this value both its graphic and its
    // parametric EQ label must take the bright colour, while peqbypass_7 in the next strip stays
    // dim.
    p->current[proto::kImgFlags + 4] = char(0x11);
    // Mutes IN-C. The button's picture is checked for every model, even those whose IN-C strip is
    // hidden.
    p->current[proto::gainoffset(2)] = 1;
    connectto(p);
    QVERIFY(applystylesheet(window));
    window->resize(1280, 800);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // isVisibleTo tells whether a widget would show if the page were shown, so the result depends
    // on the strips and not on which page is in front.
    QCOMPARE(find<QWidget>(QStringLiteral("widgetintone_3"))->isVisibleTo(mainview), guitype == 0);
    QCOMPARE(find<QWidget>(QStringLiteral("widgetintone_4"))->isVisibleTo(mainview), guitype == 0);
    QCOMPARE(find<QWidget>(QStringLiteral("widgetout_5"))->isVisibleTo(mainview), guitype != 2);
    QCOMPARE(find<QWidget>(QStringLiteral("widgetout_6"))->isVisibleTo(mainview), guitype != 2);
    QCOMPARE(find<QWidget>(QStringLiteral("widgetout_7"))->isVisibleTo(mainview), guitype == 0);
    // On a 0x26 the OUT6 strip is there but its C button is not, because that model has no input
    // C.
    QCOMPARE(find<QWidget>(QStringLiteral("btnoutC_6"))->isVisibleTo(mainview), guitype == 0);
    QCOMPARE(find<QWidget>(QStringLiteral("btnoutD"))->isVisibleTo(mainview), guitype == 0);

    QCOMPARE(find<QLabel>(QStringLiteral("labelout1"))->text(), fourinputs ? QStringLiteral("A C ") : QStringLiteral("A   "));
    QCOMPARE(find<QLabel>(QStringLiteral("labelout2"))->text(), fourinputs ? QStringLiteral(" B D") : QStringLiteral(" B  "));
    QCOMPARE(find<QLabel>(QStringLiteral("labelout3"))->text(), QStringLiteral("    "));
    // OUT4 is fed by B in every model, since 0x04 passes both input masks; its A button must look
    // switched off.
    QCOMPARE(find<QPushButton>(QStringLiteral("btnoutB_4"))->styleSheet(), QStringLiteral("background-image:url(:/buttons/skin/outb.png);"));
    QCOMPARE(find<QPushButton>(QStringLiteral("btnoutA_4"))->styleSheet(), QStringLiteral("background-image:none;color: rgb(255, 255, 255);"));
    QVERIFY(find<QPushButton>(QStringLiteral("btnlimitinon_2"))->isChecked());
    QVERIFY(!find<QPushButton>(QStringLiteral("btnlimitinon"))->isChecked());
    QCOMPARE(find<QLabel>(QStringLiteral("geqbypass_5"))->styleSheet(), QStringLiteral("color: rgb(152,176, 255);"));
    QCOMPARE(find<QLabel>(QStringLiteral("peqbypass_5"))->styleSheet(), QStringLiteral("color: rgb(152,176, 255);"));
    QCOMPARE(find<QLabel>(QStringLiteral("peqbypass_7"))->styleSheet(), QStringLiteral("color: rgb(84,84, 84);"));
    QCOMPARE(find<QPushButton>(QStringLiteral("btninmute1_4"))->styleSheet(), QStringLiteral("background-image:url(:/buttons/skin/inmuteon.png);"));

    // The model is written as two hex digits, giving overview-48.png, overview-26.png and
    // overview-24.png.
    const QString path = QDir(QStringLiteral(QT_TESTCASE_BUILDDIR)).filePath(QStringLiteral("overview-%1.png").arg(model, 2, 16));
    QVERIFY(mainview->grab().save(path));
    QVERIFY(QFileInfo(path).size() > 0);
}

// The test class is defined in this source file, so the code moc generates for its Q_OBJECT is
// included right after the main function.
QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
