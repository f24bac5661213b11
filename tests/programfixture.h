// What the suites of the program page in the main window share: an emulated
// 4-in/8-out processor behind a pseudo-terminal, the window connected to it
// with the program page shown, the boxes it shows kept and answered, the file
// it asks for handed over, and the frames the processor got. A suite derives
// its test class from ProgramPageSuite and sets its clock itself.
#pragma once

#include "cglobaldata.h"
#include "dialoginputstr.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "formsetview.h"
#include "mainwindow.h"
#include "msgbox.h"
#include "protocol.h"
#include "ptyline.h"
#include "shellfixture.h"
#include "tempsettings.h"
#include "ui_dialoginputstr.h"
#include "ui_formsetview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <utility>

class ProgramPageSuite : public QObject
{
protected:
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
        msgbox::sethandler([this](const msgbox::Shown &s) {
            boxes << s;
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
        connect(page, &FormSetView::progressvalue, this, [this](int v) { progress << v; });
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

    // Program `program`'s row (1-based, presets after the user programs) as
    // the list shows it: for a user program whether it exists and its name,
    // for a preset its name.
    QString shownentry(int program) const
    {
        if (program <= proto::kUserPrograms)
            return page->ui->progwidget->item(program - 1, 2)->text() + QLatin1Char('|')
                   + page->ui->progwidget->item(program - 1, 3)->text();
        return page->ui->effectwidget->item(program - 1 - proto::kUserPrograms, 2)->text();
    }

    // What that row shows once it took the processor's entry.
    QString processorentry(int program) const
    {
        const QString name = QString::fromLatin1(proc.names[program]);
        if (program <= proto::kUserPrograms)
            return (proc.exists[program] ? QStringLiteral("have|") : QStringLiteral("no|")) + name;
        return name;
    }

    QStringList shownentries() const
    {
        QStringList out;
        for (int n = 1; n <= proto::kPrograms; ++n)
            out << shownentry(n);
        return out;
    }

    // A list refresh has ended; `before` the rows it showed until then. The
    // build takes only the names that answer while its requests go out, so
    // on a loaded machine a name may come after the pass and be missing.
    // Each row shows the processor's entry or still its old one, and the
    // page's box counts the rows not taken: exactly, where the old entry
    // differs from the processor's; where they are the same, the row may
    // count either way. `kept` gets the programs whose row is told to have
    // stayed old. The box is taken off `boxes`.
    void checkrefresh(const QStringList &before, QList<int> &kept)
    {
        kept.clear();
        int alike = 0;
        for (int n = 1; n <= proto::kPrograms; ++n) {
            const QString shown = shownentry(n);
            if (before.at(n - 1) == processorentry(n)) {
                ++alike;
                QCOMPARE(shown, before.at(n - 1));
            } else if (shown != processorentry(n)) {
                QVERIFY2(shown == before.at(n - 1), qPrintable(QStringLiteral("program %1: %2").arg(n).arg(shown)));
                kept << n;
            }
        }
        QTRY_COMPARE(frames(proto::kCmdProgramName), proto::kPrograms);
        if (kept.isEmpty() && boxes.isEmpty())
            return;
        QVERIFY2(boxes.size() == 1, qPrintable(QString::number(boxes.size())));
        const msgbox::Shown box = boxes.takeFirst();
        QCOMPARE(box.title, QStringLiteral("更新程式失败"));
        const QString tail = QStringLiteral(" 个程式名称没有收到\n请再试一次");
        QVERIFY2(box.text.endsWith(tail), qPrintable(box.text));
        bool number = false;
        const int missing = box.text.chopped(tail.size()).toInt(&number);
        QVERIFY2(number && missing >= kept.size() && missing <= kept.size() + alike,
                 qPrintable(QStringLiteral("%1 (%2 rows kept, %3 alike)").arg(box.text).arg(kept.size()).arg(alike)));
    }

    // The list read again by its button, as checkrefresh holds it; program
    // `program`, asked early in the pass, took the processor's entry.
    void readlist(int program)
    {
        const QStringList before = shownentries();
        proc.requests.clear();
        page->ui->btn_ref->click();
        QList<int> kept;
        checkrefresh(before, kept);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(shownentry(program), processorentry(program));
    }

    // An operation that asks once for program `program`'s name and takes
    // only the answer that comes within a fixed pause has ended: the name
    // was asked for, and the row shows the processor's entry or, where a
    // loaded machine answered after the pause (the build drops that answer,
    // as it means to), still `before`. `taken` says which.
    void checknameback(int program, const QString &before, bool &taken)
    {
        taken = false;
        QTRY_COMPARE(frames(proto::kCmdProgramName), 1);
        QCOMPARE(int(uint8_t(payloads(proto::kCmdProgramName).first().at(0))), program);
        const QString shown = shownentry(program);
        taken = shown == processorentry(program);
        QVERIFY2(taken || shown == before, qPrintable(shown));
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

    // A block transfer on the build's fixed schedule: one pass over the
    // blocks in order, then at most `again` more, each for the lowest block
    // still missing, so never a lower one than the last. On a loaded
    // machine a block may answer after its pause and go out once more; the
    // pass and the bound hold at any speed.
    static void checkpass(const QList<int> &blocks, int again)
    {
        QVERIFY2(blocks.size() >= proto::kBlocks && blocks.size() <= proto::kBlocks + again,
                 qPrintable(QString::number(blocks.size())));
        for (int b = 0; b < proto::kBlocks; ++b)
            QCOMPARE(blocks.at(b), b);
        for (int i = proto::kBlocks + 1; i < blocks.size(); ++i)
            QVERIFY2(blocks.at(i) >= blocks.at(i - 1), qPrintable(QStringLiteral("block %1 after %2").arg(blocks.at(i)).arg(blocks.at(i - 1))));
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
};
