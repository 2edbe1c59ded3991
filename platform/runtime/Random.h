#pragma once

#include <cstdint>

namespace nl {

/// The game's one source of chance, so that a seed replays a run exactly.
class Random {
public:
    static void seed(std::uint64_t value);

    /// Uniform in [0, 1).
    static double real();

    /// Uniform between `a` and `b`, in either order.
    static double between(double a, double b) { return a + real() * (b - a); }

    /// Uniform among 0 to `count` - 1; 0 when `count` is 0.
    static int below(int count);
};

} // namespace nl
