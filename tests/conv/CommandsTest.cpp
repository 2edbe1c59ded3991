/*
 * Runs script commands inside conversations on a small made-up world and checks what they do to
 * the talk, the field, the party and the inventory. A test writes rooms and conversations into the
 * world, then calls start, and only then talks, walks or plays input. The first half feeds
 * commands wrong or missing tokens and expects a warning where one is due and a field that isn't
 * left frozen. The second half covers commands that work together, ending with one long scene that
 * must finish alike at three reading speeds.
 */
#include "code/battle/Battle.h"
#include "code/battle/Model.h"
#include "code/conv/commands/Command.h"
#include "code/data/world/Room.h"
#include "code/gui/story/Tip.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Strings.h"
#include "tests/conv/TalkTest.h"

namespace nl {
namespace {

using ScriptCommands = TalkTest;
using testing::ElementsAre;

TEST_F(ScriptCommands, ThatCannotBeRunAreLoggedAndTheTalkGoesOn) {
    const std::string broken =
        "MOVETO PC;MOVETO ghost wp;RUNTO PC gone;PATH ghost N;WARP gone;WARP home;SPAWN ghost 0 wp;SPAWN enki 9 wp;"
        "SPAWN ITEM SOCK wp;REMOVE ghost;REMOVE PC;REPOS ghost wp;FACE PC up;F ghost s0;MOVEITEM SYLVAM N;JOIN ghost;"
        "COSTUME enki 0;COSTUME corvin 9;SETMOOD 5;EQUIP corvin SOCK;EQUIP corvin LEAFISH;GIVEITEM SOCK;"
        "BATTLE gone;BATTLE * npc_0 boss;BATTLECONV gone;END_BATTLE;DANCE;JOIN npc;PARTY enki:0 ghost:0;"
        "SPAWN enki 0 wp gone";
    // The waypoint wp exists, so "MOVETO ghost wp" can fail only over the person, while "RUNTO PC
    // gone" fails over the waypoint.
    home.put(R"(<Waypoint id="wp" X="2" Y="2"/>)");
    world.conv("clumsy", run(broken) + say("still here"));
    start();

    EXPECT_THAT(linesOf("clumsy"), ElementsAre("still here"));
    // One warning for each command between the semicolons: none is passed over in silence, and
    // none warns twice.
    EXPECT_EQ(warnings.size(), split(broken, ';').size());
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("clumsy")));
    EXPECT_THAT(GameData::party, ElementsAre("corvin"));
    EXPECT_EQ(Field::room->findPerson("enki"), nullptr);
    // Commands that hold the field while they work must let go of it when they fail too; a count
    // left above 0 would keep the player from moving.
    EXPECT_EQ(Field::frozen, 0);
}

TEST_F(ScriptCommands, AHandOverToNoConversationEndsTheTalkThere) {
    // One VAR stands behind CONV in the same node and one in the next node, to show that neither
    // the rest of the node nor the rest of the talk is run.
    world.conv("astray", run("VAR before 1;CONV gone;VAR after 1") + run("VAR later 1") + say("never"));
    start();
    EXPECT_THAT(linesOf("astray"), testing::IsEmpty());
    EXPECT_EQ(variable("before"), "1");
    // The joined text is empty only if both variables are unset.
    EXPECT_EQ(variable("after") + variable("later"), "");
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("CONV gone")));
    // The leader can still walk, from x 10 to 11, so the talk did not end with the field held.
    walk("E");
    EXPECT_EQ(leaderTile(), (Tile{11, 10}));
}

struct Shortfall {
    // The command as written in the script. It also serves as the id of the conversation that runs
    // it.
    std::string_view line;
    /// Whether the talk goes on to the line "on" after the node, in place of ending there.
    bool goesOn;
    /// Whether the sound "error" is heard.
    bool aloud;
    /// What is warned of; empty for nothing.
    std::string_view warned;
};

