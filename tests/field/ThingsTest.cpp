/*
 * Plays through small made-up worlds and checks what the things in a room do when stepped on,
 * examined or opened, also while the quick menu lies over the field. Rooms, things and
 * conversations are put in place before start() builds the field from them; after that the tests
 * walk, press and listen. Flags in GameData carry what has happened, and some tests change them to
 * make a thing come or go. The last test works on a map node alone, with no field.
 */
#include "code/battle/Battle.h"
#include "code/field/MapNode.h"
#include "tests/field/FieldTest.h"

namespace nl {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Things : public FieldTest {
protected:
    /// Turns towards something solid, presses the action button and answers what is said.
    std::string examine(std::string_view way) {
        // The tile that way must be solid, so that the leader only turns. He would step onto an
        // open one, and the key would act on the tile beyond it.
        walk(way);
        play("key X");
        return hear();
    }
};

TEST_F(Things, TriggersFireOnceUnlessTheyRecur) {
    say("once");
    say("again");
    // Three triggers share tile 11,10. Neither the one without a conversation nor the one that
    // does not appear may keep the third from firing.
    home.put(
        R"(<Trigger id="lost" X="11" Y="10" conv="missing"/><Trigger id="off" X="11" Y="10" conv="again" appears="NO"/>
                <Trigger id="once" X="11" Y="10" conv="once"/><Trigger id="again" X="12" Y="10" conv="again" recurs=""/>)");
    start();
    std::vector<std::string> said;
    for (const char* step : {"E", "E", "W", "E"}) {
        walk(step);
        said.push_back(hear());
    }
    // From tile 10 the steps land on 11, 12, 11 and 12: the plain trigger is silent the second
    // time, the recurring one speaks at both visits.
    EXPECT_THAT(said, ElementsAre("once", "again", "", "again"));
    // A trigger whose conversation is not found is not marked as done.
    EXPECT_FALSE(GameData::hasCleared("lost"));
}

TEST_F(Things, AConversationMayBeginAndEndWhereThePartyStarts) {
    // Only a command and no spoken line, so the whole conversation can be over before the first
    // key. The step to the east then shows that it no longer holds the party.
    world.conv("arrive", R"(<node words="VAR arrived 1" mode="2"/>)");
    home.put(R"(<Trigger id="t" X="10" Y="10" conv="arrive"/>)");
    start();
    EXPECT_TRUE(GameData::hasCleared("t"));
    hear();
    walk("E");
    EXPECT_EQ(leaderTile(), (Tile{11, 10}));
}

TEST_F(Things, ATriggerThatWarpsOntoItselfFiresOnce) {
    world.conv("dusk", R"(<node words="WARP here MERGE" mode="2"/><node words="Dusk."/>)");
    // Waypoint and trigger share a tile, so the warp lands on the very trigger whose script is
    // still running. The line after the warp must still be spoken, and nothing logged.
    home.put(R"(<Trigger id="t" X="11" Y="10" conv="dusk"/><Waypoint id="here" X="11" Y="10"/>)");
    start();
    walk("E");
    play("until Dusk.");
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Things, ARoomEnteredOverAnEdgeIsSweptAgainThoughItsFirstSweepBeganAFade) {
    say("seen");
    // Exit and trigger share the tile on which the party comes in. The exit starts the fade to the
    // map, and the trigger must speak all the same.
    world.room("east", {2, 1})
        .put(R"(<WorldMapTrans id="A" X="0" Y="10" dir="2"/><Trigger id="t" X="0" Y="10" conv="seen"/>)");
    world.room("map", {0, 0}, "World Map").put(R"(<MapNode id="A" X="5" Y="5"/>)");
    start();
    // Puts the leader at the right edge, so that a single step crosses into the next room.
    Field::SELF->warp(Field::room, {30, 10}, Facing::E, Field::INSTANT);
    walk("E");
    EXPECT_EQ(roomId(), "map");
    EXPECT_EQ(hear(), "seen") << "the fade to the map does not keep the second sweep away";
}

TEST_F(Things, ADoorFindsItsLandingAsTheRoomWillBeDrawn) {
    // Below the door is the right half of a table, above it someone who will not stay, and left of it a low stool.
    home.put(R"(<Door id="ring" X="10" Y="11"/>)");
    TinyRoom& inn = world.room("inn", {0, 0}, "Inn");
    inn.tileset = 4;
    inn.put(R"(<Door id="ring" X="5" Y="5"/><Prop X="4" Y="6" type="8" architecture="1"/>
               <NPC id="guest" X="5" Y="4" type="enki" appears="VAR late = 0"/><Prop X="4" Y="5" type="5" architecture="1"/>)");
    start();
    GameData::cleared.set("late", "0");
    // The room is captured here, while the party is still at home. By the second call Field::room
    // is the inn, and the warp must lead back outside to use the same door again.
    const auto goIn = [&, outside = Field::room] {
        Field::SELF->warp(outside, START, Facing::S, Field::INSTANT);
        play("key X");
        settle();
        return leaderTile();
    };
    // With the tiles below and above taken, the landing is the stool's own tile to the left: a low
    // prop does not block it.
    EXPECT_EQ(goIn(), (Tile{4, 5}));
    GameData::cleared.set("late", "1");
    EXPECT_EQ(goIn(), (Tile{5, 4})) << "the guest has stopped appearing";

    GameData::cleared.set("late", "0");
    // The appears condition holds again, as it did at the first visit, but this flag overrules it.
    GameData::clear("REMOVE_guest");
    EXPECT_EQ(goIn(), (Tile{5, 4})) << "the guest is gone for good";
}

TEST_F(Things, TheActionButtonAsksSpotsThenThingsThenTheTile) {
    say("spot");
    home.paint(TinyRoom::WALL, {10, 11}).paint(TinyRoom::WALL, {10, 9});
    // The chest lies under an examine spot and the signpost over a wall, so each press has two
    // candidates and shows which comes first.
    home.put(R"(<Loot id="chest" X="11" Y="10" amount="6" item="GRUUL"/><ExamineSpot X="11" Y="10" conv="spot"/>
                <Door id="LOCKED" X="9" Y="10"/><Signpost X="10" Y="9" appears="NO"/>)");
    start();
    const std::size_t things = Field::room->things.size();
    EXPECT_EQ(examine("E"), "spot");
    EXPECT_FALSE(GameData::hasCleared("chest"));
    EXPECT_EQ(examine("W"), "It's locked.");
    EXPECT_THAT(examine("S"), StartsWith("A bush"));
    EXPECT_EQ(examine("N"), "") << "even a hidden thing keeps the tile's text away";
    EXPECT_EQ(Field::room->things.size(), things) << "the dummies are gone again";
}

TEST_F(Things, PropsDescribeThemselvesAndTheCrystalSaves) {
    // A type number counts within its architecture: 0 is a palm in one and the glowing crystal in
    // the other.
    home.put(R"(<Prop X="8" Y="10" type="0" architecture="1"/><Prop X="11" Y="10" type="0" architecture="0"/>)");
    start();
    EXPECT_THAT(examine("W"), StartsWith("A coconut palm"));
    EXPECT_THAT(examine("E"), StartsWith("A soothing blue glow"));
    EXPECT_TRUE(heard("spell_cure"));
}

TEST_F(Things, AChestGivesItsTotemOrFragmentOnce) {
    home.put(R"(<Loot id="a" X="10" Y="11" amount="6" item="GRUUL"/><Loot id="b" X="11" Y="10" amount="1" item="FLOWL"/>
                <Loot id="c" X="9" Y="10" amount="1" item="FLOWL"/>)");
    start();
    for (const char* way : {"S", "S", "E", "W"}) {
        walk(way);
        play("tap 100 100");
        // The tag shown over an opened chest holds the party, so it must go before the next walk
        // can turn the leader.
        Field::SELF->removePopup();
    }
    EXPECT_EQ(GameData::inventory->has("GRUUL"), 1);
    EXPECT_TRUE(GameData::permavars.get("bestiary").table().isSet("GRUUL"));
    // Two chests hold this same fragment, yet it is noted once. The fragment's name and the
    // chest's amount make up the entry.
    EXPECT_EQ(GameData::cleared.get("poems").text(), "FLOWL_1");
    // Four taps but three sounds, since the second tap on the first chest finds it open.
    EXPECT_EQ(std::ranges::count(sounds, "door"), 3);
}

TEST_F(Things, ADoorCanLeadBackToTheTitle) {
    // No other door bears this id; it leaves the field instead of leading to a partner.
    home.put(R"(<Door id=":exit" X="10" Y="11"/>)");
    start();
    play("key X");
    EXPECT_EQ(framesUntil([] { return Driver::screenName() != "Field"; }), 99);
}

/// Counts what reaches it.
struct FakeQuickMenu : QuickMenu {
    int taps = 0;

