/*
 * Walks, slides and warps the figures of a small room and checks where they end, how long they
 * take and which tiles they block. A test adds to home and world before start() and looks the
 * figures up by id afterwards. Moves under way are counted in Field::frozen, which holds the
 * player until it is back at 0, so a move that is cut short must still give its count back.
 */
#include "code/data/world/Area.h"
#include "code/field/ItemProp.h"
#include "code/field/Waypoint.h"
#include "tests/field/FieldTest.h"

#include <map>
#include <set>

namespace nl {
namespace {

using testing::ElementsAre;

class Figures : public FieldTest {
protected:
    Figures() {
        home.put(R"(<NPC id="dad" X="3" Y="3" type="enki"/><Waypoint id="there" X="6" Y="3" dir="1"/>
                    <ItemProp id="SYLVAM" item="SYLVAM" X="1" Y="1"/>)");
        world.room("west", {0, 1});
    }

    // Dereferences what find() returns, so it works only while the room on the field holds the
    // waypoint.
    static const Waypoint& there() { return *Field::room->find<Waypoint>("there"); }
    static std::shared_ptr<ItemProp> item() { return Field::room->find<ItemProp>("SYLVAM"); }

    int framesFrozen() {
        return framesUntil([] { return Field::frozen == 0; });
    }

