/*
 * Checks the numbers that a record derives from its nature, variation, outfit and integration.
 * Most tests change the inputs of a record and then call recalculate or restore, because derived
 * numbers such as maxhp and runes stay as they were until then.
 */
#include "code/data/Character.h"
#include "code/data/Skill.h"
#include "tests/data/RulesTest.h"

namespace nl {
namespace {

using Record = RulesTest;

TEST_F(Record, NatureGivesRunesResistancesAndEmpowerment) {
    const Stats stats("", Type::BLISS, 60, "RfJ", 30);
    EXPECT_EQ(stats.runes, (Runes{-2, 1, 2}));
    // The entry of the record's own sentiment is -1, that of the one it is strong against is 1 and
    // that of its weakness is -2. For BLISS, entry 2, these are entries 2, 3 and 1. COURAGE is
    // entry 0, so its weakness wraps round to entry 5, and APATHY has neither neighbour.
    EXPECT_EQ(stats.resist.values, (std::array{0, -2, -1, 1, 0, 0, 0, 0, 0}));
    for (std::size_t entry = 0; entry < stats.empower.size(); ++entry) {
        EXPECT_DOUBLE_EQ(stats.empower[entry], entry == 2 ? 1.2 : 1);
    }
    EXPECT_EQ(Stats("", Type::COURAGE, 1, "xxx", 0).resist.values, (std::array{-1, 1, 0, 0, 0, -2, 0, 0, 0}));
    EXPECT_EQ(Stats("", Type::APATHY, 1, "xxx", 0).resist.values, (std::array{0, 0, 0, 0, 0, 0, -1, 0, 0}));
}

TEST_F(Record, ShiftsKeepEveryRuneInRange) {
    const StatsPtr corvin = join("corvin");
    corvin->statmod = {0, 3, -1};
    corvin->recalculate();
    // The shift itself is rewritten to what the rune can take. The second asks for 3 but keeps 1,
    // which already brings its rune to 2; the first is raised from 0 to 2 to lift its rune to -2.
    EXPECT_EQ(corvin->statmod, (Runes{2, 1, -1}));
    EXPECT_EQ(corvin->runes, (Runes{-2, 2, 1}));
}

TEST_F(Record, AVariationAndItsOutfitCountFromTheFirstRecalculation) {
    const StatsPtr hero = Character::find("corvin")->toStats(1);
    EXPECT_EQ(hero->maxhp, 60);
    hero->recalculate();
    EXPECT_EQ(hero->maxhp, 100);
    // A higher maximum does not heal: hp stays at the 60 it had before.
    EXPECT_EQ(hero->hp, 60);
    EXPECT_DOUBLE_EQ(hero->empower[Skill::empowerEntry(Type::BLISS)], 1.7);
    EXPECT_TRUE(hero->has(Special::IMPRESSIONABLE));

    hero->equip = {};
    hero->recalculate();
    EXPECT_TRUE(hero->special.empty());
}

TEST_F(Record, OnlyFullIntegrationGivesItsBoonWornOrNot) {
    // Full integration is 600, so FLOWL at 599 adds nothing. The table is filled before joining,
    // since the numbers are read without another recalculation.
    GameData::integration["enki"] = {{"MONSTER", 600}, {"FLOWL", 599}, {"RABBISH", 600}};
    const StatsPtr enki = join("enki");
    EXPECT_EQ(enki->maxhp, 205);
    EXPECT_DOUBLE_EQ(enki->empower[10], 1.05);
}

TEST_F(Record, RestoringTakesTheRestingMoodAndMayKeepShifts) {
    const StatsPtr enki = join("enki");
    enki->mood = {.excitement = 40};
    enki->statmod = {-1, 0, 0};
    enki->stfx = {Type::FEAR};
    // With false the shifts survive, while status effects go either way. Emotion is taken from the
    // resting mood, so an excitement of 40 gives 0.4.
    enki->restore(false);
    EXPECT_DOUBLE_EQ(enki->emotion, 0.4);
    EXPECT_EQ(enki->statmod[0], -1);
    EXPECT_TRUE(enki->stfx.empty());

    enki->mood = RestingMood();
    enki->restore();
    EXPECT_DOUBLE_EQ(enki->emotion, 0.6);
    EXPECT_EQ(enki->statmod, Runes());
}

TEST_F(Record, FoesLastUntilFullAndMembersUntilEmpty) {
    const StatsPtr member = join("steele");
    const StatsPtr rival = meet(Character::find("steele")->toStats(1));
    EXPECT_TRUE(member->alive() && rival->alive());
    EXPECT_FALSE(Arena::isP(*rival));
    // Swapping the counts fells both: the member now has the foe's 0, and the foe has the member's
    // full count.
    std::swap(member->hp, rival->hp);
    EXPECT_FALSE(member->alive() || rival->alive());
}

TEST_F(Record, TotemsMakeSummonsAndParagons) {
    const StatsPtr summoned = Bestiary::totem("*LEAFISH");
    summoned->recalculate();
    EXPECT_EQ(summoned->name(), "àSUMMONED");
    EXPECT_EQ(summoned->totemRef, "LEAFISH");

    const StatsPtr paragon = Bestiary::totem("GRUUL", true);
    EXPECT_EQ(paragon->maxhp, 60);
    EXPECT_EQ(meet(paragon)->maxhp, 240);
    EXPECT_EQ(paragon->name(), "Gruul");
    EXPECT_EQ(Bestiary::totem("HEROPANTS"), nullptr);
}

} // namespace
} // namespace nl
