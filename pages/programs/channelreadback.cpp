/*
 * Works out what became of a change the processor carries out itself, from its acknowledgement and
 * from the settings read back afterwards. applyandreadback calls the caller's functions in that
 * order and reduces their outcomes to one verdict, which tell turns into a message box or silence.
 * The two waits rest on WaitedRequest and move a progress window the caller owns and has started
 * before.
 */
#include "channelreadback.h"

#include "cglobaldata.h"
#include "msgbox.h"
#include "textplaces.h"

namespace channelreadback {

void startprogress(QProgressDialog &progress, const QString &text, int value)
{
    progress.setWindowTitle(text);
    progress.setLabelText(text);
    // Changing the flags hides a visible window, so they are set before the value that starts its
    // next showing.
    progress.setWindowFlags(Qt::ToolTip);
    progress.setValue(value);
}

Outcome acknowledged(QProgressDialog &progress, byte &flag, const std::function<void()> &send,
                     const WaitTiming &timing, const std::function<void(int)> &aftertry,
                     const std::function<bool()> &stop)
{
    WaitedRequest wait(stop);
    if (wait.run(flag, send, timing, aftertry)) {
        delayms(50);
        return Outcome::Done;
    }
    // A lost acknowledgement is followed by a read-back, which keeps the
    // progress window up.
    if (wait.stopped()) {
        // At its maximum QProgressDialog resets and hides itself by default; no read-back follows
        // here to do that.
        progress.setValue(100);
        return Outcome::Stopped;
    }
    return Outcome::Failed;
}

Outcome readback(QProgressDialog &progress, int first, const BlockReadTiming &timing,
                 const std::function<bool()> &stop, const std::function<void()> &done)
{
    CDeviceData *d = gdata->curdevice;
    WaitedRequest wait(stop);
    const bool complete = blockread::readcurrentsettings(
        d, wait, [&progress, first](int b) { progress.setValue(first + 2 * b); }, timing);
    if (complete) {
        delayms(50);
        progress.setValue(80);
        progress.setValue(90);
        delayms(50);
        // Named before done() runs, so views redrawn from there already find the new name.
        d->name = profile::placetext(profile::textplace::record_onlinename);
        done();
    }
    progress.setValue(100);
    return complete ? Outcome::Done : wait.stopped() ? Outcome::Stopped : Outcome::Failed;
}

void tellreadbackfailure(QWidget *owner)
{
    msgbox::critical(owner, QStringLiteral("加载数据失败"), QStringLiteral("请再试一次"));
}

Verdict applyandreadback(const Change &change)
{
    const Outcome ack = change.acknowledge();
    if (ack == Outcome::Stopped)
        return Verdict::Stopped;
    const Outcome read = change.readback();
    if (read == Outcome::Stopped)
        return Verdict::Stopped;
    if (ack == Outcome::Done)
        return read == Outcome::Done ? Verdict::Confirmed : Verdict::ConfirmedUnread;
    // The record still holds its old settings here, so shown() would judge the change by stale
    // data.
    if (read != Outcome::Done)
        return Verdict::Unknown;
    return change.shown() ? Verdict::Performed : Verdict::NotPerformed;
}

void tell(QWidget *owner, Verdict verdict, const VerdictTexts &texts)
{
    switch (verdict) {
    case Verdict::ConfirmedUnread:
        tellreadbackfailure(owner);
        break;
    case Verdict::Performed:
        msgbox::information(owner, texts.donetitle, texts.donetext);
        break;
    case Verdict::NotPerformed:
        msgbox::critical(owner, texts.failtitle, texts.failtext);
        break;
    case Verdict::Unknown:
        msgbox::critical(owner, texts.failtitle, texts.unknowntext);
        break;
    case Verdict::Confirmed:
    case Verdict::Stopped:
        break;
    }
}

} // namespace channelreadback
