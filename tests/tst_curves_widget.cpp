// The response-curve widget and the EQ chart panel: markers, drags per band
// type and crossover marker, info texts, repaint coalescing and renders.
#include "ccurvewidget.h"
#include "cglobaldata.h"
#include "channelcurve.h"
#include "curvefixture.h"
#include "formeqdraw.h"
#include "freqgrid.h"
#include "ui_formeqdraw.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The event is sent directly, not queued, so the widget's handlers have run and the signal spies
// are filled when this returns. It also reaches a widget that was never shown.
void sendmouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    // A move changes no button, so only the held set carries the left button during a drag.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint at) { sendmouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton); }
// The left button is reported as held whether or not a press came first, so a drag must depend on
// the marker grabbed by the widget, not on the button state alone.
void move(QWidget *w, QPoint at) { sendmouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
// The held set is empty because the button being released no longer counts as held.
void release(QWidget *w, QPoint at) { sendmouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton); }

// Counts the paint events that reach the watched widget. Several update requests that Qt merges
// arrive as one event and count once.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, so counting does not stop it from
        // painting.
        return false;
    }
};

// Draws the widget with its children but without the window background. Pixels it never touches
// stay transparent, which lets the render tests probe alpha to tell drawn areas from empty ones.
QImage render(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before any probe for transparency
    // means anything.
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

} // namespace

// Shares one device record between the tests and checks how the widget shows and reports it.
// Channels 0 to 3 act as inputs and 4 to 9 as outputs, whose crossover entry is the channel minus
// 4, so channel 9 uses hpf[5]. A gain code becomes a marker height by (450 - gain) / 2: 450 gives
// y 0, 300 gives 75, 0 gives 225.
class TestCurveWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void hoverpoint();
    void hoverpointdraw_data();
    void hoverpointdraw();
    void construction();
    void placesmarkersfromrecord();
    void drag_data();
    void drag();
    void crossoverdrag_data();
    void crossoverdrag();
    void hiddenmarkersarenothit();
    void pressannouncesbandonce();
    void overlappinggrabsfront();
    void infotext_data();
    void infotext();
    void showpointinfo();
    void repaintsarecoalesced();
    void panelreemits();
    void renderflatchannel();
    void renderbypass();
    void renderpanels();

private:
    // The widgets find the current channel and device through gdata, which points here for the
    // whole run, so both objects must outlive every widget a test creates.
    CGlobalData global;
    CDeviceData dev;
};

// Runs once before all tests. It must set the pointers before the first widget reads the device.
void TestCurveWidget::initTestCase()
{
    gdata = &global;
    global.curdevice = &dev;
}

// Qt Test calls this before each test function and again before each data row, so records changed
// by one row never leak into the next.
void TestCurveWidget::init()
{
    makeflat(dev);
    // Channel 4 is the first output, so its crossover markers can be shown. Tests that need an
    // input change the channel themselves.
    global.peqchannel = 4;
}

void TestCurveWidget::hoverpoint()
{
    CHoverPoint p;
    QVERIFY(!p.hidden && p.visible && !p.active);
    QCOMPARE(QRect(p.x, p.y, p.width, p.height), QRect(0, 0, 20, 20));
    QVERIFY(!p.activeimage && !p.inactiveimage);
    QCOMPARE(p.textcolor, QColor(Qt::black));

    p.x = 100;
    p.y = 50;
    // QRect::right() is left + width - 1, so the mean of the edges can fall on a half pixel: (350
    // + 579) / 2 = 464.5. QRect::center() would round that away.
    auto centre = [](const QRect &r) { return QPointF((r.left() + r.right()) / 2.0, (r.top() + r.bottom()) / 2.0); };
    QCOMPARE(centre(p.infobox()), QPointF(139.5, 94.5));
    p.x = 500;
    p.y = 150;
    QCOMPARE(p.infobox(), QRect(QPoint(350, 30), QPoint(579, 234)));
    QCOMPARE(centre(p.infobox()), QPointF(464.5, 132.0));

    // The hit square is (x - h/2, y - h/2), w x h.
    QVERIFY(p.contains(490, 140) && p.contains(509, 159));
    // With x 500 and a width of 20 the hit columns run from 490 to 509. The left and top edges
    // belong to the square and the far edges, 510 and 160, do not.
    QVERIFY(!p.contains(489, 150) && !p.contains(510, 150) && !p.contains(500, 160));

    // Setting an image again replaces it; copies own their images.
    p.setactiveimage(QStringLiteral(":/graph/skin/GEQpoint.png"));
    p.setactiveimage(QStringLiteral(":/graph/skin/HoverPoint_active.png"));
    // The 24 x 24 size shows that the second image took effect.
    QCOMPARE(p.activeimage->size(), QSize(24, 24));
    // A path that cannot be loaded still leaves an image object, but a null one. This keeps "never
    // set" (no pointer) distinct from "failed to load", which draw() treats differently.
    p.setinactiveimage(QStringLiteral(":/no/such.png"));
    QVERIFY(p.inactiveimage && p.inactiveimage->isNull());
    // The copies are taken through a heap object that is then deleted, so an image shared by
    // pointer would dangle in the checks below.
    CHoverPoint *heap = new CHoverPoint(p);
    CHoverPoint copy = *heap;
    CHoverPoint assigned;
    assigned = copy;
    delete heap;
    // Replacing the original's image must not show up in the copies either.
    p.setactiveimage(QStringLiteral(":/graph/skin/GEQpoint.png"));
    QCOMPARE(copy.activeimage->size(), QSize(24, 24));
    QCOMPARE(assigned.activeimage->size(), QSize(24, 24));
    QImage img(100, 100, QImage::Format_ARGB32);
    QPainter painter(&img);
    assigned.x = assigned.y = 50;
    // Inactive by default, this copy draws with the image that failed to load. Nothing is
    // compared; the call only has to cope with a null image.
    assigned.draw(painter);
}

