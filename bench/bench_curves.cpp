// The parametric-EQ chart's cost: the channel-curve model (9 bands and both
// crossover filters over 399 points) and one full paint of the curve widget.
#include "ccurvewidget.h"
#include "cglobaldata.h"
#include "channelcurve.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "qtbenchmain.h"

namespace {

// An output with every band active (bells and both shelves) and
// Butterworth 48 on both crossover filters: the costliest channel.
void busychannel(CDeviceData &dev, int ch)
{
    for (int k = 0; k < proto::kPeqBands; ++k)
        dev.peq[ch][k] = peqband{byte(k < 7 ? 0 : k == 7 ? 2 : 4), 60 + 38 * k, 200 + 25 * k, 10 + 3 * k};
    dev.flags[ch] = 0;
    dev.hpf[ch - proto::kInputs] = xoverentry{11, 118};
    dev.lpf[ch - proto::kInputs] = xoverentry{11, 330};
}

void BM_ChannelCurve(benchmark::State &state)
{
    CDeviceData dev;
    busychannel(dev, 6);
    for (auto _ : state) {
        curvepoints y = channelcurve(dev, 6);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_ChannelCurve)->Unit(benchmark::kMicrosecond);

void BM_CurveWidgetPaint(benchmark::State &state)
{
    CGlobalData global;
    CDeviceData dev;
    busychannel(dev, 6);
    gdata = &global;
    global.curdevice = &dev;
    global.peqchannel = 6;
    CCurveWidget w;
    w.resize(810, 225);
    w.updateallpoints();
    w.showpointinfo(3);
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::transparent);
        w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(img.constBits());
    }
    gdata = nullptr;
}
BENCHMARK(BM_CurveWidgetPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return qtbenchmain(argc, argv);
}
