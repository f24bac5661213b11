// Shared set-up for tests of the device link: a context record, a selected
// device and a memory port under the one frame layer.
#pragma once

#include "ccomctrl.h"
#include "cglobaldata.h"
#include "linkmode.h"
#include "memoryport.h"

#include <QByteArray>
#include <memory>

struct LinkFixture {
    explicit LinkFixture(EmuLine *line = nullptr)
        : port(line)
    {
        gdata = &context;
        context.curdevice = &device;
        device.model = context.curmodel = 0x48;
        device.address = context.curaddress = 1;
        setlinkmode(kLinkSerial);
        port.opencom(QStringLiteral("mem"));
        comctrl().setport(&port);
        comctrl().startthreads();
    }
    ~LinkFixture()
    {
        comctrl().stopthreads();
        comctrl().setport(nullptr);
        setlinkmode(kLinkNone);
        gdata = nullptr;
    }
    LinkFixture(const LinkFixture &) = delete;
    LinkFixture &operator=(const LinkFixture &) = delete;

    CGlobalData context;
    CDeviceData device;
    MemoryPort port;
};

inline QByteArray hexbytes(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}
