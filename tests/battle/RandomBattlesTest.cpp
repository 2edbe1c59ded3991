/*
 * Plays many random battles with random taps and demands that each one comes to an end. For every
 * opponent in turn, the field is entered, a random party is equipped, and the battle starts with
 * stats as if it were half over. Taps then follow until the battle is over, with a limit on the
 * frames that a round may take. Each shard has its own seed, so a failing run can be repeated.
 */
#include "code/battle/BattleHud.h"
#include "code/battle/Commands.h"
#include "code/data/Bestiary.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Random.h"
#include "tests/battle/BattleTest.h"
#include "tests/support/Chance.h"

namespace nl {
namespace {

constexpr int SHARDS = 18;
/// After this many rounds the foes give in, so that a boss need not be calmed by luck.
constexpr int ROUNDS = 3;

/// A monkey plays: random parties, equipment and foes, and taps that land anywhere.
class RandomBattles : public BattleTest, public testing::WithParamInterface<int> {
protected:
    std::vector<std::string> opponents{"steele:1", "god:0"};

    RandomBattles() {
        // The parameters run from 0 to 17, which gives the seeds 1 to 18.
        seed = GetParam() + 1;
        std::ranges::transform(Bestiary::MONSTERS, std::back_inserter(opponents), &Stats::totemRef);
        // Conversations that some foes or the tutorial may ask for exist here in a short form, so
        // they take part in the random play as well.
        for (const char* name : {"plot_anxark", "plot_vssteele", "boss_warning", "tutorial"}) {
            world.conv(name, R"(<node speaker="corvin_0_1_0_" words="Oh!"/>)");
        }
    }

    static void gatherParty() {
        static const std::vector<std::string> CAST{"corvin:1", "corvin:2",     "corvin:3", "deugan:1", "deugan:2",
                                                   "emeela:1", "meraeadyth:1", "enki:0",   "sylvia:0", "collie:0"};
        GameData::party.clear();
        // Draws one to four members. The same character can come up twice, also in another
        // variation.
        for (int places = 1 + Random::below(4); places > 0; --places) {
            const CastRef cast = CastRef::parse(anyOf(CAST));
            GameData::joinParty(cast.id, cast.variation);
            // Anything of the right type, so that every spell is cast by somebody.
            for (int tries = 0; tries < 12; ++tries) {
                const Item& item = anyOf(Item::LIST);
                // A random item and a random slot rarely match, so out of twelve tries only those
                // of the slot's type are worn, and a later match replaces an earlier one.
                if (const std::size_t slot = Random::below(Slot::COUNT); Item::FOR_SLOTS[slot] == item.type) {
                    GameData::record(cast.id)->equip[slot] = item.id;
                }
            }
            GameData::integration[cast.id][Stats::monID(anyOf(Bestiary::MONSTERS).totemRef)] = 595;
        }
        for (std::string& bottle : GameData::inventory->potions) {
            bottle = Potion::brew(anyOf(Bestiary::MONSTERS).totemRef, anyOf(Bestiary::MONSTERS).totemRef);
        }
        // True in about one battle out of four.
        GameData::cleared.set("tutorialMode", Random::below(4) == 0);
    }

    /// Joins the battle part of the way through, where exhaustion, counters and combos are near.
    void startAgainst(const std::string& leader) {
        std::vector<StatsPtr> foes{foe(leader)};
        for (int more = Random::below(4); more > 0; --more) {
            foes.push_back(foe(anyOf(opponents)));
        }
        fight(foes);
        // The battle has to be running, since the fighters are reached through its puppets.
        for (const auto& model : battle().models()) {
            Stats& stats = *model->stats();
            // From 1 to maxhp - 1, so 1 to 799 for a foe of 800: nobody joins already exhausted or
            // already calmed.
            stats.hp = 1 + Random::below(stats.maxhp - 1);
            stats.emotion = Random::real();
            stats.countdown = Random::below(8);
            stats.statmod = {Random::below(7) - 3, Random::below(7) - 3, Random::below(7) - 3};
            // Has to follow the changes above, so that values derived from them are up to date.
            stats.recalculate();
        }
    }

    static Point somewhereLikely() {
        // A name that is listed twice is drawn twice as often.
        static const std::vector<std::string> BUTTONS{"summon",   "summon",   "memento0", "memento1", "memento2",
                                                      "potions",  "wait",     "menu",     "back",     "potion_0",
                                                      "potion_2", "potion_5", "ALLP",     "ALLF"};
        // On a player's turn four taps out of five aim at something useful. The rest, and those at
        // a button that is not on the wheel now, fall through to any point on the screen.
        if (BattlePlayer::isPlayersTurn() && Random::below(5) > 0) {
            const Commands& wheel = *battle().com;
            if (wheel.canTarget() && Random::below(2) == 0) {
                return anyOf(battle().gui().boxes())->area().centre();
            }
            // Half of these taps go to the button already selected, because a spell needs a second
            // tap before it can be aimed.
            if (const auto button = wheel.region(Random::below(2) == 0 ? wheel.selname() : anyOf(BUTTONS))) {
                return button->centre();
            }
        }
        return {Random::between(0, Screen::W), Random::between(0, Screen::H)};
    }

    void monkeyAround() {
        // Random taps seldom leave the menu, so one step in eight there presses the key that does.
        if (Driver::screenName() == "Menu" && Random::below(8) == 0) {
            game().key(KeyCode::ENTER);
        } else {
            game().tap(somewhereLikely());
        }
        // Taps follow quickly while the wheel is open and up to 89 frames apart otherwise, so that
        // they also fall into animations.
        game().wait(battle().com ? Random::below(3) : Random::below(90));
    }

    void playOut() {
        int round = 0;
        int roundBegan = game().framesRun();
        while (Battle::BATTLE_MODE) {
            monkeyAround();
            if (round != battle().roundNum()) {
                round = battle().roundNum();
                roundBegan = game().framesRun();
            }
            // The choice between the two lists yields a copy, so the loop does not depend on the
            // battle's own list. Up to the third round it is empty, and from the fourth on every
            // foe is calmed.
            for (const StatsPtr& foe : round > ROUNDS ? Battle::foes : std::vector<StatsPtr>()) {
                foe->hp = foe->maxhp;
            }
            // The limit restarts with each round, so a long battle passes as long as its rounds
            // keep advancing.
            ASSERT_LT(game().framesRun() - roundBegan, 2 * Driver::PATIENCE) << "stalled after: " << log.back();
        }
    }
};

TEST_P(RandomBattles, NeverStall) {
    for (const std::string& leader : opponents) {
        SCOPED_TRACE(leader);
        enterField("corvin:0");
        // Comes after entering the field, because it replaces the party of the game that is
        // already running.
        gatherParty();
        startAgainst(leader);
        // A fatal failure inside playOut only leaves that method, so it has to be passed on here
        // to stop the test.
        ASSERT_NO_FATAL_FAILURE(playOut());
        EXPECT_THAT(Driver::screenName(), testing::AnyOf("Field", "GameOverScreen"));
    }
    // Over all the battles of a shard, no puppet may have lacked an animation or an event.
    EXPECT_THAT(warnings, testing::Not(testing::Contains(testing::HasSubstr("puppet"))));
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomBattles, testing::Range(0, SHARDS));

} // namespace
} // namespace nl
