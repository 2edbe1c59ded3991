/*
 * Plays through a party member's turn by tapping the command wheel, and checks what it offers,
 * what it promises and what a choice does. A test sets up a fight, runs to the player's turn, then
 * taps buttons or boxes, or lets the battle player choose and cast. Results are read from the
 * wheel's regions, the emotes on the fighters' boxes, the chosen targets and the stats. Foes and
 * party members count in opposite directions: a foe is calmed when its hp reaches maxhp, a member
 * is exhausted when theirs reaches 0.
 */
#include "code/battle/Commands.h"
#include "code/battle/BattleHud.h"
#include "code/battle/PotencyEmote.h"
#include "code/battle/Tag.h"
#include "code/gui/story/Tip.h"
#include "tests/battle/BattleTest.h"

namespace nl {
namespace {

using testing::ElementsAre;

class Wheel : public BattleTest {
protected:
    static std::vector<std::string> buttons() {
        std::vector<std::string> offered;
        // The names are tried in this fixed order, so the expected lists must follow it too,
        // wherever the buttons stand on the screen.
        for (const char* name :
             {"summon", "memento0", "memento1", "memento2", "potions", "wait", "menu", "ALLP", "ALLF"}) {
            if (battle().com->region(name)) {
                offered.emplace_back(name);
            }
        }
        return offered;
    }

