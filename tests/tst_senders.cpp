// Replies on a line shared by two processors, in the main window against two
// emulated processors behind one pseudo-terminal: 0x48:01 (4 in, 8 out) and
// 0x24:02 (2 in, 4 out), both listed and connected, 0x48:01 selected. For each
// kind of reply (the connect after a lock change, the mute read-back, a block,
// a program name, the goodbye, an acknowledgement) 0x48:01 is asked through
// the window's own path, and its reply comes from it; or the same kind of
// reply comes from 0x24:02 while 0x48:01's is awaited; or 0x48:01's comes late,
// after the user picked 0x24:02. Each row checks both records, what the
// selected device's pages show, and the frame the next edit sends to each
// device. The two processors hold different gains, mutes and program names,
// so a reply stored in the wrong record shows. A discovery reply that answers
// no request of a running sweep lists nothing; one that does, padded with a
// data byte, lists its processor. Settings live in a temporary
// folder.
#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialogcopy.h"
#include "dialogdevicelock.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formgain.h"
#include "formsetview.h"
#include "formtoolbutton.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <memory>

using namespace proto;

namespace {

// A reply travels a pseudo-terminal and two threads: a loaded machine may
// hold it up a while.
constexpr int kReplyMs = 10000;

constexpr int kSlot48 = 0;
constexpr int kSlot24 = 1;

enum class Kind { lockconnect, muteback, block, name, goodbye, ack };
enum class When { asked, other, late };

int word(const QByteArray &b, int at) { return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8; }

QString member(const char *family, int n)
{
    return n == 1 ? QString::fromLatin1(family) : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(n);
}

// Payloads of the frames of `cmd` a processor got.
QList<QByteArray> payloads(const EmuProcessor &p, uint8_t cmd)
{
    QList<QByteArray> out;
    for (const QByteArray &r : p.requests)
        if (uint8_t(r.at(kPosCmd)) == cmd)
            out.append(r.mid(kPosData, uint8_t(r.at(kPosLen))));
    return out;
}

QList<int> gainsof(const EmuProcessor &p)
{
    QList<int> out;
    for (int ch = 0; ch < kChannels; ++ch)
        out << word(p.current, gainoffset(ch) + 1);
    return out;
}

QList<int> gainsof(const CDeviceData &d)
{
    QList<int> out;
    for (const chgain &g : d.gains)
        out << g.gain;
    return out;
}

QByteArray mutesof(const CDeviceData &d)
{
    QByteArray out;
    for (const chgain &g : d.gains)
        out.append(char(g.mute));
    return out;
}

QByteArray nameof(const programnameentry &e)
{
    return QByteArray(reinterpret_cast<const char *>(e.name), kNameLen);
}

// The stored programs' names as the processor tells them, and as the record holds them.
QList<QByteArray> namesof(const EmuProcessor &p)
{
    QList<QByteArray> out;
    for (int n = 1; n <= kPrograms; ++n)
        out << p.names[n];
    return out;
}

QList<QByteArray> namesof(const CDeviceData &d)
{
    QList<QByteArray> out;
    for (int n = 0; n < kPrograms; ++n)
        out << nameof(d.programnames[n]);
    return out;
}

QByteArray image(const programimage &i) { return QByteArray(reinterpret_cast<const char *>(i.data()), kImageSize); }

// What of `now` differs from `before` (empty when nothing does); the mutes
// only where `withmutes`.
QString differences(const CDeviceData &now, const CDeviceData &before, bool withmutes = true)
{
    QStringList out;
    auto check = [&out](const char *what, bool same) {
        if (!same)
            out << QLatin1String(what);
    };
    check("online", now.online == before.online);
    check("lock state", now.lockstate == before.lockstate);
    check("running program", now.curprogram == before.curprogram);
    check("gains", gainsof(now) == gainsof(before));
    if (withmutes)
        check("mutes", mutesof(now) == mutesof(before));
    check("working copy", image(now.images[1]) == image(before.images[1]));
    check("assembly slot", image(now.images[0]) == image(before.images[0]));
    check("blocks received", std::equal(std::begin(now.blockreceived), std::end(now.blockreceived), std::begin(before.blockreceived)));
    check("program names", namesof(now) == namesof(before));
    check("connect flag", now.connectflag == before.connectflag);
    check("ready flag", now.readyflag == before.readyflag);
    check("copy flag", now.copyflag == before.copyflag);
    check("name flag", now.nameflag == before.nameflag);
    check("block flag", now.blockflag == before.blockflag);
    check("lock verdict", now.lockreply == before.lockreply);
    return out.join(QLatin1String(", "));
}

void putgain(EmuProcessor &p, int ch, bool muted, int gain)
{
    p.current[gainoffset(ch)] = char(muted ? 1 : 0);
    p.current[gainoffset(ch) + 1] = char(gain & 0xFF);
    p.current[gainoffset(ch) + 2] = char(gain >> 8);
}

// The block of the current settings that holds the gains.
int gainblock() { return gainoffset(0) / kBlockSize; }

// Whether a signal's emissions recorded by `spy` hold one whose first
// argument `matches`.
bool seen(const QSignalSpy &spy, const std::function<bool(const QString &)> &matches)
{
    return std::any_of(spy.cbegin(), spy.cend(), [&matches](const QList<QVariant> &a) { return matches(a.at(0).toString()); });
}

QByteArray bytesof(const QString &hex) { return QByteArray::fromHex(hex.toLatin1()); }

// Whether `replies` (of CComCtrl::connectok) hold one whose text (model, id,
// command, ...) starts with `head`.
bool replied(const QSignalSpy &replies, const char *head)
{
    return seen(replies, [head](const QString &s) { return s.startsWith(QLatin1String(head), Qt::CaseInsensitive); });
}

} // namespace

