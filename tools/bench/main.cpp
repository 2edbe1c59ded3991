#include "tools/bench/SaveBench.h"

#include <benchmark/benchmark.h>

BENCHMARK(nl::benchmarkConcurrentSaves)
    ->Name("ConcurrentSaves")
    ->ArgName("clients")
    ->Arg(100)
    ->Iterations(5)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
