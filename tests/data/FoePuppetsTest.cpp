/*
 * Reads the puppet files of the foes from the source tree and checks the events in their
 * animations, on which the course of a battle depends. One test compares the names in order, the
 * other the times within a spell. A missing file, animation or key shows up as an exception, not
 * as a skipped puppet.
 */
#include "code/data/Bestiary.h"
#include "platform/runtime/Files.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Names = std::vector<std::string>;

Names foePuppets() {
    // This puppet is added by hand; the others come from the bestiary.
    Names puppets{"god"};
    for (const Stats& species : Bestiary::MONSTERS) {
        puppets.push_back(species.character->id);
    }
    return puppets;
}

nlohmann::json animationsOf(const std::string& puppet) {
    return nlohmann::json::parse(readFile(sourceDir() / "media/include/puppets" / (puppet + ".json"))).at("animations");
}

TEST(FoePuppets, RaiseTheEventsThatABattleWaitsFor) {
    // Lists are compared whole, so an extra event or a different order fails as well. An empty
    // list means that the animation must raise none.
    const std::vector<std::pair<std::string, Names>> expected{
        {"idle", {}},
        {"spellcast", {"react", "execute", "unsummon", "endturn"}},
        {"hit", {"to_idle"}},
        {"guard", {"to_idle"}},
        {"rise", {"to_idle"}},
        {"fall", {}},
        {"stepto", {"endstep"}},
        {"stepback", {"endstep"}},
        {"victory", {}},
    };
    for (const std::string& puppet : foePuppets()) {
        const nlohmann::json animations = animationsOf(puppet);
        for (const auto& [animation, events] : expected) {
            Names raised;
            // An animation may leave out its events, which counts as an empty list. Each event is
            // a pair of time and name.
            for (const auto& event : animations.at(animation).value("events", nlohmann::json::array())) {
                raised.push_back(event.at(1));
            }
            EXPECT_EQ(raised, events) << puppet << ' ' << animation;
        }
    }
}

TEST(FoePuppets, GiveHalfASecondToReactAndCastBeforeASummonerDismissesThem) {
    for (const std::string& puppet : foePuppets()) {
        const nlohmann::json events = animationsOf(puppet).at("spellcast").at("events");
        // The first two events are react and execute, an order the test above checks. With a gap
        // of about 0.5 and execute by 1.2, react comes at 0.75 at the latest.
        const double react = events.at(0).at(0);
        const double execute = events.at(1).at(0);
        EXPECT_NEAR(execute - react, 0.5, 0.05) << puppet;
        EXPECT_LE(execute, 1.2) << puppet;
    }
}

} // namespace
} // namespace nl
