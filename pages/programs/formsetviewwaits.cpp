// The full build's waits of the program page: every request is a waited
// request with its tries and time-out, and a block read or write waits for
// each block in turn.
#include "formsetview.h"
#include "formsetviewop.h"

#include "cglobaldata.h"
#include "commands.h"
#include "profile.h"
#include "ui_formsetview.h"

#include <QPushButton>

#include <algorithm>

using namespace proto;

namespace {

namespace timing {
constexpr WaitTiming kNames{100, 2000, 3};
constexpr WaitTiming kRecall{100, 4000, 4};
constexpr WaitTiming kStore{100, 3000, 4};
constexpr WaitTiming kStoreName{150, 2000, 3};
constexpr WaitTiming kDelete{100, 2000, 4};
constexpr WaitTiming kDeleteName{120, 2000, 3};
constexpr WaitTiming kReset{100, 15000, 4};
constexpr WaitTiming kResetName{100, 2000, 3};
constexpr BlockReadTiming kReadToWorking{{100, 3000, 4}, {100, 2000, 3}};
constexpr BlockReadTiming kReadToSlot{{100, 3000, 4}, {100, 2000, 4}};
constexpr WaitTiming kWriteSingle{120, 2000, 3};
constexpr WaitTiming kWriteAll{120, 2000, 4};
constexpr WaitTiming kWriteName{100, 2000, 3};
} // namespace timing

// A stored or deleted program's row is shown again, then every row.
constexpr bool kChangeRedrawsList = true;

// Holds when none of the kBlocks flags is zero. Any non-zero value counts as set, and one clear
// flag is enough to fail it.
bool allset(const byte *flags)
{
    return std::all_of(flags, flags + kBlocks, [](byte f) { return f != 0; });
}

} // namespace

// ---- wiring ----

// The automatic refresh keeps its by-name slot; this never-shown button is
// what the by-name connection finds for it.
void FormSetView::setupwaits()
{
    auto *ref1 = new QPushButton(this);
    // Qt matches on_btn_ref1_clicked to a child object called btn_ref1, so the name has to be in
    // place before the form's slots are connected. The page is the parent and deletes the button.
    ref1->setObjectName(QStringLiteral("btn_ref1"));
    ref1->hide();
}

// The names are read once per connection, by their own slot.
void (FormSetView::*refprogramslot())()
{
    return &FormSetView::on_btn_ref1_clicked;
}

// ---- program commands ----

void FormSetView::refreshnames()
{
    // Needs a live Operation in the caller: its constructor points `wait` at the request used
    // here, and its destructor sets it back to null.
    CDeviceData *d = device();
    startprogress(tr("更新程式列表"), tr("更新程式列表"), 0);
    // Program numbers start at 1. A name that doesn't arrive doesn't end the loop; only a stop
    // does. With 30 programs the progress climbs from 2 to 60, and the jump to 100 comes after the
    // table is redrawn.
    for (int i = 1; i <= kPrograms && !wait->stopped(); ++i) {
        wait->run(d->nameflag, [i]() { sendreadprogramname(i); }, timing::kNames);
        setprogress(2 * i);
    }
    // Leaving here keeps namesloaded clear, so after a closed window the next call of the slot
    // starts again from program 1.
    if (wait->stopped())
        return;
    delayms(100);
    refreshprogram();
    d->namesloaded = 1;
    setprogress(100);
}

void FormSetView::on_btn_ref1_clicked()
{
    // Tested before the guard is built, so a call with nothing to do emits no busychanged.
    if (!device()->online || device()->namesloaded)
        return;
    Operation op(this);
    if (op.refused())
        return;
    refreshnames();
}

