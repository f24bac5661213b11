// The program page's waits in the builds that send every request once and
// then poll its reply flag a fixed number of times (the pauses and counts are
// in pagepolls.h); only the block transfers ask again, for the lowest
// block still missing. Nothing is copied or decoded from a partial read.
#include "formsetview.h"
#include "formsetviewop.h"

#include "ccomctrl.h"
#include "cglobaldata.h"
#include "commands.h"
#include "hextext.h"
#include "msgbox.h"
#include "pagepolls.h"
#include "pollwait.h"
#include "profile.h"
#include "replywait.h"
#include "textplaces.h"
#include "ui_formsetview.h"

#include <algorithm>
#include <bitset>
#include <vector>

using namespace proto;
using namespace pagepolls;

namespace {

QString u8(const char *text) { return QString::fromUtf8(text); }

// A stored or deleted program's row alone is shown again.
constexpr bool kChangeRedrawsList = false;

// The block write's schedule, from the polls' pauses and values.
const pollwait::WriteSchedule &writeschedule()
{
    static const std::vector<pollwait::Step> settle = []() {
        std::vector<pollwait::Step> steps;
        for (const auto &v : kWriteSettle)
            steps.push_back({v[0], v[1]});
        return steps;
    }();
    static const pollwait::WriteSchedule schedule{kWriteSpacingMs, kWriteStep, settle.data(), int(settle.size()),
                                                  kReWritePauseMs, kReWrites, kReWriteFirst,
                                                  {kWriteLast[0], kWriteLast[1]}};
    return schedule;
}

// The values of the poll's passes.
std::function<void(int)> passprogress(FormSetView *page, const Poll &p, void (FormSetView::*set)(int))
{
    return [page, p, set](int i) { (page->*set)(p.first + p.step * i); };
}

} // namespace

// ---- wiring ----

// Nothing of their own: a request for the names is the list's refresh.
void FormSetView::setupwaits() {}

void (FormSetView::*refprogramslot())()
{
    return &FormSetView::on_btn_ref_clicked;
}

// ---- program commands ----

// Names 1..40, one request each and a pause after it; no reply is polled
// for, but the names that answer the requests while they go out are taken.
// They are counted by their program numbers, so a list that stays partly old
// is told rather than shown as read.
void FormSetView::refreshnames()
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_refreshprogress),
                  profile::placetext(profile::textplace::set_refreshprogress), 0);
    std::bitset<kPrograms + 1> arrived;
    const replywait::Scope awaiting;
    const QMetaObject::Connection counting = connect(&comctrl(), &CComCtrl::readprogramname, this, [&arrived, d](const QString &s) {
        if (!replywait::answering() || !replywait::from(d))
            return;
        const QByteArray b = hexstrtobytes(s);
        const int n = b.isEmpty() ? 0 : uint8_t(b.at(0));
        if (n >= 1 && n <= kPrograms)
            arrived.set(size_t(n));
    });
    for (int i = 1; i <= kPrograms && !wait->stopped(); ++i) {
        sendreadprogramname(i);
        delayms(kNamePauseMs);
        setprogress(2 * i);
    }
    disconnect(counting);
    if (wait->stopped())
        return;
    refreshprogram();
    d->namesloaded = 1;
    setprogress(100);
    const int missing = kPrograms - int(arrived.count());
    if (missing > 0) {
        busycursor(false);
        msgbox::warning(this, u8("更新程式失败"),
                        u8("%1 个程式名称没有收到\n请再试一次").arg(missing));
    }
}

// The 26 blocks of the current settings requested in one pass, then the
// missing ones again; decoded into the working copy only when all arrived.
bool FormSetView::readsettings()
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_loadcurrentprogress),
                  profile::placetext(profile::textplace::set_loadcurrentprogress), 0);
    const bool ok = blockread::readcurrentscheduled(
        d, blockread::readschedule(profile::settingsread), *wait,
        {{}, [this](int b) { setprogress(3 * b); }, [this]() { setprogress(80); }});
    if (wait->stopped())
        return false;
    if (!ok) {
        failed(Command::ReadSettings);
        return false;
    }
    setprogress(90);
    delayms(50);
    d->name = profile::placetext(profile::textplace::record_onlinename);
    emit updataallviews();
    setprogress(100);
    return true;
}

void FormSetView::recall(Operation &op, int n)
{
    CDeviceData *d = device();
    startprogress(tr("调用程式..."), profile::placetext(profile::textplace::set_recallprogresslabel), 1);
    op.cursor(true);
    const bool ok = pollwait::poll(d->readyflag, [n]() { sendloadprogram(n); }, kRecall.pause, kRecall.count,
                                   passprogress(this, kRecall, &FormSetView::setprogress),
                                   [&op]() { return op.halted(); });
    if (op.halted())
        return;
    recalled(op, n, ok);
}

// The acknowledgement is looked at after each of the first pauses, then once
// more after a short last one.
void FormSetView::store(Operation &op, int n, const QString &hex)
{
    CDeviceData *d = device();
    op.cursor(true);
    // Only the store's own acknowledgement, while this runs, raises the flag.
    const replywait::Scope awaiting;
    d->copyflag = 0;
    sendsaveprogram(n, hex);
    for (int i = 0; i < kStorePauses && !op.halted(); ++i) {
        delayms(kStorePauseMs);
        if (i < kStoreLooks && d->copyflag)
            break;
    }
    if (op.halted())
        return;
    delayms(kStoreLastPauseMs);
    if (op.halted())
        return;
    changed(op, n, d->copyflag != 0, Command::Store, kChangeRedrawsList);
}

