#include "tools/bench/Report.h"

#include <fmt/core.h>

#include <cmath>

namespace nl {

void Report::heading(std::string_view title) {
    fmt::print("\n{}\n", title);
}

void Report::add(const Figure& figure) {
    const bool met = figure.measured <= figure.atMost;
    allMet_ = allMet_ && met;
    fmt::print("  {:<26} {:>6} {:<3} at most {:>3} {:<3} {:<7} {}\n", figure.what,
               std::round(figure.measured * 100) / 100, figure.unit, figure.atMost, figure.unit, met ? "met" : "MISSED",
               figure.note);
    std::fflush(stdout);
}

} // namespace nl
