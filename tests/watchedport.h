// A pass-through port for the suites that decide a timed pass from the
// order of what the GUI thread did.
#pragma once

#include "cportbase.h"

#include <functional>
#include <utility>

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