void FormSetView::remove(Operation &op, int n)
{
    CDeviceData *d = device();
    startprogress(tr("程式删除中..."), tr("程式删除中..."), 1);
    op.cursor(true);
    const bool ok = pollwait::poll(d->readyflag, [n]() { senddeleteprogram(n); }, kDelete.pause, kDelete.count,
                                   passprogress(this, kDelete, &FormSetView::setprogress),
                                   [&op]() { return op.halted(); });
    if (op.halted())
        return;
    setprogress(55);
    changed(op, n, ok, Command::Delete, kChangeRedrawsList);
}

// Asked once, then a pause: the name that answers meanwhile is taken.
bool FormSetView::readnameback(Operation &op, int n, Command command)
{
    const replywait::Scope awaiting;
    sendreadprogramname(n);
    delayms(command == Command::Delete ? kDeletedNamePauseMs : kStoreNamePauseMs);
    return !op.halted();
}

void FormSetView::resetall(Operation &op)
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_resetprogress),
                  profile::placetext(profile::textplace::set_resetprogress), 1);
    op.cursor(true);
    const bool ok = pollwait::poll(d->readyflag, []() { sendresetprograms(); }, kReset.pause, kReset.count,
                                   passprogress(this, kReset, &FormSetView::setprogress),
                                   [&op]() { return op.halted(); });
    if (op.halted())
        return;
    setprogress(55);
    if (ok) {
        {
            const replywait::Scope awaiting;
            for (int i = 1; i <= kPrograms && !op.halted(); ++i) {
                sendreadprogramname(i);
                delayms(kResetNamePauseMs);
                setprogress(55 + i);
            }
        }
        if (op.halted())
            return;
        refreshprogram();
        setprogress(100);
        readsettings();
    } else {
        failed(Command::Reset);
    }
}

// ---- program transfer ----

// Program n into the assembly slot: block 0 polled for, blocks 1..25
// requested `spacing` apart, then a pause of `tail` and the re-requests.
// Progress: the polls 0.., 50 with block 0, 50 + b, 80.
bool FormSetView::readblocks(int n, int spacing, int tail)
{
    CDeviceData *d = device();
    const pollwait::Stop stop = [this, d]() { return wait->stopped() || gdata->curdevice != d; };
    auto block0 = [this, d, n, &stop]() {
        const bool first = pollwait::poll(d->readyflag, [n]() { sendreadprogramblock(n, 0); }, kReadFirstBlock.pause,
                                          kReadFirstBlock.count,
                                          passprogress(this, kReadFirstBlock, &FormSetView::setprogress), stop);
        if (!first || stop())
            return false;
        delayms(50);
        setprogress(50);
        return true;
    };
    return blockread::readscheduled(d, n, {spacing, profile::settingsread.rerequests, kReadReRequestMs, tail}, *wait,
                                    {block0, [this](int b) { setprogress(50 + b); }, [this]() { setprogress(80); }});
}

bool FormSetView::readcurrentprogram(int n, bool toworking)
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_readprogramprogress),
                  profile::placetext(profile::textplace::set_readprogramprogress), 1);
    const bool ok = readblocks(n, kReadToWorkingSpacingMs, 50);
    if (wait->stopped())
        return false;
    if (ok && toworking)
        d->storeworking();
    setprogress(100);
    return ok;
}

bool FormSetView::readprogram(int n)
{
    CDeviceData *d = device();
    startprogress(profile::placetext(profile::textplace::set_readallprogresstitle),
                  QString::number(n) + profile::placetext(profile::textplace::set_readallprogresslabel), 1);
    const bool ok = readblocks(n, kReadToSlotSpacingMs, 50);
    if (wait->stopped())
        return false;
    if (ok)
        d->storeprogram(n);
    setprogress(100);
    return ok;
}

// Program p from the upload buffer: one pass over the blocks, then the
// lowest unacknowledged block again; the last block counts like the others.
bool FormSetView::writeprogram(int p, bool allfile)
{
    CDeviceData *d = device();
    // A single program keeps the plain wording; a file of all programs has the
    // build's own.
    startprogress(allfile ? profile::placetext(profile::textplace::set_writeallprogresstitle) : tr("写数据..."),
                  allfile ? QString::number(p) + profile::placetext(profile::textplace::set_writeallprogresslabel)
                          : tr("写数据..."),
                  1);
    const bool ok = pollwait::writeblocks(
        d->blockwritten, [p](int b) { sendprogramblock(b, p); }, writeschedule(), [this](int v) { setprogress(v); },
        [this]() { return wait->stopped(); });
    if (wait->stopped())
        return false;
    if (!ok) {
        failed(Command::Write);
        return false;
    }
    delayms(kWrittenPauseMs);
    {
        const replywait::Scope awaiting;
        sendreadprogramname(p);
        delayms(kWrittenNamePauseMs);
    }
    if (wait->stopped())
        return false;
    refreshsaveedprogram(p - 1);
    setprogress(100);
    return true;
}
