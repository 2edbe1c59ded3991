#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace nl {

class Node;

/// Small helpers that the whole game shares.
class Misc {
public:
    /// Clamps `n`; with `wrap`, a value past one end jumps to the other. NaN gives 0.
    static double bounds(double n, double min, double max, bool wrap = false);
    static int bounds(int n, int min, int max, bool wrap = false);

    /// The time in milliseconds, as 13 digits. Never the same twice in a run.
    static std::string newID();

    /// Play time as "1:02", or "1:02:05".
    static std::string secondsToTime(int seconds, bool includeSeconds = false);

    /// Puts `pad` in front of `input` until it is at least `length` long.
    static std::string padded(std::string input, std::size_t length, std::string_view pad = " ");

    /// Turns each carriage return into a line feed.
    static std::string properLinebreaks(std::string_view text);

    /// One step of fading `node` in (+1) or out (-1); `end` runs when it has faded out. Returns the next `fading`.
    static int fadeTrans(Node& node, int fading, const std::function<void()>& end = {}, double speed = 0.1);
};

} // namespace nl
