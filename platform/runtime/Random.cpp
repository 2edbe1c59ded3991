#include "platform/runtime/Random.h"

#include "platform/runtime/Numbers.h"

#include <cmath>
#include <limits>
#include <random>

namespace nl {
namespace {

std::mt19937_64& engine() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

} // namespace

void Random::seed(std::uint64_t value) {
    engine().seed(value);
}

double Random::real() {
    // The standard distributions differ between libraries; the engine's own bits do not.
    constexpr int BITS = std::numeric_limits<double>::digits;
    return std::ldexp(static_cast<double>(engine()() >> (64 - BITS)), -BITS);
}

int Random::below(int count) {
    return toInt(real() * count);
}

} // namespace nl