// The current settings into the working copy, decoded; a read that misses a
// block leaves the record as it was and says so.
bool FormSetView::readsettings()
{
    CDeviceData *d = device();
    startprogress(tr("加载当前数据..."), tr("加载当前数据..."), 0);
    const bool ok = blockread::readcurrentsettings(d, *wait, [this](int b) { setprogress(3 * b); },
                                                   blockread::waitedtiming(profile::settingsread));
    // The stop is tested before the result, because a closed window also ends the read and must
    // not bring up the failure box.
    if (wait->stopped())
        return false;
    if (!ok) {
        failed(Command::ReadSettings);
        return false;
    }
    delayms(50);
    setprogress(80);
    setprogress(90);
    delayms(50);
    // The name is set before the signal, so views that redraw on updataallviews find it already in
    // the record.
    d->name = QStringLiteral("Online Data");
    emit updataallviews();
    setprogress(100);
    return true;
}

void FormSetView::recall(Operation &op, int n)
{
    CDeviceData *d = device();
    startprogress(tr("调用程式..."), tr("调用..."), 1);
    op.cursor(true);
    // The callback's progress starts at 35 and rises by 5, for example 50 for t = 3, which stays
    // below the 90 given after the wait.
    wait->run(d->readyflag, [n]() { sendloadprogram(n); }, timing::kRecall,
              [this](int t) { setprogress(35 + 5 * t); });
    if (op.halted())
        return;
    delayms(100);
    setprogress(90);
    delayms(100);
    // The flag is read only now, after two more pauses, so an acknowledgement that arrives during
    // them still counts as success.
    recalled(op, n, d->readyflag != 0);
}

void FormSetView::store(Operation &op, int n, const QString &hex)
{
    CDeviceData *d = device();
    op.cursor(true);
    // No progress window is opened for a store, which is why failed() and changed() leave the
    // progress alone for this command. `hex` is captured by value, so a repeated request sends the
    // same text.
    wait->run(d->copyflag, [n, hex]() { sendsaveprogram(n, hex); }, timing::kStore);
    if (op.halted())
        return;
    delayms(50);
    changed(op, n, d->copyflag != 0, Command::Store, kChangeRedrawsList);
}

void FormSetView::remove(Operation &op, int n)
{
    CDeviceData *d = device();
    startprogress(tr("程式删除中..."), tr("程式删除中..."), 1);
    op.cursor(true);
    wait->run(d->readyflag, [n]() { senddeleteprogram(n); }, timing::kDelete,
              [this](int t) { setprogress(36 + 3 * t); });
    if (op.halted())
        return;
    delayms(50);
    setprogress(55);
    // As in store(), the flag is looked at after the pause, and changed() decides between reading
    // the name back and the box.
    changed(op, n, d->readyflag != 0, Command::Delete, kChangeRedrawsList);
}

bool FormSetView::readnameback(Operation &op, int n, Command command)
{
    const bool deleted = command == Command::Delete;
    // The result of the wait is not passed on: the return value tells only whether the window
    // closed. changed() therefore redraws the row whether or not the name reply came.
    wait->run(device()->nameflag, [n]() { sendreadprogramname(n); }, deleted ? timing::kDeleteName : timing::kStoreName,
              [this, deleted](int) {
                  if (deleted)
                      setprogress(80);
              });
    if (op.halted())
        return false;
    delayms(deleted ? 80 : 100);
    return true;
}

void FormSetView::resetall(Operation &op)
{
    CDeviceData *d = device();
    startprogress(tr("重置中..."), tr("重置中..."), 1);
    op.cursor(true);
    wait->run(d->readyflag, []() { sendresetprograms(); }, timing::kReset,
              [this](int t) { setprogress(40 + 5 * t); });
    if (op.halted())
        return;
    setprogress(55);
    // After a reset each stored name may differ, so all are read again before the table is
    // redrawn. With 30 programs the progress runs from 56 to 85.
    if (d->readyflag) {
        for (int i = 1; i <= kPrograms && !op.halted(); ++i) {
            wait->run(d->nameflag, [i]() { sendreadprogramname(i); }, timing::kResetName);
            setprogress(i + 55);
        }
        if (op.halted())
            return;
        delayms(50);
        refreshprogram();
        setprogress(100);
        // Comes last because readsettings() starts a progress run of its own from 0 and shows its
        // own box if it fails.
        readsettings();
    } else {
        failed(Command::Reset);
    }
}

