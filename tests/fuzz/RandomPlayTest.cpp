/*
 * Hunts for dead ends and warnings by random play from many points of an episode. The walkthrough
 * runs once and yields a map of saves; each round then resumes one of them at random, and
 * alternates bursts of random input with a search for the way out, which throws if there is none.
 */
#include "code/data/SaveDocument.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "tests/fuzz/FuzzTest.h"
#include "tests/fuzz/GameMonkey.h"
#include "tests/fuzz/WayOut.h"
#include "tests/support/Chance.h"
#include "tests/support/Paths.h"
#include "tools/drive/ScriptFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace nl {
namespace {

constexpr int ROUNDS = 3;
constexpr int BURSTS = 3;
constexpr int LONGEST_BURST = 1500;
constexpr int END_SCREEN_FRAMES = 300;

bool canSave() {
    // Either the party walks freely in the field, off the world map, or the screen between
    // episodes shows; a running fade rules out both.
    const bool isFree = Director::SELF->panel == Field::SELF && Field::SELF->partyIsFree() && !Field::WORLD_MAP_MODE;
    return !Director::SELF->fader && (isFree || Driver::screenName() == "EpisodeTrans");
}

class RandomPlay : public FuzzTest {
protected:
    RandomPlay() { useShippedStory(); }

    /// Follows the episode's walkthrough, and keeps a save for each room at each point of the plot.
    std::map<std::string, std::string> savesAlongWalkthrough() {
        std::map<std::string, std::string> saves;
        const auto saving = game().stage().every(0.1, [&] {
            if (const auto save = canSave() ? GameData::toDocument() : std::nullopt) {
                // A later save under the same key replaces the earlier one, so the last moment at
                // each place is kept.
                saves[save->cleared.get("PLOT").text() + " in " + save->areaName] = save->toJson().dump();
            }
        });
        game().episode(episodeNumber());
        const auto walkthrough = sourceDir() / fmt::format("tests/playthrough/episode{}.drive", episodeNumber());
        try {
            runScript(game(), readScriptFile(walkthrough).front(), std::cout);
        } catch (const DriveError& error) {
            // Its tactics need not win with every seed; the saves up to there serve as well.
            EXPECT_THAT(error.what(), testing::HasSubstr("the battle was lost"));
        }
        // The timer still runs during this wait, so the end screen can add a save too.
        game().wait(END_SCREEN_FRAMES);
        fmt::print("The walkthrough gave {} saves in {} frames\n", saves.size(), game().framesRun());
        return saves;
    }
};

TEST_P(RandomPlay, MeetsNoDeadEndAndNoFault) {
    const auto saves = savesAlongWalkthrough();
    ASSERT_THAT(saves, testing::Not(testing::IsEmpty()));
    // Checked before the monkey starts, so that warnings found later stem from its play.
    ASSERT_THAT(warnings, testing::IsEmpty());

    GameMonkey monkey(game());
    playRounds(ROUNDS, [&] {
        const auto& [place, save] = anyOf(saves);
        SCOPED_TRACE("from plot " + place);
        quitToTitle();
        // One round in ten resumes nothing and lets the monkey start at the title.
        ASSERT_TRUE(oneIn(10) || resume(save));
        for (int burst = 0; burst < BURSTS; ++burst) {
            monkey.play(Random::below(LONGEST_BURST));
            findWayOut(game());
        }
        EXPECT_THAT(warnings, testing::IsEmpty());
    });
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomPlay, testing::Range(0, 3));

} // namespace
} // namespace nl
