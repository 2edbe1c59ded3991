/*
 * Reads and writes small world and episode documents, and feeds the same readers damaged ones to
 * see them mended, logged or refused. The first suite works on the parsed objects without starting
 * a field. The second goes on to starting an episode, from its start point or a saved place, and
 * to what happens when that fails. World, saved data and the field's state are shared by the whole
 * game, so the order of reading, setting and starting counts.
 */
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/MapString.h"
#include "code/data/world/World.h"
#include "tests/field/FieldTest.h"

namespace nl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Compared as a whole with what is written back, so spacing, attribute order and escapes must stay
// just as writeXml lays them out.
constexpr std::string_view WORLD = R"(<world name="WORLD">
  <quests/>
  <convs/>
  <areas>
    <area name="Gemsand" id="1000">
      <rooms>
        <room id="1001" x="2" y="3" width="2" height="1" music="VAR WEATHER = sunset:sunset&#xA;worldmap" enc="A" name="Pier" fixedAmbience="dream">
          <map tileset="0">72|141 1|123 1105|0</map>
          <things>
            <Door id="inn" X="1" Y="2" type="3"/>
            <Prop id="1" X="3" Y="4" name="Palm Tree" type="0" architecture="1"/>
            <Signpost id="2" X="5" Y="6" tip="ABOUT CHAT"/>
            <WorldMapTrans id="GEM" X="7" Y="8" name="Waypoint" dir="1"/>
            <MapNode id="GEM" X="9" Y="-1" name="Map node" type="1" path="EES"/>
          </things>
        </room>
      </rooms>
    </area>
    <area name="BATTLEBGS" id="2000">
      <rooms>
        <room id="2001" x="0" y="0" width="1" height="1" music="">
          <map tileset="7">851|0</map>
          <things/>
        </room>
      </rooms>
    </area>
  </areas>
</world>)";

// Things are filed under elements named after the ids of an area and a room in the world above.
// Names that begin with a digit are not valid XML, so a strict parser would refuse this.
constexpr std::string_view EPISODE = R"(<episode name="Dashing Dreamers" number="1" startingParty="corvin:1 enki:0">
  <quests/>
  <convs>
    <conv name="hello" id="30">
      <node id="30"/>
    </conv>
  </convs>
  <encounters>
    <encounter id="A" list="2_0_0 1_3"/>
    <encounter id="B" list=""/>
  </encounters>
  <things>
    <1000>
      <1001>
        <NPC id="3" X="1" Y="1" name="Enki" conv="30" appears="VAR a = 1|CHAT 2" type="enki" v="0" elem="4" dir="3" roaming="1"/>
        <NPC id="4" X="1" Y="2" name="NPC" type="corvin" v="1" elem="0" dir="0" specialPose="s1"/>
        <ExamineSpot id="5" X="2" Y="1" name="Examine Spot" conv="30"/>
        <Trigger id="6" X="3" Y="1" name="Trigger" conv="30" recurs="1"/>
        <Waypoint id="7" X="4" Y="1" name="Waypoint" dir="2"/>
        <StartPoint id="8" X="5" Y="1" name="Start Point" dir="1"/>
        <Prop id="9" X="6" Y="1" type="0" architecture="0"/>
        <ItemProp id="SYLVAM" X="7" Y="1" name="Item Prop" item="SYLVAM"/>
        <PoemFlower id="GRUUL" X="8" Y="1" name="Poem Flower"/>
        <Loot id="10" X="9" Y="1" name="Treasure Chest" amount="6" item="GRUUL"/>
        <MapProp id="11" X="10" Y="1" type="0"/>
      </1001>
    </1000>
  </things>
</episode>)";

class WorldFiles : public FieldTest {
protected:
    void SetUp() override { game(); }

    static std::shared_ptr<Room> readRoom(std::string_view xml) { return Room::fromXML(parseXml(xml), nullptr); }
};

