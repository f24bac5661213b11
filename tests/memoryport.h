// An in-memory port under the frame layer: records every request handed to
// it (with its write mode) and, when a line is attached, passes the bytes to
// the emulated processors and their replies back as received chunks.
#pragma once

#include "cportbase.h"

#include <QList>
#include <QTimer>

class EmuLine;

class MemoryPort : public CPortBase
{
    Q_OBJECT
public:
    struct Request {
        QByteArray bytes;
        bool framemode;
    };

    explicit MemoryPort(EmuLine *line = nullptr);

    bool opencom(const QString &name) override;
    void closecom() override;
    bool isopen() const override { return open; }
    void applysettings(int, int, int, int, int, int) override {}
    void createreceivethread() override { reader = true; }
    void createsendthread() override { writer = true; }
    int startreceivethread() override { return reader ? 1 : 3; }
    bool hasreader() const override { return reader; }
    bool haswriter() const override { return writer; }
    void deletethreads() override { reader = writer = false; }
    void queuebytes(const QByteArray &bytes) override;
    void setframe(const QByteArray &bytes) override;

    // Delivers a chunk as if the reader had received it; the line counts as
    // quiet kLineQuietMs after the last one.
    void inject(const QByteArray &chunk);

    QList<Request> requests;
    int writecalls = 0;
    bool open = false;
    bool reader = false;
    bool writer = false;

private:
    EmuLine *line;
    QTimer quiet;
};
