/*
 * Checks whom a gambit picks when a foe considers it. Each check answers a list of targets, and an
 * empty one means that the gambit is passed over, whether for its criteria, its counter or its
 * chance. The fixture sets up two party members and two foes, and the order in which they join is
 * the order of the expected lists.
 */
#include "tests/data/RulesTest.h"

#include <gmock/gmock.h>

namespace nl {
namespace {

using enum GambitTarget;
using Targets = std::vector<StatsPtr>;

class Gambits : public RulesTest {
protected:
    StatsPtr corvin = join("corvin");
    StatsPtr deugan = join("deugan");
    StatsPtr foe = meet("MISFITOUCANT");
    StatsPtr other = meet("GRUUL");
};

TEST_F(Gambits, CriteriaChooseTheTargets) {
    deugan->hp = 15;
    foe->emotion = 1;
    // In the first threshold deugan alone is below half, so even a single target is certain. In
    // the second his 15 is not above 15, and the foe's emotion of 1 is not below 1. The unknown
    // operator "?" rules nobody out.
    const std::pair<Gambit, Targets> cases[] = {
        {{.tt = TT_ALL_P}, {corvin, deugan}},
        {{.tt = TT_ALL_E}, {foe, other}},
        {{.tt = TT_SELF}, {foe}},
        {{.tt = TT_NOBODY}, {}},
        {{.tt = "deugan"}, {deugan}},
        {{.tt = "enki"}, {}},
        {{.tt = TT_SINGLE, .threshold = "t hp% < 0.5 & my e = 1"}, {deugan}},
        {{.tt = TT_SINGLE, .threshold = "t hp > 15 & my e < 1"}, {}},
        {{.tt = TT_ALL_P, .threshold = "t hp ? 0"}, {corvin, deugan}},
        {{.tt = TT_SELF, .runes = "my A - -"}, {foe}},
        {{.tt = TT_SELF, .runes = "my - Ttx -"}, {}},
        {{.tt = TT_ALL_P, .runes = "t - - Gg"}, {deugan}},
        {{.tt = TT_ALL_P, .mindMon = "LEAFISH"}, {corvin}},
    };
    for (const auto& [gambit, expected] : cases) {
        EXPECT_EQ(gambit.check(foe), expected) << gambit.threshold << gambit.runes << gambit.mindMon;
    }
}

TEST_F(Gambits, OnlySomeSkillsReachTheExhausted) {
    // Both members are exhausted, so a single-target gambit finds one of them or nobody, depending
    // on its skill.
    corvin->hp = deugan->hp = 0;
    EXPECT_EQ((Gambit{"PAIN", TT_SINGLE}.check(foe).size()), 0u);
    EXPECT_EQ((Gambit{"FEED", TT_SINGLE}.check(foe).size()), 1u);
    EXPECT_EQ((Gambit{"combo:PAIN", TT_SINGLE}.check(foe).size()), 1u);
}

TEST_F(Gambits, ACounterResetsOnlyOnceReached) {
    const Gambit finale{.tt = TT_ALL_P, .counter = 8, .counterReset = true};
    foe->countdown = 7;
    EXPECT_TRUE(finale.check(foe).empty());
    // Checks that a failed try left the count at 7, then raises it to 8 for the next one.
    EXPECT_EQ(foe->countdown++, 7);
    EXPECT_EQ(finale.check(foe).size(), 2u);
    EXPECT_EQ(foe->countdown, 0);
}

TEST_F(Gambits, TheGateAndTheChoiceAreFair) {
    std::map<StatsPtr, int> chosen;
    // A quarter of 4000 tries gives about 1000 choices, 500 for each member. The margin of 80 is
    // nearly four standard deviations, so chance rarely fails the test.
    for (int i = 0; i < 4000; ++i) {
        for (const StatsPtr& target : Gambit{.tt = TT_SINGLE, .random = 0.25}.check(foe)) {
            ++chosen[target];
        }
    }
    EXPECT_NEAR(chosen[corvin], 500, 80);
    EXPECT_NEAR(chosen[deugan], 500, 80);
}

} // namespace
} // namespace nl
