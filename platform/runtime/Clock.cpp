/*
 * Gives the system's time until `simulate` sets a start, and from then on that start plus the
 * steps counted since.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <optional>

namespace nl {
namespace {

std::optional<std::int64_t> simulatedStart;
std::int64_t steps = 0;

} // namespace

std::int64_t Clock::now() {
    using namespace std::chrono;
    if (simulatedStart) {
        // Multiplying first keeps rounding from piling up: 3 steps make 50 ms, not 3 times 16.
        return *simulatedStart + steps * 1000 / STEPS_PER_SECOND;
    }
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::simulate(std::int64_t start) {
    simulatedStart = start;
    steps = 0;
}

void Clock::step() {
    ++steps;
}

} // namespace nl
