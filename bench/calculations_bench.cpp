// Time of computeDerived, the first stage of every redraw: the start-up design, and the longest
// loops it can make (a tiny ratio whose repeat counts run to the 9999 cap, with 50 reversal
// points searched at every repeat).
//
// Medians: calculations_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "model/calculations.h"
#include "model/defaults.h"

#include <benchmark/benchmark.h>

namespace weftora {
namespace {

DesignRecord longestLoops() {
    DesignRecord d = startupState().design;
    d.RepeatRatio = Value::dbl(0.001);
    d.ShwooshIncrement = Value::dbl(0.001);
    d.ReversalCount = kMaxReversals;
    // Points beyond the end of the weft would be trimmed; these lie within the first repeats.
    for (int i = 1; i <= kMaxReversals; ++i)
        d.ReversalPoints[i] = static_cast<float>(i * 3);
    return d;
}

void run(benchmark::State& bench, DesignRecord d) {
    const int reversals = d.ReversalCount;
    for (auto _ : bench) {
        d.ReversalCount = reversals; // the trimming may lower it, and changes nothing else
        Derived q;
        computeDerived(d, q);
        benchmark::DoNotOptimize(q);
    }
}

void StartUp(benchmark::State& bench) {
    run(bench, startupState().design);
}

void LongestLoops(benchmark::State& bench) {
    run(bench, longestLoops());
}

BENCHMARK(StartUp);
BENCHMARK(LongestLoops)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace weftora

BENCHMARK_MAIN();
