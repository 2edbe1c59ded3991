/*
 * Walks the party by key, drag and tap, and checks where leader and followers end up, in which
 * room, and facing which way. The first suite runs once for each screen size, so positions at a
 * room's edge are reckoned from its offset and not written as fixed numbers. It goes from single
 * steps over edges, doors and the world map to chests and battles. The two suites at the end use
 * the plain fixture, for the touch joypad and for scripts and bad data on the world map.
 */
#include "code/gui/field/Blob.h"
#include "code/gui/field/Blobscape.h"
#include "code/gui/field/EncountersObelisk.h"
#include "code/utils/Audio.h"
#include "tests/field/FieldTest.h"

namespace nl {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Runs on a screen that scrolls and on one with margins.
class Walking : public FieldTest, public testing::WithParamInterface<Tile> {
protected:
    // The size and the party must be set before start() makes the game. Four members mean a leader
    // and three followers.
    Walking() {
        options.width = GetParam().x;
        options.height = GetParam().y;
        world.party = PARTY_OF_FOUR;
    }

    void runUntilIn(const std::string& room) {
        // ASSERT_TRUE returns from this helper only; the test that called it goes on after a
        // failure.
        ASSERT_TRUE(game().waitFor([&] { return roomId() == room; }));
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, Walking, testing::Values(Tile{1334, 750}, Tile{1280, 720}));

TEST_P(Walking, ThePartyFollowsInSingleFileAndAWallOnlyTurnsTheLeader) {
    home.paint(TinyRoom::WALL, {12, 8});
    start();
    walk("EEN");
    // The steps lead over 11,10 and 12,10 to 12,9, and each follower stands where the one ahead of
    // it stood before.
    EXPECT_THAT(followerTiles(), ElementsAre(Tile{12, 10}, Tile{11, 10}, START));
    // East and west lead to 13,9 and back to 12,9; north meets the wall at 12,8. As that makes no
    // step, the followers do not close up.
    walk("EWN");
    EXPECT_EQ(leaderTile(), (Tile{12, 9}));
    EXPECT_EQ(Field::PC->dir, Facing::N);
    EXPECT_THAT(followerTiles(), ElementsAre(Tile{13, 9}, Tile{12, 9}, Tile{12, 10}));
    EXPECT_TRUE(heard("step1soft") && heard("step2soft"));
}

TEST_P(Walking, AStepTakesSixteenFramesOrEightWhenRunning) {
    start();
    play("press RIGHT\nwait 32");
    EXPECT_EQ(Field::PC->x, 12 * 16);
    // The key takes effect at the next step: one walked step of 16 frames and two run ones of 8
    // fill the 32 frames, so the leader gets from tile 12 to 15.
    play("press Z\nwait 32\nrelease RIGHT\nrelease Z");
    EXPECT_EQ(Field::PC->x, 15 * 16) << "the first of these steps is still walked";

    // Sixteen frames of running upwards are two steps, from row 10 to 8. The stroke to the left
    // then gives one more in eight frames, from column 15 to 14.
    play("down 0 100 100\nmove 0 100 79\nwait 16\nmove 0 79 79\nwait 8\nup 0 79 79\nwait 20");
    EXPECT_EQ(leaderTile(), (Tile{14, 8})) << "a drag runs, and turns with the finger's latest stroke";
    EXPECT_THAT(followerTiles(), ElementsAre(Tile{15, 8}, Tile{15, 9}, Tile{15, 10}));
}

TEST_P(Walking, EdgesLeadToTheNeighboursWithTheFollowersOnTheTrail) {
    say("welcome");
    world.room("south", {1, 2});
    world.room("southwest", {0, 2}).put(R"(<Trigger id="t" X="28" Y="2" conv="welcome"/>)");
    start();
    // The party can walk this many tiles past the room's own on each side, so the top row is
    // -margin.y, not 0.
    const Tile margin = Field::room->offset();

    play("press DOWN");
    runUntilIn("south");
    play("release DOWN");
    const int top = -margin.y;
    EXPECT_EQ(leaderTile(), (Tile{10, top}));
    // The followers stand beyond the edge, where the leader would have come from had the rooms
    // been one.
    EXPECT_THAT(followerTiles(), ElementsAre(Tile{10, top - 1}, Tile{10, top - 2}, Tile{10, top - 3}));

    // Goes from the top row, -margin.y, down to row 2, on which the trigger lies in the next room.
    walk(std::string(2 + margin.y, 'S'));
    play("down 0 100 100\nmove 0 70 100");
    runUntilIn("southwest");
    EXPECT_EQ(leaderTile(), (Tile{30 + margin.x, 2}));

    game().wait(100);
    EXPECT_EQ(hear(), "welcome");
    // The finger has been down since before the conversation. Moving it further must not walk the
    // party on from the trigger's tile.
    play("move 0 30 100\nwait 30\nup 0 30 100");
    EXPECT_EQ(leaderTile(), (Tile{28, 2})) << "the finger must come down again after a conversation";
}

TEST_P(Walking, ADiagonalStepPastTheBottomEdgeCrossesItFacingSideways) {
    world.room("south", {1, 2});
    start();
    const Tile margin = Field::room->offset();
    // This is the last row, so the step down leaves the room. Its sideways half still counts,
    // taking the leader from column 10 to 11.
    Field::PC->reposition({10, 18 + margin.y});
    Field::PC->move({1, 1}, true);
    runUntilIn("south");
    EXPECT_EQ(leaderTile(), (Tile{11, -margin.y}));
    EXPECT_EQ(Field::PC->dir, Facing::E);
}

TEST_P(Walking, AnEdgeWithNoRoomBeyondItStopsTheParty) {
    start();
    // The key is held long after the leader has reached the top row, and yet the warning may come
    // only once.
    play("press UP\nwait 400");
    EXPECT_EQ(leaderTile(), (Tile{10, -Field::room->offset().y}));
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("No room lies beyond")).Times(1));
}