void TestCurveWidget::hoverpointdraw_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("activeimage");   // "" never set
    // The last three columns are the expected result: marker picture, info box and label.
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("info");
    QTest::addColumn<bool>("label");
    const QString skin = QStringLiteral(":/graph/skin/HoverPoint_active.png");
    const QString bad = QStringLiteral(":/no/such.png");
    QTest::newRow("active") << false << true << true << skin << true << true << true;
    QTest::newRow("hidden") << true << true << true << skin << false << false << false;
    QTest::newRow("not visible") << false << false << true << skin << false << false << false;
    // Without an active image object the info box is left out too, while the label is still drawn.
    QTest::newRow("active, no image set") << false << true << true << "" << false << false << true;
    // A failed image gives no picture but keeps the info box, so the box depends on the image
    // object being there, not on it having loaded.
    QTest::newRow("active, image failed") << false << true << true << bad << false << true << true;
    QTest::newRow("inactive") << false << true << false << skin << true << false << true;
}

// Draws one marker on a transparent image and sorts every touched pixel by colour and place into
// picture, info box or label. A pixel that fits none of them fails the test.
void TestCurveWidget::hoverpointdraw()
{
    QFETCH(bool, hidden);
    QFETCH(bool, visible);
    QFETCH(bool, active);
    QFETCH(QString, activeimage);
    QFETCH(bool, picture);
    QFETCH(bool, info);
    QFETCH(bool, label);
    CHoverPoint p;
    p.x = 100;
    p.y = 50;
    p.hidden = hidden;
    p.visible = visible;
    p.active = active;
    if (!activeimage.isEmpty())
        p.setactiveimage(activeimage);
    // Set in every row, so the active rows without a usable picture also show that the inactive
    // image is not used in its place.
    p.setinactiveimage(QStringLiteral(":/graph/skin/HoverPoint_inactive.png"));
    p.text = QStringLiteral("H");
    // Blue sets the label apart from the green of the info box where only colour can tell them
    // apart.
    p.textcolor = QColor(0, 0, 255);
    p.valuetext = QStringLiteral("Freq:1000.0Hz\nGain:3.0dB");
    QImage img(300, 200, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&img);
        p.draw(painter);
    }
    bool anypicture = false, anyinfo = false, anylabel = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (!qAlpha(c))
                continue;
            // The label square lies inside the picture's 24 x 24 square, so the label colour has
            // to be tested before a pixel is counted as picture.
            const bool inlabel = QRect(92, 42, 20, 20).contains(x, y);
            const bool inpicture = QRect(90, 40, 24, 24).contains(x, y);
            // Bright green counts as info only outside the picture square, since the marker image
            // may hold green of its own. Dimmer greenish pixels elsewhere, such as soft edges, are
            // let through by the last branch.
            if (qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80 && !inpicture)
                anyinfo = true;
            else if (qRed(c) < 40 && qGreen(c) < 40 && inlabel)
                anylabel = true;
            else if (inpicture)
                anypicture = true;
            else if (!(qGreen(c) > qRed(c)))
                QFAIL(qPrintable(QStringLiteral("stray pixel at %1, %2").arg(x).arg(y)));
        }
    }
    QCOMPARE(anypicture, picture);
    QCOMPARE(anyinfo, info);
    QCOMPARE(anylabel, label);
}

// Checks the state before any record is read: markers at fixed places, band markers shown and
// crossover markers hidden until updateallpoints() runs for an output.
void TestCurveWidget::construction()
{
    CCurveWidget w;
    QCOMPARE(w.objectName(), QStringLiteral("CCurveWidget"));
    QCOMPARE(w.pointlist().size(), 11);
    for (int k = 0; k < 9; ++k) {
        const CHoverPoint &p = w.bandpoint(k);
        // The list holds pointers to the markers, so moving one to the front changes the order but
        // never invalidates a reference from bandpoint().
        QCOMPARE(w.pointlist()[k], &w.bandpoint(k));
        QCOMPARE(QPoint(p.x, p.y), QPoint(50 + 90 * k, 100));
        QCOMPARE(p.text, QString::number(k + 1));
        QCOMPARE(p.textcolor, QColor(Qt::white));
        QVERIFY(p.shown() && !p.active);
        QVERIFY(p.activeimage && !p.activeimage->isNull());
        QVERIFY(p.inactiveimage && !p.inactiveimage->isNull());
    }
    // In the list the high-pass marker comes before the low-pass one, but the index taken by
    // showpointinfo() and curveinfotext() is the other way round: 9 is low-pass and 10 is
    // high-pass.
    QCOMPARE(w.pointlist()[9], &w.highpasspoint());
    QCOMPARE(w.pointlist()[10], &w.lowpasspoint());
    QCOMPARE(QPoint(w.highpasspoint().x, w.highpasspoint().y), QPoint(700, 100));
    QCOMPARE(QPoint(w.lowpasspoint().x, w.lowpasspoint().y), QPoint(200, 100));
    QVERIFY(!w.highpasspoint().shown());
    QVERIFY(!w.lowpasspoint().shown());
    // No band has index -1, so the first press on any band, even band 0, counts as a change and is
    // announced.
    QCOMPARE(w.announcedband(), -1);
    // Height 75 is the 0 dB line.
    QCOMPARE(w.dragy(), 75);
    QVERIFY(!w.grabbedpoint());
    QVERIFY(w.bypasslabel()->isHidden());
    QCOMPARE(w.bypasslabel()->text(), QStringLiteral("直     通"));
}

