/*
 * Checks how two totems brew into a potion, which is a text of four flavour numbers, and how that
 * text is then read as a skill, a colour or the flavours themselves. The functions are called
 * directly, with no game started first.
 */
#include "code/data/Potion.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

TEST(Potion, OppositesAndClashingMoodsCancel) {
    const char* const cases[][3] = {
        {"LEAFISH", "*LEAFISH", "1 1 4 4"}, {"LEAFISH", "GRUUL", "4 4 4 4"},   {"MONSTER", "LAVENDEER", "1 1 6 6"},
        {"PUP01", "PUP01", "15 15 15 15"},  {"PUP01", "LEAFISH", "1 1 4 4"},   {"ANXARK", "ANXARK", "8 8 10 10"},
        {"MONSTER", "RABBISH", "0 2 6 12"}, {"FLOWL", "LEAFISH", "1 1 13 13"},
    };
    for (const auto& [first, second, potion] : cases) {
        EXPECT_EQ(Potion::brew(first, second), potion) << first << " with " << second;
    }
}

TEST(Potion, ItsSkillSumsItsFlavours) {
    const Skill mixed = Potion::toSkill("0 2 6 12");
    EXPECT_EQ(mixed.emod, 0.25);
    EXPECT_EQ(mixed.potionHeal, 0.25);
    EXPECT_EQ(mixed.statmod, (Runes{0, -1, 0}));

    const Skill anxious = Potion::toSkill("8 8 10 10");
    EXPECT_EQ(anxious.statmod, (Runes{0, 0, -2}));
    ASSERT_EQ(anxious.stfx.size(), 1u);
    EXPECT_EQ(anxious.stfx[0].mood, Type::FEAR);
}

TEST(Potion, ItsColourIsTheAverageOfItsFlavours) {
    EXPECT_EQ(Potion::toSkill("13 13 13 13").desc, "ff29");
    EXPECT_EQ(Potion::colour("1 1 4 4"), 0x9AAD82u);
}

TEST(Potion, ADamagedTextReadsAsBlanks) {
    // The number 99 is out of range, x is no number and the fourth entry is absent; each becomes a
    // blank, so a damaged text still gives four flavours.
    EXPECT_EQ(Potion::flavours("2 99 x"),
              (Potion::Mixture{Potion::MEDICINAL, Potion::BLANK, Potion::BLANK, Potion::BLANK}));
}

} // namespace
} // namespace nl
