// A pseudo-terminal pair standing in for a serial cable to the emulated
// processors: the program opens the slave by its path as a serial port, and
// the emulated line reads and writes the master. POSIX only.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class EmuLine;
class QSocketNotifier;

class PtyLine : public QObject
{
    Q_OBJECT
public:
    explicit PtyLine(EmuLine *line, QObject *parent = nullptr);
    ~PtyLine() override;

    bool isvalid() const { return master >= 0; }
    QString slavepath() const { return path; }
    // Drops bytes written to the program that it has not read yet.
    void discardinput();
    // Lets every byte the program has written reach the emulator and every
    // reply leave it, then drops the replies nobody read: a port opened next
    // starts on a quiet line. False when the emulator is still busy after
    // `timeoutms`.
    bool settle(int timeoutms);
    // Closes the far end, as an unplugged adapter does: the program's port
    // then fails every read and write.
    void hangup();

private:
    void readmaster();
    void writemaster(const QByteArray &chunk);

    EmuLine *line;
    int master = -1;
    int slave = -1;   // held open so the master never sees the line hang up
    QString path;
    QSocketNotifier *notifier = nullptr;
};
