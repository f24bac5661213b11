#include "appstyle.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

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
