/*
 * Converts between numbers and text regardless of locale. NaN marks text that is not a number,
 * until `toInt` makes it 0.
 */
#include "platform/runtime/Numbers.h"

#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace nl {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

template <class Number, class Format>
double readWhole(std::string_view text, Format format) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value, format);
    // The whole text must be used up, so "12px" gives NaN, as does a value too large for the type.
    return error == std::errc{} && end == last ? static_cast<double>(value) : NOT_A_NUMBER;
}

} // namespace

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined, hence the test and the clamp: 3e9
    // gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value) {
    // Flooring sends halves upward on both sides of zero: 2.5 gives 3 and -2.5 gives -2.
    return toInt(std::floor(value + 0.5));
}

double parseNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) {
        return 0;
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // from_chars takes no "0x", so it is cut off: "0x1F" gives 31, and "0x" alone gives NaN.
        return readWhole<std::uint64_t>(text.substr(2), 16);
    }
    // from_chars refuses a leading plus. "+-5" keeps its plus and so fails, rather than passing as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    const double value = readWhole<double>(text, std::chars_format::general);
    // from_chars also accepts "inf", which becomes NaN here.
    return std::isfinite(value) ? value : NOT_A_NUMBER;
}

int parseInt(std::string_view text) {
    return toInt(parseNumber(text));
}

std::string formatNumber(double value) {
    std::array<char, 400> digits{}; // the longest double has some 330 characters in plain form
    // Negative zero would otherwise be written "-0".
    const double unsignedZero = value == 0 ? 0 : value;
    const auto written = std::to_chars(digits.begin(), digits.end(), unsignedZero, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

} // namespace nl
