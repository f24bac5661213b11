// What the suites of the program page in the main window share: an emulated
// 4-in/8-out processor behind a pseudo-terminal, the window connected to it
// with the program page shown, the boxes it shows kept and answered, the file
// it asks for handed over, and the frames the processor got. A suite derives
// its test class from ProgramPageSuite and sets its clock itself.
//
// The suite also keeps the order in which the GUI thread went through what
// matters to a timed pass (requests handed to the port, the replies the
// program handled, the progress values the page set, boxes, the page's
// operations), and the checks of the fixed passes of the earlier builds
// decide from that order what the pass had to do. A pass decides at a fixed
// point with no events let in between its last pause and the decision, so a
// reply's place against that point says whether the pass could take it,
// however slow the machine.
#pragma once

#include "ccomctrl.h"
#include "cglobaldata.h"
#include "dialoginputstr.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formsetview.h"
#include "hextext.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "protocol.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "ui_dialoginputstr.h"
#include "ui_formsetview.h"
#include "watchedport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>
#include <functional>
#include <utility>

class ProgramPageSuite : public QObject
{
public:
    ~ProgramPageSuite() override
    {
        if (watched)
            comctrl().setport(watched->real);
    }

protected:
    // A step of the GUI thread the suite saw.
    struct Step {
        enum Kind {
            Asked,           // a request handed to the port: `value` its command, then program and block
            Name,            // a program's name handled: `program`
            Block,           // a block of a program read handled: `program`, `block`
            Written,         // a block write acknowledged: `program`, `block`
            Copied,          // a store's, copy's or link's acknowledgement handled
            Ready,           // a recall's, delete's or reset's ready reply handled
            Setting,         // the page's progress window given `value`, before it lets events in
            Set,             // the page has told that value (progressvalue): events were let in
            DialogSetting,   // a copy or link dialog's progress window given `value`
            Box,             // a box shown: `text` its title, a line break and its text
            Began,           // an operation of the page began: `value` indexes `records`
            Ended,           // and ended
        };
        Step(Kind k, int v = -1, int p = -1, int b = -1, QString t = QString())
            : kind(k), value(v), program(p), block(b), text(std::move(t))
        {
        }
        Kind kind;
        int value;
        int program;
        int block;
        QString text;
        qint64 at = 0;   // ms on the suite's clock
    };
    using Match = std::function<bool(const Step &)>;

    // A program image unlike any other seed's, named "PROG <seed>".
    static QByteArray pattern(int seed)
    {
        using namespace proto;
        QByteArray img(kImageSize, '\0');
        for (int i = 0; i < kImageSize; ++i)
            img[i] = char((i * 7 + seed * 31) & 0xFF);
        img.replace(kImgName, kNameLen, QByteArray("PROG ").append(QByteArray::number(seed)).leftJustified(kNameLen, ' '));
        return img;
    }

