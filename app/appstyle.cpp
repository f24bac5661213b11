#include "appstyle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace {

// Qt opens a combo box's list as wide as the box, and a narrow box (the
// limiter's knee boxes) cuts its rows at the right. The list is widened as
// it opens, before it is on screen, to its widest row, and kept on screen.
class ListWidth : public QObject
{
public:
    explicit ListWidth(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kName));
    }

    static constexpr const char *kName = "listwidth";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *list = static_cast<QWidget *>(watched);
            if (list->isWindow())
                if (auto *box = qobject_cast<QComboBox *>(list->parentWidget()))
                    widen(box->view(), list);
        }
        return false;
    }

private:
    static void widen(QAbstractItemView *view, QWidget *list)
    {
        // The frames, margins and scroll bar around the rows.
        const int around = list->width() - view->viewport()->width();
        const int wanted = view->sizeHintForColumn(0) + around;
        if (wanted <= list->width())
            return;
        QRect r = list->geometry();
        r.setWidth(wanted);
        if (const QScreen *screen = list->screen()) {
            const QRect room = screen->availableGeometry();
            if (r.right() > room.right())
                r.moveRight(room.right());
            if (r.left() < room.left())
                r.moveLeft(room.left());
        }
        list->setGeometry(r);
    }
};

}

QString stylesheettext(bool *ok)
{
    QFile shared(QStringLiteral(":/style/style.txt"));
    const bool opened = shared.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return QString();
    // The rules are ASCII; only comments may hold other bytes.
    QString sheet = QString::fromLatin1(shared.readAll());
    QFile own(QStringLiteral(":/style/build.txt"));
    if (own.open(QIODevice::ReadOnly))
        sheet += QLatin1Char('\n') + QString::fromLatin1(own.readAll());
    return sheet;
}

bool applystylesheet(QWidget *window)
{
    bool ok = false;
    const QString sheet = stylesheettext(&ok);
    if (!ok)
        return false;
    window->setStyleSheet(sheet);
    if (!qApp->findChild<QObject *>(QLatin1String(ListWidth::kName), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new ListWidth(qApp));
    return true;
}

void mapwindowsfonts()
{
    // Metric-compatible with Arial, so the forms' fixed sizes hold.
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    const QStringList cjk = {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("Droid Sans Fallback")};
    for (const char *name : {"宋体", "华文宋体", "SimSun", "STSong", "黑体", "SimHei", "微软雅黑", "Microsoft YaHei"})
        QFont::insertSubstitutions(QString::fromUtf8(name), cjk);
    // What the forms give no font (scale marks, knee boxes, band labels, and
    // every widget with a style sheet of its own, which inherits no font)
    // was laid out in Windows' dialog font, 8 points (11 pixels at 96 DPI).
    // The desktop's default here is a wider face at 9 points, which overruns.
    const QString dialogfont = QStringLiteral("MS Shell Dlg 2");
    QFont::insertSubstitutions(dialogfont, QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")} + cjk);
    QApplication::setFont(QFont(dialogfont, 8));
}
