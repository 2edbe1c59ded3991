#pragma once

#include "code/data/Skill.h"
#include "code/data/Type.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Container;

enum class PotionFlavour {
    NONE = -1,
    SPICY,
    MINTY,
    MEDICINAL,
    WEIRD,
    FAMILIAR,
    SWEET,
    SOUR,
    TASTY,
    BITTER,
    HOT,
    POISONOUS,
    SEDATIVE,
    ACERBIC,
    HALLUCINOGENIC,
    COLD,
    BLANK,
};

/// Brewing. A potion is a text of four flavour numbers in ascending order, such as "1 1 4 4".
struct Potion {
    using enum PotionFlavour;

    static constexpr std::size_t FLAVOUR_COUNT = 16;

    /// What one measure of a flavour does to the drinker.
    struct Dose {
        double emod = 0;
        double potionHeal = 0;
        Runes statmod{};
        Sentiment mood = Sentiment::NONE;
    };
    struct FlavourRow {
        std::string_view name;
        Rgb colour;
        Dose effect;
        std::string_view desc;
    };
    /// Equal flavours that stand side by side in a potion.
    struct Run {
        PotionFlavour flavour;
        int count;
    };
    using Recipe = std::array<PotionFlavour, 2>;
    using Mixture = std::array<PotionFlavour, 4>;

    static const EnumTable<PotionFlavour, FlavourRow, FLAVOUR_COUNT> FLAVOURS;
    static const EnumTable<PotionFlavour, PotionFlavour, FLAVOUR_COUNT> OPPOSITES;
    /// By species id, without the paragon mark.
    static const std::map<std::string, Recipe, std::less<>> RECIPES;

    /// The recipe of a species or its paragon; two blanks for an unknown one.
    static Recipe recipe(std::string_view species);
    static std::string brew(Mixture mixture);
    static std::string brew(std::string_view firstSpecies, std::string_view secondSpecies);

    /// A potion's four flavours. Whatever is missing or is no flavour reads as blank.
    static Mixture flavours(std::string_view potion);
    static std::vector<Run> runs(std::string_view potion);
    static Rgb colour(std::string_view potion);
    static Skill toSkill(std::string_view potion);

    /// The bottle, holding the potion's colour; faint when it is empty.
    static std::shared_ptr<Container> icon(std::string_view potion, double x, double y);
    /// A small labelled swatch of one flavour.
    static std::shared_ptr<Container> flavourBox(PotionFlavour flavour, double x, double y, double width, Rgb boxColour,
                                                 Rgb textColour);
};

} // namespace nl
