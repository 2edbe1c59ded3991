#pragma once

#include "platform/runtime/Numbers.h"

#include <cmath>

namespace nl {

/// The pulse that makes every highlighted thing throb in step.
class Glow {
public:
    /// Degrees.
    static inline int throb = 0;

    static void pulse() { throb = (throb + 5) % 360; }
    static double glow(double base = 0.6, double range = 0.4) { return std::sin(toRadians(throb)) * range + base; }
};

} // namespace nl