void TestCurveWidget::placesmarkersfromrecord()
{
    CCurveWidget w;
    // Gain 450 is the top of the scale: (450 - 450) / 2 = 0. The next band's gain 0 lands at the
    // bottom, 225.
    dev.peq[4][2] = peqband{0, 308, 450, 14};
    dev.peq[4][3] = peqband{0, 35, 0, 14};
    dev.peq[4][4] = peqband{0, 5000, 265, 14};   // clamped to 398
    dev.hpf[0] = xoverentry{2, 65};
    dev.lpf[0] = xoverentry{2, 382};
    // Makes band 2 active and first in the list, so the update that follows has something to clear
    // and an order to keep.
    w.showpointinfo(2);
    w.updateallpoints();
    QCOMPARE(QPoint(w.bandpoint(2).x, w.bandpoint(2).y), QPoint(619, 0));
    QCOMPARE(QPoint(w.bandpoint(3).x, w.bandpoint(3).y), QPoint(70, 225));
    // Gain 265 gives (450 - 265) / 2 = 92.5, which is cut to 92.
    QCOMPARE(QPoint(w.bandpoint(4).x, w.bandpoint(4).y), QPoint(800, 92));
    QCOMPARE(QPoint(w.bandpoint(0).x, w.bandpoint(0).y), QPoint(478, 75));
    QCOMPARE(QPoint(w.highpasspoint().x, w.highpasspoint().y), QPoint(130, 75));
    QCOMPARE(QPoint(w.lowpasspoint().x, w.lowpasspoint().y), QPoint(767, 75));
    QVERIFY(w.highpasspoint().shown() && w.lowpasspoint().shown());
    for (const CHoverPoint *p : w.pointlist()) {
        QVERIFY(!p->active);
        QVERIFY(p->valuetext.isEmpty());
    }
    // Deactivated without reordering.
    QCOMPARE(w.pointlist().front(), &w.bandpoint(2));

    // Switching to an input hides both crossover markers but leaves them where they were, so a
    // hidden marker still has an old position.
    global.peqchannel = 1;
    w.updateallpoints();
    QVERIFY(!w.highpasspoint().shown() && !w.lowpasspoint().shown());
    QCOMPARE(QPoint(w.highpasspoint().x, w.highpasspoint().y), QPoint(130, 75));
}

// The rows cover the range each band type allows: type 0 from x 70 to 800, low shelves 1 and 2
// from 70 to 551, high shelves 3 and 4 from 619 to 800, and type 5 from 130 to 767 with its height
// fixed.
void TestCurveWidget::drag_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("marker");
    QTest::addColumn<int>("code");
    // This is the marker's height in widget pixels, 0 to 225, as the signal reports it. It is not
    // the record's gain code of 0 to 450.
    QTest::addColumn<int>("gain");
    QTest::addColumn<bool>("moved");   // hoverMoved emitted
    // The two conversions are not exact inverses: code 238 is drawn at x 478, but a drag to x 478
    // reports 239.
    QTest::newRow("PEQ inside") << 0 << QPoint(478, 40) << QPoint(478, 40) << 239 << 40 << true;
    QTest::newRow("PEQ to x 71") << 0 << QPoint(71, 75) << QPoint(71, 75) << 36 << 75 << true;
    QTest::newRow("PEQ to x 40 stops at 70") << 0 << QPoint(40, 75) << QPoint(70, 75) << 35 << 75 << false;
    // Landing exactly on a limit counts as stopped, so hoverMoved stays silent at x 70 while x 71
    // still emits it.
    QTest::newRow("PEQ to x 70") << 0 << QPoint(70, 10) << QPoint(70, 10) << 35 << 10 << false;
    QTest::newRow("PEQ to x 900 stops at 800") << 0 << QPoint(900, 75) << QPoint(800, 75) << 398 << 75 << false;
    // Clamping the height does not silence hoverMoved; only the horizontal limits do.
    QTest::newRow("PEQ to y -20 reports 0") << 0 << QPoint(300, -20) << QPoint(300, 0) << xtofreqindex(300) << 0 << true;
    QTest::newRow("PEQ to y 300 reports 225") << 0 << QPoint(300, 300) << QPoint(300, 225) << xtofreqindex(300) << 225 << true;
    QTest::newRow("low shelf to x 600 stops at 551") << 1 << QPoint(600, 50) << QPoint(551, 50) << 274 << 50 << false;
    QTest::newRow("low shelf 12 to x 20") << 2 << QPoint(20, 50) << QPoint(70, 50) << 35 << 50 << false;
    QTest::newRow("low shelf 12 inside") << 2 << QPoint(550, 50) << QPoint(550, 50) << 274 << 50 << true;
    QTest::newRow("high shelf to x 100 stops at 619") << 3 << QPoint(100, 90) << QPoint(619, 90) << 308 << 90 << false;
    QTest::newRow("high shelf 12 to x 850") << 4 << QPoint(850, 90) << QPoint(800, 90) << 398 << 90 << false;
    QTest::newRow("high shelf 12 inside") << 4 << QPoint(620, 90) << QPoint(620, 90) << 309 << 90 << true;
    // The reported height stays 75 wherever the pointer goes, because this type is moved in
    // frequency only.
    QTest::newRow("phase stays at y 75") << 5 << QPoint(400, 10) << QPoint(400, 75) << xtofreqindex(400) << 75 << true;
    QTest::newRow("phase to x 100 stops at 130") << 5 << QPoint(100, 200) << QPoint(130, 75) << 65 << 75 << false;
    QTest::newRow("phase to x 780 stops at 767") << 5 << QPoint(780, 200) << QPoint(767, 75) << 382 << 75 << false;
}

