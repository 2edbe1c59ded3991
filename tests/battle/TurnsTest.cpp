/*
 * Plays battles through simulated casts and taps, and checks turn order, timed reactions, summoned
 * totems, exhaustion and integration. A test sets up party, equipment and foes, lets the game run
 * to a chosen moment, and then reads the battle's state, the models' animations and the sounds
 * heard. Battle, GameData and the fixture's records of sounds and log lines are shared between the
 * steps, so the moment of a check matters as much as its value. The Reactions suite runs one body
 * over a table of casters, skills and targets.
 */
#include "code/battle/BattleHud.h"
#include "code/data/Item.h"
#include "tests/battle/BattleTest.h"

namespace nl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Turns = BattleTest;

TEST_F(Turns, ARoundIsDrawnInOrderOfExcitement) {
    enterField("corvin:0 deugan:0");
    fight({"CELESTYKE", "CANTRAMP"});
    game().until("Round {1}");
    // The banner can show before the queue is filled, so the names are read only once all four
    // fighters are in it.
    ASSERT_TRUE(game().waitFor([] { return battle().order().size() == 4; }));

    std::vector<std::string> names;
    std::ranges::transform(battle().order(), std::back_inserter(names), &Stats::name);
    EXPECT_THAT(names, ElementsAre("Cantramp", "Deugan", "Corvin", "Celestwirl"));
    EXPECT_EQ(std::ranges::count(sounds, "shuffle"), 4);

    player().untilTurn();
    EXPECT_FALSE(game().shows("Round"));
    // Cantramp, a foe, comes first in the order, so the first turn to reach the player is
    // Deugan's. The model whose turn it is stands one step away from its place at x 384.
    EXPECT_EQ(battle().life().modelOf(member("deugan")).x, 384 - BattleScene::STEP_DISTANCE);
}

TEST_F(Turns, ATimedReactionStrengthensASummon) {
    enterField("corvin:0");
    member("corvin").equip[Slot::MIND] = "FUNGOBLIN";
    fight({"PUP01"});
    const StatsPtr pup = Battle::foes[0];

    player().cast("summon", "PUP01");
    // This tap lands before the reaction window opens. It costs the one try of this cast, so the
    // second tap, though made inside the window, changes nothing.
    game().tap({200, 100});
    EXPECT_TRUE(heard("error")) << "too early";
    ASSERT_TRUE(game().waitFor([] { return battle().life().casterFor(*Battle::actor).reactionChance; }));
    game().tap({200, 100});
    untilExecuted();
    // A foe's hp counts up from 0 as it is hit here: 0 means that the summon missed, and a value
    // above 0 that it struck.
    EXPECT_EQ(pup->hp, 0) << "the try was spent, and this summon misses without it";
    EXPECT_EQ(GameData::getIntegration("corvin", "FUNGOBLIN"), 0);

    player().cast("summon", "PUP01");
    player().react();
    EXPECT_TRUE(heard("ding"));
    EXPECT_THAT(summons(), ElementsAre("fungoblin"));
    game().until("{ë}Intensify 40%");
    EXPECT_TRUE(game().shows(Item::toSummonSkill("FUNGOBLIN")->fullname())) << "the summon's name stays";
    untilExecuted();
    EXPECT_GT(pup->hp, 0);
    EXPECT_EQ(animationOf(*pup), "hit");
    // The summon is credited with exactly what it did to the foe, which equals the foe's hp
    // because the first cast left that at 0.
    EXPECT_EQ(GameData::getIntegration("corvin", "FUNGOBLIN"), pup->hp);

    player().untilTurn();
    EXPECT_THAT(summons(), IsEmpty());
}

TEST_F(Turns, OneReactionGuardsEveryTargetWithAHeartTotem) {
    enterField("elwyen:0 steele:0 collie:0");
    member("elwyen").equip[Slot::HEART] = "MONSTER";
    member("steele").equip[Slot::HEART] = "*GRUUL";
    const StatsPtr god = foe("god:0");
    god->sensitivity = 100;
    god->restore();
    fight(std::vector{god});

    player().react();
    EXPECT_THAT(summons(), ElementsAre("monster", "gruul"));
    EXPECT_EQ(animationOf(member("elwyen")), "guard");
    // The skill is read while the cast is still running, and the unguarded damage is worked out
    // before the real blow lands, to have a figure to compare with.
    const Skill& skill = *Battle::skill;
    const int unguarded = skill.execute(*god, member("elwyen"), false, 3, true).damage;
    untilExecuted();

    const int drained = member("elwyen").maxhp - member("elwyen").hp;
    // An unguarded 90 gives an expected 50 with a tolerance of 9, so a loss from 41 to 59 hp
    // passes.
    EXPECT_NEAR(drained, unguarded * 0.5 / 0.9, unguarded * 0.1);
    EXPECT_EQ(animationOf(member("elwyen")), "guard");
    EXPECT_EQ(animationOf(member("collie")), "hit") << "she has no Heart totem to guard with";
    EXPECT_EQ(GameData::getIntegration("elwyen", "MONSTER"), drained);
    // Steele wears "*GRUUL", but integration is kept under the name without the star.
    EXPECT_GT(GameData::getIntegration("steele", "GRUUL"), 0);
    EXPECT_THAT(GameData::integration["collie"], IsEmpty());
}