    // Null when the fighter's box shows no emote, which is how the tests tell that no spell is
    // aimed at it.
    static const PotencyEmote* emoteOn(std::string_view whom) {
        return battle().gui().boxOf(*BattlePlayer::combatant(whom))->emote();
    }
};

TEST_F(Wheel, TheFirstTapExplainsTheSecondAimsAndTheThirdTakesItBack) {
    enterField("corvin:1");
    fight({"PUP01"});
    play("until-turn\n tap-button SPELLBLS");
    EXPECT_THAT(buttons(), ElementsAre("memento0", "potions", "wait", "menu"));
    EXPECT_TRUE(game().shows("ß{Â}Ecstasy") && game().shows(Skill::find("SPELLBLS")->desc));

    play("tap-button SPELLBLS\n tap-box corvin");
    EXPECT_THAT(buttons(), ElementsAre("memento0", "potions", "wait", "menu", "ALLF"));
    ASSERT_TRUE(emoteOn("PUP01"));
    EXPECT_EQ(emoteOn("PUP01")->level, 2) << "20 x 2 for his rune x 1.7 for Bliss x 0.3 x 0.6 x 2 is 24";
    EXPECT_FALSE(emoteOn("corvin") || Tip::tip);

    play("wait 20\n tap-button SPELLBLS");
    // The third tap drops the aim, so the targets and the emotes go with it.
    EXPECT_FALSE(battle().com->canTarget() || emoteOn("PUP01"));
    EXPECT_EQ(battle().gui().boxOf(*Battle::foes[0])->alpha(), 1);

    // The same tap on a box that showed no tip while a spell was aimed now queues the one about
    // the fighter.
    play("tap-box corvin");
    EXPECT_THAT(Tip::queue, ElementsAre("BATTLE:corvin1"));
}

TEST_F(Wheel, ASummonThatNeedsItsReactionPromisesNothing) {
    enterField("corvin:0");
    fight({"PUP01"});
    play("until-turn\n choose summon");
    ASSERT_TRUE(emoteOn("PUP01"));
    EXPECT_GT(emoteOn("PUP01")->level, 0);

    play("tap-button wait\n tap-button wait\n until-turn");
    // The change is made between two turns of the same battle, so the second summon is judged with
    // the new equipment against the same foe.
    member("corvin").equip[Slot::MIND] = "FUNGOBLIN";
    play("choose summon");
    ASSERT_TRUE(battle().com->canTarget() && emoteOn("PUP01"));
    // The emote is still there, since the foe can be aimed at, but its level is 0 where the first
    // summon's was above 0.
    EXPECT_EQ(emoteOn("PUP01")->level, 0);
}

TEST_F(Wheel, EachTargetTypeOffersItsOwn) {
    enterField("corvin:0 deugan:0 enki:0");
    fight({"GRUUL", "FLOWL"});
    // Enki is exhausted and the second foe calmed, so the cases show who drops out: HEAL leaves
    // Enki out, HELP offers him, and no case offers Flowl on its own.
    member("enki").hp = 0;
    Battle::foes[1]->hp = Battle::foes[1]->maxhp;
    const std::pair<const char*, const char*> cases[] = {
        {"RELAX", "Corvin "},       {"SPELLBLS", "Gruul foes"},
        {"YEARN", "Gruul "},        {"HEAL", "Corvin Deugan party "},
        {"HELP", "Deugan Enki "},   {"FRET", "Gruul Corvin Deugan party foes"},
        {"INVSLEEP", "party foes"}, {"VERDVIT", "party "},
    };
    for (const auto& [skill, expected] : cases) {
        const TargetOffer offer(*Skill::find(skill), GameData::record("corvin"));
        std::string offered;
        for (const StatsPtr& single : offer.singles) {
            offered += single->name() + " ";
        }
        // The offer is flattened into one string, singles first: FRET reaches one foe, two members
        // and both sides, giving "Gruul Corvin Deugan party foes".
        EXPECT_EQ(offered + (offer.wholeParty ? "party " : "") + (offer.allFoes ? "foes" : ""), expected) << skill;
    }
}

TEST_F(Wheel, AnAllButtonSharesASpellAmongThoseStillStanding) {
    enterField("meraeadyth:0");
    fight({"PUP01", "PUP01", "PUP01"});
    player().choose("INVFLAME");
    // A copy of the list, so that the three foes can still be reached by their first positions
    // later.
    const std::vector<StatsPtr> foes = Battle::foes;
    // Measured on a single foe before the cast, as the yardstick for the shared damage below.
    const int alone = Skill::find("INVFLAME")->execute(member("meraeadyth"), *foes[0], false, 1, true).damage;
    // Calming the middle foe leaves two of three to share the spell, so each should take half of
    // the damage to one, not a third.
    foes[1]->hp = foes[1]->maxhp;

    play("tap-button ALLF");
    EXPECT_THAT(Battle::targets, ElementsAre(foes[0], foes[2]));
    untilExecuted();
    EXPECT_NEAR(foes[0]->hp, alone / 2.0, 2);
    EXPECT_NEAR(foes[2]->hp, alone / 2.0, 2);
}

TEST_F(Wheel, EveryBoxThatASpellReachesShowsAnEmoteBesideIt) {
    options.width = 800;
    options.height = 480;
    enterField("corvin:0 deugan:0 enki:0");
    for (const char* id : {"corvin", "deugan"}) {
        member(id).equip[3] = "MHANSASH";
    }
    fight({"PUP01", "PUP01", "PUP01"});
    player().untilTurn();
    // Exhausting Enki and calming the second foe must come before the spell is chosen, because the
    // emotes are read as soon as it is aimed.
    member("enki").hp = 0;
    Battle::foes[1]->hp = Battle::foes[1]->maxhp;
    player().choose("FRET");

    for (const char* whom : {"foe0", "foe1", "foe2", "corvin", "deugan", "enki"}) {
        ASSERT_TRUE(emoteOn(whom)) << whom;
        EXPECT_EQ(emoteOn(whom)->x, battle().gui().boxOf(*BattlePlayer::combatant(whom))->area().x - 2) << whom;
    }
    EXPECT_GT(emoteOn("foe0")->level, 0);
    // Only the whole sides reach the calmed foe and the exhausted friend, and the spell would move nothing in them.
    EXPECT_EQ(emoteOn("foe1")->level, 0);
    EXPECT_EQ(emoteOn("enki")->level, 0);
    EXPECT_EQ(*battle().com->region("ALLF"), (Rect{3, 43, 70, 34}));
}

TEST_F(Wheel, AimingOutlastsAFoeThatFadesMeanwhile) {
    fight({"PUP01", "PUP01"});
    player().untilTurn();
    // Held by pointer, because the other foe's removal moves this one from index 1 to index 0.
    const StatsPtr remaining = Battle::foes[1];
    Battle::foes[0]->hp = Battle::foes[0]->maxhp;
    player().choose("summon");
    game().until("Tamed");

    // Two foes could be aimed at before the fade. One emote must be left, and the tap on "foe0"
    // then has to reach the foe that stayed.
    EXPECT_EQ(battle().emoteLayer().children().size(), 1u);
    play("tap-box foe0");
    EXPECT_THAT(Battle::targets, ElementsAre(remaining));
}

TEST_F(Wheel, HelpRaisesAnExhaustedFriend) {
    enterField("corvin:2 sylvia:0");
    fight({"PUP01"});
    player().untilTurn();
    member("sylvia").hp = 0;
    member("sylvia").kocount = 3;
    player().cast("HELP", "sylvia");
    untilExecuted();
    // The cast lifts her from 0 to 200 hp, and her puppet plays the rise as soon as the skill has
    // taken effect.
    EXPECT_EQ(member("sylvia").hp, 200);
    EXPECT_EQ(animationOf(member("sylvia")), "rise");
}

TEST_F(Wheel, APotionIsDrunkAndAnEmptyBottleKeepsTheTurn) {
    fight({"PUP01"});
    GameData::inventory->potions[4] = "2 2 11 11";
    member("corvin").hp = 10;

    // The first bottle is empty: it gives the error sound and a notice, and the wheel stays open,
    // so that going back and picking another still works.
    play("choose potions\n choose potion_0");
    EXPECT_TRUE(heard("error") && game().shows("Empty!"));
    play("choose back\n choose potions\n tap-button potion_4");
    EXPECT_TRUE(game().shows("Medicinal") && game().shows("Sedative"));

    play("tap-button potion_4\n until Potion");
    untilExecuted();
    // The potion adds 30 to the 10 hp set above.
    EXPECT_EQ(member("corvin").hp, 40);
    EXPECT_THAT(member("corvin").stfx, ElementsAre(Type::BLISS));
    // A drunk bottle stays in its slot as an empty string, like the one that was refused at first.
    EXPECT_EQ(GameData::inventory->potions[4], "");
    player().untilTurn();
}

TEST_F(Wheel, ATripToTheMenuFindsTheBattleWhereItWas) {
    fight({"PUP01"});
    player().untilTurn();
    battle().msg("Still here.");
    // These copies hold pointers to the parts themselves, so the comparison after the menu fails
    // if any part was rebuilt, even as an exact twin.
    const Container::Children parts = battle().children();
    const Container::Children puppets = battle().life().children();

    play("choose menu\n until-screen Menu\n wait 400");
    // The equipment is changed while the menu is open, so the battle has to resume with stats that
    // differ from those it left.
    member("corvin").equip = {"", "", "", "DOGGLES"};
    play("key ENTER\n until-screen Battle");

    EXPECT_EQ(battle().children(), parts);
    EXPECT_EQ(battle().life().children(), puppets);
    EXPECT_TRUE(game().shows("Still here.") && game().shows("PUP Mk I"));
    EXPECT_THAT(buttons(), ElementsAre("memento0", "potions", "wait", "menu"));
    player().cast("SPELLBLS", "PUP01");
    untilExecuted();
    EXPECT_GT(Battle::foes[0]->hp, 0);
}

TEST_F(Wheel, ATutorialExplainsEachSpellOnce) {
    world.conv("tutorial", R"(<node mode="1" words="SKILLOVER SPELLBLS">
                                <nodes><node speaker="corvin_1_0_0_" words="Be happy at it!"/></nodes></node>)");
    enterField("corvin:1");
    GameData::cleared.set("tutorialMode", "1");
    fight({"PUP01"});

    play("choose SPELLBLS\n until Be happy at it!\n tap 1 100");
    // The first choice of the spell went to the conversation, so nothing is aimed yet once that is
    // tapped away.
    EXPECT_FALSE(battle().conv || battle().com->canTarget());
    player().cast("SPELLBLS", "PUP01");
    // The explanation must not return: a conversation here would come between the cast and its
    // target.
    player().cast("SPELLBLS", "PUP01");
}

} // namespace
} // namespace nl