// Grabs band 6, makes one move and checks the reported values, the marker's place and the
// untouched record.
void TestCurveWidget::drag()
{
    QFETCH(int, type);
    QFETCH(QPoint, to);
    QFETCH(QPoint, marker);
    QFETCH(int, code);
    QFETCH(int, gain);
    QFETCH(bool, moved);
    // Gain 450 lifts the other bands to y 0, clear of the press near y 75, so only band 6 can be
    // hit.
    for (int k = 0; k < 9; ++k)
        dev.peq[4][k].gain = 450;
    dev.peq[4][6] = peqband{byte(type), 238, 300, 14};
    CCurveWidget w;
    w.resize(810, 225);
    w.updateallpoints();
    QSignalSpy value(&w, &CCurveWidget::btnschangevalue);
    QSignalSpy cut(&w, &CCurveWidget::btnscutchangevalue);
    QSignalSpy hover(&w, &CCurveWidget::hoverMoved);
    QSignalSpy changed(&w, &CCurveWidget::btnschanged);

    // Off centre at (483, 71) but within the hit square. The marker later lands on the pointer
    // itself, so the grab offset is not carried along.
    press(&w, QPoint(478 + 5, 75 - 4));
    QCOMPARE(w.grabbedpoint(), &w.bandpoint(6));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 6);
    move(&w, to);
    QCOMPARE(value.count(), 1);
    // The value is reported even when the marker is stopped at a limit; only hoverMoved is left
    // out then.
    QCOMPARE(value[0], QList<QVariant>({6, code, gain}));
    QCOMPARE(QPoint(w.bandpoint(6).x, w.bandpoint(6).y), marker);
    QCOMPARE(hover.count(), moved ? 1 : 0);
    // dragy() follows the pointer, limited to the plot height, and not the marker. In the phase
    // row with the pointer at y 10 it gives 10 while the marker stays at 75.
    QCOMPARE(w.dragy(), qBound(0, to.y(), 225));
    QCOMPARE(cut.count(), 0);
    // The widget never writes the record.
    QCOMPARE(dev.peq[4][6].freq, 238);

    release(&w, to);
    QVERIFY(!w.grabbedpoint());
    // This move still claims a held left button, so the unchanged count shows that the release
    // ended the drag.
    move(&w, QPoint(300, 30));
    QCOMPARE(value.count(), 1);
}

// Each crossover marker is limited on one side only: the low-pass stops at x 800 on the right, the
// high-pass at x 70 on the left.
void TestCurveWidget::crossoverdrag_data()
{
    QTest::addColumn<bool>("lowpass");
    QTest::addColumn<int>("tox");
    QTest::addColumn<int>("markerx");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("moved");
    QTest::newRow("low-pass inside") << true << 600 << 600 << xtofreqindex(600) << true;
    QTest::newRow("low-pass past the right") << true << 820 << 800 << 398 << false;
    QTest::newRow("low-pass has no left limit") << true << 20 << 20 << xtofreqindex(20) << true;
    // On the open side the marker follows the pointer off the plot, and only the reported code is
    // held at 0.
    QTest::newRow("low-pass far left reports 0") << true << -30 << -30 << 0 << true;
    QTest::newRow("high-pass inside") << false << 200 << 200 << xtofreqindex(200) << true;
    QTest::newRow("high-pass past the left") << false << 50 << 70 << 35 << false;
    QTest::newRow("high-pass has no right limit") << false << 799 << 799 << 398 << true;
    QTest::newRow("high-pass past 799 reports 399") << false << 805 << 805 << 399 << true;
}

