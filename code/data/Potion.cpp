/*
 * Brews potions from flavours and reads them back. Two species give two flavours each; brew
 * cancels what clashes, sorts the rest and writes the four numbers as text. That text is all a
 * potion is, so runs, colour and toSkill each start by parsing it again through flavours, which
 * accepts any text. The tables are indexed by the numeric value of PotionFlavour, so their rows
 * must keep the order of the enum, and potion texts already stored depend on those numbers too.
 */
#include "code/data/Potion.h"

#include "code/data/Stats.h"
#include "code/utils/Colour.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

namespace nl {

// clang-format off
const EnumTable<PotionFlavour, Potion::FlavourRow, Potion::FLAVOUR_COUNT> Potion::FLAVOURS{{{
    {"Spicy",       0xFF4A3D, {.emod = 0.25},              "Makes your ears ring, and raises excitement by 25%."},
    {"Minty",       0x74E0B1, {.emod = -0.25},             "Like the cool side of the pillow, it lowers excitement by 25%."},
    {"Medicinal",   0xFEFFFF, {.potionHeal = 0.25},        "Tastes as if it is good for you, and restores a quarter of your willpower."},
    {"Weird",       0x67A7FF, {.statmod = {1, 0, 0}},      "Tastes sort of triangular, and shifts you one step towards Abstract."},
    {"Familiar",    0xC07B54, {.statmod = {-1, 0, 0}},     "Tastes of toast at home, and shifts you one step towards Real."},
    {"Sweet",       0xFE95F3, {.statmod = {0, 1, 0}},      "Melts in the mouth, and shifts you one step towards Feeling."},
    {"Sour",        0xCBFF5E, {.statmod = {0, -1, 0}},     "Clenches your whole face, and shifts you one step towards Tough."},
    {"Tasty",       0xFF5EA4, {.statmod = {0, 0, 1}},      "Simply delicious, it shifts you one step towards Jolly."},
    {"Bitter",      0x8F6DB2, {.statmod = {0, 0, -1}},     "Tastes of forgotten tea, and shifts you one step towards Grave."},
    {"Hot",         0xFF763D, {.mood = Type::COURAGE},     "Burns all the way down and brings anger, the mood of Courage."},
    {"Poisonous",   0xA300FE, {.mood = Type::FEAR},        "It is probably fine, but it brings anxiety, the mood of Fear."},
    {"Sedative",    0xFDCD67, {.mood = Type::BLISS},       "Warm and milky, it brings serenity, the mood of Bliss."},
    {"Acerbic",     0x2E2B2C, {.mood = Type::DESTRUCTION}, "Sharpens the tongue and brings hatred, the mood of Destruction."},
    {"Psychedelic", 0x00FF29, {.mood = Type::CREATION},    "Tastes of a brand new colour and brings inspiration, the mood of Creation."},
    {"Cold",        0x9BFAFD, {.mood = Type::SORROW},      "Like rain down your collar, it brings depression, the mood of Sorrow."},
    {"Blank",       0xBBBBBC, {},                          "Tastes of the inside of the bottle, and does nothing at all."},
}}};

// Opposites must name each other, as Spicy and Minty do, because cancelOpposites looks from
// whichever of the two it meets first. Their doses add up to zero. NONE marks flavours without an
// opposite, including the moods, which cancelClashingMoods deals with.
const EnumTable<PotionFlavour, PotionFlavour, Potion::FLAVOUR_COUNT> Potion::OPPOSITES{{
    MINTY, SPICY, NONE, FAMILIAR, WEIRD, SOUR, SWEET, BITTER, TASTY, NONE, NONE, NONE, NONE, NONE, NONE, NONE}};

// A recipe does not identify its species: PHANTOMARE and CANTRAMP share one. The order within a
// pair has no effect, since brew sorts. No pair holds opposites or two moods, so when two species
// are brewed, cancelling happens only between their recipes.
const std::map<std::string, Potion::Recipe, std::less<>> Potion::RECIPES{
    {"MONSTER",      {SOUR,           ACERBIC}},
    {"PHANTOMARE",   {WEIRD,          BITTER}},
    {"LEAFISH",      {MINTY,          FAMILIAR}},
    {"FUNGOBLIN",    {HALLUCINOGENIC, MEDICINAL}},
    {"RABBISH",      {MEDICINAL,      SPICY}},
    {"COCONOCT",     {BITTER,         SOUR}},
    {"MODESTOAT",    {SWEET,          MEDICINAL}},
    {"GRUUL",        {SPICY,          FAMILIAR}},
    {"CELESTYKE",    {MINTY,          MEDICINAL}},
    {"FLOWL",        {WEIRD,          HALLUCINOGENIC}},
    {"LAVENDEER",    {MINTY,          SEDATIVE}},
    {"CANTRAMP",     {WEIRD,          BITTER}},
    {"PUP01",        {BLANK,          BLANK}},
    {"ANXARK",       {POISONOUS,      BITTER}},
    {"MISFITOUCANT", {WEIRD,          COLD}},
};
// clang-format on

namespace {

bool isMood(PotionFlavour flavour) {
    return Potion::FLAVOURS[flavour].effect.mood != Sentiment::NONE;
}

void cancelOpposites(Potion::Mixture& mixture) {
    for (PotionFlavour& flavour : mixture) {
        // NONE is never in a brewed mixture, so a flavour without an opposite finds nothing. Each
        // find cancels one pair: in Spicy, Minty, Minty, Sweet the Spicy takes the first Minty
        // with it, and the second Minty stays.
        const auto opposite = std::ranges::find(mixture, Potion::OPPOSITES[flavour]);
        if (opposite != mixture.end()) {
            *opposite = flavour = Potion::BLANK;
        }
    }
}

void cancelClashingMoods(Potion::Mixture& mixture) {
    std::set<PotionFlavour> moods;
    std::ranges::copy_if(mixture, std::inserter(moods, moods.end()), isMood);
    // The set counts different moods, not measures. Two measures of Sedative survive, while
    // Sedative with Acerbic loses both.
    if (moods.size() > 1) {
        std::ranges::replace_if(mixture, isMood, Potion::BLANK);
    }
}

Rgb halfway(Rgb a, Rgb b) {
    return Colour::blendedTone({a, b}, 0.5);
}

} // namespace

Potion::Recipe Potion::recipe(std::string_view species) {
    const auto found = RECIPES.find(Stats::monID(species));
    return found == RECIPES.end() ? Recipe{BLANK, BLANK} : found->second;
}

std::string Potion::brew(Mixture mixture) {
    cancelOpposites(mixture);
    cancelClashingMoods(mixture);
    // Blank sorts last, so two survivors stand first, and spread to fill the bottle.
    std::ranges::sort(mixture);
    // MONSTER with LAVENDEER gives 6 12 1 11; the moods 12 and 11 clash, sorting leaves 1 6 15 15,
    // and the result is "1 1 6 6". With one, three or four blanks the mixture stays as sorted.
    if (std::ranges::count(mixture, BLANK) == 2) {
        mixture = {mixture[0], mixture[0], mixture[1], mixture[1]};
    }
    std::string potion;
    for (const PotionFlavour flavour : mixture) {
        potion += (potion.empty() ? "" : " ") + std::to_string(static_cast<int>(flavour));
    }
    return potion;
}

std::string Potion::brew(std::string_view firstSpecies, std::string_view secondSpecies) {
    const Recipe first = recipe(firstSpecies);
    const Recipe second = recipe(secondSpecies);
    return brew({first[0], first[1], second[0], second[1]});
}

Potion::Mixture Potion::flavours(std::string_view potion) {
    Mixture mixture{BLANK, BLANK, BLANK, BLANK};
    const std::vector<std::string> numbers = split(potion, ' ');
    for (std::size_t i = 0; i < std::min(mixture.size(), numbers.size()); ++i) {
        const double number = parseNumber(numbers[i]);
        // A part that fails a test leaves its place blank without shifting the others, so "9 x 1"
        // reads as Hot, Blank, Minty, Blank. NaN fails both comparisons, and the test for
        // emptiness keeps an empty part from passing as flavour 0, Spicy.
        if (!numbers[i].empty() && number >= 0 && number < FLAVOUR_COUNT) {
            mixture[i] = static_cast<PotionFlavour>(toInt(number));
        }
    }
    return mixture;
}

std::vector<Potion::Run> Potion::runs(std::string_view potion) {
    std::vector<Run> found;
    for (const PotionFlavour flavour : flavours(potion)) {
        // Only neighbours are grouped, and the counts add up to 4: "1 1 6 6" gives Minty twice and
        // Sour twice.
        if (found.empty() || found.back().flavour != flavour) {
            found.push_back({flavour, 0});
        }
        ++found.back().count;
    }
    return found;
}

Rgb Potion::colour(std::string_view potion) {
    const auto [a, b, c, d] = flavours(potion);
    return halfway(halfway(FLAVOURS[a].colour, FLAVOURS[b].colour), halfway(FLAVOURS[c].colour, FLAVOURS[d].colour));
}

Skill Potion::toSkill(std::string_view potion) {
    // The statmod needs a value from the start, because the loop adds to it through the
    // dereference. "1 1 6 6" ends with emod -0.5 and -2 on axis 1.
    SkillProperties properties{.statmod = Runes{}};
    for (const PotionFlavour flavour : flavours(potion)) {
        const Dose& dose = FLAVOURS[flavour].effect;
        properties.potionHeal += dose.potionHeal;
        properties.emod += dose.emod;
        for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
            (*properties.statmod)[axis] += dose.statmod[axis];
        }
        if (isMood(flavour)) {
            // This assigns and does not add, so two measures of a mood count the same as one, and
            // the last mood would win. A brewed potion has at most one kind.
            properties.stfx = {{dose.mood, 1}};
        }
    }
    return {"POTION",
            "Potion",
            Sentiment::NONE,
            Skill::REAL,
            Skill::ITEM,
            Skill::TT_SELF,
            "potion",
            std::move(properties),
            fmt::format("{:x}", colour(potion))};
}

} // namespace nl