// ---- program transfer ----

bool FormSetView::readblocks(int n, const BlockReadTiming &t, const std::function<void(int)> &afterblock)
{
    CDeviceData *d = device();
    d->readyflag = 0;
    return blockread::readimage(d, n, t, *wait, afterblock);
}

bool FormSetView::readcurrentprogram(int n, bool toworking)
{
    CDeviceData *d = device();
    startprogress(tr("加载设备程式数据..."), tr("加载设备程式数据..."), 1);
    const bool ok = readblocks(n, timing::kReadToWorking, [this](int b) { setprogress(b == 0 ? 50 : b + 50); });
    if (wait->stopped())
        return false;
    // No box here, unlike readsettings(): the caller learns of the failure from the return value,
    // and the working copy has not been touched.
    if (!ok) {
        setprogress(100);
        return false;
    }
    delayms(50);
    setprogress(80);
    delayms(100);
    if (toworking)
        d->storeworking();
    delayms(50);
    setprogress(85);
    delayms(50);
    setprogress(90);
    delayms(100);
    setprogress(100);
    return true;
}

bool FormSetView::readprogram(int n)
{
    CDeviceData *d = device();
    startprogress(tr("加载所有程式数据..."), QString::number(n) + tr(" ::加载数据..."), 1);
    const bool ok = readblocks(n, timing::kReadToSlot, [this](int b) { setprogress(b == 0 ? 50 : b + 50); });
    if (wait->stopped())
        return false;
    if (!ok) {
        setprogress(100);
        return false;
    }
    for (int v = 77; v <= 80; ++v) {
        delayms(80);
        setprogress(v);
    }
    delayms(100);
    // Reached only with a complete image, so a failed or stopped read leaves the program's slot as
    // it was.
    d->storeprogram(n);
    delayms(50);
    setprogress(90);
    delayms(50);
    setprogress(95);
    delayms(100);
    setprogress(100);
    return true;
}

// Program p from the upload buffer, block by block; every block, the last
// one too, counts only once the processor acknowledged it.
bool FormSetView::writeprogram(int p, bool allfile)
{
    CDeviceData *d = device();
    startprogress(tr("写数据..."), allfile ? QString::number(p) + tr(" ::写数据...") : tr("写数据..."), 1);
    // Cleared up front because the verdict below looks at the whole array; flags left from an
    // earlier write would pass for acknowledgements of this one.
    std::fill(std::begin(d->blockwritten), std::end(d->blockwritten), byte(0));
    const WaitTiming &t = allfile ? timing::kWriteAll : timing::kWriteSingle;
    for (int b = 0; b < kBlocks; ++b) {
        // Each block waits for its own acknowledgement, not for any block's.
        const bool ok = wait->run(d->blockwritten[b], [b, p]() { sendprogramblock(b, p); }, t);
        if (wait->stopped())
            return false;
        setprogress(3 * b);
        if (!ok)
            break;
    }
    // Progress values after the blocks, 100 apart in delay; -1 is a pause without a value. A
    // single write shows 80, 85, 92, 95, one of all programs 80, 83, 85, 95.
    const int after[] = {80, allfile ? 83 : 85, -1, allfile ? 85 : 92, 95};
    for (int v : after) {
        delayms(100);
        if (v >= 0)
            setprogress(v);
    }
    // If block 5 fails, the loop breaks and blocks 6 onwards stay clear, so the write fails here.
    // If only the last block was late, its acknowledgement can still arrive during the pauses
    // above and the write succeeds.
    if (!allset(d->blockwritten)) {
        failed(Command::Write);
        return false;
    }
    wait->run(d->nameflag, [p]() { sendreadprogramname(p); }, timing::kWriteName, [this](int) { setprogress(95); });
    if (wait->stopped())
        return false;
    if (allfile)
        delayms(80);
    // Rows count from 0, programs from 1.
    refreshsaveedprogram(p - 1);
    refreshprogram();
    setprogress(100);
    return true;
}