// One row of the table below. The views point to string literals, which last as long as the
// program; a view of a temporary string would dangle by the time the test runs.
struct Reaction {
    std::string_view name;
    // The id of a party member, or "foe" for the first foe of the fight.
    std::string_view caster;
    std::string_view skill;
    std::string_view target;
    /// What the target wears on the Heart, if it is a party member.
    std::string_view heart;
    /// The puppet that a successful reaction summons; none when no reaction is offered.
    std::string_view shield;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside Reaction.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Reaction& reaction, std::ostream* out) {
    *out << reaction.name;
}

class Reactions : public BattleTest, public testing::WithParamInterface<Reaction> {};

TEST_P(Reactions, AreOfferedToWhoeverMayTakeThem) {
    const Reaction& row = GetParam();
    enterField("corvin:0 enki:0");
    // Emptied before the row's own heart is put on, so that corvin has a Heart totem only in rows
    // that target him and name one.
    member("corvin").equip[Slot::HEART] = "";
    if (GameData::inParty(row.target)) {
        member(row.target).equip[Slot::HEART] = std::string(row.heart);
    }
    member("enki").equip[Slot::MEMENTO + 1] = "ENKIMEM1";
    fight({"PUP01"});
    const StatsPtr pup = Battle::foes[0];
    const StatsPtr caster = row.caster == "foe" ? pup : GameData::record(row.caster);
    if (caster == pup) {
        // With a single entry in its arsenal the foe has no other skill to choose, so its turn
        // brings the one the row asks for.
        pup->arsenal = makeArsenal({{.skill = std::string(row.skill), .tt = std::string(row.target)}});
    } else {
        ASSERT_TRUE(passTurnsUntil([&] { return BattlePlayer::isPlayersTurn() && Battle::actor == caster; }));
        player().cast(row.skill, row.target);
    }
    // The window opens in rows without a shield too. Tapping inside it gives the silence expected
    // there a meaning: the tap was not merely too early, which would have sounded "error".
    ASSERT_TRUE(
        passTurnsUntil([&] { return Battle::actor == caster && battle().life().casterFor(*caster).reactionChance; }));

    game().tap({200, 100});
    if (row.shield.empty()) {
        EXPECT_FALSE(heard("ding") || heard("error"));
        EXPECT_THAT(summons(), IsEmpty());
    } else {
        EXPECT_TRUE(heard("ding"));
        EXPECT_THAT(summons(), ElementsAre(row.shield));
    }
    // A foe as target, as in the Summon row, is left out: there the reaction strengthens the
    // attack, and nobody guards.
    if (!row.shield.empty() && GameData::inParty(row.target)) {
        EXPECT_EQ(animationOf(member(row.target)), "guard");
    }
    // In the present table only FriendsSpell gets this far, with enki casting on corvin. Children
    // are listed in drawing order, so the caster has to come after the shield to be seen in front
    // of it.
    if (!row.shield.empty() && GameData::inParty(row.target) && GameData::inParty(row.caster)) {
        // The caster has stepped out in front of the target, and must not vanish behind the shield.
        std::vector<std::string> front;
        for (const auto& node : battle().life().children()) {
            if (node.get() == &battle().life().modelOf(*caster) || node->name == Model::SUMMON) {
                front.push_back(node->name == Model::SUMMON ? "shield" : "caster");
            }
        }
        EXPECT_THAT(front, ElementsAre("shield", "caster"));
    }
    untilExecuted();
    player().untilTurn();
}