void TestCurveWidget::crossoverdrag()
{
    QFETCH(bool, lowpass);
    QFETCH(int, tox);
    QFETCH(int, markerx);
    QFETCH(int, code);
    QFETCH(bool, moved);
    // Channel 9 reads crossover entry 5, so those are the entries set below.
    global.peqchannel = 9;
    dev.hpf[5] = xoverentry{2, 118};
    dev.lpf[5] = xoverentry{2, 330};
    // Bands out of the way of the crossover markers.
    for (int k = 0; k < 9; ++k)
        dev.peq[9][k].gain = 450;
    CCurveWidget w;
    w.updateallpoints();
    CHoverPoint &m = lowpass ? w.lowpasspoint() : w.highpasspoint();
    QSignalSpy cut(&w, &CCurveWidget::btnscutchangevalue);
    QSignalSpy value(&w, &CCurveWidget::btnschangevalue);
    QSignalSpy hover(&w, &CCurveWidget::hoverMoved);
    QSignalSpy changed(&w, &CCurveWidget::btnschanged);
    press(&w, QPoint(m.x, m.y));
    QCOMPARE(w.grabbedpoint(), &m);
    QVERIFY(m.valuetext.startsWith(QStringLiteral("Freq:")));
    move(&w, QPoint(tox, 180));
    QCOMPARE(cut.count(), 1);
    // The first argument names the filter: 0 for low-pass, 1 for high-pass.
    QCOMPARE(cut[0], QList<QVariant>({lowpass ? 0 : 1, code}));
    // The pointer went to y 180, but crossover markers move sideways only and stay on the 0 dB
    // line.
    QCOMPARE(QPoint(m.x, m.y), QPoint(markerx, 75));
    QCOMPARE(w.dragy(), 180);
    QCOMPARE(hover.count(), moved ? 1 : 0);
    QCOMPARE(value.count(), 0);
    // Grabbing a crossover marker never counts as choosing a band.
    QCOMPARE(changed.count(), 0);
}

// An input has no crossover: its hidden markers are never hit, so nothing
// about a crossover is read or reported for it.
void TestCurveWidget::hiddenmarkersarenothit()
{
    global.peqchannel = 2;
    for (int k = 0; k < 9; ++k)
        dev.peq[2][k].gain = 450;
    CCurveWidget w;
    w.updateallpoints();
    QSignalSpy actived(&w, &CCurveWidget::hoverActived);
    QSignalSpy cut(&w, &CCurveWidget::btnscutchangevalue);
    // These are the places the constructor gave the hidden markers, and an input leaves them
    // there, so each press falls right on one.
    for (const QPoint at : {QPoint(700, 100), QPoint(200, 100)}) {
        press(&w, at);
        QVERIFY(!w.grabbedpoint());
        move(&w, at + QPoint(40, 0));
        release(&w, at);
    }
    QCOMPARE(actived.count(), 0);
    QCOMPARE(cut.count(), 0);
    QVERIFY(w.highpasspoint().valuetext.isEmpty());
    // Nor does the page's crossover call reach an input's markers.
    w.showpointinfo(9);
    w.showpointinfo(10);
    QVERIFY(!w.lowpasspoint().active && w.lowpasspoint().valuetext.isEmpty());
    // The calls for 9 and 10 must not reorder the list either.
    QCOMPARE(w.pointlist().front(), &w.bandpoint(0));

    // A marker hidden while it is dragged takes no more moves.
    global.peqchannel = 4;
    w.updateallpoints();
    press(&w, QPoint(w.lowpasspoint().x, 75));
    QCOMPARE(w.grabbedpoint(), &w.lowpasspoint());
    // The channel changes in the middle of the drag, without a release, so the marker is still the
    // grabbed one when it becomes hidden.
    global.peqchannel = 0;
    w.updateallpoints();
    move(&w, QPoint(300, 75));
    QCOMPARE(cut.count(), 0);
}

void TestCurveWidget::pressannouncesbandonce()
{
    // Neighbouring bands are 30 codes apart, about 60 pixels, so their 20-pixel hit squares cannot
    // overlap and each press has one target.
    for (int k = 0; k < 9; ++k)
        dev.peq[4][k] = peqband{0, 100 + 30 * k, 300, 14};
    CCurveWidget w;
    w.updateallpoints();
    QSignalSpy changed(&w, &CCurveWidget::btnschanged);
    QSignalSpy actived(&w, &CCurveWidget::hoverActived);
    auto pressband = [&](int k) {
        press(&w, QPoint(w.bandpoint(k).x, w.bandpoint(k).y));
        release(&w, QPoint(w.bandpoint(k).x, w.bandpoint(k).y));
    };
    pressband(3);
    pressband(3);
    // The repeated press emits hoverActived again, but btnschanged only when the band differs from
    // the last one announced.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(actived.count(), 2);
    pressband(5);
    pressband(3);
    // The presses 3, 3, 5, 3 announce 3, 5 and 3. Going back to an earlier band counts as a change
    // because only the latest one is remembered.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed[1][0].toInt(), 5);
    QCOMPARE(changed[2][0].toInt(), 3);
    QCOMPARE(w.announcedband(), 3);
    // The pressed band is active and in front, with its info text.
    QCOMPARE(w.pointlist().front(), &w.bandpoint(3));
    QVERIFY(w.bandpoint(3).active);
    QVERIFY(!w.bandpoint(5).active);
    QCOMPARE(w.bandpoint(3).valuetext, curveinfotext(dev, 4, 3));
    // A press on nothing changes nothing.
    press(&w, QPoint(790, 220));
    QVERIFY(!w.grabbedpoint());
    QCOMPARE(actived.count(), 4);
    QCOMPARE(w.pointlist().front(), &w.bandpoint(3));
}