TEST_P(Walking, DoorsOfOneIdFormARing) {
    home.put(R"(<Door id="ring" X="10" Y="11"/>)");
    world.room("inn", {0, 0}, "Inn").put(R"(<Door id="ring" X="5" Y="5" type="4"/>)");
    // The ring runs home, inn, loft and home again. The wall takes away the landing below the last
    // door.
    world.room("loft", {1, 0}, "Inn").put(R"(<Door id="ring" X="7" Y="7"/>)").paint(TinyRoom::WALL, {7, 8});
    start();

    play("key X");
    settle();
    EXPECT_EQ(roomId(), "inn");
    EXPECT_EQ(leaderTile(), (Tile{5, 6}));
    EXPECT_THAT(followerTiles(), Each(Tile{5, 6}));
    EXPECT_TRUE(heard("door"));

    walk("N");
    play("tap 100 100");
    settle();
    EXPECT_EQ(leaderTile(), (Tile{7, 6})) << "with a wall below the door, the party lands above it";
    EXPECT_EQ(Field::PC->dir, Facing::N);

    // The leader stands above the door, so dragging down only turns him to it. The finger stays
    // down for the whole passage, and he must still stop on the tile below the door at home.
    play("down 0 100 100\nmove 0 100 130\nwait 2\nkey X\nwait 80");
    EXPECT_EQ(roomId(), "home");
    EXPECT_EQ(leaderTile(), (Tile{10, 12})) << "a drag does not go on through a door";
}

