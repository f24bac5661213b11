// The graphic EQ's response curve: 31 peaking bands over the 399 points of
// the frequency table, as every paint of the view computes it.
#include "geqcurve.h"

#include <benchmark/benchmark.h>

static void BM_GeqCurve(benchmark::State &state)
{
    double db[proto::kGeqBands];
    for (int n = 0; n < proto::kGeqBands; ++n)
        db[n] = ((n * 7) % 46 - 30) * 0.5;
    int ys[kFreqCodes];
    for (auto _ : state) {
        geqcurve(db, 1u << 5, ys);
        benchmark::DoNotOptimize(ys);
    }
}
BENCHMARK(BM_GeqCurve)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