class TestSenders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fromasked_data();
    void fromasked();
    void fromother_data();
    void fromother();
    void late_data();
    void late();
    void afterlinkend_data();
    void afterlinkend();
    void straydiscovery();

private:
    void table(const QStringList &names);
    void run(When when);
    void lock48();
    void lockconnect(When when);
    void muteback(When when);
    void block(When when);
    void name(When when);
    void goodbye(When when);
    void ack(When when);
    void pick(int slot);
    void release(const std::function<bool()> &heldout);
    void connectreplyheld(When when, const QSignalSpy &replies, const char *other, const char *own,
                          const std::function<void()> &untaken);
    void showsrecord();
    void nextedits();
    QStringList listed() const;

    CDeviceData *rec48() const { return finddevicedata(kModel48, 1); }
    CDeviceData *rec24() const { return finddevicedata(kModel24, 2); }
    QPushButton *toolbar(const char *name) const
    {
        return window->formtoolbutton->findChild<QPushButton *>(QLatin1String(name));
    }
    FormGain *gainpage() const { return window->findChild<FormGain *>(); }

    TempSettings *settings = nullptr;
    MainWindow *window = nullptr;
    EmuLine line;
    EmuProcessor p48{kModel48, 1};
    EmuProcessor p24{kModel24, 2};
    PtyLine *pty = nullptr;
    QList<msgbox::Shown> boxes;
    // 0x24:02's record as it stood before the row.
    std::unique_ptr<CDeviceData> before24;
};

void TestSenders::initTestCase()
{
    shellfixture::usefastclock();
    shellfixture::catchbadwarnings();
    line.addProcessor(&p48);
    line.addProcessor(&p24);
    pty = new PtyLine(&line, this);
    QVERIFY(pty->isvalid());
}