TEST_P(Walking, TheWorldMapLeadsFromPlaceToPlaceAlongOpenPaths) {
    home.put(R"(<WorldMapTrans id="VILLAGE" X="10" Y="11" dir="1"/>)");
    world.room("wood", {0, 0}, "Whispering Wood").put(R"(<WorldMapTrans id="WOOD" X="0" Y="5" dir="2"/>)");
    // EE leads from 5,5 to the bend at 7,5, and SSE from there to 8,7.
    world.room("map", {0, 0}, "World Map").put(R"(<MapNode id="VILLAGE" X="5" Y="5" path="EE"/>
        <MapNode id="BEND" X="7" Y="5" type="2" path="SSE"/><MapNode id="WOOD" X="8" Y="7"/>)");
    start();
    // South steps onto the exit and opens the map; east then tries the path, whose next node has
    // not been cleared.
    walk("SE");
    EXPECT_EQ(roomId(), "map");
    EXPECT_EQ(leaderTile(), (Tile{5, 5})) << "the next node is still locked";
    EXPECT_TRUE(Field::SELF->followers.empty());
    EXPECT_TRUE(game().shows("Village"));

    GameData::clear("MAPNODE_BEND");
    GameData::clear("MAPNODE_WOOD");
    // The finger goes back to where it came down while the party is already on its way, which must
    // not stop it.
    play("down 0 100 100\nmove 0 130 100\nwait 3\nmove 0 100 100");
    settle();
    play("up 0 100 100");
    EXPECT_EQ(leaderTile(), (Tile{8, 7})) << "a drag is ignored on the way, and the junction is walked through";
    EXPECT_THAT(game().texts(), ElementsAre("Whispering Wood"));
    EXPECT_EQ(std::ranges::count(sounds, "message"), 1);

    play("tap 100 100");
    settle();
    EXPECT_EQ(roomId(), "wood");
    EXPECT_EQ(leaderTile(), (Tile{1, 5})) << "the party steps off the exit";
    // The followers stay on the exit's tile, as the leader alone has stepped off it.
    EXPECT_THAT(followerTiles(), Each(Tile{0, 5}));

    // The first step goes back over the exit to the map. The second takes SSE backwards, as W, N,
    // N, from 8,7 to the bend.
    walk("WW");
    EXPECT_EQ(leaderTile(), (Tile{7, 5})) << "after a bent path the way back counts too, so the junction has two";
    walk("W");
    play("key X");
    settle();
    EXPECT_EQ(roomId(), "home");
    EXPECT_EQ(leaderTile(), START);
}

TEST_P(Walking, AChestsTagHoldsThePartyUntilItIsTapped) {
    home.put(
        R"(<Loot id="a" X="10" Y="11" amount="6" item="GRUUL"/><Loot id="b" X="9" Y="10" amount="1" item="GRUUL"/>)");
    start();
    for (const auto& [way, press] : {std::pair{"S", "key X"}, {"W", "tap 100 100"}}) {
        walk(way);
        play(press);
        ASSERT_NE(Field::SELF->popup, nullptr) << press;
        // Read before the next tap, as the tag is gone afterwards.
        const Rect tag = Field::SELF->popup->bounds();
        // The middle of the chest's upper edge, a tile being 16 wide. The tag should be centred
        // over it and end about 8 higher.
        const Point chest = Field::room->findAt(Field::PC->facing())->toScreen({8, 0});
        EXPECT_NEAR(tag.x + tag.width / 2, chest.x, 4);
        EXPECT_NEAR(tag.y + tag.height, chest.y - 8, 6);

        play("key RIGHT\nwait 20\ntap 100 100");
        EXPECT_EQ(Field::SELF->popup, nullptr);
        EXPECT_EQ(leaderTile(), START);
    }
}

TEST_P(Walking, AVortexCatchesARunningPartyWhichComesBackToItsTrail) {
    home.set("enc", "A").set("music", "worldmap");
    world.encounters("A", "1_0");
    world.room("ts0", {0, 0}, "BATTLEBGS");
    start();
    game().wait(60);
    game().tap(static_cast<Blobscape&>(*Field::SELF->blobscape).blobs().at(0)->position());
    EXPECT_EQ(EncountersObelisk::fullness, 1);

    // The first vortex was popped, so it takes the next one to catch the party. The wait gives
    // that one time to rise before the run begins.
    play("wait 250\ndown 0 100 100\nmove 0 130 100\nuntil-screen Battle\nup 0 130 100");
    const Tile caught = leaderTile();
    // Without a step the followers would have no trail, and the comparison after the battle would
    // prove little.
    ASSERT_GT(caught.x, START.x);
    const std::vector<Tile> trail = followerTiles();

    play("fight\nuntil-screen Field");
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_EQ(leaderTile(), caught);
    EXPECT_EQ(followerTiles(), trail);
    EXPECT_EQ(Audio::currentMusic, "worldmap");
    EXPECT_EQ(EncountersObelisk::fullness, 0);
    walk("N");
    EXPECT_EQ(leaderTile(), (caught + Tile{0, -1}));
}

using TouchJoypad = FieldTest;