void TestCurveWidget::overlappinggrabsfront()
{
    // All nine markers share one spot, so only their order in the list decides which is grabbed.
    for (int k = 0; k < 9; ++k)
        dev.peq[4][k] = peqband{0, 238, 300, 14};
    CCurveWidget w;
    w.updateallpoints();
    press(&w, QPoint(478, 75));
    QCOMPARE(w.grabbedpoint(), &w.bandpoint(0));
    release(&w, QPoint(478, 75));
    // Moves band 7 to the front without a press, and the next press must then find it first.
    w.showpointinfo(7);
    // The hit square is x - 10 .. x + 9.
    press(&w, QPoint(478 + 9, 75 - 10));
    QCOMPARE(w.grabbedpoint(), &w.bandpoint(7));
    // A release far from the marker still ends the drag.
    release(&w, QPoint());
    press(&w, QPoint(478 + 10, 75));
    QVERIFY(!w.grabbedpoint());
}

// Index 0 to 8 selects a band, 9 the low-pass and 10 the high-pass. The gain shown is (code - 300)
// / 10 dB, so 330 reads 3.0 and 265 reads -3.5.
void TestCurveWidget::infotext_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<int>>("band");   // type, freq, gain, q, phase
    QTest::addColumn<QString>("text");
    QTest::newRow("PEQ") << 4 << 0 << QList<int>{0, 238, 330, 14, 0}
                         << "Freq:1000.0Hz\nGain:3.0dB\nWidth:0.500";
    QTest::newRow("PEQ narrowest, cut") << 0 << 8 << QList<int>{0, 35, 265, 0, 0}
                                        << "Freq:19.7Hz\nGain:-3.5dB\nWidth:0.017";
    // The 0x80 bit marks a bypassed band and must not change which text layout is chosen.
    QTest::newRow("bypassed PEQ") << 4 << 1 << QList<int>{0x80, 382, 450, 40, 0}
                                  << "Freq:16000.0Hz\nGain:15.0dB\nWidth:4.750";
    // A shelf shows no width, but the line break after the gain remains.
    QTest::newRow("low shelf") << 5 << 2 << QList<int>{1, 118, 360, 14, 0} << "Freq:99.0Hz\nGain:6.0dB\n";
    QTest::newRow("high shelf 12") << 5 << 3 << QList<int>{4, 358, 0, 14, 0} << "Freq:10100.0Hz\nGain:-30.0dB\n";
    // The number shown comes from the separate phase table, not from the band's gain or width.
    QTest::newRow("phase") << 6 << 4 << QList<int>{5, 274, 300, 14, 178} << "Freq:2000.0Hz\nPhase: 178";
    // Codes outside the tables are held at the nearest end: 4000 reads as the last frequency and
    // 99 as the widest width. The next row does the same below zero.
    QTest::newRow("codes past the tables") << 4 << 5 << QList<int>{0, 4000, 300, 99, 0}
                                           << "Freq:21900.0Hz\nGain:0.0dB\nWidth:4.750";
    QTest::newRow("negative codes") << 4 << 6 << QList<int>{0, -3, 300, -8, 0}
                                    << "Freq:10.0Hz\nGain:0.0dB\nWidth:0.017";
    QTest::newRow("low-pass") << 7 << 9 << QList<int>{} << "Freq:12200.0Hz\n";
    QTest::newRow("high-pass") << 7 << 10 << QList<int>{} << "Freq:35.1Hz\n";
    QTest::newRow("no crossover on an input") << 3 << 9 << QList<int>{} << "";
}

void TestCurveWidget::infotext()
{
    QFETCH(int, ch);
    QFETCH(int, index);
    QFETCH(QList<int>, band);
    QFETCH(QString, text);
    // The crossover rows carry no band data, and their index 9 or 10 is not a band, so nothing may
    // be written to the band table for them.
    if (!band.isEmpty()) {
        dev.peq[ch][index] = peqband{byte(band[0]), band[1], band[2], band[3]};
        dev.peqphase[ch][index] = band[4];
    }
    // Entry 3 belongs to channel 7, the one the two crossover rows ask about.
    dev.lpf[3] = xoverentry{3, 368};
    dev.hpf[3] = xoverentry{3, 65};
    QCOMPARE(curveinfotext(dev, ch, index), text);
}

