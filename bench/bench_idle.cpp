// Processor time of the whole program while it idles: connected over
// loopback TCP to an emulated processor, the overview shown, nothing edited.
// Every thread counts (GUI, link I/O, workers; the emulated processor is in
// the same process but idles too). Settings live in a temporary folder; only
// 127.0.0.1 is dialled.
#include "cglobaldata.h"
#include "emu/emuline.h"
#include "emu/emuprocessor.h"
#include "linksettings.h"
#include "mainwindow.h"
#include "shellfixture.h"
#include "tcpline.h"
#include "tempsettings.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include "qtbenchmain.h"

#include <sys/resource.h>

namespace {

double cpuseconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_IdleConnected(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    TempSettings settings;
    EmuLine line;
    EmuProcessor processor(0x48, 1);
    line.addProcessor(&processor);
    TcpLine server(&line);
    if (!server.listen()) {
        state.SkipWithError("no loopback server");
        return;
    }
    {
        auto key = linksettings::openkey(linksettings::kTcpKey);
        key->setValue(QLatin1String(linksettings::kTcpFlag), QStringLiteral("TCP"));
        key->setValue(QLatin1String(linksettings::kIp), QStringLiteral("127.0.0.1"));
        key->setValue(QLatin1String(linksettings::kPort), int(server.port()));
    }
    MainWindow *window = shellfixture::makewindow();
    window->show();
    window->readTCPsetting();
    window->finddevice();
    gdata->curmodel = 0x48;
    gdata->curaddress = 1;
    gdata->curslot = 0;
    window->startgui();
    window->connectdevice();
    if (!gdata->curdevice->online) {
        state.SkipWithError("not connected");
        shellfixture::teardown(window);
        return;
    }
    idle(2000);   // replies and repaints of the connect settle

    for (auto _ : state) {
        const double before = cpuseconds();
        idle(seconds * 1000);
        const double used = cpuseconds() - before;
        state.SetIterationTime(used);
        state.counters["cpu_ms"] = used * 1000;
        state.counters["core_pct"] = 100 * used / seconds;
    }
    shellfixture::teardown(window);
}

} // namespace

// One idle minute; the time shown is the processor time it used.
BENCHMARK(BM_IdleConnected)->Arg(60)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return qtbenchmain(argc, argv);
}