// The last argument turns the row's name into part of the test's name, so names must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Turns, Reactions,
                         testing::Values(Reaction{"FriendsSpell", "enki", "ENTHUSE", "corvin", "MONSTER", "monster"},
                                         Reaction{"FriendsSpellWithoutHeartTotem", "enki", "ENTHUSE", "corvin", "", ""},
                                         Reaction{"SpellOnItsOwnCaster", "enki", "ENTHUSE", "enki", "MONSTER", ""},
                                         Reaction{"FriendsSpellOnAFoe", "enki", "ENTHUSE", "PUP01", "", ""},
                                         Reaction{"Summon", "corvin", "summon", "PUP01", "", "leafish"},
                                         Reaction{"FoesSpell", "foe", "PAIN", "enki", "*GRUUL", "gruul"},
                                         Reaction{"FoesSpellThatAllowsNoReaction", "foe", "FEED", "enki", "MONSTER",
                                                  ""}),
                         [](const testing::TestParamInfo<Reaction>& info) { return std::string(info.param.name); });

TEST_F(Turns, NobodyReactsToTheirOwnSpell) {
    enterField("deugan:2");
    fight({"PUP01"});
    player().cast("RELAX", "deugan");
    // Taps are made for as long as the spell has targets, so a window opening at any moment of the
    // cast would be hit and heard.
    while (!Battle::targets.empty()) {
        game().tap({200, 100});
    }
    EXPECT_FALSE(heard("ding") || heard("error"));
    EXPECT_EQ(member("deugan").emotion, 0);
    player().untilTurn();
}

TEST_F(Turns, AnExhaustedMemberSitsOutThreeTurnsAndRisesWithTheirShifts) {
    enterField("corvin:0 enki:0");
    fight({"COCONOCT"});
    Stats& corvin = member("corvin");
    // The threshold fits the hp of 1 that corvin is given next. Once he has fallen to 0 or risen
    // with full hp it no longer does, so the foe cannot knock him out again at once.
    Battle::foes[0]->arsenal = makeArsenal({{.skill = "PAIN", .tt = "corvin", .threshold = "t hp = 1"}});
    corvin.hp = 1;
    corvin.statmod = {0, -1, 0};

    ASSERT_TRUE(passTurnsUntil([&] { return corvin.hp == 0; }));
    EXPECT_EQ(animationOf(corvin), "fall");
    EXPECT_THAT(game().texts(), testing::Contains("3"));

    ASSERT_TRUE(passTurnsUntil([&] { return corvin.hp > 0; }));
    EXPECT_EQ(battle().roundNum(), 3);
    EXPECT_FALSE(logged("Corvin takes a turn"));
    EXPECT_EQ(corvin.hp, corvin.maxhp);
    // Rising adds to the first shift and keeps the second: the -1 from before the fall is still
    // there, so exhaustion does not wipe the shifts.
    EXPECT_EQ(corvin.statmod, (Runes{2, -1, 0}));
    EXPECT_EQ(animationOf(corvin), "rise");
}

TEST_F(Turns, FullIntegrationGivesItsBoonAtOnce) {
    enterField("corvin:0");
    // Close enough to the full mark for a single summon to pass it.
    GameData::integration["corvin"]["LEAFISH"] = 599;
    fight({"PUP01"});
    player().cast("summon", "PUP01");
    game().until("îWillpower+");
    EXPECT_TRUE(heard("gem"));
    EXPECT_EQ(member("corvin").maxhp, 65);

    // The first gem is forgotten here, or the check for silence below would find it.
    sounds.clear();
    player().cast("summon", "PUP01");
    // To show that nothing appears, the wait has to run to its limit of 300, so this line passes
    // slowly and fails fast.
    EXPECT_FALSE(game().waitFor([&] { return game().shows("î"); }, 300));
    EXPECT_FALSE(heard("gem"));
}

TEST_F(Turns, AScriptCanStopIntegration) {
    enterField("corvin:0");
    GameData::cleared.set("DISABLE_INTEGRATION_corvin", "1");
    fight({"PUP01"});
    player().cast("summon", "PUP01");
    untilExecuted();
    // The summon did hit, so the integration of 0 below comes from the flag and not from a miss.
    EXPECT_GT(Battle::foes[0]->hp, 0);
    EXPECT_EQ(GameData::getIntegration("corvin", "LEAFISH"), 0);
}

TEST_F(Turns, AStatusBoxCountsOnAcrossARedraw) {
    fight({"PUP01"});
    player().untilTurn();
    Stats& pup = *Battle::foes[0];
    // The hp is set directly, and the box needs time to count up to it. After 4 frames it has
    // reached 25, and the redrawn box must go on from there, neither starting again nor jumping to
    // 200.
    pup.hp = 200;
    game().wait(4);
    battle().redrawBox(pup);
    EXPECT_THAT(game().texts(), testing::Contains("25"));
    game().until("200");
}

} // namespace
} // namespace nl
