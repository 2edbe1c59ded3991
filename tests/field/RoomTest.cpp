/*
 * Checks how a room looks, sounds and blocks once it is drawn, and that the tileset atlases match
 * their generator. The field tests set up home, world and options before start(), then change game
 * state and draw or enter the room again to see the effect. Room::usingAmbience and GameData carry
 * that state from one entry to the next. Colours are read from a screenshot, and depth from the
 * order of nodes under their parent.
 */
#include "code/data/world/Tileset.h"
#include "code/editor/TilesetAtlas.h"
#include "code/field/Trigger.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/DrawList.h"
#include "platform/runtime/Numbers.h"
#include "tests/field/FieldTest.h"
#include "tests/support/Paths.h"

namespace nl {
namespace {

class Rooms : public FieldTest {
protected:
    // Sets the same room again where the leader stands, so that its tint and music are chosen anew
    // from the current game state.
    static void reenter() { Field::SELF->setRoom(Field::room, leaderTile()); }

    /// The colour on the screen at the middle of a tile of the room.
    Rgb colourAt(Tile tile) {
        // Tile (3, 8) has its middle at (56, 136) in the room. toScreen() adds the view's shift,
        // and SCALE turns the result into pixels of the screenshot.
        const Point at = Field::room->display->toScreen({tile.x * 16 + 8.0, tile.y * 16 + 8.0}) * Screen::SCALE;
        return game().screenshot().at(toInt(at.x), toInt(at.y)).rgb();
    }

