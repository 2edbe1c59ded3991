/*
 * Watches foes choose their skills while the party only waits, and compares the log of uses with
 * the expected order. The party's hp is topped up all the time, so the battle lasts as long as a
 * test needs. Covered are fixed cycles, combos and the extra turns they take, and the
 * conversations that go with a foe. Uses accumulate over a test, so a later call to watch asks for
 * a higher total and returns the earlier uses as well.
 */
#include "tests/battle/BattleTest.h"

namespace nl {
namespace {

using testing::ElementsAre;

class Foes : public BattleTest {
protected:
    /// Lets the foes use that many skills on a party that only waits, and cannot be exhausted.
    std::vector<std::string> watch(std::size_t uses) {
        // The condition is asked before each step, which makes it the place to restore the party's
        // hp again and again.
        passTurnsUntil([&] {
            for (const StatsPtr& ally : GameData::allies()) {
                ally->hp = ally->maxhp = ally->baseHP = 9000;
            }
            return skillsUsed().size() >= uses;
        });
        return skillsUsed();
    }
};

TEST_F(Foes, TheEvilGodPlotsLaughsAndStrikesAndIsWarnedOfOnce) {
    world.conv("boss_warning", R"(<node speaker="corvin_0_0_0_" words="He is up to something."/>)");
    fight({"god:0"});
    watch(4);
    ASSERT_TRUE(passTurnsUntil([] { return battle().conv != nullptr; }));
    // The conversation is left untapped for 300 frames, and the count of uses must stay at four.
    game().wait(300);
    EXPECT_EQ(skillsUsed().size(), 4u) << "the skill waits for the conversation";

    std::string cycle;
    for (const std::string& use : watch(9)) {
        // The size includes the literal's closing null, so 14 characters are skipped, which also
        // covers the space after "uses". Six letters of the skill's name remain.
        cycle += use.substr(std::size("Evil God uses"), 6) + ",";
    }
    EXPECT_EQ(cycle, "Excori,Excori,Excori,Excori,Evil P,Evil P,Evil L,Twiste,Excori,");

    // Sets the countdown back to provoke the warning again. The wait ends on a conversation or on
    // the tenth skill, whichever comes first, and it has to be the skill.
    Battle::foes[0]->countdown = 4;
    EXPECT_TRUE(passTurnsUntil([&] { return battle().conv || skillsUsed().size() == 10; }));
    EXPECT_FALSE(battle().conv);
}

TEST_F(Foes, AComboTakesAnExtraTurn) {
    enterField("elwyen:0");
    member("elwyen").equip[Slot::MIND] = "GRUUL";
    const StatsPtr gruul = foe("GRUUL");
    gruul->statmod = {0, 3, 0};
    fight(std::vector{gruul});
    EXPECT_THAT(watch(3), ElementsAre("Gruul uses Become... on Gruul", "Gruul uses ...the beast! on Elwyen",
                                      "Gruul uses Rage on Elwyen"));
    // Three uses by one foe within two rounds: the combo's second part came in an extra turn.
    EXPECT_EQ(battle().roundNum(), 2);
}

TEST_F(Foes, TheAnxarkGreetsOnceAndFeedsOnDeugan) {
    world.conv("plot_anxark", R"(<node speaker="deugan_1_0_0_" words="It knows."/>)");
    enterField("deugan:1");
    fight({"ANXARK"});
    game().until("It knows.");
    EXPECT_THAT(watch(2), ElementsAre("Anxark uses Feed on Deugan", "Anxark uses Wave of Anxiety on Deugan"));

    ASSERT_TRUE(passTurnsUntil([&] { return game().shows("The Anxark intensifies due to Deugan's excitement!"); }));
    // The message is left standing, and Feed must still be the current skill afterwards.
    game().wait(200);
    EXPECT_EQ(Battle::skill->id, "FEED") << "the message holds the battle";

    fight({"ANXARK"});
    EXPECT_TRUE(Battle::comments.empty());
}

TEST_F(Foes, AComboWithNoLeadInIsCastAtOnceAndThePartyStillActs) {
    fight({"ANXARK"});
    EXPECT_THAT(watch(3), testing::Each("Anxark uses Wave of Anxiety on Corvin"));
    // Three uses in three rounds, so here the combo takes no extra turn.
    EXPECT_EQ(battle().roundNum(), 3);
}

TEST_F(Foes, ACalmedFoesComboPassesToTheNextFoe) {
    enterField("deugan:1");
    fight({"ANXARK", "MONSTER"});
    // Feeding on a calm member calms the Anxark, before the extra turn that it queued.
    member("deugan").emotion = 0;
    // Puts the Anxark close to calm, so that its own first skill removes it while its combo is
    // pending.
    Battle::foes[0]->hp = 999;
    const StatsPtr monster = Battle::foes[1];
    EXPECT_THAT(watch(3), ElementsAre("Anxark uses Feed on Deugan", "Monster uses Wave of Anxiety on Deugan",
                                      "Monster uses Pain on Deugan"));
    // The monster acted twice but its countdown moved by one.
    EXPECT_EQ(monster->countdown, 1) << "the turn that uses a combo is not counted";
}

} // namespace
} // namespace nl