    void toggle() override { active = !active; }
    void update() override {}
    void tap(const Touch&) override { ++taps; }
    void touchDown(const Touch&) override {}
    void touchUp(const Touch&) override {}
    void putAway() override { active = false; }
};

TEST_F(Things, TheActionButtonReachesTheFacedTileBeneathTheQuickMenu) {
    home.paint(TinyRoom::WALL, {10, 11});
    home.put(R"(<Door id="in" X="9" Y="10"/>)");
    world.room("inn", {0, 0}, "Inn").put(R"(<Door id="in" X="5" Y="5"/>)");
    start();
    const auto menu = std::make_shared<FakeQuickMenu>();
    // Takes the place of the real menu, so that the test can count the taps that reach it and read
    // its state at any moment.
    Field::SELF->smenu = menu;
    game().twoFingerTap({100, 100});
    ASSERT_TRUE(menu->active);

    play("key RIGHT\ntap 100 100\nwait 20");
    EXPECT_EQ(menu->taps, 1);
    EXPECT_EQ(leaderTile(), START) << "the strip holds the field still";

    play("key X");
    EXPECT_FALSE(menu->active) << "what the button began takes the strip's place";
    EXPECT_NE(hear(), "");

    // The second press comes without a release between, as a held key repeats. If it toggled too,
    // the menu would be closed again.
    play("press ENTER\npress ENTER\nrelease ENTER");
    ASSERT_TRUE(menu->active) << "a held key toggles once";
    // A walk would be held back by the open menu, so the leader is turned to the door directly.
    Field::PC->setDir(Facing::W, true);
    play("key X\nwait 30");
    EXPECT_EQ(roomId(), "inn");
    EXPECT_FALSE(menu->active) << "nor over a warp's arrival, which may begin a scene";
}

TEST_F(Things, ABattleBegunBeneathTheQuickMenuGivesTheFieldBackToItsKeys) {
    world.room("ts0", {}, "BATTLEBGS");
    world.encounters("one", "1_2");
    world.conv("ambush", R"(<node words="BATTLE one" mode="2"/><node words="Well fought."/>)");
    home.put(R"(<ExamineSpot id="spot" X="10" Y="11" conv="ambush"/>)");
    start();
    // The menu is opened first, so the action button starts the ambush from beneath it.
    play("key ENTER\nwait 20\nkey X\nuntil-turn");
    // Ends the battle without playing it; the script then goes on with its second node.
    Battle::SELF->closeBattle();

    play("until Well fought.\nkey X");
    EXPECT_TRUE(game().waitFor([] { return Field::SELF->partyIsFree(); }));
    play("key ENTER\nwait 20");
    EXPECT_TRUE(game().shows("Quit"));
}

TEST_F(Things, WhatTheActionButtonBeginsBeneathTheSaveScreenLeavesTheStripFreeToOpenAgain) {
    home.paint(TinyRoom::WALL, {10, 11});
    start();
    play("key ENTER\nwait 20\ntap-text Save\nkey X");
    EXPECT_FALSE(game().shows("Empty slot"));
    EXPECT_NE(hear(), "");
    play("key ENTER\nwait 20");
    EXPECT_TRUE(game().shows("Quit"));
}

TEST_F(Things, TheEditorsKeysDrawAMapNodesPath) {
    game();
    MapNode node;
    // Right and down give ES. Up is the opposite of the last step and takes the S back, and the
    // second up adds N, so the path is EN. Shift changes the type and leaves the path alone.
    for (const int key : {KeyCode::RIGHT, KeyCode::DOWN, KeyCode::UP, KeyCode::UP, KeyCode::SHIFT}) {
        EXPECT_TRUE(node.editorKey({key}));
    }
    EXPECT_FALSE(node.editorKey({KeyCode::U}));
    EXPECT_EQ(node.path, "EN");
    // The way back runs from the end with each direction turned round: N becomes S, then E becomes
    // W.
    EXPECT_EQ(node.reversedPath(), "SW");
    EXPECT_EQ(node.type, 1);
}

} // namespace
} // namespace nl