// Both processors listed (0x48:01 first), both connected and read, 0x48:01
// selected; every box is recorded and answered "是".
void TestSenders::init()
{
    auto undo = shellfixture::undoiffailed([this]() { cleanup(); });
    settings = new TempSettings;
    line.resetFaults();
    for (EmuProcessor *p : {&p48, &p24}) {
        const bool big = p == &p48;
        p->current = EmuProcessor::defaultImage();
        p->lockstate = 0;
        p->setPadding(0);
        p->password = QByteArray(kPasswordLen, ' ');
        // IN-A unmuted on both, one other channel muted on each, and gains
        // of their own.
        for (int ch = 0; ch < kChannels; ++ch)
            putgain(*p, ch, ch == (big ? 6 : 5), big ? 380 + 3 * ch : 420 + 5 * ch);
        for (int n = 1; n <= kUserPrograms; ++n) {
            p->names[n] = QByteArray(big ? "P48 " : "P24 ").append(QByteArray::number(n)).leftJustified(kNameLen, ' ');
            p->exists[n] = true;
        }
    }
    boxes.clear();
    msgbox::sethandler([this](const msgbox::Shown &box) {
        boxes.append(box);
        return box.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    QVERIFY(shellfixture::showwindow(window));
    QVERIFY(shellfixture::openserial(window, pty));
    window->findcomok(kModel48, 1);
    window->findcomok(kModel24, 2);
    QVERIFY(shellfixture::selectdevice(window, kModel24, 2, kSlot24));
    QVERIFY(shellfixture::connectselected(window));
    QVERIFY(shellfixture::selectdevice(window, kModel48, 1, kSlot48));
    QVERIFY(shellfixture::connectselected(window));
    QTRY_COMPARE(gdata->nosendgeq + gdata->nosendpeq + gdata->nosendlimit + gdata->nosendgain + gdata->nosenddelay, 0);
    for (const auto &[d, p] : {std::pair{rec48(), &p48}, std::pair{rec24(), &p24}}) {
        QVERIFY(d && d->online);
        QCOMPARE(gainsof(*d), gainsof(*p));
        QCOMPARE(mutesof(*d), p->mutes());
    }
    before24 = std::make_unique<CDeviceData>(*rec24());
    p48.requests.clear();
    p24.requests.clear();
}

void TestSenders::cleanup()
{
    line.resetFaults();
    msgbox::sethandler({});
    shellfixture::teardown(window);
    before24.reset();
    delete settings;
    settings = nullptr;
    QVERIFY2(shellfixture::badwarnings().isEmpty(), qPrintable(shellfixture::badwarnings().join(QLatin1Char('\n'))));
}

// One row per reply kind, in this order, named by the case.
void TestSenders::table(const QStringList &names)
{
    QTest::addColumn<int>("kind");
    const Kind kinds[] = {Kind::lockconnect, Kind::muteback, Kind::block, Kind::name, Kind::goodbye, Kind::ack};
    for (int k = 0; k < 6; ++k)
        QTest::newRow(qPrintable(names.at(k))) << int(kinds[k]);
}

void TestSenders::fromasked_data()
{
    table({"connect after a lock: 0x48:01 takes its lock state",
           "mute read-back: 0x48:01 takes its mutes",
           "block of the connect read-out: 0x48:01 takes its gains",
           "program names: 0x48:01 takes its names",
           "goodbye: 0x48:01 goes offline, 0x24:02 stays online",
           "copy acknowledgement: 0x48:01's copy confirmed and read back"});
}

void TestSenders::fromasked() { run(When::asked); }

void TestSenders::fromother_data()
{
    table({"connect after a lock: 0x24:02's answers nothing, 0x48:01 waits for its own",
           "mute read-back: each device's in its own record",
           "block of the connect read-out: 0x24:02's never in 0x48:01's settings",
           "program names: 0x24:02's never in 0x48:01's list",
           "goodbye: 0x24:02's takes nobody offline",
           "copy acknowledgement: 0x24:02's ends no wait of 0x48:01"});
}

void TestSenders::fromother() { run(When::other); }

void TestSenders::late_data()
{
    table({"connect after a lock: 0x48:01 takes its lock state, 0x24:02 stays open",
           "mute read-back: 0x48:01 takes its mutes, 0x24:02's buttons stay",
           "block after the read-out: neither record takes it",
           "program name after the refresh: neither record takes it",
           "goodbye: 0x48:01 goes offline, 0x24:02 stays online",
           "copy acknowledgement after the copy: neither record takes it"});
}

void TestSenders::late() { run(When::late); }

// The device list's labels, each with its found mark.
QStringList TestSenders::listed() const
{
    QStringList out;
    for (int n = 0; n < 13; ++n)
        if (gdata->slotused[n])
            out << gdata->slotlabel(n) + (gdata->slotfound[n] ? QStringLiteral(" found") : QString());
    return out;
}

// Discovery replies that answer nothing a sweep asked: with both processors
// connected, an EQ-bypass acknowledgement of 0x48:01 whose id byte the line
// lost (it reads as a whole discovery reply from 0x48:22) and one from a
// 0x26:03 nobody asked; during a sweep, the same damaged one (an id the sweep
// never asks) and one from 0x24:05 before the sweep has asked it; after the
// sweep's wait, one from 0x26:03 again. None of them changes the list or the
// records, nor tells the sweep a processor answered. 0x24:02 pads its answer
// to the sweep with a data byte, and is found all the same.
void TestSenders::straydiscovery()
{
    const QByteArray lostid = QByteArray::fromHex("44556648220100112233");
    QSignalSpy found(&comctrl(), &CComCtrl::findok);
    auto dispatched = [&found](int count) {
        return [&found, count]() { return found.size() >= count; };
    };
    const QStringList before = listed();
    QCOMPARE(before, (QStringList{"4IN8OUT:01 found", "2IN4OUT:02 found"}));
    comctrl().findanswered = 0;

    line.sendRaw(lostid);
    line.sendRaw(EmuLine::reply(kModel26, 3, kCmdFind, {}));
    QTRY_VERIFY_WITH_TIMEOUT(dispatched(2)(), kReplyMs);
    QCOMPARE(found.at(0).at(0).value<byte>(), byte(kModel48));
    QCOMPARE(found.at(0).at(1).value<byte>(), byte(0x22));
    QCOMPARE(listed(), before);
    QCOMPARE(devicelist().size(), 2);
    QCOMPARE(comctrl().findanswered, byte(0));
    for (CDeviceData *d : {rec48(), rec24()})
        QCOMPARE(d->online, byte(1));

    // The sweep asks 0x48:01 first: the stray replies go out with its answer.
    found.clear();
    bool injected = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&]() {
        if (injected || payloads(p48, kCmdFind).isEmpty())
            return;
        injected = true;
        line.sendRaw(lostid);
        line.sendRaw(EmuLine::reply(kModel24, 5, kCmdFind, {}));
    });
    watch.start(1);
    p24.setPadding(1);
    window->actionFind_Online->trigger();
    watch.stop();
    QVERIFY(injected);
    auto from = [&found](byte model, byte id) {
        return std::any_of(found.cbegin(), found.cend(), [model, id](const QList<QVariant> &a) {
            return a.at(0).value<byte>() == model && a.at(1).value<byte>() == id;
        });
    };
    QVERIFY(from(kModel48, 0x22));
    QVERIFY(from(kModel24, 5));
    QVERIFY(from(kModel48, 1));
    QVERIFY(from(kModel24, 2));
    QCOMPARE(window->comshow->text(), pty->slavepath() + QStringLiteral(":OK"));
    QCOMPARE(listed(), before);
    QCOMPARE(devicelist().size(), 2);

    const int seen = int(found.size());
    std::fill(std::begin(gdata->slotfound), std::end(gdata->slotfound), byte(0));
    comctrl().findanswered = 0;
    line.sendRaw(EmuLine::reply(kModel26, 3, kCmdFind, {}));
    line.sendRaw(EmuLine::reply(kModel48, 1, kCmdFind, {}));
    QTRY_VERIFY_WITH_TIMEOUT(dispatched(seen + 2)(), kReplyMs);
    QCOMPARE(listed(), (QStringList{"4IN8OUT:01", "2IN4OUT:02"}));
    QCOMPARE(devicelist().size(), 2);
    QCOMPARE(comctrl().findanswered, byte(0));
}

