/*
 * Saves a game, loads it back and compares the two as JSON, then does the same with documents that
 * are incomplete or malformed. document() gives what saving now would write, stored() reads a slot
 * straight from the backend, and plant() puts altered JSON there. The tests change GameData
 * between saving and loading, so that a value left over in memory cannot pass for a loaded one. A
 * missing or odd value may fall back to a default, but a refused document must leave the running
 * state as it was.
 */
#include "code/data/Character.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Place.h"
#include "code/data/world/World.h"
#include "code/utils/Audio.h"
#include "tests/gui/ScreensTest.h"

namespace nl {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class SaveDocuments : public ScreensTest {
protected:
    // Call it at the title. reach() throws if the field never comes, so a load that is refused
    // ends the test here.
    void loadFromTitle(int slot) {
        game().tapText("LOAD GAME");
        tapSlot(slot);
        reach("Field");
    }
};

TEST_F(SaveDocuments, ASavedGameComesBackWhole) {
    world.encounters("wood", "2_0");
    bootInto(2);
    walk("EE");
    GameData::joinParty("enki");
    // Enki leaves the party again but keeps a record, which the save must still carry under
    // partyStats.
    GameData::party.pop_back();
    GameData::record("corvin")->equip = {"*LEAFISH", "", "", "", "", ""};
    GameData::record("corvin")->mood = RestingMood{.excitement = 80, .pose = 2, .face = 3};
    GameData::inventory->acquire("GRUUL", 3);
    GameData::inventory->potions[1] = "1 1 4 4";
    GameData::cleared.set("WEATHER", "sunset");
    GameData::permavars.set("visits", 2.5);
    GameData::integration = {{"corvin", {{"LEAFISH", 120}}}, {"deugan", {}}, {"enki", {{"GRUUL", 600}}}};
    GameData::money = 7;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the slot shows as 1:02.
    GameData::playtime = 3725;
    Place::episode->encounters[0].execute();
    openSaveScreen();
    tapSlot(4);

    Json saved = stored(4);
    // The crystal south of the start is at 10, 11, so the leader began at 10, 10, and two steps
    // east make X 12.
    EXPECT_EQ(saved["spawnPoint"], Json::array({"Village", "home", 12, 10, 2}));
    EXPECT_EQ(saved["inventory"], Json::parse(R"([["GRUUL", 3]])"));
    // Level, equipment and mood are parted by colons. The six equipment entries are joined by
    // single spaces, so one item and five empty entries end in five spaces.
    EXPECT_EQ(saved["partyStats"]["corvin"], "1:*LEAFISH     :80 2 3");
    EXPECT_TRUE(saved["partyStats"].contains("enki"));
    EXPECT_EQ(saved["musicHistory"]["theme"], true);
    EXPECT_THAT(game().texts(), IsSupersetOf({"Episode 2", "1:02", "home"}));
    EXPECT_TRUE(game().shows(" January 2025"));

    tapBack();
    game().tapText("Quit");
    reach("TitleScreen");
    EXPECT_TRUE(document().is_null());
    // Blanked by hand after quitting, so that the comparison below holds only if the load restores
    // them.
    GameData::permavars = {};
    GameData::money = 0;
    loadFromTitle(4);

    Json now = document();
    EXPECT_NEAR(now["playtime"].get<int>(), 3725, 2);
    // Both follow the clock, which runs on between the save and this second look, so they are left
    // out of the exact comparison.
    for (Json* each : {&saved, &now}) {
        each->erase("date");
        each->erase("playtime");
    }
    EXPECT_EQ(now, saved);
    EXPECT_EQ(GameData::currentSlot, 4);
    EXPECT_EQ(Episode::currentNumber, 2);
    EXPECT_EQ(Place::episode->encounters[0].list[0].count, 1) << "the fight that was fought stays used up";
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(SaveDocuments, WhatADocumentLeavesOutTakesItsDefault) {
    bootInto(2);
    Json save = document();
    save.erase("integration");
    save["money"] = "lots";
    // Four entries instead of six; the load fills up the rest with empty ones.
    save["potions"] = {"", "1 1 4 4", "", ""};
    save["musicHistory"] = {{"battle1", true}};
    // Split at single spaces this gives LEAFISH, an empty entry, null and three empty ones. The
    // null in third place becomes the character's own attire, while the empty entries stay empty.
    // The mood part is missing altogether, which is allowed.
    save["partyStats"]["corvin"] = "1:LEAFISH  null   ";
    plant(0, save);
    quit();
    // Set after quitting, to show that a document without integration keeps what is in memory,
    // whereas unreadable money turns 9 into 0.
    GameData::integration["enki"]["GRUUL"] = 5;
    GameData::money = 9;
    loadFromTitle(0);

    // Must not be empty, or the check below could not tell the default attire from an empty entry.
    const std::string outfit = Character::find("corvin")->toStats(1)->equip[Slot::ATTIRE];
    ASSERT_FALSE(outfit.empty());
    EXPECT_THAT(GameData::record("corvin")->equip, ElementsAre("LEAFISH", "", outfit, "", "", ""));
    EXPECT_THAT(GameData::inventory->potions, ElementsAre("", "1 1 4 4", "", "", "", ""));
    EXPECT_EQ(GameData::getIntegration("enki", "GRUUL"), 5);
    EXPECT_EQ(GameData::money, 0);
    EXPECT_THAT(Audio::history, IsSupersetOf({"battle1", "theme"}));
}

TEST_F(SaveDocuments, ABadDocumentIsRefusedAndChangesNothing) {
    bootInto(2);
    const Json sound = document();
    // Unlike Quit, this way to the title leaves the game's state in place.
    GameData::money = 41;
    // The loads below use slot 0, so a refused one that still switched slots would show.
    GameData::currentSlot = 3;
    Director::SELF->exitToTitle();
    const auto untimed = [this] {
        Json state = document();
        state["date"] = state["playtime"] = 0;
        return state;
    };
    const Json before = untimed();

    const std::string deep = R"({"cleared": {"a": )" + std::string(200, '[') + std::string(200, ']') + "}}";
    // Each change is a JSON merge patch on the sound document: an object alters just the keys it
    // names, an array replaces the old one whole, null removes the key, and a bare string replaces
    // the entire document. Episode -1 is refused although boot() writes a file for it. The strings
    // with five spaces have the right six entries, so it is their name or level that is at fault.
    for (const char* change : {
             R"("no map")",
             R"({"episode": 9})",
             R"({"episode": -1})",
             R"({"episode": "2"})",
             R"({"spawnPoint": ["Village", "nowhere", 1, 1, 0]})",
             R"({"spawnPoint": ["Nowhere", "home", 1, 1, 0]})",
             R"({"spawnPoint": ["Village", "home", 1e99, 1, 0]})",
             R"({"spawnPoint": ["Village", "home", 1, 1, 4]})",
             R"({"spawnPoint": ["Village", "home"]})",
             R"({"party": []})",
             R"({"party": ["enki"]})",
             R"({"party": "corvin"})",
             R"({"partyStats": {"nobody": "0:     "}})",
             R"({"partyStats": {"npc": "0:     "}})",
             R"({"partyStats": {"corvin": "99:     "}})",
             R"({"partyStats": {"corvin": "1"}})",
             R"({"partyStats": {"corvin": "1:a b c d e f g"}})",
             R"({"inventory": [["GRUUL"]]})",
             R"({"potions": [1]})",
             R"({"cleared": null})",
             R"({"permavars": []})",
             R"({"integration": {"corvin": {"GRUUL": "much"}}})",
             R"({"date": 1e300})",
             deep.c_str(),
         }) {
        SCOPED_TRACE(change);
        Json bad = sound;
        bad.merge_patch(Json::parse(change));
        plant(0, bad);
        // An error heard in an earlier round would otherwise satisfy this one.
        sounds.clear();
        game().tapText("LOAD GAME");
        tapSlot(0);
        reach("TitleScreen");

        EXPECT_TRUE(heard("error"));
        EXPECT_TRUE(game().shows("could not be"));
        EXPECT_EQ(labelsOf("Empty slot"), 5);
        EXPECT_EQ(untimed(), before);
        EXPECT_EQ(GameData::currentSlot, 3);
        EXPECT_EQ(World::current, Place::world.get());
        EXPECT_EQ(stored(0), bad);
        tapBack();
    }
}

} // namespace
} // namespace nl
