/*
 * Gathers small helpers for ranges, ids, times, texts and fades, which keep no state between calls
 * but the latest id.
 */
#include "code/utils/Misc.h"

#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace nl {

double Misc::bounds(double n, double min, double max, bool wrap) {
    if (std::isnan(n)) {
        return 0;
    }
    if (n < min) {
        return wrap ? max : min;
    }
    if (n > max) {
        return wrap ? min : max;
    }
    return n;
}

int Misc::bounds(int n, int min, int max, bool wrap) {
    return toInt(bounds(static_cast<double>(n), static_cast<double>(min), static_cast<double>(max), wrap));
}

std::string Misc::newID() {
    static std::int64_t latest = 0;
    // Two calls within one millisecond, or a clock set back, still give a higher number: 1000 is
    // followed by 1001.
    latest = std::max(Clock::now(), latest + 1);
    return std::to_string(latest);
}

std::string Misc::secondsToTime(int seconds, bool includeSeconds) {
    const std::string time = fmt::format("{}:{:02}", seconds / 3600, seconds % 3600 / 60);
    return includeSeconds ? fmt::format("{}:{:02}", time, seconds % 60) : time;
}

std::string Misc::padded(std::string input, std::size_t length, std::string_view pad) {
    while (input.size() < length && !pad.empty()) {
        // Whole copies go in, so the result may be longer than asked: "7" padded to 4 with "ab"
        // becomes "abab7".
        input.insert(0, pad);
    }
    return input;
}

std::string Misc::properLinebreaks(std::string_view text) {
    return replaced(text, '\r', '\n');
}

int Misc::fadeTrans(Node& node, int fading, const std::function<void()>& end, double speed) {
    node.setAlpha(node.alpha() + speed * fading);
    const bool fadedOut = fading < 0 && node.alpha() == 0;
    if (fadedOut && end) {
        end();
    }
    // A finished fade returns 0, so a caller that passes the result back in stops there, and `end`
    // is not run a second time.
    return fadedOut || (fading > 0 && node.alpha() == 1) ? 0 : fading;
}

} // namespace nl
