/*
 * Works out which sentiment beats which, and converts runes between numbers from -2 to 2, code
 * letters and display glyphs. The sentiment lookups do arithmetic on the enumeration's values, so
 * they depend on its order. Both rune tables are laid out axis by axis, and writing a code, glyphs
 * or a flavour goes through one shared index.
 */
#include "code/data/Type.h"

#include <algorithm>
#include <cstdlib>

namespace nl {

namespace {

constexpr int CYCLE_LENGTH = 6;
/// Judgement, Identity and Longing are answered by Acceptance, Silence and Presence, this many places on.
constexpr int ANSWER_DISTANCE = 3;

Sentiment stepped(Sentiment sentiment, int steps) {
    return static_cast<Sentiment>(static_cast<int>(sentiment) + steps);
}

// Adding the length keeps the remainder from going negative: Courage (0) stepped by -1 gives 5,
// Sorrow.
Sentiment cycled(Sentiment sentiment, int steps) {
    return static_cast<Sentiment>((static_cast<int>(sentiment) + steps + CYCLE_LENGTH) % CYCLE_LENGTH);
}

bool inCycle(Sentiment sentiment) {
    return sentiment >= Type::COURAGE && sentiment <= Type::SORROW;
}

// Values beyond the range are clamped, so they cannot spill into the next axis. Axis 1 with value
// 2 gives 1 * 5 + 4 = 9.
std::size_t runeIndex(std::size_t axis, int value) {
    const int place = std::clamp(value, -Type::MAX_RUNE, Type::MAX_RUNE) + Type::MAX_RUNE;
    return axis * Type::RUNES_PER_AXIS + static_cast<std::size_t>(place);
}

} // namespace

Sentiment Type::weakness(Sentiment sentiment) {
    if (inCycle(sentiment)) {
        return cycled(sentiment, -1);
    }
    // Apathy falls between the cycle and the answered three, so it gets NONE.
    return sentiment >= JUDGEMENT && sentiment <= LONGING ? stepped(sentiment, ANSWER_DISTANCE) : NONE;
}

Sentiment Type::superEffective(Sentiment sentiment) {
    if (inCycle(sentiment)) {
        return cycled(sentiment, 1);
    }
    return sentiment >= ACCEPTANCE ? stepped(sentiment, -ANSWER_DISTANCE) : NONE;
}

std::string Type::markedGlyph(Sentiment sentiment) {
    return SENTIMENT_GLYPHS.has(sentiment) ? "{" + std::string(SENTIMENT_GLYPHS[sentiment]) + "}" : "";
}

std::string Type::glyphAndName(Sentiment sentiment) {
    return std::string(SENTIMENT_GLYPHS[sentiment]).append(NAMES[sentiment]);
}

Runes Type::runesToArray(std::string_view code) {
    Runes runes{};
    for (std::size_t axis = 0; axis < std::min(AXES, code.size()); ++axis) {
        // The search stays within the axis's own five letters, because "x" is the centre of each.
        // "rTx" reads as -1, -2, 0; axes past the end of a short code stay 0.
        const std::size_t place = RUNE_CHARS.substr(axis * RUNES_PER_AXIS, RUNES_PER_AXIS).find(code[axis]);
        runes[axis] = place == std::string_view::npos ? 0 : static_cast<int>(place) - MAX_RUNE;
    }
    return runes;
}

std::string Type::runesFromArray(const Runes& runes) {
    std::string code;
    for (std::size_t axis = 0; axis < AXES; ++axis) {
        code += RUNE_CHARS[runeIndex(axis, runes[axis])];
    }
    return code;
}

std::string Type::runesFromArray2(const Runes& runes) {
    std::string glyphs;
    for (std::size_t axis = 0; axis < AXES; ++axis) {
        glyphs += RUNES[runeIndex(axis, runes[axis])];
    }
    return glyphs;
}

std::string Type::rune(Flavour flavour) {
    // GRAVE (-3) lies on axis 2 in direction -1, so it takes entry 10.
    return flavour == Flavour::NONE ? "" : std::string(RUNES[runeIndex(axis(flavour), direction(flavour) * MAX_RUNE)]);
}

std::size_t Type::axis(Flavour flavour) {
    // NONE would wrap round to a huge index, so rune() tests for it first.
    return static_cast<std::size_t>(std::abs(static_cast<int>(flavour)) - 1);
}

int Type::direction(Flavour flavour) {
    return flavour < Flavour::NONE ? -1 : 1;
}

} // namespace nl
