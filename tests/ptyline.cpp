/*
 * Moves bytes between a pseudo-terminal and an emulated line. A notifier on the master drives
 * readmaster, which feeds the line, and the line's send signal drives writemaster. A descriptor of
 * -1 means the pair is closed or never opened; settle then returns false and writemaster drops its
 * chunk.
 */
#include "ptyline.h"

#include "emu/emuline.h"

#include <QSocketNotifier>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyLine::PtyLine(EmuLine *line, QObject *parent)
    : QObject(parent), line(line)
{
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        master = slave = -1;
        return;
    }
    path = QString::fromLocal8Bit(name);
    // Raw from the start: no echo of what the emulator writes, no line editing.
    termios tio{};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    // Non-blocking, so readmaster can read until nothing is left; its last read would otherwise
    // stall the event loop.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    notifier = new QSocketNotifier(master, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyLine::readmaster);
    connect(line, &EmuLine::send, this, &PtyLine::writemaster);
}

PtyLine::~PtyLine()
{
    // Deleted before the close: left to QObject as a child, it would still watch a closed
    // descriptor.
    delete notifier;
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
}

void PtyLine::hangup()
{
    delete notifier;
    notifier = nullptr;
    if (master >= 0)
        ::close(master);
    if (slave >= 0)
        ::close(slave);
    master = slave = -1;
}

void PtyLine::discardinput()
{
    if (slave >= 0)
        tcflush(slave, TCIFLUSH);
}

bool PtyLine::settle(int timeoutms)
{
    if (master < 0)
        return false;
    readmaster();
    // Reads on each check, since the line cannot know of bytes still waiting in the master.
    if (!QTest::qWaitFor([this]() {
            readmaster();
            return line->pending() == 0;
        }, timeoutms))
        return false;
    readmaster();
    discardinput();
    return true;
}

void PtyLine::readmaster()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) {
            line->receive(QByteArray(buf, int(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return;
    }
}

void PtyLine::writemaster(const QByteArray &chunk)
{
    if (master < 0)
        return;
    qsizetype done = 0;
    while (done < chunk.size()) {
        const ssize_t n = ::write(master, chunk.constData() + done, size_t(chunk.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // With no room, waits up to 100 ms and retries from done: if 6 of 10 bytes went out,
            // the last 4 are offered again.
            pollfd p{master, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return;
        }
    }
}