void TestSenders::run(When when)
{
    QFETCH(int, kind);
    switch (Kind(kind)) {
    case Kind::lockconnect: lockconnect(when); break;
    case Kind::muteback: muteback(when); break;
    case Kind::block: block(when); break;
    case Kind::name: name(when); break;
    case Kind::goodbye: goodbye(when); break;
    case Kind::ack: ack(when); break;
    }
    if (QTest::currentTestFailed())
        return;
    line.resetFaults();
    showsrecord();
    if (QTest::currentTestFailed())
        return;
    nextedits();
}

// The device of the list's slot picked by its button, as the user does.
void TestSenders::pick(int slot)
{
    static const char *const names[] = {"btnleft48X", "btnleft26X"};
    auto *button = window->formchtool->findChild<QPushButton *>(QLatin1String(names[slot]));
    QVERIFY(button && button->isVisible());
    button->click();
    QCOMPARE(gdata->curdevice, slot == kSlot48 ? rec48() : rec24());
}

// The replies held from 0x48:01 let out, once the reply held is there;
// returns when `heldout` sees them dispatched.
void TestSenders::release(const std::function<bool()> &heldout)
{
    QTRY_VERIFY_WITH_TIMEOUT(line.heldCount() > 0, kReplyMs);
    line.releaseHeld();
    QTRY_VERIFY_WITH_TIMEOUT(heldout(), kReplyMs);
}

