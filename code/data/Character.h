#pragma once

#include "code/data/Stats.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// One costume, age or guise of a character.
struct Variation {
    /// Endings of the name of the sound effect "message".
    static constexpr std::string_view VOICE_HIGH{};
    static constexpr std::string_view VOICE_MID = "Mid";
    static constexpr std::string_view VOICE_LOW = "Deep";
    static constexpr std::string_view VOICE_GOD = "God";

    std::string title{};
    std::string_view voice{};
    Equipment equip{};
    int hpmod = 0;
    Runes runesMod{};
    /// The puppet, when it is not the character's own.
    std::string altModel{};
    /// What the character does when fought.
    Arsenal arsenal{};
};

/// One row of the cast roster: anybody who can speak, walk, join the party or be fought.
struct Character {
    static constexpr std::string_view CORVIN = "corvin";
    static constexpr std::string_view DEUGAN = "deugan";
    static constexpr std::string_view EMEELA = "emeela";
    static constexpr std::string_view ENKI = "enki";
    static constexpr std::string_view MERAEADYTH = "meraeadyth";
    static constexpr std::string_view SYLVIA = "sylvia";

    static const std::vector<Character> LIST;

    std::string id;
    std::string name;
    std::string race;
    Rgb voiceColour;
    Rgb stressColour;
    /// The template of the character's records. The nameless "npc" has none.
    std::optional<Stats> stats;
    std::vector<Variation> variations;

    static const Character* find(std::string_view id);
    /// Null when there is no such character or variation.
    static const Variation* findVariation(const CastRef& cast);

    /// Null when there is no such variation.
    const Variation* variation(int index) const;
    /// Gods speak in a font and a frame of their own.
    bool isDeity() const { return race == "Deity"; }

    /// A fresh record, not yet recalculated; null without a template or for an unknown variation.
    StatsPtr toStats(int variationIndex = 0) const;
};

} // namespace nl
