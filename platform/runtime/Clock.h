#pragma once

#include <cstdint>

namespace nl {

/// The fixed step that moves everything, and the calendar time.
class Clock {
public:
    static constexpr int STEPS_PER_SECOND = 60;
    static constexpr double STEP_SECONDS = 1.0 / STEPS_PER_SECOND;
    /// Steps do not add up exactly in binary; a moment counts as reached when it is no further off than this.
    static constexpr double SLACK_SECONDS = 1e-6;

    /// Milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t now();

    /// From here on, `now` starts at `start` and moves only with `step`, so that a run can be replayed.
    static void simulate(std::int64_t start);

    static void step();
};

} // namespace nl