// A connect or goodbye reply of 0x48:01 that is held: other, 0x24:02's own
// (starting with `other`) comes first and `untaken` checks nothing took it;
// late, the user picks 0x24:02 first. Then 0x48:01's (starting with `own`)
// is let out.
void TestSenders::connectreplyheld(When when, const QSignalSpy &replies, const char *other, const char *own,
                                   const std::function<void()> &untaken)
{
    if (when == When::other) {
        QTRY_VERIFY_WITH_TIMEOUT(replied(replies, other), kReplyMs);
        untaken();
        if (QTest::currentTestFailed())
            return;
    }
    if (when == When::late)
        pick(kSlot24);
    if (when != When::asked)
        release([&replies, own]() { return replied(replies, own); });
}

// The lock dialog, opened from the toolbar, locks 0x48:01 at level 2 and
// sends the connect that reads the lock state back, awaited until answered.
void TestSenders::lock48()
{
    bool acted = false;
    QTimer::singleShot(0, this, [&]() {
        auto *dlg = qobject_cast<DialogDeviceLock *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->findChild<QLineEdit *>(QStringLiteral("Editname"))->setText(QStringLiteral("ab"));
        dlg->findChild<QAbstractButton *>(QStringLiteral("rbcopyb"))->click();
        dlg->findChild<QAbstractButton *>(QStringLiteral("pushButton_2"))->click();
        acted = true;
    });
    toolbar("btnLock")->click();
    QVERIFY(acted);
    QCOMPARE(p48.lockstate, uint8_t(2));
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[1].title, QStringLiteral("加锁成功"));
    QTRY_COMPARE_WITH_TIMEOUT(payloads(p48, kCmdConnect).size(), 1, kReplyMs);
}

// The lock's connect and its reply, by `when`.
void TestSenders::lockconnect(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    QSignalSpy connects(&comctrl(), &CComCtrl::connectok);
    if (when == When::other) {
        // Its reply tells a lock state of its own: taken anywhere, it shows.
        p24.lockstate = 3;
        line.answerAlso(kCmdConnect, &p24);
    }
    if (when != When::asked)
        line.holdReplies(kModel48, 1, kCmdConnect);
    lock48();
    if (QTest::currentTestFailed())
        return;
    connectreplyheld(when, connects, "240202", "480102", [a, b]() {
        QCOMPARE(a->lockstate, byte(0));
        QCOMPARE(b->lockstate, byte(0));
    });
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(a->lockstate, byte(2), kReplyMs);
    QCOMPARE(a->online, byte(1));
    QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
}

