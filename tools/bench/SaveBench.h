#pragma once

#include <benchmark/benchmark.h>

namespace nl {

/// Many save clients, `state.range(0)` of them, save at once to one service on loopback. Counts the saves a second
/// that reach both disks, and fails when the service lacks one that was acknowledged.
void benchmarkConcurrentSaves(benchmark::State& state);
/// The same while strangers at other network addresses hold a thousand silent connections, trickle on three hundred
/// more and send heads that never end.
void benchmarkConcurrentSavesUnderAttack(benchmark::State& state);

} // namespace nl