    // From initTestCase: the line, its pseudo-terminal, and the box and file
    // handlers, which last for the whole run.
    bool startline()
    {
        line.addProcessor(&proc);
        pty = new PtyLine(&line, this);
        clock.start();
        watched = new WatchedPort(comctrl().serialport, [this](const QByteArray &r) {
            const int len = r.size() > proto::kPosLen ? uint8_t(r.at(proto::kPosLen)) : 0;
            note({Step::Asked, r.size() > proto::kPosCmd ? uint8_t(r.at(proto::kPosCmd)) : -1,
                  len > 0 && r.size() > proto::kPosData ? uint8_t(r.at(proto::kPosData)) : -1,
                  len > 1 && r.size() > proto::kPosData + 1 ? uint8_t(r.at(proto::kPosData + 1)) : -1});
        }, this);
        comctrl().setport(watched);
        // What a reply names (program, block) starts its data.
        const auto named = [this](Step::Kind kind) {
            return [this, kind](const QString &data) {
                const QByteArray b = hexstrtobytes(data);
                note({kind, -1, b.size() > 0 ? uint8_t(b.at(0)) : -1, b.size() > 1 ? uint8_t(b.at(1)) : -1});
            };
        };
        connect(&comctrl(), &CComCtrl::readprogramname, this, named(Step::Name));
        connect(&comctrl(), &CComCtrl::loadcurprogramdata, this, [this, named](const QString &data) {
            named(Step::Block)(data);
            // Block 0's reply raises the ready flag too, just before: that is
            // no command's ready reply.
            const int n = int(steps.size());
            if (steps.at(n - 1).block == 0 && n > 1 && steps.at(n - 2).kind == Step::Ready)
                steps[n - 2].block = 0;
        });
        connect(&comctrl(), &CComCtrl::writeok, this, named(Step::Written));
        connect(&comctrl(), &CComCtrl::loadcopy, this, [this]() { note({Step::Copied}); });
        connect(&comctrl(), &CComCtrl::loadcurprogramisready, this, [this]() { note({Step::Ready}); });
        msgbox::sethandler([this](const msgbox::Shown &s) {
            boxes << s;
            note({Step::Box, -1, -1, -1, s.title + QLatin1Char('\n') + s.text});
            return (s.buttons & answer) ? answer : QMessageBox::Ok;
        });
        FormSetView::setfilechooser([this](QWidget *, bool, const QString &, const QString &, const QString &) {
            return std::exchange(nextfile, QString());
        });
        return pty->isvalid();
    }

    // From init: a processor with its programs reset and no faults, a window
    // on the serial link with it found, selected, connected and read, and the
    // program page shown, with the names it asked for in.
    bool showprograms()
    {
        settings = new TempSettings;
        files = new QTemporaryDir;
        line.resetFaults();
        proc.requests.clear();
        proc.setReplyChecksum(false);
        proc.lockstate = 0;
        proc.handle(EmuLine::request(0x48, 1, proto::kCmdReset, {}));
        proc.requests.clear();
        boxes.clear();
        answer = QMessageBox::Yes;
        if (!shellfixture::showwindow(window))
            return false;
        page = window->findChild<FormSetView *>();
        if (!page)
            return false;
        steps.clear();
        records.clear();
        connect(page, &FormSetView::progressvalue, this, [this](int v) {
            progress << v;
            note({Step::Set, v});
        });
        connect(page->progress.findChild<QProgressBar *>(), &QProgressBar::valueChanged, this,
                [this](int v) { note({Step::Setting, v}); });
        connect(page, &FormSetView::busychanged, this, [this](bool on) {
            if (on) {
                records << recordentries();
                note({Step::Began, int(records.size()) - 1});
            } else {
                note({Step::Ended});
            }
        });
        // The connect waits on the suite's clock; the set-up gives a slow
        // first answer another try.
        if (!shellfixture::connectserial(window, pty, 0x48, 1)
            || shellfixture::showpage<FormSetView>(window, window->pushButton_7) != page)
            return false;
        if (gdata->curdevice->namesloaded != 1) {
            qWarning("program page set-up: the names were not read");
            return false;
        }
        // The last name request may still be on the line: let it land before
        // the counts start.
        if (!QTest::qWaitFor([this]() { return frames(proto::kCmdProgramName) >= proto::kPrograms; },
                             shellfixture::kSetupDeadlineMs)) {
            qWarning("program page set-up: %d names asked", frames(proto::kCmdProgramName));
            return false;
        }
        proc.requests.clear();
        progress.clear();
        return true;
    }

    // From cleanup: the window, the files and the settings gone, whatever
    // the test left. False when the page was still busy.
    bool closeprograms()
    {
        const bool idle = !page || !page->running();
        page = nullptr;
        // The goodbye's reply has the shape the next test starts with.
        proc.setReplyChecksum(false);
        shellfixture::teardown(window);
        delete files;
        files = nullptr;
        delete settings;
        settings = nullptr;
        return idle;
    }

    int frames(uint8_t cmd) const { return int(payloads(cmd).size()); }

    QList<QByteArray> payloads(uint8_t cmd) const
    {
        QList<QByteArray> out;
        for (const QByteArray &r : proc.requests)
            if (uint8_t(r.at(proto::kPosCmd)) == cmd)
                out << r.mid(proto::kPosData, uint8_t(r.at(proto::kPosLen)));
        return out;
    }

