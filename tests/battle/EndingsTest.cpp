/*
 * Follows battles to their end: victory, defeat, an end called by a script, and a party that
 * vanishes on the way. Fights start directly or through a conversation on the field, are brought
 * close to a result by setting hp, and then run on to the next screen. The tests check what is
 * left behind in the party, inventory, bestiary and flags. Later ones feed the battle absent
 * conversations and incomplete puppets, which must lead to warnings and not to a standstill.
 */
#include "code/utils/Audio.h"
#include "tests/battle/BattleTest.h"

#include <fmt/core.h>

namespace nl {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Stack = Inventory::Stack;

class Endings : public BattleTest {
protected:
    /// The conversation starts with the leader's first step east.
    void stepInto(std::string_view nodes) {
        world.conv("scene", nodes);
        home.put(R"(<Trigger id="ambush" X="11" Y="10" conv="scene"/>)");
        enterField(world.party);
        game().key(KeyCode::RIGHT);
        play("until-screen Battle");
    }

    // One point short of calm, so that a hit of any size finishes each foe, while the last step is
    // still made by the battle itself.
    static void nearlyCalm() {
        for (const StatsPtr& foe : Battle::foes) {
            foe->hp = foe->maxhp - 1;
        }
    }

    /// A puppet with no pictures and only these animations.
    StatsPtr brokenPuppet(const std::string& id, std::string_view animations, LifeType life) {
        mayMissAssets = true;
        writeFile(options.data / "episodes/xml" / (id + ".json"),
                  fmt::format(R"({{"bones": [{{"name": "root"}}], "slots": [], "skins": {{}}, "animations": {{{}}}}})",
                              animations));
        return std::make_shared<Stats>(id, Type::FEAR, 60, "xxx", 50, life, CastRef{id});
    }
};

TEST_F(Endings, CalmedMiasmonAreTamedButBossesAndPeopleAreNot) {
    enterField("meraeadyth:0");
    GameData::clear("battleconv_plot_vssteele");
    fight({"*LEAFISH", "MISFITOUCANT", "steele:1", "GRUUL"});
    // Meeting the paragon enters both it and its plain kind in the bestiary.
    EXPECT_TRUE(GameData::permavars.get("bestiary").table().isSet("*LEAFISH"));
    EXPECT_TRUE(GameData::permavars.get("bestiary").table().isSet("LEAFISH"));
    member("meraeadyth").emotion = 0.01;
    for (const StatsPtr& foe : Battle::foes) {
        foe->arsenal = nullptr;
    }
    player().untilTurn();
    nearlyCalm();
    player().cast("INVFLAME", "foes");
    untilExecuted();

    // Nearly two seconds after the hit, all four calmed foes are still listed, since they leave
    // only when their fade is over.
    game().wait(118);
    EXPECT_EQ(Battle::foes.size(), 4u);
    game().until("Tamed a Ó{Ä}àLeafish!");
    // Of the four only two become items: the paragon under its own id and Gruul. The other two
    // leave nothing behind.
    EXPECT_THAT(GameData::inventory->items, ElementsAre(Stack{"*LEAFISH", 1}, Stack{"GRUUL", 1}));
    EXPECT_FALSE(battle().isWon()) << "victory waits for the pop-ups";
    play("until-screen Field");
}

TEST_F(Endings, VictoryWaitsForTheLastFadeAndPopupsButNotForTheTurnUnderWay) {
    struct Case {
        std::string_view name;
        std::function<void()> calm;
    };
    const std::vector<Case> cases{
        {"a member's summon calms the last foe",
         [this] {
             nearlyCalm();
             player().cast("summon", "PUP01");
         }},
        {"the last foe is calmed while a member chooses",
         [this] {
             player().untilTurn();
             Battle::foes[0]->hp = Battle::foes[0]->maxhp;
         }},
    };
    for (const auto& [name, calm] : cases) {
        // Entering the field anew gives each case a fresh battle.
        enterField("corvin:0");
        fight({"PUP01"});
        calm();
        ASSERT_TRUE(game().waitFor([] { return Battle::foes.empty(); })) << name;
        ASSERT_TRUE(game().waitFor([&] { return !game().shows("Tamed a "); })) << name;
        // Taken once the foes are gone and the pop-up has closed, so the count starts from the
        // later of the two.
        const int fadedAt = game().framesRun();
        ASSERT_TRUE(game().waitFor([] { return battle().isWon(); })) << name;
        // Victory may come at most one frame after that, even though a turn was still under way or
        // a member was choosing.
        EXPECT_LE(game().framesRun() - fadedAt, 1) << name;
        // The wheel is taken away, so nothing can be chosen after the win.
        EXPECT_EQ(battle().com, nullptr) << name;
        EXPECT_EQ(animationOf(member("corvin")), "victory") << name;
        play("until-screen Field");
    }
}

TEST_F(Endings, VictoryRestoresThePartyAndResumesTheConversation) {
    world.party = "corvin:0 deugan:0 enki:0";
    world.encounters("A", "1_7");
    // The encoded line break separates two commands in one node: the temporary party is set first,
    // then the battle starts with it. The second node has to wait until that battle is over.
    stepInto(R"(<node mode="2" words="VAR tempParty corvin,gloria,deugan&#xA;BATTLE A"/><node words="Phew."/>)");
    // Gloria is unknown, so she is skipped with a warning, and the other two keep their order.
    EXPECT_THAT(GameData::party, ElementsAre("corvin", "deugan"));
    EXPECT_THAT(warnings, Contains(HasSubstr("gloria")));
    EXPECT_TRUE(Battle::PLOT_MODE);
    // Foes start at 0 hp and rise towards maxhp, so 0 of 800 here is an untouched foe.
    EXPECT_THAT(play("state"), HasSubstr(R"("foes":[{"hp":0,"maxhp":800,"name":"PUP Mk I"}])"));

    nearlyCalm();
    member("deugan").hp = 0;
    member("deugan").kocount = 3;
    player().cast("summon", "PUP01");
    ASSERT_TRUE(game().waitFor([] { return battle().isWon(); }));
    EXPECT_EQ(Audio::currentMusic, "victory");
    // Deugan was exhausted when the battle was won, and victory brings him back with 60 hp, in
    // time to join the victory pose.
    EXPECT_EQ(member("deugan").hp, 60);
    game().wait(60);
    EXPECT_EQ(animationOf(member("deugan")), "victory");

    play("tap 100 100\n wait 25");
    EXPECT_EQ(Driver::screenName(), "Field");
    game().until("Phew.");
    // The party from before the battle returns, Enki included, and the temporary one is forgotten.
    EXPECT_THAT(GameData::party, ElementsAre("corvin", "deugan", "enki"));
    EXPECT_FALSE(Battle::BATTLE_MODE || GameData::hasCleared("tempParty"));
}

TEST_F(Endings, OneBattleMayLeadStraightToTheNext) {
    world.conv("enough", R"(<node mode="2" words="END_BATTLE"/>)");
    world.conv("later", R"(<node speaker="corvin_0_0_0_" words="As I was saying."/>)");
    // Both conversations are queued before the first battle starts. "enough" ends that battle, and
    // "later" is still waiting, so it is heard in the second one, against Ola.
    stepInto(R"(<node mode="2" words="BATTLECONV enough&#xA;BATTLECONV later&#xA;BATTLE * derek_0 boss"/>
                <node mode="2" words="BATTLE * ola_0 boss"/>)");
    game().until("As I was saying.");
    EXPECT_EQ(Battle::foes.at(0)->name(), "Ola");
    game().tap({1, 100});
    player().untilTurn();
}

TEST_F(Endings, DefeatClearsTheGame) {
    fight({"MONSTER"});
    // With 1 hp left, the first hit that lands decides the battle.
    member("corvin").hp = 1;
    ASSERT_TRUE(passTurnsUntil([] { return Driver::screenName() == "GameOverScreen"; }));
    EXPECT_TRUE(GameData::party.empty());
    EXPECT_FALSE(Battle::BATTLE_MODE);
    // The party is cleared, but the bestiary keeps the foe, because permanent variables outlive a
    // defeat.
    EXPECT_TRUE(GameData::permavars.get("bestiary").table().isSet("MONSTER"));
    game().wait(300);
}

TEST_F(Endings, ABattleWithoutFoesIsWonAtOnce) {
    fight(std::vector<StatsPtr>());
    EXPECT_THAT(warnings, Contains(HasSubstr("without foes")));
    play("until-screen Field");
}

TEST_F(Endings, ABattleThatAScriptLeavesWithoutAPartyIsLost) {
    world.conv("desertion", R"(<node mode="2" words="PARTY -"/>)");
    // Attached to Corvin's page in the menu, which is how the last case empties the party there.
    world.conv("menu_corvin", R"(<node mode="2" words="PARTY -"><nodes><node words="Alone."/></nodes></node>)");
    struct Way {
        std::string_view name;
        std::function<void()> leave;
        // Most cases act after the battle has started, so only the first one has to set this.
        bool beforeItBegins = false;
    };
    const std::vector<Way> ways{
        {"before it begins", [] { GameData::party.clear(); }, true},
        {"as it begins", [] { GameData::party.clear(); }},
        {"in its opening conversation", [] { Battle::comments = {"desertion"}; }},
        {"after a turn",
         [this] {
             player().untilTurn();
             // The player's turn is reached first, so the conversation is queued after the opening
             // has passed.
             Battle::comments = {"desertion"};
         }},
        {"in the menu, on a member's turn",
         [this] {
             player().choose("menu");
             // Opens Corvin's page, lets its conversation dissolve the party, then goes back and
             // leaves the menu, so the battle resumes with nobody in it.
             play("until Play time\ntap-text Corvin\nuntil Alone.\nkey BACK\ntap-text Integration\nkey ENTER");
         }},
    };
    for (const auto& [name, leave, beforeItBegins] : ways) {
        enterField("corvin:0 deugan:0");
        if (beforeItBegins) {
            leave();
        }
        fight({"MONSTER"});
        if (!beforeItBegins) {
            leave();
        }
        // Two steps in order: first the script must really empty the party, then the battle must
        // notice and end.
        EXPECT_TRUE(passTurnsUntil([] { return GameData::party.empty(); })) << name;
        EXPECT_TRUE(passTurnsUntil([] { return Driver::screenName() == "GameOverScreen"; })) << name;
        game().wait(300);
    }
}

TEST_F(Endings, MissingAndWordlessConversationsDoNotHoldTheBattle) {
    // It sets a flag but says nothing, so there is no line on which a tap could move it along.
    world.conv("wordless", R"(<node mode="2" words="VAR heard 1"/>)");
    Battle::comments = {"wordless", "missing"};
    const StatsPtr monster = foe("MONSTER");
    // The skill itself names a conversation that does not exist, besides the missing one in the
    // queue.
    monster->arsenal = makeArsenal({{.skill = "PAIN", .tt = GambitTarget::TT_SINGLE, .comment = "absent"}});
    fight(std::vector{monster});

    // A foe's skill can only appear in the log once the battle has got past all three
    // conversations.
    ASSERT_TRUE(passTurnsUntil([&] { return !skillsUsed().empty(); }));
    EXPECT_TRUE(GameData::hasCleared("heard"));
    EXPECT_THAT(warnings, Contains(HasSubstr("named missing")));
    EXPECT_THAT(warnings, Contains(HasSubstr("named absent")));
}

TEST_F(Endings, AConversationMayChangeThePartyMidBattle) {
    // The only fighter is replaced before the first turn, so the cast below has to come from Enki.
    world.conv("relief", R"(<node mode="2" words="JOIN enki 0&#xA;LEAVE corvin"/>)");
    Battle::comments = {"relief"};
    fight({"PUP01"});
    nearlyCalm();
    play("cast SPELLBLS PUP01\n until-screen Field");
}

TEST_F(Endings, PuppetsThatLackAnimationsOrEventsStillSeeItThrough) {
    // Three degrees of incompleteness: the statue has only "idle", the mute's cast raises no
    // events, and the stammerer's raises "execute" twice but never "endturn".
    const StatsPtr statue = brokenPuppet("statue", R"("idle": {"duration": 1})", LifeType::ALIVE);
    const StatsPtr mute =
        brokenPuppet("mute", R"("idle": {"duration": 1}, "spellcast": {"duration": 1})", LifeType::DEITY);
    const StatsPtr stammerer = brokenPuppet("stammerer", R"("idle": {"duration": 1}, "spellcast": {"duration": 1,
        "events": [[0.1, "execute"], [0.2, "execute"], [0.3, "endstep"]]})",
                                            LifeType::DEITY);
    mute->arsenal = stammerer->arsenal = foe("COCONOCT")->arsenal;
    enterField("corvin:0");
    statue->equip[Slot::MEMENTO] = "DOGGLES";
    GameData::partyStats["statue"] = statue;
    // Named as the temporary party before the fight starts, so the statue stands in for Corvin.
    GameData::cleared.set("tempParty", "statue");
    fight(std::vector{mute, stammerer});

    EXPECT_TRUE(passTurnsUntil([] { return battle().roundNum() == 2; }));
    // One use each: the mute's skill still happens without its event, and the stammerer's second
    // "execute" does not cast it again.
    EXPECT_THAT(skillsUsed(), ElementsAre("mute uses Spook on statue", "stammerer uses Spook on statue"));
    nearlyCalm();
    player().cast("SPELLBLS", "foes");
    EXPECT_TRUE(game().waitFor([] { return !Battle::BATTLE_MODE; }));
    EXPECT_THAT(warnings, Contains(R"(The puppet statue has no animation "stepto")"));
    EXPECT_THAT(warnings, Contains(R"(The puppet mute did not raise "execute")"));
    EXPECT_THAT(warnings, Contains(R"(The puppet stammerer did not raise "endturn")"));
}

} // namespace
} // namespace nl
