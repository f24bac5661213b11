/*
 * Logs each outgoing request, then feeds it to the attached line, whose replies come back through
 * inject() as received data; without a line, requests are only logged.
 */
#include "memoryport.h"

#include "emu/emuline.h"
#include "protocol.h"

MemoryPort::MemoryPort(EmuLine *l)
    : line(l)
{
    quiet.setSingleShot(true);
    quiet.setInterval(proto::kLineQuietMs);
    connect(&quiet, &QTimer::timeout, this, &CPortBase::linequiet);
    if (line)
        connect(line, &EmuLine::send, this, &MemoryPort::inject);
}

// Every name opens.
bool MemoryPort::opencom(const QString &)
{
    open = true;
    return true;
}

void MemoryPort::closecom()
{
    deletethreads();
    open = false;
}

void MemoryPort::queuebytes(const QByteArray &bytes)
{
    requests.append({bytes, false});
    // A 9-byte request is one entry in requests but adds 9 to writecalls.
    for (char c : bytes) {
        ++writecalls;
        if (line)
            line->receive(QByteArray(1, c));
    }
}

void MemoryPort::setframe(const QByteArray &bytes)
{
    requests.append({bytes, true});
    ++writecalls;
    if (line)
        line->receive(bytes);
}

void MemoryPort::inject(const QByteArray &chunk)
{
    // Restarts a running countdown, so chunks closer together than kLineQuietMs end in a single
    // linequiet.
    quiet.start();
    emit mycom_dataReceived(chunk);
}