    // ---- the order the suite saw ----

    void note(Step s)
    {
        s.at = clock.elapsed();
        steps << s;
    }

    // The first step from `from` (up to `to`, -1 the end) that `m` takes; -1 none.
    int next(int from, const Match &m, int to = -1) const
    {
        const int end = to < 0 ? int(steps.size()) : std::min(to, int(steps.size()));
        for (int i = std::max(from, 0); i < end; ++i)
            if (m(steps.at(i)))
                return i;
        return -1;
    }

    // A request of `cmd` (for `program`, `block` where not -1).
    static Match asked(int cmd, int program = -1, int block = -1)
    {
        return [=](const Step &s) {
            return s.kind == Step::Asked && s.value == cmd && (program < 0 || s.program == program)
                   && (block < 0 || s.block == block);
        };
    }

    // A step of `kind`: with `value` where not -1 (a progress value), or a
    // reply for `program` and `block` where not -1. A ready reply is a
    // command's only where it is no block's.
    static Match is(Step::Kind kind, int value = -1, int program = -1, int block = -1)
    {
        return [=](const Step &s) {
            return s.kind == kind && (value < 0 || s.value == value) && (program < 0 || s.program == program)
                   && (block < 0 || s.block == block) && (kind != Step::Ready || s.block < 0);
        };
    }

    static Match answered(Step::Kind kind, int program, int block = -1) { return is(kind, -1, program, block); }

    // The page's last operation: its Began step, -1 none.
    int lastbegun() const
    {
        for (int i = int(steps.size()) - 1; i >= 0; --i)
            if (steps.at(i).kind == Step::Began)
                return i;
        return -1;
    }

    // The texts of the boxes shown between steps `from` and `to`.
    QStringList boxesbetween(int from, int to) const
    {
        QStringList out;
        for (int i = from; i >= 0 && (i = next(i, is(Step::Box), to)) >= 0; ++i)
            out << steps.at(i).text;
        return out;
    }

    // The boxes shown since step `from`: none, or where `failed` one, a
    // failure's, which asks to try again.
    void checkfailure(int from, bool failed)
    {
        const QStringList shown = boxesbetween(from, -1);
        QVERIFY2(failed ? shown.size() == 1 && shown.first().endsWith(QStringLiteral("\n请再试一次")) : shown.isEmpty(),
                 qPrintable(shown.join(QLatin1Char(','))));
    }