TEST_F(TouchJoypad, IsHeldByAConversationButNotBySomeoneElsesScriptedWalk) {
    say("hello");
    home.put(R"(<NPC id="dad" X="3" Y="3" type="enki"/><NPC id="mum" X="11" Y="11" type="lilanea" conv="hello"/>)");
    start();
    walk("ES");
    ASSERT_EQ(leaderTile(), (Tile{11, 10}));
    // A long walk, so that the field is still frozen by it when the drag is tried.
    figure("dad")->followPath("SSSSSSSS");
    play("tap 100 100");
    EXPECT_EQ(hear(), "hello") << "the release presses the action button";

    play("down 0 100 100\nmove 0 130 100\nwait 20");
    ASSERT_GT(Field::frozen, 0);
    EXPECT_GT(Field::PC->x, 11 * 16) << "the held direction walks";
    const double x = Field::PC->x;
    // Given straight to the joypad, as a second finger beside the one held down.
    Field::SELF->mjoy->touchDown(Touch{.position = {300, 100}});
    game().wait(32);
    // Even at walking pace, 16 points in 16 frames, 32 frames make 32. Any pause would fall short
    // of that.
    EXPECT_GE(Field::PC->x, x + 32) << "a new finger does not drop the held direction";
    play("up 0 130 100");
}

using WorldMap = FieldTest;

TEST_F(WorldMap, ANodesConversationRunsUnseenAtTheFirstEntryOnly) {
    world.conv("dusk", R"(<node words="Unseen."/><node words="VAR WEATHER sunset" mode="2"/>)");
    home.put(R"(<WorldMapTrans id="A" X="10" Y="11" dir="1"/>)");
    world.room("map", {0, 0}, "World Map")
        .put(R"(<MapNode id="A" X="5" Y="5"/><ExamineSpot X="5" Y="5" conv="dusk"/>)");
    start();
    for (const char* weather : {"sunset", ""}) {
        // Erased before each visit, so that a second run of the script would show by setting it
        // again.
        GameData::cleared.erase("WEATHER");
        walk("S");
        play("tap 100 100");
        settle();
        EXPECT_EQ(leaderTile(), START);
        EXPECT_EQ(GameData::cleared.get("WEATHER").text(), weather);
    }
}

TEST_F(WorldMap, AScriptThatWarpsThePartyOffTheMapLeavesItFreeToWalk) {
    world.conv("away", R"(<node words="WARP back" mode="2"/>)");
    home.put(R"(<WorldMapTrans id="A" X="10" Y="11" dir="1"/><Waypoint id="back" X="3" Y="3"/>)");
    world.room("map", {0, 0}, "World Map").put(R"(<MapNode id="A" X="5" Y="5" path="E"/><MapNode id="B" X="6" Y="5"/>
        <ExamineSpot X="6" Y="5" conv="away"/>)");
    start();
    GameData::clear("MAPNODE_B");
    walk("SE");
    ASSERT_EQ(leaderTile(), (Tile{6, 5}));
    play("key X");
    settle();
    ASSERT_EQ(roomId(), "home");
    walk("E");
    // Free walking moves the leader one tile, to 4,3. The way of walking on the map goes from node
    // to node, and home has none.
    EXPECT_EQ(leaderTile(), (Tile{4, 3})) << "no node is left to end the map's way of walking";
    play("key ENTER\nwait 12");
    EXPECT_TRUE(Field::SELF->smenu->active);
}

TEST_F(WorldMap, BadDataNeverTrapsTheParty) {
    home.put(R"(<WorldMapTrans id="UNMAPPED" X="10" Y="11"/><WorldMapTrans id="A" X="10" Y="12"/>)");
    // B and C have no place, and bent paths that send the party back the way it came.
    world.room("map", {0, 0}, "World Map").put(R"(<MapNode id="A" X="1" Y="1" path="NN"/>
        <MapNode id="B" X="5" Y="5" path="ES"/><MapNode id="C" X="6" Y="6"/>)");
    start();
    GameData::clear("MAPNODE_B");
    GameData::clear("MAPNODE_C");
    // The first step finds no node for its exit and stays at home, the second opens the map at A.
    // North then follows a path that ends nowhere, and the party is brought back to A.
    walk("SSN");
    EXPECT_TRUE(logged("no node for the exit UNMAPPED"));
    EXPECT_TRUE(logged("map node A ends on no node"));
    EXPECT_EQ(leaderTile(), (Tile{1, 1}));

    Field::PC->reposition({5, 5});
    walk("E");
    // Should the party be sent to and fro between the two nodes for ever, this count would not
    // come back to 0.
    EXPECT_EQ(Field::frozen, 0);
}

} // namespace
} // namespace nl