TEST_F(WorldFiles, ComeBackByteForByteWithEveryKindOfThing) {
    const auto read = World::fromXML(parseXml(WORLD));
    // The world must be read first: the episode's things join its rooms by id, though no world is
    // passed here. Each document still writes back only its own.
    const auto episode = Episode::fromXMLFile(EPISODE);
    EXPECT_EQ(writeXml(read->toXML()), WORLD);
    EXPECT_EQ(writeXml(episode->toXML()), EPISODE);
    EXPECT_THAT(warnings, IsEmpty());

    const auto pier = read->findAreaByName("Gemsand")->getRoomAt(3, 3);
    // The room lies at 2,3 and is two wide, so asking for 3,3 finds it with an offset of one to
    // the right.
    EXPECT_EQ(pier->tmpOffset, (Tile{1, 0}));
    // The map is a list of count and tile. After 72 tiles comes the single 123, and in a room 62
    // tiles wide index 72 is row 1, column 10.
    EXPECT_EQ(pier->getTile(10, 1), 123);
    // The world gives the room five things, so the sixth is the episode's first. The bar in its
    // condition is read as a line break.
    EXPECT_EQ(pier->things.at(5)->appears, "VAR a = 1\nCHAT 2");
    for (const auto& thing : pier->things) {
        const auto copy = thing->clone();
        EXPECT_EQ(copy->className(), thing->className());
        EXPECT_EQ(copy->coords, thing->coords);
        // A copy takes over kind and place but not the condition for appearing.
        EXPECT_EQ(copy->appears, "");
    }
}

TEST_F(WorldFiles, AnEpisodeMayBeCompressedButNotBrokenOrOfAnotherKind) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length. The bytes include a zero, at which a plain string would
    // end.
    constexpr auto PACKED =
        "\x78\x9c\xb3\x49\x2d\xc8\x2c\xce\x4f\x49\x55\xc8\x2b\xcd\x4d\x4a\x2d\xb2\x55\x32\x51\xd2\xb7\x03\x00\x54\x3f\x06\xf1"sv;
    EXPECT_EQ(Episode::fromXMLFile(PACKED)->number, 4);
    EXPECT_EQ(Episode::fromXMLFile(WORLD), nullptr);
    EXPECT_EQ(Episode::fromXMLFile("<episode>"), nullptr);
}

TEST_F(WorldFiles, ABadMapIsLoggedAndBroughtToSize) {
    // A short map is filled up with 0 and a long one cut. Entries that are negative or malformed
    // are skipped, and a count too large fills just the tiles that are left.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"1|7", {7, 0, 0}},           {"2|7 2|8", {7, 7, 8}}, {"-5|1 3|7", {7, 7, 7}},
        {"x|1 1|2|3 3|7", {7, 7, 7}}, {"", {0, 0, 0}},        {"99999999999999|7 1e300|8", {7, 7, 7}},
    };
    for (const auto& [text, map] : cases) {
        // Emptied for each case, so that every text must cause a warning of its own.
        warnings.clear();
        EXPECT_EQ(decodeMap(text, 3), map) << text;
        EXPECT_FALSE(warnings.empty()) << text;
    }
}

TEST_F(WorldFiles, ARoomFullOfNonsenseIsMendedAndCanBeDrawn) {
    mayMissAssets = true;
    const auto room = readRoom(R"(<room x="2147483647" width="99999999" height="-4"><map tileset="40">9|2147483647</map>
        <things><Dragon/><Prop type="99" architecture="1" X="2147483647"/><NPC dir="9" roaming="-1"/></things></room>)");
    room->draw();
    // A room has 589 tiles for each unit of width times height, 31 by 19, and the mended size
    // comes to 6 units.
    EXPECT_THAT(room->map, SizeIs(6 * 589));
    // The unknown kind is dropped; the prop without a picture is kept, and drawing has to cope
    // with it.
    EXPECT_THAT(room->things, SizeIs(2));
    for (const char* complaint : {"width is 99999999", "tileset is 40", "unknown kind Dragon", "has no prop 99"}) {
        EXPECT_TRUE(logged(complaint)) << complaint;
    }
}

