// How the page's program commands end once their waits are over, the same
// whatever form the build's waits take: what a command that was carried out
// shows or reads next, and the box of one that failed.
#include "formsetview.h"
#include "formsetviewop.h"

#include "cglobaldata.h"
#include "msgbox.h"
#include "textplaces.h"

void FormSetView::recalled(Operation &op, int n, bool done)
{
    setprogress(100);
    op.cursor(false);
    if (!done) {
        failed(Command::Recall);
        return;
    }
    device()->curprogram = byte(n);
    delayms(50);
    op.cursor(true);
    readsettings();
}

void FormSetView::changed(Operation &op, int n, bool done, Command command, bool wholelist)
{
    if (!done) {
        failed(command);
        return;
    }
    if (!readnameback(op, n, command))
        return;
    refreshsaveedprogram(n - 1);
    if (wholelist)
        refreshprogram();
    if (command != Command::Store)
        setprogress(100);
    op.cursor(false);
}

void FormSetView::failed(Command command)
{
    // A store shows no progress window; a recall has closed its own.
    if (command != Command::Store && command != Command::Recall)
        setprogress(100);
    busycursor(false);
    const QString again = QStringLiteral("请再试一次");
    if (command == Command::ReadSettings) {
        msgbox::warning(this, QStringLiteral("加载数据失败"), again);
        return;
    }
    using profile::textplace;
    const textplace title = command == Command::Recall ? textplace::set_recallfailedtitle
                            : command == Command::Store ? textplace::set_storefailedtitle
                            : command == Command::Delete ? textplace::set_deletefailedtitle
                            : command == Command::Reset ? textplace::set_resetfailedtitle
                                                        : textplace::set_writefailedtitle;
    msgbox::critical(this, profile::placetext(title), again);
}
