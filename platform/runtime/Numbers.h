#pragma once

#include <numbers>
#include <string>
#include <string_view>

namespace nl {

/// Cuts the fraction off towards zero. NaN gives 0; what is out of range gives the nearest integer there is.
int toInt(double value);

/// Rounds to the nearest integer, halves upward, as safely as `toInt`.
int roundToInt(double value);

/// Reads a decimal or "0x" hexadecimal number, whatever the locale. Blank text is 0; any other text is NaN.
double parseNumber(std::string_view text);

/// `toInt` of `parseNumber`: text that is not a number gives 0.
int parseInt(std::string_view text);

/// The shortest plain decimal form that reads back as the same number: 0.95, 360, 0.005.
std::string formatNumber(double value);

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace nl
