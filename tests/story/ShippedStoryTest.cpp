/*
 * Checks the shipped episodes as a whole: that what they name exists, that the places can be
 * walked to, and that the listed music, people, species and poems are used. Each episode is loaded
 * and run through StoryCheck, which gathers problems and used names. Only then can reachable flood
 * the map, because it starts from the warp targets among those names. The resulting tiles serve
 * the tests of things, edges and rooms.
 */
#include "code/data/GameData.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/texts/Poem.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/field/MapNode.h"
#include "tests/story/StoryCheck.h"
#include "tests/support/WorldTest.h"
#include "tools/drive/walkthrough/Routes.h"

#include <ranges>

namespace nl {
namespace {

using testing::IsEmpty;

class ShippedStory : public GameTest {
protected:
    StoryCheck check;

    ShippedStory() {
        useShippedStory();
        game();
    }

    /// Every tile that the party can get to from the start point or from where a script warps it, with the whole map
    /// unlocked and the people, who come and go, out of the way.
    std::set<std::tuple<const Room*, int, int>> reachable() {
        std::vector<Routes::Spot> starts;
        for (const auto& room : Field::world->allRooms()) {
            for (const auto& thing : room->things) {
                // Clears the flag for each thing's id, map node or not, before the search begins,
                // so that no locked node blocks it.
                GameData::clear(MapNode::unlockFlag(thing->id));
                if (thing->className() == "StartPoint" || check.used["warp target"].contains(thing->id)) {
                    starts.push_back({room.get(), thing->coords});
                }
            }
        }
        // Solid things block the way, except NPCs.
        const Routes routes([](const FieldObject& thing) { return thing.solid() && thing.className() != "NPC"; });
        std::set<std::tuple<const Room*, int, int>> tiles;
        for (const Routes::Spot start : starts) {
            // A start that an earlier search reached can be skipped, since that search went on
            // from it as well.
            if (!tiles.contains({start.room, start.tile.x, start.tile.y})) {
                routes.find(start, [&](Routes::Spot spot) {
                    tiles.emplace(spot.room, spot.tile.x, spot.tile.y);
                    // The answer false accepts no tile as the goal, so the search goes on until it
                    // has visited all it can reach.
                    return false;
                });
            }
        }
        return tiles;
    }
};

class EachEpisode : public ShippedStory, public testing::WithParamInterface<int> {
protected:
    // Runs before each test body; an episode that fails to load ends the test here, as the checks
    // read the loaded one.
    void SetUp() override {
        ASSERT_TRUE(Field::loadEpisode(GetParam()));
        check.checkLoadedEpisode();
    }
};

TEST_P(EachEpisode, NamesNothingThatIsNotThereAndFitsItsBalloons) {
    EXPECT_THAT(check.problems, IsEmpty());
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_NE(Field::episode->findConvByName("encyclopaedia"), nullptr);
}

TEST_P(EachEpisode, HasOneStartAndNothingOutOfReach) {
    const auto tiles = reachable();
    int starts = 0;
    for (const auto& room : Field::world->allRooms()) {
        for (const auto& thing : room->things) {
            starts += thing->className() == "StartPoint" ? 1 : 0;
            const auto reached = [&](Tile offset) {
                // A solid thing blocks its own tile, so it counts as met when one of its four
                // neighbours is reachable. For a thing at (3, 4) these are (3, 5), (3, 3), (4, 4)
                // and (2, 4).
                return tiles.contains({room.get(), thing->coords.x + offset.x, thing->coords.y + offset.y});
            };
            const bool mustBeMet =
                thing->episodeSpecific() && thing->solid() && thing->className() != "NPC" && thing->mass.x > 0;
            EXPECT_TRUE(!mustBeMet || reached({0, 1}) || reached({0, -1}) || reached({1, 0}) || reached({-1, 0}))
                << thing->className() << " at " << thing->coords << " in " << room->name;
        }
    }
    EXPECT_EQ(starts, 1);
}

TEST_P(EachEpisode, LeadsOverEveryWalkableEdgeOntoOpenGroundAndNeverIntoACorner) {
    const auto tiles = reachable();
    for (const auto& [room, x, y] : tiles) {
        const Tile size{room->TILES_X(), room->TILES_Y()};
        int edges = 0;
        for (const Facing way : {Facing::S, Facing::N, Facing::E, Facing::W}) {
            const Tile next = Tile{x, y} + stepOf(way);
            if (!room->withinBounds(next.x, next.y)) {
                const auto beyond = room->area->getRoomAt(room->x + stepOf(way).x, room->y + stepOf(way).y);
                // Stepping off one side comes in at the opposite one: in a room 10 tiles wide, x
                // -1 becomes 9 and x 10 becomes 0. This takes both rooms to be of one size.
                const bool met = tiles.contains({beyond.get(), (next.x + size.x) % size.x, (next.y + size.y) % size.y});
                // The tile beyond must be reachable too, and a tile may lead over one edge alone.
                // In a corner the second edge raises the count to 2 and fails.
                EXPECT_TRUE(met && ++edges == 1) << x << ", " << y << " in " << room->name;
            }
        }
    }
}

// The prefix is empty and the parameter names the test, so each one ends in its episode's number.
INSTANTIATE_TEST_SUITE_P(, EachEpisode, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST_F(ShippedStory, UsesEveryRoomAndAllThatTheEncyclopaediaLists) {
    // Ids rather than pointers, so that the rooms of all three loads can be compared.
    std::set<std::string> visited;
    for (const int number : {1, 2, 3}) {
        ASSERT_TRUE(Field::loadEpisode(number));
        // The other names add up over the episodes, but warp targets must be this episode's own,
        // or the search would start where its scripts do not lead.
        check.used.erase("warp target");
        check.checkLoadedEpisode();
        for (const auto& [room, x, y] : reachable()) {
            visited.insert(room->id);
        }
    }
    for (const auto& room : Field::world->allRooms()) {
        // Battle backdrops are exempt from having to be walked into.
        EXPECT_TRUE(visited.contains(room->id) || room->area->name == Area::BATTLE_BACKDROPS) << room->name;
    }

    const auto expectUsed = [&](const std::string& kind, const auto& names) {
        for (const std::string_view name : names) {
            EXPECT_TRUE(check.used[kind].contains(std::string(name))) << "nothing uses the " << kind << " " << name;
        }
    };
    check.used["track"].insert({"theme", "intro", "victory", "battle1"}); // the game plays these by itself
    expectUsed("track", std::views::keys(Encyclopaedia::MUSIC));
    expectUsed("speaker", std::views::keys(Encyclopaedia::PEOPLE));
    // The order is a list of lists, flattened here into single names.
    expectUsed("species", std::views::join(Encyclopaedia::BESTIARY_ORDER));
    expectUsed("poem", std::views::keys(Poem::POEMS));
    // A set holds each fragment once, so the size matches only if as many different ones are found
    // as the poems have lines together.
    EXPECT_EQ(check.used["fragment"].size(), Poem::POEMS.size() * Poem::LINES);
    // Counts the different class names of things in the rooms, so placing a thing of a further
    // class changes this number.
    EXPECT_THAT(check.used["thing"], testing::SizeIs(14));
}

} // namespace
} // namespace nl