void TestCurveWidget::showpointinfo()
{
    global.peqchannel = 8;
    dev.peq[8][5] = peqband{0, 238, 330, 14};
    dev.lpf[4] = xoverentry{1, 300};
    CCurveWidget w;
    QSignalSpy changed(&w, &CCurveWidget::btnschanged);
    // updateallpoints() is deliberately absent, so this call alone has to place the marker,
    // activate it, fill its text and bring it to the front.
    w.showpointinfo(5);
    CHoverPoint &b = w.bandpoint(5);
    QCOMPARE(QPoint(b.x, b.y), QPoint(478, 60));
    QVERIFY(b.active);
    QCOMPARE(b.valuetext, QStringLiteral("Freq:1000.0Hz\nGain:3.0dB\nWidth:0.500"));
    QCOMPARE(w.pointlist().front(), &b);
    w.showpointinfo(9);
    QCOMPARE(QPoint(w.lowpasspoint().x, w.lowpasspoint().y), QPoint(codetowidgetx(300), 75));
    // Only one marker is active at a time, so activating the low-pass turns band 5 off.
    QVERIFY(w.lowpasspoint().active && !b.active);
    QCOMPARE(w.pointlist().front(), &w.lowpasspoint());
    // Changes no visibility and announces nothing.
    QVERIFY(!w.lowpasspoint().shown());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(w.announcedband(), -1);
    // An index outside 0 to 10 is ignored and the front marker stays.
    w.showpointinfo(11);
    w.showpointinfo(-1);
    QCOMPARE(w.pointlist().front(), &w.lowpasspoint());
}

// Several repaint requests during one mouse move cost one paint.
void TestCurveWidget::repaintsarecoalesced()
{
    CCurveWidget w;
    w.resize(810, 225);
    w.show();
    // Paint events arrive only once the window is on screen, so the count would mean nothing
    // before this.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    PaintCounter counter;
    w.installEventFilter(&counter);
    QTRY_VERIFY(counter.paints > 0 || w.isVisible());
    // Drains the paints caused by showing the window before the counter is set to zero.
    QCoreApplication::processEvents();
    counter.paints = 0;
    w.updateallpoints();
    for (int k = 0; k < 9; ++k)
        w.showpointinfo(k);
    press(&w, QPoint(w.bandpoint(8).x, w.bandpoint(8).y));
    move(&w, QPoint(500, 50));
    move(&w, QPoint(510, 60));
    // Update requests only queue a paint, and no event loop has run since the reset, so a count
    // above zero here would mean something painted at once.
    QCOMPARE(counter.paints, 0);
    QTRY_VERIFY(counter.paints > 0);
    // Gives a second queued paint the chance to arrive, so that the final count of one proves the
    // requests were merged.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);
}

// Drives the inner widget but listens on the panel, so each signal seen must have been passed on
// with its arguments unchanged.
void TestCurveWidget::panelreemits()
{
    FormEqDraw panel;
    QCOMPARE(panel.objectName(), QStringLiteral("FormEqDraw"));
    QCOMPARE(panel.size(), QSize(860, 260));
    CCurveWidget *w = panel.curvewidget();
    QCOMPARE(w, panel.ui->widgetshow);
    QCOMPARE(w->geometry(), QRect(30, 13, 810, 225));
    QCOMPARE(panel.ui->label_10->text(), QStringLiteral("0dB"));
    QCOMPARE(panel.ui->label_28->geometry(), QRect(810, 240, 31, 16));

    // Type 3 may move between x 619 and 800, so the drag to x 700 below is not stopped.
    dev.peq[4][2] = peqband{3, 330, 300, 14};
    dev.hpf[0] = xoverentry{2, 118};
    w->updateallpoints();
    QSignalSpy value(&panel, &FormEqDraw::btnschangevalue);
    QSignalSpy changed(&panel, &FormEqDraw::btnschanged);
    QSignalSpy cut(&panel, &FormEqDraw::btnscutchangevalue);
    press(w, QPoint(w->bandpoint(2).x, 75));
    move(w, QPoint(700, 30));
    release(w, QPoint(700, 30));
    press(w, QPoint(w->highpasspoint().x, 75));
    // x 40 is past the high-pass limit, so the marker stops at 70 and code 35 is reported.
    move(w, QPoint(40, 30));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toInt(), 2);
    QCOMPARE(value.count(), 1);
    QCOMPARE(value[0], QList<QVariant>({2, xtofreqindex(700), 30}));
    QCOMPARE(cut.count(), 1);
    QCOMPARE(cut[0], QList<QVariant>({1, 35}));
}

// A flat output: the line at y 75, the translucent fill below it down to
// the bottom, nothing above. Probed between the markers.
void TestCurveWidget::renderflatchannel()
{
    // Every marker, crossovers included, sits at code 300, between x 478 and 619. That keeps the
    // probed columns at 400 and 700 free of marker pixels.
    for (int k = 0; k < 9; ++k)
        dev.peq[4][k] = peqband{0, 300, 300, 14};
    dev.hpf[0] = xoverentry{0, 300};
    dev.lpf[0] = xoverentry{0, 300};
    CCurveWidget w;
    w.resize(810, 225);
    w.updateallpoints();
    const QImage img = render(&w);
    for (int x : {20, 150, 400, 700, 790}) {
        QCOMPARE(qRed(img.pixel(x, 75)), 255);
        QCOMPARE(qAlpha(img.pixel(x, 75)), 255);
        QCOMPARE(qAlpha(img.pixel(x, 70)), 0);
        QCOMPARE(qAlpha(img.pixel(x, 10)), 0);
        for (int y : {80, 150, 224}) {
            const QRgb c = img.pixel(x, y);
            QCOMPARE(qRed(c), 255);
            QCOMPARE(qGreen(c), 0);
            // Alpha 89 of 255 is about 35 percent; the tolerance of 2 allows for rounding in the
            // blend.
            QVERIFY2(qAbs(qAlpha(c) - 89) <= 2, qPrintable(QString::number(qAlpha(c))));
        }
    }
    // Right of the last point there is neither line nor fill.
    QCOMPARE(qAlpha(img.pixel(805, 150)), 0);
    QVERIFY(w.bypasslabel()->isHidden());
}

