/*
 * Checks that the static tables of items, skills, characters and species agree with one another.
 * The tests walk the rows and look up each id they name, so a misspelt id fails here and not in
 * the middle of a game. The expected row counts have to change together with the tables.
 */
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"

#include <gtest/gtest.h>

namespace nl {
namespace {

// Follows a gambit through its chain of combos by recursion. A gambit that is a conversation needs
// no skill; otherwise the combo skill is looked up if there is one, and the gambit's own skill if
// not.
void expectSkillsExist(const Gambit& gambit) {
    EXPECT_TRUE(gambit.conversation() || Skill::find(gambit.comboSkill().value_or(gambit.skill))) << gambit.skill;
    EXPECT_TRUE(gambit.mindMon.empty() || Item::findTotem(gambit.mindMon));
    if (const auto* member = std::get_if<std::string>(&gambit.tt)) {
        EXPECT_TRUE(Character::find(*member));
    }
    if (gambit.combo) {
        expectSkillsExist(*gambit.combo);
    }
}

void expectSkillsExist(const Arsenal& arsenal) {
    // An absent arsenal counts as an empty list. The conditional yields a temporary list, which
    // the loop keeps alive until it ends.
    for (const Gambit& gambit : arsenal ? *arsenal : std::vector<Gambit>()) {
        expectSkillsExist(gambit);
    }
}

TEST(Tables, EveryItemNamesSkillsAndWearersThatExist) {
    EXPECT_EQ(Skill::LIST.size(), 114u);
    EXPECT_EQ(Item::LIST.size(), 42u);
    for (const Item& item : Item::LIST) {
        // Comparing addresses also catches a repeated id, because the lookup can return just one
        // of the two rows.
        EXPECT_EQ(Item::find(item.id), &item);
        for (const std::string& id : item.skills) {
            ASSERT_TRUE(Skill::find(id)) << id;
            EXPECT_EQ(Skill::find(id)->type, item.type == Item::TYPE_MEMENTO ? Skill::MAGICAL : Skill::PASSIVE) << id;
        }
        EXPECT_TRUE(std::ranges::all_of(item.restrict, Character::find)) << item.id;
        EXPECT_EQ(item.isTotem(), Bestiary::totem(item.id) != nullptr) << item.id;
    }
}

TEST(Tables, EveryVariationWearsWhatFitsAndKnowsItsSkills) {
    std::size_t variations = 0;
    for (const Character& row : Character::LIST) {
        for (const Variation& variation : row.variations) {
            ++variations;
            expectSkillsExist(variation.arsenal);
            for (std::size_t slot = 0; slot < Slot::COUNT; ++slot) {
                const Item* item = Item::find(variation.equip[slot]);
                // An id that finds no item is accepted only if it is empty, so a misspelt one is
                // not taken for a bare slot.
                EXPECT_TRUE(item ? item->fits(slot, row.id) : variation.equip[slot].empty()) << row.id << slot;
            }
        }
    }
    EXPECT_EQ(Character::LIST.size(), 22u);
    EXPECT_EQ(variations, 44u);
}

TEST(Tables, EverySpeciesAgreesWithItsTotemAndHasARecipe) {
    EXPECT_EQ(Bestiary::MONSTERS.size(), 15u);
    for (const Stats& species : Bestiary::MONSTERS) {
        const Item* totem = Item::findTotem(species.totemRef);
        ASSERT_TRUE(totem) << species.totemRef;
        EXPECT_EQ(totem->name, species.name());
        EXPECT_EQ(totem->sentiment, species.sentiment);
        EXPECT_TRUE(Potion::RECIPES.contains(species.totemRef));
        expectSkillsExist(species.arsenal);
    }
}

TEST(Tables, NamesCarryTheirGlyphs) {
    EXPECT_EQ(Skill::find("SPELLBLS")->fullname(), "ß{Â}Ecstasy");
    EXPECT_EQ(Skill::find("DMG+20%")->fullname(), "Intensify 20%");
    EXPECT_EQ(Item::displayName("*GRUUL"), "Ù{À}àGruul");
    EXPECT_EQ(Item::displayName("HEROPANTS"), "Powerful Pants");
    EXPECT_EQ(Type::runesFromArray2(Type::runesToArray("rTx")), "ÔÙÕ");
}

TEST(Tables, ATotemMakesItsSummon) {
    EXPECT_EQ(Item::toSummonSkill("*LEAFISH")->pow, 1.2);
    EXPECT_EQ(Item::toSummonSkill("PUP01")->pfx, "curehit_APATHY");
    EXPECT_FALSE(Item::toSummonSkill("SAPPHIRE"));
}

TEST(Tables, SentimentsStandInACycle) {
    // Each index is a sentiment and -1 means that it has no counterpart. Entries 0 to 5 form a
    // ring in which each is strong against the next, and 5 against 0. Entries 10 to 12 are strong
    // against 7 to 9, one to one, and 6 stands outside both groups.
    const int weakAgainst[] = {5, 0, 1, 2, 3, 4, -1, 10, 11, 12, -1, -1, -1};
    const int strongAgainst[] = {1, 2, 3, 4, 5, 0, -1, -1, -1, -1, 7, 8, 9};
    for (std::size_t i = 0; i < Type::SENTIMENT_COUNT; ++i) {
        EXPECT_EQ(Type::weakness(Sentiment(i)), Sentiment(weakAgainst[i]));
        EXPECT_EQ(Type::superEffective(Sentiment(i)), Sentiment(strongAgainst[i]));
    }
}

} // namespace
} // namespace nl