TEST_F(WorldFiles, FoughtEncountersAreUsedUpAgainAfterALoad) {
    const XmlElement xml = parseXml(R"(<encounter id="A" list="2_0_0 1_3 1_99"/>)");
    Encounters played = Encounters::fromXML(xml);
    EXPECT_TRUE(logged("unknown species 99"));
    // With false nothing is used up: this returns the two foes of the first entry and leaves its
    // count at 2.
    EXPECT_THAT(played.execute(false, 0), SizeIs(2));
    // Uses up the single fight of the second entry, which leaves the list; the next call lowers
    // the first from 2 to 1.
    played.execute(true, 1);
    played.execute(true, 0);
    EXPECT_THAT(played.list, ElementsAre(Encounters::Entry{1, {0, 0}}));

    Encounters loaded = Encounters::fromXML(xml);
    // A fresh object knows nothing of the fights above. It catches up from the record kept in the
    // game's data.
    loaded.fromLoadedData();
    EXPECT_EQ(loaded.list, played.list);
    // Spends the one fight left, so the call after it finds nothing.
    loaded.execute();
    EXPECT_THAT(loaded.execute(), IsEmpty());
}

using EpisodeStart = FieldTest;

TEST_F(EpisodeStart, OneThatCannotStartGoesBackToTheTitleAndSaysWhy) {
    mayMissAssets = true;
    // The start point goes with these, so neither document has one. The second also has no party,
    // and that is the reason it gives.
    home.things.children.clear();
    writeDocument("WORLD", world.worldXml());
    writeDocument("Episode 1", world.episodeXml());
    world.party = "";
    writeDocument("Episode 2", world.episodeXml());
    game();
    const std::string title = Driver::screenName();
    int number = 0;
    // Only two episodes were written, so the third number has no file.
    for (const char* reason : {"Maybe the start point is missing?", "Nobody is in the party", "Its file is missing"}) {
        EXPECT_THROW(game().episode(++number), DriveError);
        game().wait(5);
        EXPECT_EQ(Driver::screenName(), title);
        EXPECT_TRUE(game().shows(reason)) << reason;
    }
}

TEST_F(EpisodeStart, ASavedPlaceWinsOverTheStartPointWhileItExists) {
    world.room("cellar", {0, 0}, "Inn");
    start();
    for (const auto& [saved, reached] : {std::pair{"cellar", "cellar"}, {"attic", "home"}}) {
        // Left over as if from an earlier game. Unless starting resets both, the step below would
        // not be an ordinary one.
        Field::frozen = 2;
        Field::WORLD_MAP_MODE = true;
        Field::loadEpisode(1);
        // Set after the episode is loaded and before the field starts, which reads it.
        GameData::spawnPoint = SpawnPoint{"Inn", saved, 3, 4, 2};
        ASSERT_TRUE(Field::start());
        EXPECT_EQ(roomId(), reached);
        const Tile ahead = Field::PC->facing();
        walk(roomId() == "cellar" ? "E" : "S");
        // The leader reaches this tile only if he faced that way from the outset and is free to
        // walk.
        EXPECT_EQ(leaderTile(), ahead);
    }
}

TEST_F(EpisodeStart, ASavedPlaceIsEnteredAsTheFieldIsMadeAndAgainAsItOpens) {
    world.conv("again", R"(<node words="SFX ding" mode="2"/><node words="Here again."/>)");
    home.put(
        R"(<Trigger id="always" X="3" Y="4" conv="again" recurs=""/><Trigger id="once" X="5" Y="4" conv="again"/>)");
    start();
    for (const auto& [x, fired] : {std::pair{3, 2}, {5, 1}}) {
        Field::loadEpisode(1);
        GameData::spawnPoint = SpawnPoint{"Village", "home", x, 4, 2};
        sounds.clear();
        ASSERT_TRUE(Field::start());
        // The recurring trigger fires at both entries, as the field is made and as it opens. The
        // other is used up by the first.
        EXPECT_EQ(std::ranges::count(sounds, "ding"), fired) << x;
        EXPECT_EQ(GameData::hasCleared("once"), x == 5);
        play("until Here again.\nwait 30");
        // Although the script may have run twice, its line stands on the screen once and a single
        // key ends it.
        EXPECT_EQ(std::ranges::count(game().texts(), "Here again."), 1);
        play("key X");
        EXPECT_TRUE(Field::SELF->partyIsFree()) << "one conversation, heard once";
    }
}

} // namespace
} // namespace nl