void TestCurveWidget::renderbypass()
{
    // An input with its bypass flag: only the line, the label, the markers.
    global.peqchannel = 1;
    dev.flags[1] = 0x01;
    // A strong boost that would bend the curve if the bypass did not take the band out.
    dev.peq[1][0] = peqband{0, 238, 450, 14};
    CCurveWidget w;
    w.resize(810, 225);
    w.updateallpoints();
    QImage img = render(&w);
    QVERIFY(!w.bypasslabel()->isHidden());
    // The curve's last point is at x 800, so a line at 805 shows that the bypass line runs on past
    // it.
    QCOMPARE(qRed(img.pixel(805, 75)), 255);
    QCOMPARE(qAlpha(img.pixel(805, 150)), 0);
    QCOMPARE(qAlpha(img.pixel(150, 150)), 0);

    // A bypassed output: label, crossover curve and fill.
    global.peqchannel = 6;
    dev.flags[6] = 0x01;
    dev.peq[6][0] = peqband{0, 238, 450, 14};
    dev.hpf[2] = xoverentry{2, 238};
    w.updateallpoints();
    img = render(&w);
    QVERIFY(!w.bypasslabel()->isHidden());
    QCOMPARE(qAlpha(img.pixel(150, 150)), 0);   // cut by the high-pass
    QVERIFY(qAlpha(img.pixel(790, 150)) > 0);   // filled beyond it
    // The points are widget heights that grow downwards, so a value above 150 is a deep cut and 75
    // is 0 dB. This confirms why the pixel at (150, 150) is empty: the curve lies below it.
    const curvepoints y = channelcurve(dev, 6);
    QCOMPARE(y[398], 75);
    QVERIFY(y[100] > 150);

    global.peqchannel = 5;
    w.updateallpoints();
    // The image is not needed. The label is checked only after both the update and a paint have
    // run for the channel without bypass.
    render(&w);
    QVERIFY(w.bypasslabel()->isHidden());
}

// Characteristic channels drawn on the panel, for a look by eye.
void TestCurveWidget::renderpanels()
{
    // The lambdas in the table capture nothing, so they convert to plain function pointers and
    // each entry stays a simple name and setup pair.
    struct shot {
        const char *name;
        void (*setup)(CDeviceData &);
    };
    const shot shots[] = {
        {"bell", [](CDeviceData &d) {
             // Gain 390 is +9 dB and is drawn at (450 - 390) / 2 = 30, the highest band in all the
             // shots.
             d.peq[4][0] = peqband{0, 238, 390, 14};
             d.peq[4][1] = peqband{0, 120, 210, 20};
             d.peq[4][2] = peqband{0, 340, 360, 34};
         }},
        {"shelves", [](CDeviceData &d) {
             d.peq[4][0] = peqband{1, 118, 360, 14};
             d.peq[4][1] = peqband{4, 340, 240, 14};
         }},
        {"crossover-lr24-b48", [](CDeviceData &d) {
             d.hpf[0] = xoverentry{6, 118};
             d.lpf[0] = xoverentry{11, 300};
         }},
        {"crossover-b24-bessel12", [](CDeviceData &d) {
             d.hpf[0] = xoverentry{5, 170};
             d.lpf[0] = xoverentry{1, 340};
             d.peq[4][0] = peqband{0, 238, 360, 26};
         }},
        {"crossover-b36", [](CDeviceData &d) {
             d.hpf[0] = xoverentry{8, 100};
             d.lpf[0] = xoverentry{8, 320};
         }},
    };
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
    QDir().mkpath(dir);
    for (const shot &s : shots) {
        // init() runs once for the whole function, so each shot has to clear the previous one's
        // settings itself.
        makeflat(dev);
        s.setup(dev);
        FormEqDraw panel;
        panel.curvewidget()->updateallpoints();
        // Must follow updateallpoints(), which deactivates all markers and would remove the info
        // box from the picture.
        panel.curvewidget()->showpointinfo(0);
        const QImage img = render(&panel);
        // The grid shows through around the fill: the top-left corner of
        // the plot area is above every curve here.
        QCOMPARE(img.pixel(102, 20), qRgb(38, 68, 79));
        QVERIFY(img.save(dir + QStringLiteral("/eqchart-%1.png").arg(QLatin1String(s.name))));
    }
}

// Creates the QApplication that widgets and sendEvent() need, then runs the slots. The moc output
// is included after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCurveWidget)
#include "tst_curves_widget.moc"