TEST_F(ScriptCommands, ShortOfTheirTargetsEachDoesWhatItSays) {
    const auto cases = std::to_array<Shortfall>({
        {.line = "CONV", .goesOn = false, .aloud = false, .warned = ""},
        {.line = "WARP", .goesOn = true, .aloud = true, .warned = "Waypoint not found!"},
        {.line = "REMOVE", .goesOn = true, .aloud = true, .warned = "Remove failed!"},
        {.line = "MOVETO PC", .goesOn = true, .aloud = false, .warned = "Waypoint or person not found!"},
        {.line = "MOVETO", .goesOn = true, .aloud = false, .warned = "Waypoint or person not found!"},
        {.line = "RUNTO PC", .goesOn = true, .aloud = false, .warned = "Waypoint or person not found!"},
    });
    // A waypoint without an id, which a missing token must not find.
    home.put(R"(<Waypoint X="12" Y="10"/>)");
    // All conversations are written before start; the loop after it only plays them.
    for (const Shortfall& shortfall : cases) {
        world.conv(shortfall.line, run(std::string(shortfall.line) + ";VAR after 1") + say("on"));
    }
    start();

    for (const Shortfall& shortfall : cases) {
        SCOPED_TRACE(shortfall.line);
        // The rows share one game, so what the last row left behind has to go, or "after" would
        // still be 1 from a row that went on.
        warnings.clear();
        sounds.clear();
        GameData::cleared.erase("after");
        EXPECT_EQ(linesOf(shortfall.line),
                  shortfall.goesOn ? std::vector<std::string>{"on"} : std::vector<std::string>{});
        EXPECT_EQ(variable("after"), shortfall.goesOn ? "1" : "");
        EXPECT_EQ(heard("error"), shortfall.aloud);
        if (shortfall.warned.empty()) {
            EXPECT_THAT(warnings, testing::IsEmpty());
        } else {
            EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr(shortfall.warned)));
        }
        // No row may move the leader or change the room, even those that sound an error and go on.
        EXPECT_EQ(roomId(), "home");
        EXPECT_EQ(leaderTile(), START);
    }
}

TEST_F(ScriptCommands, ATipWithoutACodeShowsItsEmptyBox) {
    world.conv("blank", run("TIP;VAR after 1") + say("on"));
    start();
    talk("blank");
    game().wait(20);
    ASSERT_NE(Tip::tip, nullptr);
    EXPECT_THAT(Tip::queue, ElementsAre(""));
    EXPECT_TRUE(heard("open"));
    // The flag is "TIP_" followed by the code, and with no code the bare prefix is stored.
    EXPECT_TRUE(GameData::hasCleared("TIP_"));
    int labels = 0;
    // Other kinds of children are passed over by the cast. The count afterwards makes sure that
    // the loop met labels at all.
    for (const auto& child : Tip::tip->children()) {
        if (const auto label = std::dynamic_pointer_cast<Label>(child)) {
            EXPECT_EQ(label->text(), "");
            ++labels;
        }
    }
    EXPECT_EQ(labels, 2);

    // The tip holds the talk, so the line "on" and the variable are checked only after the tap has
    // closed it.
    game().tap({Screen::W / 2, Screen::H / 2});
    EXPECT_TRUE(game().waitFor([] { return !Tip::tip; }));
    EXPECT_THAT(linesLeft(), ElementsAre("on"));
    EXPECT_EQ(variable("after"), "1");
}

/// Every command bare, and with one token fewer than it needs, is logged or does what it can, and the talk goes on.
/// Those that end the talk or hold the game without a token are above.
TEST_F(ScriptCommands, ShortOfTokensNoneStopsTheTalk) {
    std::vector<std::string> lines;
    for (const auto subject : {stagingCommands(), partyCommands(), storyCommands(), effectCommands()}) {
        for (const Command& command : subject) {
            // The commands left out here would not let the talk reach the line "on" by itself.
            if (command.name == "CONV" || command.name == "TIP" || command.name == "END_EPISODE") {
                continue;
            }
            // A command with 3 arguments gives two lines, its bare name and the name with "nobody"
            // twice. With 1 argument or none the second line would equal the first, so it isn't
            // added.
            std::string line(command.name);
            lines.push_back(line);
            for (std::size_t token = 1; token < command.arguments; ++token) {
                line += " nobody";
            }
            if (command.arguments > 1) {
                lines.push_back(line);
            }
        }
    }
    for (const std::string& line : lines) {
        world.conv(line, run(line) + say("on"));
    }
    start();
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_THAT(linesOf(line), ElementsAre("on"));
        // Checked after each line, so that a command which leaves the field held is named by the
        // trace and doesn't disturb the lines after it.
        EXPECT_EQ(Field::frozen, 0);
        EXPECT_EQ(Driver::screenName(), "Field");
    }
}

