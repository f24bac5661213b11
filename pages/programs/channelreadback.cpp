#include "channelreadback.h"

#include "cglobaldata.h"
#include "msgbox.h"

namespace channelreadback {

void startprogress(QProgressDialog &progress, const QString &text, int value)
{
    progress.setWindowTitle(text);
    progress.setLabelText(text);
    progress.setWindowFlags(Qt::ToolTip);
    progress.setValue(value);
}

bool readback(QWidget *owner, QProgressDialog &progress, int first, const BlockReadTiming &timing,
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
        d->name = QStringLiteral("Online Data");
        done();
    }
    progress.setValue(100);
    if (!complete && !wait.stopped())
        msgbox::critical(owner, QStringLiteral("加载数据失败"), QStringLiteral("请再试一次"));
    return complete;
}

} // namespace channelreadback