    // Later children are drawn over earlier ones. Both nodes must have the same parent, or the
    // indices cannot be compared.
    static bool inFront(const Node& a, const Node& b) { return a.parent()->indexOf(a) > a.parent()->indexOf(b); }
};

TEST_F(Rooms, TheTintComesFromItsLinesThenAScriptThenTheWeather) {
    home.set("fixedAmbience", "VAR asleep = 1:dream").set("music", "VAR WEATHER = sunset:sunset\nworldmap");
    start();
    const Rgb daylight = colourAt({3, 8});
    // One frame more than the fade, so that the new music has taken over before it is read.
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_EQ(Audio::currentMusic, "worldmap");

    GameData::cleared.set("WEATHER", "sunset");
    Room::usingAmbience = "mairnl";
    reenter();
    EXPECT_EQ(Field::room->ambience, 0xFFE8E8U);
    reenter();
    // The script's tint served for one entry only; the second falls back on the weather.
    EXPECT_EQ(Field::room->ambience, 0xFFA774U);
    // The mask compares green alone, which the sunset tint lowers to A7.
    EXPECT_LT(colourAt({3, 8}) & 0xFF00, daylight & 0xFF00);
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_EQ(Audio::currentMusic, "sunset");

    GameData::clear("asleep");
    Room::usingAmbience = "mairnl";
    reenter();
    EXPECT_EQ(Field::room->ambience, 0xD0AFFFU);
    // The room's own line won over the script's tint, which is used up all the same.
    EXPECT_EQ(Room::usingAmbience, "");
}

TEST_F(Rooms, AllTheirTilesCostOneDrawCall) {
    home.paint(TinyRoom::WALL, {0, 0}, {30, 3}).paint(41, {0, 4}, {3, 18});
    start();
    DrawList list;
    list.reset({0, 0, Screen::W, Screen::H});
    Field::room->display->render(list, {});
    ASSERT_EQ(list.batches().size(), 1U);
    // Only 31 * 4 + 4 * 15 = 184 of the 589 tiles are painted, so a count above 400 takes in the
    // unpainted ones too.
    EXPECT_GT(list.batches().front().sprites, 400U);
}

TEST_F(Rooms, OnALargeScreenTheEdgeTilesFillTheMargin) {
    options.width = 1280;
    options.height = 720;
    home.paint(41, {0, 0}, {0, 18});
    start();
    // The room is 496 by 304. Centred on 640 by 360 it leaves 72 and 28 at the sides, which is 4.5
    // and 1.75 tiles, rounded up to 5 and 2.
    EXPECT_EQ(Field::room->offset(), (Tile{5, 2}));
    EXPECT_EQ(Field::room->display->position(), (Point{72, 28}));
    EXPECT_EQ(colourAt({-4, -2}), colourAt({0, 0}));
    // The margin repeats the nearest edge tile: above column 1 that is an unpainted one, at the
    // corner the painted (0, 0).
    EXPECT_NE(colourAt({-4, -2}), colourAt({1, -2}));
}

TEST_F(Rooms, OnASmallScreenTheViewFollowsTheLeaderUpToTheEdges) {
    options.width = 1334;
    options.height = 750;
    start();
    walk("EEEEE");
    EXPECT_NEAR(Field::PC->toScreen({8, 8}).x, Screen::W / 2, 1e-6);
    EXPECT_NEAR(Field::PC->toScreen({8, 8}).y, Screen::H / 2, 1e-6);
    walk("EEEEESSSS");
    // The leader is now too near the corner to be centred, so the room's right and bottom edges
    // lie on the screen's.
    EXPECT_EQ(Field::room->display->position(), (Point{Screen::W - 496, Screen::H - 304}));
}

TEST_F(Rooms, PropsBlockTheirBaseAndStackByDepth) {
    home.tileset = 4;
    world.party = "corvin:0 deugan:0";
    home.put(R"(<Prop id="table" X="12" Y="10" type="8" architecture="1"/>
                <Prop id="stool" X="10" Y="11" type="5" architecture="1"/>
                <Loot id="hidden" X="9" Y="10" appears="VAR found = 1"/>)");
    start();
    Room& room = *Field::room;
    EXPECT_FALSE(room.walkable(12, 10) || room.walkable(13, 10));
    // Tiles above and below the table stay free, and so do those of the stool and of the chest
    // that does not appear.
    EXPECT_TRUE(room.walkable(12, 9) && room.walkable(12, 11) && room.walkable(10, 11) && room.walkable(9, 10));
    EXPECT_TRUE(inFront(*Field::PC, *room.find("stool")));
    EXPECT_TRUE(inFront(*Field::PC, *Field::SELF->followers[0]));
    walk("N");
    // Now a row north of the table, the leader is drawn before it and so behind it.
    EXPECT_TRUE(inFront(*room.find("table"), *Field::PC));
    EXPECT_TRUE(inFront(*Field::SELF->followers[0], *Field::PC));
}

TEST_F(Rooms, MirrorWaterReflectsFiguresEachTimeTheRoomIsDrawn) {
    home.tileset = 8;
    home.put(R"(<NPC id="dad" X="3" Y="3" type="enki"/>)");
    start();
    reenter();
    walk("E");
    EXPECT_TRUE(figure("dad")->reflection->onStage());
    EXPECT_EQ(Field::PC->reflection->position(), Field::PC->position() + (Point{0, 24}));
    // One reflection each for dad and the leader: drawing the room twice has left no old ones
    // behind.
    EXPECT_EQ(Field::PC->reflection->parent()->children().size(), 2U);
}

TEST_F(Rooms, ScriptsFindTheLastFigureThatAppears) {
    home.put(R"(<NPC id="a" type="enki"/><NPC id="b" X="1" type="enki"/><NPC id="c" X="2" type="enki" appears="NO"/>)");
    start();
    // The last enki in the list, c, does not appear, so the search settles on b.
    EXPECT_EQ(Field::room->findPerson("enki")->id, "b");
    EXPECT_EQ(Field::room->findPerson("PC"), Field::PC);
    EXPECT_EQ(Field::room->findPerson("rohoph"), Field::PC);
    EXPECT_EQ(Field::room->findPerson("this"), nullptr);
}

TEST_F(Rooms, WhatWasRemovedForGoodStaysAwayAfterALoad) {
    home.put(R"(<NPC id="dad" X="3" Y="3" type="enki"/><NPC id="extra" name="!DELETEME!" type="enki"/>)");
    start();
    Field::room->remove(figure("dad"), true);
    Field::loadEpisode(1);
    Field::start();
    EXPECT_EQ(figure("dad"), nullptr);
    EXPECT_EQ(figure("extra"), nullptr);
    EXPECT_TRUE(Field::room->walkable(3, 3));
}

TEST_F(Rooms, TheEditorSeesHiddenThingsAndMarkers) {
    home.put(R"(<Trigger id="t" appears="NO"/>)");
    start();
    EditorMode::EDITOR_MODE = true;
    // The room was entered before the flag was set, so it has to be drawn again.
    Field::room->draw();
    EXPECT_EQ(Field::room->find<Trigger>("t")->bounds(), (Rect{0, 0, 16, 16}));
}

TEST_F(Rooms, ABlackoutTakesTwentyFramesAndOutlastsAWarp) {
    start();
    Field::SELF->blackout();
    game().wait(19);
    EXPECT_NE(colourAt({3, 8}), MenuPalette::BLACK);
    game().wait(1);
    Field::SELF->warp(Field::room, {4, 4}, Facing::E, Field::INSTANT);
    EXPECT_EQ(colourAt({3, 8}), MenuPalette::BLACK);
    // A second call lifts the blackout, again over 20 frames.
    Field::SELF->blackout();
    game().wait(20);
    EXPECT_NE(colourAt({3, 8}), MenuPalette::BLACK);
}

TEST_F(Rooms, EveryExamineTextFitsItsBalloon) {
    game();
    std::vector<Pages> texts;
    for (const Tileset& tileset : Tileset::TILESETS) {
        std::ranges::transform(tileset.props, std::back_inserter(texts), &Architecture::desc);
        std::ranges::transform(tileset.flavour, std::back_inserter(texts), &Tileset::Flavour::pages);
    }
    for (const Pages& pages : texts) {
        for (const std::string& page : pages) {
            EXPECT_LE(Label(page, 0, 0, 1000, WHITE).textWidth, 220) << page;
            EXPECT_LE(std::ranges::count(page, '\n'), 2) << page;
        }
    }
}

TEST(TilesetAtlases, TheShippedOnesAreWhatTheGeneratorMakes) {
    const auto folder = sourceDir() / "media/include/tilesets";
    for (int tileset = 0; tileset < std::ssize(Tileset::TILESETS); ++tileset) {
        const Bitmap sheet = Bitmap::fromPng(readFile(folder / (Tileset::atlasName(tileset) + ".png")));
        for (const auto& [name, bytes] : TilesetAtlas::files(tileset, sheet)) {
            const std::string shipped = readFile(folder / name);
            // Pictures are compared by their pixels, since equal ones may be packed into different
            // bytes; other files must match byte for byte.
            EXPECT_TRUE(name.ends_with(".png") ? Bitmap::fromPng(shipped) == Bitmap::fromPng(bytes) : shipped == bytes)
                << name << " is stale: run nightloom-atlases";
        }
    }
}

TEST(TilesetAtlases, TheTwoLayersOfWaterDriftApart) {
    constexpr Pixel BLUE = Pixel::opaque(0x0000FF);
    Bitmap sheet(48, 16);
    for (int i = 0; i < 16 * 16; ++i) {
        sheet.at(i % 16, i / 16) = BLUE;
    }
    for (const int i : {0, 1, 2, 3}) {
        sheet.at(16 + i % 2, i / 2) = Pixel::opaque(0xFF0000);
        sheet.at(32 + i % 2, i / 2) = Pixel::opaque(0x00FF00);
    }
    const Bitmap water = TilesetAtlas::waterSheet(sheet, 0);
    // Frames are 32 pixels square, 64 to a row: frame 96 starts at x = 1024, y = 32. The pixel
    // read lies on the frame's diagonal.
    const auto frame = [&](int k, int at) { return water.at(k % 64 * 32 + at, k / 64 * 32 + at).rgb(); };
    EXPECT_EQ(frame(0, 1), 0xFF0000U);
    EXPECT_EQ(frame(32, 1), BLUE.rgb());
    EXPECT_EQ(frame(32, 9), 0xFF0000U);
    // Red went from 1 to 9 in 32 frames. Green is at 25, which is 8 back from 1 with 32 pixels
    // wrapping round, and after 96 frames at 9, which is 24 back.
    EXPECT_EQ(frame(32, 25), 0x00FF00U);
    EXPECT_EQ(frame(96, 9), 0x00FF00U);
}

} // namespace
} // namespace nl
