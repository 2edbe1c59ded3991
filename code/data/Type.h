#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace nl {

/// The first six stand in a cycle, each strong against the next.
enum class Sentiment {
    NONE = -1,
    COURAGE,
    FEAR,
    BLISS,
    DESTRUCTION,
    CREATION,
    SORROW,
    APATHY,
    JUDGEMENT,
    IDENTITY,
    LONGING,
    ACCEPTANCE,
    SILENCE,
    PRESENCE,
};

/// A skill's rune: the magnitude is its axis, counted from 1, and the sign its direction.
enum class Flavour { GRAVE = -3, TOUGH = -2, REAL = -1, NONE = 0, ABSTRACT = 1, FEELING = 2, JOLLY = 3 };

/// The shapes that miasmon take; every species has two.
enum class Form { WARRIOR, UNDEAD, DRAGON, BEAST, AVIAN, PLANT, FISH, INSECT, SPRITE, AMORPH, ARCANE, CONSTRUCT };

/// One value, or one change, for each axis: Eccentricity, Sensitivity, Vivacity.
using Runes = std::array<int, 3>;

/// A list with one entry for each value of an enumeration that counts from 0.
template <typename Key, typename Value, std::size_t SIZE>
struct EnumTable {
    std::array<Value, SIZE> values;

    static constexpr bool has(Key key) { return static_cast<std::size_t>(key) < SIZE; }
    constexpr const Value& operator[](Key key) const { return values.at(static_cast<std::size_t>(key)); }
    constexpr Value& operator[](Key key) { return values.at(static_cast<std::size_t>(key)); }
    bool operator==(const EnumTable&) const = default;
};

/// The three schemes that classify combatants and skills (sentiments, runes and forms), with their glyphs and colours.
struct Type {
    using enum Sentiment;
    using enum Form;

    static constexpr std::size_t AXES = 3;
    static constexpr int MAX_RUNE = 2;
    static constexpr std::size_t RUNES_PER_AXIS = 5;
    static constexpr std::size_t SENTIMENT_COUNT = 13;
    static constexpr std::size_t FORM_COUNT = 12;

    /// A record's empowerments are those of seven sentiments, then the six flavours, then the forms.
    static constexpr std::size_t FLAVOUR_OFFSET = 7;
    static constexpr std::size_t FORM_OFFSET = 13;

    // clang-format off
    static constexpr EnumTable<Sentiment, std::string_view, SENTIMENT_COUNT> NAMES{{
        "Courage", "Fear", "Bliss", "Destruction", "Creation", "Sorrow", "Apathy",
        "Judgement", "Identity", "Longing", "Acceptance", "Silence", "Presence"}};
    static constexpr EnumTable<Sentiment, std::string_view, SENTIMENT_COUNT> SENTIMENT_GLYPHS{{
        "À", "Á", "Â", "Ã", "Ä", "Å", "Ò",
        "á", "â", "ã", "ä", "å", "æ"}};
    static constexpr EnumTable<Sentiment, Rgb, SENTIMENT_COUNT> SENTIMENT_COLOURS{{
        0xDA675B, 0x8473C0, 0xFFFFFF, 0xB6FAFF, 0x538628, 0x5C92DA, 0x999999,
        0x333333, 0x333333, 0x333333, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};
    static constexpr EnumTable<Sentiment, Rgb, SENTIMENT_COUNT> SENTIMENT_AURA_COLOURS{{
        0xDA675B, 0x8473C0, 0xFFFFFF, 0x76FAFF, 0x55FF33, 0x5C92DA, 0x999999,
        0x333333, 0x333333, 0x333333, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};

    static constexpr std::string_view RUNE_CHARS = "RrxaATtxfFGgxjJ";
    static constexpr std::array<std::string_view, AXES * RUNES_PER_AXIS> RUNES{
        "Ó", "Ô", "Õ", "Ö", "Ø",
        "Ù", "Ú", "Õ", "Û", "Ü",
        "Ý", "è", "Õ", "Þ", "ß"};

    static constexpr EnumTable<Form, Rgb, FORM_COUNT> MON_TYPE_COLOURS{{
        0xE35A45, 0x66A09D, 0x669062, 0xC1B2A4, 0xFFDE85, 0x9BB969,
        0x65DDE6, 0xCB8461, 0xF8B1C2, 0x89F3C8, 0xC59EF4, 0xA7826D}};
    // clang-format on

    static constexpr std::string_view PARAGON_GLYPH = "à";

    /// The sentiment that this one is weak against, or NONE.
    static Sentiment weakness(Sentiment sentiment);
    /// The sentiment that this one is strong against, or NONE.
    static Sentiment superEffective(Sentiment sentiment);

    /// The sentiment's glyph in braces, which a label draws in its second colour; empty for NONE.
    static std::string markedGlyph(Sentiment sentiment);
    /// Not for NONE.
    static std::string glyphAndName(Sentiment sentiment);

    /// Reads a rune code such as "rTx". A letter that is not of its axis reads as the centre.
    static Runes runesToArray(std::string_view code);
    /// The rune code: three letters.
    static std::string runesFromArray(const Runes& runes);
    /// The three glyphs, for display.
    static std::string runesFromArray2(const Runes& runes);

    /// The flavour's glyph; empty for NONE.
    static std::string rune(Flavour flavour);
    /// The axis that a flavour other than NONE lies on.
    static std::size_t axis(Flavour flavour);
    /// -1 or 1: the end of its axis that the flavour points to.
    static int direction(Flavour flavour);
};

} // namespace nl