    // A pass that has ended without taking a reply of `m`: the reply is seen
    // to come after step `after`, so the pass missed it because it came late.
    void seenlate(const Match &m, int after, const QString &what)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(next(after + 1, m) >= 0,
                                  qPrintable(what + QStringLiteral(": no answer, late or not")),
                                  shellfixture::kSetupDeadlineMs);
    }

    // Steps `from` to `to` span `pauses` pauses of `pausesms` in all. Load
    // only stretches a pause, but the clock the pauses run on counts whole
    // milliseconds, so each may end up to 1 ms early, and so may this clock.
    // A pass is held pause by pause where the log shows where each ends: a
    // bound on the whole lets a pause left out hide behind the others' overruns.
    void checklasted(int from, int to, int pausesms, int pauses)
    {
        const qint64 lasted = steps.at(to).at - steps.at(from).at;
        QVERIFY2(lasted >= pausesms - pauses - 1,
                 qPrintable(QStringLiteral("%1 ms for pauses of %2 ms (steps %3 to %4)")
                                .arg(lasted).arg(pausesms).arg(from).arg(to)));
    }

    // One pause of `pausems` from each of the steps `asks` to the next, the
    // last one's to step `end`.
    void checkeach(const QList<int> &asks, int end, int pausems)
    {
        for (qsizetype k = 0; k < asks.size(); ++k) {
            checklasted(asks.at(k), k + 1 < asks.size() ? asks.at(k + 1) : end, pausems, 1);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The `pauses` pauses of `pausems` each from step `from`, pause i ending
    // at the i-th step up to `to` that `passend` takes, each held to its own
    // bound. A window that already shows a pass's value does not tell it
    // again, so the first may run on into the second.
    void checkpasses(int from, int to, const Match &passend, int pausems, int pauses)
    {
        QList<int> ends;
        for (int i = next(from + 1, passend, to + 1); i >= 0; i = next(i + 1, passend, to + 1))
            ends << i;
        QVERIFY2(ends.size() == pauses || ends.size() == pauses - 1,
                 qPrintable(QStringLiteral("%1 pauses seen ending, %2 made").arg(ends.size()).arg(pauses)));
        int at = from;
        for (qsizetype k = 0; k < ends.size(); ++k) {
            const int spans = k == 0 ? pauses - int(ends.size()) + 1 : 1;
            checklasted(at, ends.at(k), spans * pausems, spans);
            if (QTest::currentTestFailed())
                return;
            at = ends.at(k);
        }
    }

    // ---- the rows ----

    // Program `program`'s row (1-based, presets after the user programs) as
    // the list shows it: for a user program whether it exists and its name,
    // for a preset its name.
    QString shownentry(int program) const
    {
        const auto text = [](const QTableWidgetItem *item) { return item ? item->text() : QString(); };
        if (program <= proto::kUserPrograms)
            return text(page->ui->progwidget->item(program - 1, 2)) + QLatin1Char('|')
                   + text(page->ui->progwidget->item(program - 1, 3));
        return text(page->ui->effectwidget->item(program - 1 - proto::kUserPrograms, 2));
    }

    // What that row shows once it took the processor's entry.
    QString processorentry(int program) const
    {
        const QString name = QString::fromLatin1(proc.names[program]);
        if (program <= proto::kUserPrograms)
            return (proc.exists[program] ? QStringLiteral("have|") : QStringLiteral("no|")) + name;
        return name;
    }

    // The rows as the device's record holds them, which a row not taken
    // from the processor shows.
    static QStringList recordentries()
    {
        QStringList out;
        const CDeviceData *d = gdata->curdevice;
        for (int n = 1; n <= proto::kPrograms; ++n) {
            const QString name = d->programname(n - 1);
            if (n <= proto::kUserPrograms)
                out << (d->programnames[n - 1].exists ? QStringLiteral("have|") : QStringLiteral("no|")) + name;
            else
                out << name;
        }
        return out;
    }

    // ---- the fixed passes of the earlier builds ----

    // A pass of the operation begun at step `began` that asks for every
    // name, 100 ms apart, and takes the names that answer until the page
    // shows `endvalue` (the refresh's 80, after its last pause; the reset's
    // 95). A name handled after its request and before then shows the
    // processor's entry, every other row the record's as it was; with
    // `counted` (a refresh), the box counts exactly the rows not taken, and
    // none comes when all were. `kept` gets those rows.
    void checknames(int began, int endvalue, bool counted, QList<int> &kept)
    {
        using namespace proto;
        kept.clear();
        QVERIFY2(began >= 0 && steps.at(began).kind == Step::Began, "no operation began");
        const int ended = next(began, is(Step::Ended));
        QVERIFY2(ended >= 0, "the operation did not end");
        std::array<int, kPrograms + 1> at{};
        for (int n = 1, from = began; n <= kPrograms; from = at[n++] + 1) {
            at[n] = next(from, asked(kCmdProgramName), ended);
            QVERIFY2(at[n] >= 0 && steps.at(at[n]).program == n,
                     qPrintable(QStringLiteral("name %1 not asked in turn").arg(n)));
        }
        const int end = next(at[kPrograms] + 1, is(Step::Set, endvalue), ended);
        QVERIFY2(end >= 0, qPrintable(QStringLiteral("no %1 after the last name").arg(endvalue)));
        QCOMPARE(next(at[kPrograms] + 1, asked(kCmdProgramName), ended), -1);
        // Each name's pause runs to the next request, the last one's to the
        // pass's end.
        checkeach(QList<int>(std::begin(at) + 1, std::begin(at) + kPrograms + 1), end, 100);
        if (QTest::currentTestFailed())
            return;
        const QStringList &old = records.at(steps.at(began).value);
        for (int n = 1; n <= kPrograms; ++n) {
            const bool taken = next(at[n] + 1, answered(Step::Name, n), end) >= 0;
            const QString expected = taken ? processorentry(n) : old.at(n - 1);
            QVERIFY2(shownentry(n) == expected,
                     qPrintable(QStringLiteral("program %1 (%2): %3, not %4")
                                    .arg(n).arg(taken ? "in time" : "not in time", shownentry(n), expected)));
            if (!taken)
                kept << n;
        }
        if (!counted)
            return;
        const QStringList shown = boxesbetween(began, ended);
        if (kept.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char(','))));
            return;
        }
        QCOMPARE(shown, QStringList{QStringLiteral("更新程式失败\n%1 个程式名称没有收到\n请再试一次").arg(kept.size())});
    }

    // The page's last operation, a list refresh, held to checknames; the
    // processor got the 40 requests. Its box is taken off `boxes`.
    void checkrefresh(QList<int> &kept)
    {
        const int began = lastbegun();
        checknames(began, 80, true, kept);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(frames(proto::kCmdProgramName), proto::kPrograms);
        if (!kept.isEmpty())
            boxes.clear();
    }

    // The list read again by its button until program `program` took the
    // processor's entry: a refresh is asked again only where the test saw
    // that program's name come after the pass had ended.
    void readlist(int program)
    {
        for (int tries = 0; tries < 3; ++tries) {
            proc.requests.clear();
            page->ui->btn_ref->click();
            QList<int> kept;
            checkrefresh(kept);
            if (QTest::currentTestFailed() || !kept.contains(program))
                return;
            seenlate(answered(Step::Name, program), next(lastbegun(), is(Step::Set, 80)),
                     QStringLiteral("name %1").arg(program));
            if (QTest::currentTestFailed())
                return;
        }
        QFAIL(qPrintable(QStringLiteral("program %1 came late three times").arg(program)));
    }

    // The operation begun at step `began` asked once for program `program`'s
    // name and took only the answer handled before the step `ends` after
    // its pause of `pausems`: the row shows the processor's entry where the
    // name came before, else the record's as it was. `taken` says which.
    void checknameback(int began, int program, const Match &ends, int pausems, bool &taken)
    {
        using namespace proto;
        taken = false;
        QVERIFY2(began >= 0 && steps.at(began).kind == Step::Began, "no operation began");
        const int at = next(began, asked(kCmdProgramName, program));
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("name %1 not asked").arg(program)));
        const int end = next(at + 1, ends);
        QVERIFY2(end >= 0, "the name's pause did not end");
        QCOMPARE(next(at + 1, asked(kCmdProgramName), end), -1);
        checklasted(at, end, pausems, 1);
        if (QTest::currentTestFailed())
            return;
        taken = next(at + 1, answered(Step::Name, program), end) >= 0;
        const QString expected = taken ? processorentry(program) : records.at(steps.at(began).value).at(program - 1);
        QVERIFY2(shownentry(program) == expected,
                 qPrintable(QStringLiteral("%1: %2, not %3").arg(taken ? "in time" : "not in time", shownentry(program), expected)));
        QTRY_VERIFY(payloads(kCmdProgramName).contains(QByteArray(1, char(program))));
    }

    // A command `cmd` sent once from step `from`, its answer (`answer`)
    // polled for; the poll's verdict is taken with no events let in before
    // the step `decides`. `done`: the answer was handled before. A poll that
    // missed it lasted its `pauses` (`pausesms` in all; where `passend` shows
    // each look, each pause its share), and the answer is seen to come after,
    // unless the processor was made never to give it (`answers`).
    void checkpolled(int from, int cmd, Step::Kind answer, const Match &decides, const Match &passend, int pausesms,
                     int pauses, bool answers, bool &done)
    {
        done = false;
        const int sent = next(from, asked(cmd));
        QVERIFY2(sent >= 0, qPrintable(QStringLiteral("command %1 not sent").arg(cmd, 2, 16)));
        QCOMPARE(next(sent + 1, asked(cmd)), -1);
        const int decided = next(sent + 1, decides);
        QVERIFY2(decided >= 0, "no verdict");
        const int came = next(sent + 1, is(answer));
        done = came >= 0 && came < decided;
        if (done)
            return;
        if (passend)
            checkpasses(sent, decided, passend, pausesms / pauses, pauses);
        else
            checklasted(sent, decided, pausesms, pauses);
        if (answers && !QTest::currentTestFailed())
            seenlate(is(answer), decided, QStringLiteral("command %1").arg(cmd, 2, 16));
        // Unless the line lost it on its way, as a test may have it do.
        QTRY_VERIFY(frames(uint8_t(cmd)) + line.lostOfKind.value(uint8_t(cmd)) >= 1);
    }

    // How a read of a program's blocks is paced: block 0 polled for first,
    // its looks at 0..20 on the page's window (`polled`), or asked in the
    // pass; the pause after each re-request; whose progress window marks
    // its end, when given 90 or more (Setting: the page's; DialogSetting).
    struct ReadPace {
        bool polled;
        int rerequestms;
        Step::Kind window;
    };

    // A read of program `program` from step `from`: one pass over the
    // blocks, then at most 11 re-requests, each, as it is handed down, for
    // the lowest block whose reply had not been handled since it was first
    // asked, and none once all were. `complete`: every block handled before
    // the read ended. An incomplete read lasted its re-requests' pauses and
    // a missing block is seen to come late.
    void checkread(int from, int program, const ReadPace &pace, bool &complete)
    {
        using namespace proto;
        complete = false;
        const Match mine = asked(kCmdReadBlock, program);
        const int start = next(from, mine);
        QVERIFY2(start >= 0 && steps.at(start).block == 0, qPrintable(QStringLiteral("program %1 not read").arg(program)));
        const int end = next(start + 1, [w = pace.window](const Step &s) { return s.kind == w && s.value >= 90; });
        QVERIFY2(end >= 0, "the read did not end");
        std::array<int, kBlocks> first{};
        first.fill(-1);
        first[0] = start;
        const auto lowestmissing = [&](int before) {
            return lowestunanswered(first, before, [&](int b, int from, int to) {
                return next(from, answered(Step::Block, program, b), to) >= 0;
            });
        };
        QList<int> sent{0};
        int at = start;
        if (pace.polled) {
            // Each look reads the flag just before the window is given its
            // value; after the last, the poll's verdict is the flag once that
            // value is told.
            const int reply = next(start + 1, answered(Step::Block, program, 0), end);
            const int lastlook = next(start + 1, is(Step::Setting, 20), end);
            const int verdict = next(start + 1, is(Step::Set, 20), end);
            if (reply < 0 || (verdict >= 0 && verdict < reply)) {
                // All 21 looks went by without it: nothing more was asked.
                QCOMPARE(next(start + 1, mine, end), -1);
                checkpasses(start, end, is(Step::Set), 100, 21);
                if (QTest::currentTestFailed())
                    return;
                seenlate(answered(Step::Block, program, 0), end, QStringLiteral("program %1 block 0").arg(program));
                return;
            }
            // The first look after it saw it (none after the last), and the
            // pass followed.
            const int pass = next(start + 1, mine, end);
            int looks = 0;
            for (int i = reply + 1; i < pass; ++i)
                looks += steps.at(i).kind == Step::Setting && steps.at(i).value <= 20 ? 1 : 0;
            QVERIFY2(pass >= 0 && looks == (lastlook >= 0 && lastlook < reply ? 0 : 1),
                     qPrintable(QStringLiteral("%1 looks after block 0").arg(looks)));
        }
        for (int b = 1; b < kBlocks; ++b) {
            at = next(at + 1, mine, end);
            QVERIFY2(at >= 0 && steps.at(at).block == b, qPrintable(QStringLiteral("block %1 not asked in turn").arg(b)));
            first[b] = at;
            sent << b;
        }
        QList<int> asks;   // the re-requests' steps
        for (at = next(at + 1, mine, end); at >= 0; at = next(at + 1, mine, end)) {
            const int missing = lowestmissing(at);
            QVERIFY2(steps.at(at).block == missing,
                     qPrintable(QStringLiteral("block %1 asked again, the lowest missing %2").arg(steps.at(at).block).arg(missing)));
            sent << missing;
            asks << at;
        }
        const int again = int(asks.size());
        QVERIFY2(again <= 11, qPrintable(QString::number(again)));
        const int missing = lowestmissing(end);
        complete = missing < 0;
        QVERIFY2(complete || again == 11, qPrintable(QStringLiteral("%1 re-requests, block %2 missing").arg(again).arg(missing)));
        QTRY_VERIFY2(endswith(blocksof(kCmdReadBlock, program), sent), qPrintable(QStringLiteral("program %1").arg(program)));
        // Each re-request's pause runs to the next one, the last one's to the
        // read's end.
        checkeach(asks, end, pace.rerequestms);
        if (QTest::currentTestFailed())
            return;
        if (complete)
            return;
        seenlate(answered(Step::Block, program, missing), end, QStringLiteral("program %1 block %2").arg(program).arg(missing));
    }

    // A write of program `program` from step `from`: one pass over the
    // blocks, 120 ms apart, the settling pauses, then at most six
    // re-writes, each chosen as the page has shown 82 + its turn: the lowest
    // block whose acknowledgement had not been handled by then since its
    // first write, and none once all were. `ok`: every block acknowledged
    // before the page showed 95, where the verdict is taken. Not ok, a block
    // is seen acknowledged late, unless one the processor never
    // acknowledges (`neveracked`) explains it.
    void checkwrite(int from, int program, int neveracked, bool &ok)
    {
        using namespace proto;
        ok = false;
        const Match mine = asked(kCmdWriteBlock, program);
        const int start = next(from, mine);
        QVERIFY2(start >= 0 && steps.at(start).block == 0, qPrintable(QStringLiteral("program %1 not written").arg(program)));
        const int end = next(start + 1, is(Step::Set, 95));
        QVERIFY2(end >= 0, "the write did not end");
        std::array<int, kBlocks> first{};
        first[0] = start;
        int at = start;
        for (int b = 1; b < kBlocks; ++b) {
            at = next(at + 1, mine, end);
            QVERIFY2(at >= 0 && steps.at(at).block == b, qPrintable(QStringLiteral("block %1 not written in turn").arg(b)));
            first[b] = at;
        }
        const int pass = at;
        const auto lowestmissing = [&](int before) {
            return lowestunanswered(first, before, [&](int b, int from, int to) {
                return next(from, answered(Step::Written, program, b), to) >= 0;
            });
        };
        QList<int> sent;
        for (int b = 0; b < kBlocks; ++b)
            sent << b;
        QList<int> rewrites;   // the re-writes' steps
        for (int r = 0; r < 6; ++r) {
            const int choice = next(pass + 1, is(Step::Set, 82 + r), end);
            QVERIFY2(choice >= 0, qPrintable(QStringLiteral("no %1 before re-write %2").arg(82 + r).arg(r)));
            const int missing = lowestmissing(choice);
            if (missing < 0)
                break;
            const int rewrite = next(choice + 1, mine, end);
            QVERIFY2(rewrite >= 0 && steps.at(rewrite).block == missing,
                     qPrintable(QStringLiteral("re-write %1: block %2, the lowest missing %3")
                                    .arg(r).arg(rewrite >= 0 ? steps.at(rewrite).block : -1).arg(missing)));
            sent << missing;
            rewrites << rewrite;
        }
        const int again = int(rewrites.size());
        int writes = 0;
        for (int i = next(pass + 1, mine, end); i >= 0; i = next(i + 1, mine, end))
            ++writes;
        QVERIFY2(writes == again, qPrintable(QStringLiteral("%1 re-writes, %2 called for").arg(writes).arg(again)));
        // Each pause on its own: 120 ms after each block of the pass, the
        // settling's 100 ms to 80, to 81 and three to 82, each re-write's
        // 100 ms, and the last 100 ms before 95.
        const auto shown = [&](int value) { return next(pass + 1, is(Step::Set, value), end + 1); };
        QList<std::array<int, 4>> pauses;   // from, to, ms, pauses
        for (int b = 0; b + 1 < kBlocks; ++b)
            pauses.append({first[b], first[b + 1], 120, 1});
        pauses.append({pass, shown(75), 120, 1});
        pauses.append({shown(75), shown(80), 100, 1});
        pauses.append({shown(80), shown(81), 100, 1});
        pauses.append({shown(81), shown(82), 300, 3});
        for (int r = 0; r < again; ++r)
            pauses.append({rewrites.at(r), shown(83 + r), 100, 1});
        pauses.append({shown(82 + again), end, 100, 1});
        for (const auto &p : pauses) {
            QVERIFY2(p[0] >= 0 && p[1] > p[0], qPrintable(QStringLiteral("a pause of the write not seen (steps %1 to %2)")
                                                               .arg(p[0]).arg(p[1])));
            checklasted(p[0], p[1], p[2], p[3]);
            if (QTest::currentTestFailed())
                return;
        }
        QTRY_VERIFY2(endswith(blocksof(kCmdWriteBlock, program), sent), qPrintable(QStringLiteral("program %1").arg(program)));
        const int missing = lowestmissing(end);
        ok = missing < 0;
        if (ok || (neveracked >= 0 && next(first[neveracked] + 1, answered(Step::Written, program, neveracked), end) < 0))
            return;
        seenlate(answered(Step::Written, program, missing), end, QStringLiteral("program %1 block %2").arg(program).arg(missing));
    }

    static bool endswith(const QList<int> &all, const QList<int> &tail)
    {
        return all.size() >= tail.size() && all.mid(all.size() - tail.size()) == tail;
    }

    // The blocks of program `program` that the processor got frames of
    // `cmd` for (a read or a write), in order.
    QList<int> blocksof(uint8_t cmd, int program) const
    {
        QList<int> out;
        for (const QByteArray &p : payloads(cmd))
            if (uint8_t(p.at(0)) == program)
                out << uint8_t(p.at(1));
        return out;
    }

    // Program `program` (1-based, presets after the user programs) selected
    // on its tab.
    void select(int program)
    {
        if (program <= proto::kUserPrograms) {
            page->ui->tabWidget->setCurrentIndex(0);
            page->ui->progwidget->selectRow(program - 1);
        } else {
            page->ui->tabWidget->setCurrentIndex(1);
            page->ui->effectwidget->selectRow(program - 1 - proto::kUserPrograms);
        }
    }

    // The store dialog, once it shows, answered: slot `index` (-1 none) and
    // `name` (unless null) taken; below -1, cancelled.
    void answerstoredialog(int index, const QString &name)
    {
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [timer, index, name]() {
            if (auto *dlg = qobject_cast<DialogInputStr *>(QApplication::activeModalWidget())) {
                if (index >= -1)
                    dlg->ui->cbxnewid->setCurrentIndex(index);
                if (!name.isNull())
                    dlg->ui->EditNewName->setText(name);
                QTest::mouseClick(index >= -1 ? dlg->ui->pushButton : dlg->ui->pushButton_2, Qt::LeftButton);
                timer->deleteLater();
            }
        });
        timer->start(20);
    }

    TempSettings *settings = nullptr;
    QTemporaryDir *files = nullptr;
    MainWindow *window = nullptr;
    FormSetView *page = nullptr;
    EmuLine line;
    EmuProcessor proc{0x48, 1};
    PtyLine *pty = nullptr;
    QList<msgbox::Shown> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QString nextfile;
    QList<int> progress;
    WatchedPort *watched = nullptr;
    QElapsedTimer clock;
    QList<Step> steps;
    QList<QStringList> records;   // the record's rows as each operation began
};
