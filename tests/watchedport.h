// What the suites that decide a timed pass from the order of what the GUI
// thread did share: a pass-through port that tells each request, and the
// rule a block is chosen by when a pass asks again.
#pragma once

#include "cportbase.h"
#include "protocol.h"

#include <array>
#include <functional>
#include <utility>

// The lowest block whose answer had not been handled before step `before`
// since it was first asked, at step first[b] (-1: not asked yet); -1 when
// every block's was. `answered(b, from, to)`: block b's answer handled in
// steps from..to-1.
template <typename Answered>
int lowestunanswered(const std::array<int, proto::kBlocks> &first, int before, const Answered &answered)
{
    for (int b = 0; b < proto::kBlocks; ++b)
        if (first[b] < 0 || !answered(b, first[b] + 1, before))
            return b;
    return -1;
}

// The port the frame layer made, with every request told as it is handed
// down: in the GUI thread, right where the program chose to send it.
class WatchedPort : public CPortBase
{
public:
    WatchedPort(CPortBase *port, std::function<void(const QByteArray &)> told, QObject *parent)
        : CPortBase(parent), real(port), handed(std::move(told))
    {
        connect(real, &CPortBase::mycom_dataReceived, this, &CPortBase::mycom_dataReceived);
        connect(real, &CPortBase::linequiet, this, &CPortBase::linequiet);
        connect(real, &CPortBase::linkchanged, this, &CPortBase::linkchanged);
        connect(real, &CPortBase::linkdropped, this, &CPortBase::linkdropped);
    }

    bool opencom(const QString &name) override { return real->opencom(name); }
    void closecom() override { real->closecom(); }
    bool isopen() const override { return real->isopen(); }
    void applysettings(int baudrate, int databits, int parity, int stopbits, int flow, int timeoutms) override
    {
        real->applysettings(baudrate, databits, parity, stopbits, flow, timeoutms);
    }
    void createreceivethread() override { real->createreceivethread(); }
    void createsendthread() override { real->createsendthread(); }
    int startreceivethread() override { return real->startreceivethread(); }
    bool hasreader() const override { return real->hasreader(); }
    bool haswriter() const override { return real->haswriter(); }
    void deletethreads() override { real->deletethreads(); }
    void queuebytes(const QByteArray &bytes) override
    {
        handed(bytes);
        real->queuebytes(bytes);
    }
    void setframe(const QByteArray &bytes) override
    {
        handed(bytes);
        real->setframe(bytes);
    }

    CPortBase *const real;

private:
    std::function<void(const QByteArray &)> handed;
};