TEST_F(ScriptCommands, LockedMementosPushTheOthersAlong) {
    world.party = "corvin:3";
    world.conv("gifts", run("EQUIP corvin HCVNMEM1 LOCK;EQUIP corvin HCVNMEM2 LOCK"));
    world.conv("reset", run("RESETITEMS;EQUIP corvin HCVNMEM4"));
    start();
    const Equipment& equip = GameData::record("corvin")->equip;

    talk("gifts");
    // The new mementos stand in the order they were given, ROHOPH has moved to the last slot, and
    // the two pushed off the end lie in the bag, MHELPMEM first and DOGGLES second.
    EXPECT_THAT(equip, ElementsAre("", "", "PUPPYSHIRT", "HCVNMEM1", "HCVNMEM2", "ROHOPH"));
    // One digit for each of the six slots: those at index 2, 3 and 4 are locked.
    EXPECT_EQ(variable("corvin_LOCKS"), "001110");
    EXPECT_THAT(GameData::inventory->items,
                ElementsAre(Inventory::Stack{"MHELPMEM", 1}, Inventory::Stack{"DOGGLES", 1}));

    talk("reset");
    // RESETITEMS has brought back DOGGLES and MHELPMEM and emptied the bag. Without LOCK the new
    // memento takes the place of ROHOPH, which goes into the bag, and the others stay where they
    // are.
    EXPECT_THAT(equip, ElementsAre("", "", "PUPPYSHIRT", "HCVNMEM4", "DOGGLES", "MHELPMEM"));
    EXPECT_THAT(GameData::inventory->items, ElementsAre(Inventory::Stack{"ROHOPH", 1}));
}

TEST_F(ScriptCommands, RememberThingsAboutThePersonSpokenTo) {
    home.put(R"(<NPC id="ann" X="10" Y="11" type="enki" conv="ann" roaming="2"/>)");
    // The branches stand in reverse order of use. The first press matches none and runs SPLIT 1;
    // the second finds that and runs ALT; the third finds ALT and runs "SPLIT 2 !"; the fourth
    // finds the lasting 2 and takes the top branch, where ann joins.
    world.conv("ann", when("SPLIT 2 !", run("SPLIT 0 !;JOIN;SETMOOD 80", "enki_0_2_3_")) +
                          when("ALT", run("ALT;SPLIT 2 !")) + when("SPLIT 1", run("ALT")) + run("SPLIT 1"));
    start();
    play("key X\nwait 1\nkey X\nwait 1\nkey X\nwait 1");
    EXPECT_EQ(GameData::permavars.get("ann").wholeNumber(), 2);

    play("key X");
    // "SPLIT 0 !" removes the entry and doesn't store a 0.
    EXPECT_FALSE(GameData::permavars.contains("ann"));
    EXPECT_THAT(GameData::party, ElementsAre("corvin", "enki"));
    // The 80 is SETMOOD's; the 2 and 3 match those in the speaker "enki_0_2_3_".
    EXPECT_EQ(GameData::record("enki")->mood, (RestingMood{80, 2, 3}));
    EXPECT_TRUE(GameData::hasCleared("REMOVE_ann"));
}

