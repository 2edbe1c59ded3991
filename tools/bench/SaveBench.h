#pragma once

#include <benchmark/benchmark.h>

namespace nl {

/// Many save clients, `state.range(0)` of them, save at once to one service on loopback. Counts the saves a second
/// that reach both disks, and fails when the service lacks one that was acknowledged.
void benchmarkConcurrentSaves(benchmark::State& state);

} // namespace nl