// IN-A's mute clicked on 0x48:01's gain page; the processor sends its mutes
// back. The record's OUT8 mute is set out of step first: only the read-back
// brings it back.
void TestSenders::muteback(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    FormGain *gain = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    QVERIFY(gain);
    a->gains[11].mute ^= 1;
    QSignalSpy mutes(&comctrl(), &CComCtrl::muterevok);
    auto carried = [&mutes](const EmuProcessor &p) {
        return [&mutes, &p]() { return seen(mutes, [&p](const QString &s) { return bytesof(s) == p.mutes(); }); };
    };
    if (when == When::other)
        line.answerAlso(kCmdGain, &p24, kCmdMuteBack);
    if (when == When::late)
        line.holdReplies(kModel48, 1, kCmdMuteBack);
    gain->findChild<QPushButton *>(QStringLiteral("btngainm"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(payloads(p48, kCmdGain).size(), 1, kReplyMs);
    QCOMPARE(uint8_t(p48.mutes()[0]), uint8_t(1));
    if (when == When::late) {
        pick(kSlot24);
        release(carried(p48));
    }
    if (when == When::other) {
        // The other processor took the frame as its own and says so: its
        // record takes what it sent, whichever device is selected.
        QCOMPARE(uint8_t(p24.mutes()[0]), uint8_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(carried(p24)(), kReplyMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(carried(p48)(), kReplyMs);
    QCOMPARE(mutesof(*a).toHex(), p48.mutes().toHex());
    if (when == When::other) {
        QCOMPARE(mutesof(*b).toHex(), p24.mutes().toHex());
        QVERIFY2(differences(*b, *before24, false).isEmpty(), qPrintable(differences(*b, *before24, false)));
    } else {
        QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
    }
}

// 0x48:01 disconnected by the toolbar, its gains changed on the processor,
// then connected again: the read-out brings the new gains. Late: the device
// list takes no pick while the read-out runs, so one of 0x48:01's blocks
// comes again after the read-out and the pick.
void TestSenders::block(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    toolbar("btnExcel")->click();
    QTRY_COMPARE_WITH_TIMEOUT(a->online, byte(0), kReplyMs);
    for (int ch = 0; ch < kChannels; ++ch)
        putgain(p48, ch, ch == 6, 300 + 2 * ch);
    QVERIFY(gainsof(*a) != gainsof(p48));
    QSignalSpy blocks(&comctrl(), &CComCtrl::loadcurprogramdata);
    if (when == When::other)
        line.answerAlso(kCmdReadBlock, &p24);
    // The toolbar's connect, tried again as the set-up does when a loaded
    // machine misses its reply.
    QVERIFY(shellfixture::connectselected(window));
    const int asked = int(payloads(p48, kCmdReadBlock).size());
    QVERIFY(asked >= kBlocks);
    if (when == When::other) {
        QCOMPARE(payloads(p24, kCmdReadBlock).size(), asked);
        QTRY_COMPARE_WITH_TIMEOUT(int(blocks.size()), 2 * asked, kReplyMs);
    }
    QCOMPARE(gainsof(*a), gainsof(p48));
    QCOMPARE(image(a->images[1]).toHex(), p48.current.toHex());
    if (when == When::late) {
        pick(kSlot24);
        QByteArray data(1, '\0');
        data.append(char(gainblock())).append(p48.current.mid(gainblock() * kBlockSize, kBlockSize));
        // The read-out's own reply for that block carried the same data.
        blocks.clear();
        line.sendRaw(EmuLine::reply(kModel48, 1, kCmdReadBlock, data));
        QTRY_VERIFY_WITH_TIMEOUT(seen(blocks, [&data](const QString &s) { return bytesof(s) == data; }), kReplyMs);
        QCOMPARE(image(a->images[1]).toHex(), p48.current.toHex());
    }
    QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
}

// The program page, opened for 0x48:01, reads the stored programs' names.
// Late: after the refresh and the pick, a name of 0x48:01 comes again.
void TestSenders::name(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    QCOMPARE(a->namesloaded, 0);
    QSignalSpy names(&comctrl(), &CComCtrl::readprogramname);
    if (when == When::other)
        line.answerAlso(kCmdProgramName, &p24);
    auto *page = shellfixture::showpage<FormSetView>(window, window->pushButton_7);
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(a->namesloaded, 1, kReplyMs);
    const int asked = int(payloads(p48, kCmdProgramName).size());
    QVERIFY(asked >= kPrograms);
    if (when == When::other)
        QTRY_COMPARE_WITH_TIMEOUT(int(names.size()), 2 * asked, kReplyMs);
    QCOMPARE(namesof(*a), namesof(p48));
    auto *list = page->findChild<QTableWidget *>(QStringLiteral("progwidget"));
    QVERIFY(list);
    auto shows = [list](const char *what) {
        for (int r = 0; r < list->rowCount(); ++r)
            for (int c = 0; c < list->columnCount(); ++c)
                if (list->item(r, c) && list->item(r, c)->text().contains(QLatin1String(what)))
                    return true;
        return false;
    };
    QVERIFY(shows("P48 1"));
    QVERIFY(!shows("P24"));
    if (when == When::late) {
        pick(kSlot24);
        QVERIFY(!shows("P48"));
        QByteArray data("\x01\x01");
        data.append(p48.names[1]);
        names.clear();
        line.sendRaw(EmuLine::reply(kModel48, 1, kCmdProgramName, data));
        QTRY_VERIFY_WITH_TIMEOUT(seen(names, [&data](const QString &s) { return bytesof(s) == data; }), kReplyMs);
        QVERIFY(!shows("P48"));
        QCOMPARE(namesof(*a), namesof(p48));
    }
    QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
}

// The toolbar's disconnect button says goodbye to 0x48:01.
void TestSenders::goodbye(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    QSignalSpy byes(&comctrl(), &CComCtrl::connectok);
    if (when == When::other)
        line.answerAlso(kCmdDisconnect, &p24);
    if (when != When::asked)
        line.holdReplies(kModel48, 1, kCmdDisconnect);
    toolbar("btnExcel")->click();
    QTRY_COMPARE_WITH_TIMEOUT(payloads(p48, kCmdDisconnect).size(), 1, kReplyMs);
    connectreplyheld(when, byes, "240203", "480103", [a, b]() {
        QCOMPARE(a->online, byte(1));
        QCOMPARE(b->online, byte(1));
    });
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(a->online, byte(0), kReplyMs);
    QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
}

// The copy dialog, opened from the toolbar, copies IN-A onto IN-C of
// 0x48:01 and reads the settings back. Other: 0x48:01's acknowledgement is let
// out only once 0x24:02's has come. Late: after the copy and the pick, an
// acknowledgement of 0x48:01 comes again.
void TestSenders::ack(When when)
{
    CDeviceData *a = rec48();
    CDeviceData *b = rec24();
    QSignalSpy acks(&comctrl(), &CComCtrl::loadcopy);
    int flagatother = -1;
    if (when == When::other) {
        line.answerAlso(kCmdCopyChannel, &p24, kCmdCopyChannel);
        line.holdReplies(kModel48, 1, kCmdCopyChannel);
        connect(&comctrl(), &CComCtrl::loadcopy, this, [&]() {
            if (flagatother >= 0)
                return;
            flagatother = a->copyflag;
            QTimer::singleShot(0, this, [this]() { line.releaseHeld(); });
        }, Qt::SingleShotConnection);
    }
    const int ina = gainsof(p48).at(0);
    bool acted = false;
    QTimer::singleShot(0, this, [&]() {
        auto *dlg = qobject_cast<DialogCopy *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        dlg->findChild<QAbstractButton *>(QStringLiteral("rbcopya"))->click();
        dlg->findChild<QAbstractButton *>(QStringLiteral("rbcopyc1"))->click();
        dlg->findChild<QAbstractButton *>(QStringLiteral("inputcopy"))->click();
        acted = true;
        dlg->close();
    });
    toolbar("btnSave")->click();
    QVERIFY(acted);
    // Acknowledged and read back: no box.
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).title));
    QCOMPARE(payloads(p48, kCmdCopyChannel).size(), 1);
    if (when == When::other) {
        QCOMPARE(flagatother, 0);
        QCOMPARE(acks.size(), 2);
    }
    QCOMPARE(gainsof(p48).at(2), ina);
    QCOMPARE(gainsof(*a), gainsof(p48));
    QCOMPARE(image(a->images[1]).toHex(), p48.current.toHex());
    QCOMPARE(a->copyflag, byte(1));
    if (when == When::late) {
        pick(kSlot24);
        const int before = int(acks.size());
        line.sendRaw(EmuLine::reply(kModel48, 1, kCmdCopyChannel, QByteArray(1, '\0')));
        QTRY_COMPARE_WITH_TIMEOUT(int(acks.size()), before + 1, kReplyMs);
        QCOMPARE(a->copyflag, byte(1));
    }
    QVERIFY2(differences(*b, *before24).isEmpty(), qPrintable(differences(*b, *before24)));
}

void TestSenders::afterlinkend_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("disconnect action, then the serial action") << 0;
    QTest::newRow("serial action unchecked, then checked again") << 1;
    QTest::newRow("discovery sweep") << 2;
    QTest::newRow("deleted, and a 4IN8OUT added by hand at its address") << 3;
}

// The lock's connect to 0x48:01 awaits its reply until it comes; the reply is
// held while the user ends the link and opens it again (and, in the last row,
// deletes the record and adds one by hand at its address). Let out on the new
// link it answers nothing: the record stays offline, the window says so, and
// a mute clicked on it sends nothing.
void TestSenders::afterlinkend()
{
    QFETCH(int, how);
    QSignalSpy connects(&comctrl(), &CComCtrl::connectok);
    line.holdReplies(kModel48, 1, kCmdConnect);
    lock48();
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(line.heldCount() > 0, kReplyMs);
    switch (how) {
    case 0:
    case 3:
        window->actionNo_Cone->trigger();
        window->actionRS232->trigger();
        break;
    case 1:
        window->actionRS232->trigger();
        QVERIFY(!comctrl().comopened);
        window->actionRS232->trigger();
        break;
    case 2:
        window->finddevice();
        break;
    }
    QTRY_VERIFY(comctrl().comopened);
    QCOMPARE(rec48()->online, byte(0));
    if (how == 3) {
        QCOMPARE(gdata->curdevice, rec48());
        window->actionDelete->trigger();
        QVERIFY(!rec48());
        window->actionMQ85XT->trigger();
        QVERIFY(rec48());
    }
    CDeviceData *a = rec48();
    const auto before48 = std::make_unique<CDeviceData>(*a);
    release([&connects]() { return replied(connects, "480102"); });
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(differences(*a, *before48).isEmpty(), qPrintable(differences(*a, *before48)));
    QCOMPARE(a->online, byte(0));
    if (gdata->curdevice != a) {
        // Added by hand, it may stand in the other slot now.
        const int slot = gdata->slotlabel(kSlot48) == QLatin1String("4IN8OUT:01") ? kSlot48 : kSlot24;
        QCOMPARE(gdata->slotlabel(slot), QStringLiteral("4IN8OUT:01"));
        window->formchtool->findChild<QPushButton *>(QLatin1String(slot == kSlot48 ? "btnleft48X" : "btnleft26X"))->click();
        QCOMPARE(gdata->curdevice, a);
    }
    showsrecord();
    if (QTest::currentTestFailed())
        return;

    FormGain *gain = shellfixture::showpage<FormGain>(window, window->pushButton_2);
    QVERIFY(gain);
    QTRY_COMPARE(gdata->nosendgain, byte(0));
    p48.requests.clear();
    gain->findChild<QPushButton *>(QStringLiteral("btngainm"))->click();
    // A request of the test's own, sent behind the click: once it is there,
    // anything the click sent would be too.
    comctrl().sendcmd(kModel48, 1, kCmdReadLight, QStringLiteral("00"));
    QTRY_COMPARE_WITH_TIMEOUT(payloads(p48, kCmdReadLight).size(), 1, kReplyMs);
    QCOMPARE(payloads(p48, kCmdGain).size(), 0);
}

// The selected device's record on its pages: online state in the toolbar
// and the lamp, the gain page's sliders and mute buttons, its lock cover.
void TestSenders::showsrecord()
{
    const CDeviceData *d = gdata->curdevice;
    QVERIFY(d == rec48() || d == rec24());
    const bool online = d->online != 0;
    QCOMPARE(toolbar("btnExcel")->toolTip(), online ? QStringLiteral("Disonnect Device") : QStringLiteral("Connect  Device"));
    QCOMPARE(window->btnonlinetype->styleSheet().contains(QLatin1String("aonline")), online);
    FormGain *page = gainpage();
    QTRY_COMPARE(gdata->nosendgain, byte(0));
    for (int s = 1; s <= kChannels; ++s) {
        auto *slider = page->findChild<QSlider *>(member("vlSliderGain", s));
        auto *mute = page->findChild<QPushButton *>(member("btngainm", s));
        QVERIFY(slider && mute);
        if (!slider->isVisibleTo(page))
            continue;
        QCOMPARE(slider->value(), d->gains[s - 1].gain);
        QCOMPARE(mute->styleSheet().contains(QLatin1String("gainm1")), d->gains[s - 1].mute != 0);
    }
    const bool covered = online && (d->lockstate == 1 || d->lockstate == 2 || d->lockstate == 3);
    QCOMPARE(!page->findChild<QWidget *>(QStringLiteral("widgetgainlockback"))->isHidden(), covered);
}

// A gain edit on IN-A of each online, open device, the selected one first:
// its frame reaches that processor alone and carries that record's mute and
// gain.
void TestSenders::nextedits()
{
    const std::pair<CDeviceData *, EmuProcessor *> devices[] = {{rec48(), &p48}, {rec24(), &p24}};
    const int first = gdata->curdevice == rec48() ? 0 : 1;
    for (int k : {first, 1 - first}) {
        auto [d, p] = devices[k];
        const EmuProcessor *other = devices[1 - k].second;
        if (!d->online || d->lockstate != 0)
            continue;
        if (gdata->curdevice != d)
            pick(k == 0 ? kSlot48 : kSlot24);
        QTRY_COMPARE(gdata->nosendgain, byte(0));
        auto *slider = gainpage()->findChild<QSlider *>(QStringLiteral("vlSliderGain"));
        QCOMPARE(slider->value(), d->gains[0].gain);
        const int sent = int(payloads(*p, kCmdGain).size());
        const int elsewhere = int(payloads(*other, kCmdGain).size());
        const int value = d->gains[0].gain + 7;
        slider->setValue(value);
        QTRY_COMPARE_WITH_TIMEOUT(int(payloads(*p, kCmdGain).size()), sent + 1, kReplyMs);
        const QByteArray frame = payloads(*p, kCmdGain).constLast();
        QCOMPARE(uint8_t(frame[0]), uint8_t(0));
        QCOMPARE(uint8_t(frame[1]), d->gains[0].mute);
        QCOMPARE(word(frame, 2), value);
        QCOMPARE(d->gains[0].gain, value);
        QCOMPARE(int(payloads(*other, kCmdGain).size()), elsewhere);
    }
}

QTEST_MAIN(TestSenders)
#include "tst_senders.moc"