    static int wallCount() {
        int walls = 0;
        for (int i = 0; i < 31 * 19; ++i) {
            // Goes row by row: i = 32 is column 1 of row 1.
            walls += Field::room->walkable(i % 31, i / 31) ? 0 : 1;
        }
        return walls;
    }
};

TEST_F(Figures, RoutesAreShortestAndSearchesEnd) {
    // A ring of wall around (21, 5), which is open itself but cannot be reached.
    home.paint(TinyRoom::WALL, {20, 4}, {22, 6}).paint(0, {21, 5});
    start();
    Room& room = *Field::room;
    // Dad blocks (3, 3). The ways above and below him are equally long, and the upper one is
    // expected. The path includes its start and has no diagonal steps.
    EXPECT_THAT(AStar::findPath({2, 3}, {4, 3}, room),
                ElementsAre(Tile{2, 3}, Tile{2, 2}, Tile{3, 2}, Tile{4, 2}, Tile{4, 3}));
    EXPECT_THAT(AStar::findPath({-2, 0}, {-1, 1}, room), ElementsAre(Tile{-2, 0}, Tile{-1, 0}, Tile{-1, 1}));
    for (const Tile unreachable : {Tile{21, 5}, Tile{3, 3}, Tile{9000, 9000}}) {
        EXPECT_TRUE(AStar::findPath(START, unreachable, room).empty()) << unreachable;
    }
}

TEST_F(Figures, AWalkToAWaypointFreezesThePlayerUntilItEnds) {
    start();
    figure("dad")->pathfind(there());
    play("press UP");
    // Three tiles at 17 frames each, 51 in all.
    EXPECT_EQ(framesFrozen(), 3 * 17);
    EXPECT_EQ(Field::PC->position(), (Point{160, 160}));
    EXPECT_EQ(figure("dad")->facing(), (Tile{6, 2}));
    EXPECT_FALSE(Field::room->walkable(6, 3));
    // His blocked tile went with him: (6, 3) is taken and (3, 3) is free again.
    EXPECT_EQ(wallCount(), 1);

    Field::PC->pathfind(there());
    EXPECT_EQ(Field::frozen, 0) << "the waypoint is taken, so there is no route";
}

TEST_F(Figures, LetterPathsStepTurnAndLeave) {
    world.party = "corvin:0 deugan:0";
    start();
    const auto dad = figure("dad");
    // The two N bring him from (3, 3) to (3, 1), and the small e only turns him, so he faces (4,
    // 1).
    dad->followPath("NrN?e");
    settle();
    EXPECT_EQ(dad->facing(), (Tile{4, 1}));

    // He still faces east, so n turns him north before > sends him out over the top edge.
    dad->followPath("n>");
    settle();
    EXPECT_EQ(dad->coords, (Tile{3, -2}));
    EXPECT_TRUE(GameData::hasCleared("REMOVE_dad"));

    Field::PC->followPath("WW>");
    settle();
    EXPECT_EQ(roomId(), "west");
    // Leaving by the west side, the leader arrives in the last column, 30, of the same row.
    EXPECT_EQ(leaderTile(), (Tile{30, 10}));
    EXPECT_THAT(followerTiles(), ElementsAre(Tile{31, 10}));
}

TEST_F(Figures, AnItemSlidesAPixelAFrame) {
    start();
    item()->move({1, 0});
    EXPECT_EQ(framesFrozen(), 16);
    EXPECT_EQ(item()->coords, (Tile{2, 1}));
    item()->move({0, 1}, true);
    settle();
    EXPECT_EQ(item(), nullptr);
}

TEST_F(Figures, EveryMoveGivesItsCountBackHoweverItEnds) {
    start();
    // clang-format off
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a second order", [] { figure("dad")->followPath("E"); figure("dad")->pathfind(there()); }},
        {"an empty order", [] { figure("dad")->followPath(""); item()->move({}); }},
        {"a slide undone", [] { item()->move({-1, 0}); }},
        {"a jump", [] { figure("dad")->reposition({8, 8}); }},
        {"a warp", [] { Field::SELF->warp(Field::area->findRoom("west"), {1, 1}); }},
        {"walking off to nowhere", [] { Field::PC->followPath("n>"); }},
        {"removal", [] { Field::room->remove(figure("dad")); Field::room->remove(item()); }},
        {"a door", [] { figure("dad")->followPath("DSS"); }},
    };
    // clang-format on
    for (const auto& [name, ending] : endings) {
        // Starts afresh, since some endings remove figures or change the room.
        game().episode(1);
        figure("dad")->followPath("SSS");
        Field::PC->followPath("EEE");
        item()->move({1, 0});
        // Five frames leave all three moves in the middle of a tile when the ending comes.
        game().wait(5);
        ASSERT_EQ(Field::frozen, 3);
        ending();
        EXPECT_TRUE(game().waitFor([] { return Field::frozen == 0; }, 400)) << name;
        game().wait(20);
        EXPECT_EQ(wallCount(), figure("dad") ? 1 : 0) << name;
        for (const auto& thing : Field::room->things) {
            EXPECT_EQ(thing->position(), (Point{thing->coords.x * 16.0, thing->coords.y * 16.0})) << name;
        }
    }
}

TEST_F(Figures, AMarcherTurnsToTalkAndThenBack) {
    say("hello");
    home.put(R"(<NPC id="mum" X="10" Y="11" type="lilanea" dir="2" conv="hello"/>)");
    start();
    play("key X\nwait 100");
    EXPECT_EQ(figure("mum")->currentFrame, "n0");
    EXPECT_EQ(hear(), "hello");
    EXPECT_TRUE(GameData::cleared.get("encyclopaedia").holds("lilanea:0"));

    std::map<std::string, int> frames;
    game().wait(200);
    // Two whole cycles of 38 frames, so the totals do not depend on where in a cycle the count
    // begins.
    for (int i = 0; i < 2 * 38; ++i) {
        game().wait();
        ++frames[figure("mum")->currentFrame];
    }
    EXPECT_EQ(frames, (std::map<std::string, int>{{"e0", 24}, {"e1", 26}, {"e2", 26}}));
}

TEST_F(Figures, WanderersKeepOffOthersAndLeaveNoWallsBehind) {
    home.paint(TinyRoom::WALL, {8, 9}, {13, 11}).paint(0, {9, 10}, {12, 10});
    home.put(R"(<NPC id="cat" X="11" Y="10" type="enki" roaming="1"/>
                <NPC id="ghost" X="20" Y="5" type="enki" roaming="1" appears="NO"/>)");
    start();
    const int walls = wallCount();
    std::set<int> columns;
    for (int i = 0; i < 150; ++i) {
        game().wait(7);
        columns.insert(figure("cat")->coords.x);
        ASSERT_EQ(wallCount(), walls);
        // Works the walls out anew even in mid-step; the next round checks that their number still
        // holds.
        Field::room->recalculateWalls();
    }
    // The corridor spans columns 9 to 12, but the leader stands at (10, 10), which leaves the cat
    // only 11 and 12.
    EXPECT_THAT(columns, ElementsAre(11, 12));
}

} // namespace
} // namespace nl
