// The configuration of this build: "config.txt" in the working directory,
// read once at the first lookup and never written back. Its "Title" names
// the main window and its "AboutText" fills the About box.
//
// Each line is cut at runs of blanks (spaces, tabs); empty parts count. An
// entry line holds the key, a count n and, for n = 1, a one-word value; for
// n of 2 or more the value is the next n lines, each ended by a line feed.
// Other lines are skipped. The last entry of a key wins.
#pragma once

#include <QMap>
#include <QString>

class QIODevice;

class CConfigFile
{
public:
    static CConfigFile &instance();
    // The text stored for `key`, empty when there is none.
    QString value(const QString &key) const;

    // Reads "config.txt" of the working directory, as the first lookup does;
    // a file that cannot be opened is reported in a box and gives no entries.
    static QMap<QString, QString> readfile();
    // The entries of an open file; what readfile reads. A file too short for
    // a multi-line value gets at most kMaxPadLines empty lines for it.
    static QMap<QString, QString> parse(QIODevice &file);
    static constexpr int kMaxPadLines = 1024;

private:
    CConfigFile();
    void load();

    QMap<QString, QString> entries;
};
