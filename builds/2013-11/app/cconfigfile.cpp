#include "cconfigfile.h"

#include "msgbox.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

CConfigFile &CConfigFile::instance()
{
    static CConfigFile holder;
    return holder;
}

CConfigFile::CConfigFile()
{
    load();
}

QString CConfigFile::value(const QString &key) const
{
    return entries.value(key);
}

void CConfigFile::load()
{
    entries = readfile();
}

QMap<QString, QString> CConfigFile::readfile()
{
    // Looked for in the working directory only, not beside the program.
    QFile file(QStringLiteral("./config.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        msgbox::information(nullptr, QStringLiteral("File 'config.txt' not found."),
                            QStringLiteral("Current dir is:") + QDir::toNativeSeparators(QDir::currentPath()));
        return {};
    }
    return parse(file);
}

QMap<QString, QString> CConfigFile::parse(QIODevice &file)
{
    static const QRegularExpression blanks(QStringLiteral("[ \t]+"));
    QMap<QString, QString> out;
    QTextStream in(&file);
    // A byte-order mark picks UTF-8, -16 or -32; without one the locale's code page.
    in.setEncoding(QStringConverter::System);
    in.setAutoDetectUnicode(true);
    while (!in.atEnd()) {
        const QStringList parts = in.readLine().split(blanks);
        const int n = parts.size() > 1 ? parts.at(1).toInt() : 0;
        if (n == 1) {
            out.insert(parts.at(0), parts.size() > 2 ? parts.at(2) : QString());
        } else if (n >= 2) {
            QString value;
            int padded = 0;
            for (int i = 0; i < n; ++i) {
                if (in.atEnd()) {
                    // A count beyond the file's end: an empty line for each
                    // missing one, but a huge count pads no further than this.
                    if (++padded > kMaxPadLines)
                        break;
                    value += QLatin1Char('\n');
                    continue;
                }
                value += in.readLine() + QLatin1Char('\n');
            }
            out.insert(parts.at(0), value);
        }
    }
    return out;
}
