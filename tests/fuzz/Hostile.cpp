/*
 * Makes the awkward values and damaged texts that other fuzzing code feeds to the game. number()
 * and text() mostly draw from fixed tables, variantOf() puts such values in place of one word of a
 * text, and damaged() works on raw bytes without regard to any format. They keep no state of their
 * own beyond the random source.
 */
#include "tests/fuzz/Hostile.h"

#include "tests/support/Chance.h"

#include <array>
#include <string_view>

namespace nl::hostile {
namespace {

// clang-format off
constexpr auto NUMBERS = std::to_array<std::string_view>({
    "0", "-1", "1", "2", "7", "-40", "255", "1000", "65536", "0.5", "-0.001", "1e-320", "134217728", "1000000000",
    "2147483647", "-2147483648", "4294967296", "9223372036854775808", "1e308", "-1e308", "1e999", "NaN", "Infinity",
});

constexpr auto TEXTS = std::to_array<std::string_view>({
    "", " ", "\n", "_", "____", ":", "::", ",", "-", "*", "!", "|", "{", "}", "{{}", "{}", "%", "?:", "//", "<", "&", "\"",
    "null", "PC", "this", ":next", "corvin", "corvin:99", "MONSTER", "WORLD MAP", "BATTLEBGS", "é→", "\xF0\x9F\xA7\xB5",
});
// clang-format on

/// What the game's small languages put between their parts.
constexpr std::string_view SEPARATORS = " \n_:,|";
constexpr int LONG_TEXT = 3000;
constexpr int LONGEST_CUT = 40;

std::size_t placeIn(const std::string& text) {
    return Random::below(static_cast<int>(text.size()));
}

} // namespace

std::string number() {
    // A quarter are small whole numbers from -4 to 35.
    return oneIn(4) ? std::to_string(Random::below(40) - 4) : std::string(anyOf(NUMBERS));
}

std::string text() {
    if (oneIn(30)) {
        return std::string(LONG_TEXT, anyOf(std::string_view("W9 \n{")));
    }
    return oneIn(2) ? number() : std::string(anyOf(TEXTS));
}

std::string variantOf(std::string original) {
    // The word around a random place: in "MOVETO PC door" place 8 gives end 9 and begin 7, which
    // is "PC". Dropping or doubling takes the separator after it along, as in "MOVETO door", while
    // replacing leaves the separator alone.
    const std::size_t end = std::min(original.find_first_of(SEPARATORS, placeIn(original)), original.size());
    // With no separator before the word, npos + 1 wraps round to 0. An end of 0 is handled apart,
    // since end - 1 would wrap and search the whole text.
    const std::size_t begin = end == 0 ? 0 : original.find_last_of(SEPARATORS, end - 1) + 1;
    switch (Random::below(6)) {
    case 0: return original.erase(begin, end + 1 - begin);
    case 1: return original.insert(begin, original.substr(begin, end + 1 - begin));
    case 2: return original.replace(begin, end - begin, text());
    default: return original.replace(begin, end - begin, number());
    }
}

std::string damaged(std::string bytes) {
    do {
        const std::size_t at = placeIn(bytes);
        switch (Random::below(8)) {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(at, Random::below(LONGEST_CUT)); break;
        case 2: bytes.insert(at, bytes.substr(placeIn(bytes), Random::below(LONGEST_CUT))); break;
        // Five cases in eight change a single byte and keep the length.
        default: bytes.replace(at, 1, 1, static_cast<char>(Random::below(256))); break;
        }
    } while (oneIn(2));
    return bytes;
}

} // namespace nl::hostile
