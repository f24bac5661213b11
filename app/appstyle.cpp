#include "appstyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStringList>
#include <QWidget>

bool applystylesheet(QWidget *window)
{
    QFile style(QStringLiteral(":/style/style.txt"));
    if (!style.open(QIODevice::ReadOnly))
        return false;
    // The rules are ASCII; only comments may hold other bytes.
    window->setStyleSheet(QString::fromLatin1(style.readAll()));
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