TEST_F(ScriptCommands, MayChangeThePartyAndGiveItemsBehindABattle) {
    world.party = "corvin:1 deugan:1";
    world.room("ts0", {}, "BATTLEBGS");
    world.encounters("one", "1_2");
    world.conv("ambush", run("BATTLE one;JOIN enki;LEAVE deugan;GIVEITEM MONSTER"));
    start();
    talk("ambush");

    // The commands behind BATTLE have already run by now: the last model belongs to enki, who
    // joined after the battle was called.
    EXPECT_EQ(Battle::SELF->models().back()->stats(), GameData::record("enki"));
    play("fight");
    EXPECT_EQ(GameData::inventory->has("MONSTER"), 1);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(ScriptCommands, ThatLeaveThePartyEmptyKeepTheMenuShut) {
    world.conv("alone", run("PARTY -"));
    start();
    talk("alone");
    Field::SELF->openMenu();
    EXPECT_EQ(Driver::screenName(), "Field");
    EXPECT_TRUE(logged("nobody in the party"));
}

enum class Pace { Slowly, Wildly, FastForward };

class AScene : public TalkTest, public testing::WithParamInterface<Pace> {
protected:
    // Reads the scene to its end at the pace of the test's parameter. Battles are fought the same
    // way at each pace.
    void readAtPace() {
        // The tap near the upper right corner asks for fast forward, after one frame for the talk
        // to appear.
        if (GetParam() == Pace::FastForward) {
            game().wait();
            game().tap({Screen::W - 30, 10});
        }
        // The bound keeps a scene that hangs from running for ever; the checks after it would then
        // fail.
        for (int i = 0; i < 20000 && Field::SELF->conv; ++i) {
            if (Battle::BATTLE_MODE && Battle::SELF->com) {
                play("fight");
            } else if (GetParam() == Pace::Wildly) {
                // Presses the screen and a key together without waiting, to catch commands that
                // depend on the reader's patience.
                play("down 0 1 1\nup 0 1 1\nkey Z");
            } else if (GetParam() == Pace::Slowly || Field::SELF->popup || Tip::tip || !Field::SELF->conv->skipping) {
                play("wait 90\ntap 1 1");
            } else {
                game().wait();
            }
        }
    }
};

TEST_P(AScene, EndsAlikeHoweverItIsRead) {
    world.party = "corvin:1";
    world.room("ts0", {}, "BATTLEBGS");
    home.put(R"(<NPC id="dad" X="3" Y="3" type="enki"/><Waypoint id="near" X="9" Y="10" dir="2"/>)");
    world.room("away", {3, 3}).put(R"(<Waypoint id="there" X="4" Y="5"/><Waypoint id="aside" X="8" Y="5"/>)");
    world.encounters("one", "1_2");
    world.conv("scene",
               say("Father!", "corvin_1_1_0_L") + run("MOVETO enki near;PATH PC NSw") + say("Here.", "enki_0_0_0_R") +
                   run("JOIN enki;WAIT 1") + run("GIVEITEM MONSTER") + run("WARP there SLOW") +
                   run("SPAWN deugan 1 aside;SPAWN ITEM SYLVAM aside;MOVEITEM SYLVAM N;TIP CHAT") + say("Look!") +
                   run("BATTLE one battle1") + say("Calm.") + run("PATH PC EE;VAR DONE yes;MUSIC well INSTANT"));
    start();
    talk("scene");
    readAtPace();

    EXPECT_EQ(variable("DONE"), "yes");
    EXPECT_EQ(roomId(), "away");
    // WARP puts the leader on "there" at 4, 5, and "PATH PC EE" adds two steps east.
    EXPECT_EQ(leaderTile(), (Tile{6, 5}));
    // Spawned on "aside" at 8, 5 and moved one tile north.
    EXPECT_EQ(Field::room->find("SYLVAM")->coords, (Tile{8, 4}));
    EXPECT_THAT(GameData::party, ElementsAre("corvin", "enki"));
    EXPECT_THAT(GameData::inventory->items,
                ElementsAre(Inventory::Stack{"MONSTER", 1}, Inventory::Stack{"LEAFISH", 1}));
    EXPECT_EQ(Audio::currentMusic, "well");
    EXPECT_EQ(Field::frozen, 0);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, AScene, testing::Values(Pace::Slowly, Pace::Wildly, Pace::FastForward));

} // namespace
} // namespace nl
