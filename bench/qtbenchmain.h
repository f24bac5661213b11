// The main of a benchmark that needs widgets: an offscreen application
// object around Google Benchmark's own main.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

inline int qtbenchmain(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
