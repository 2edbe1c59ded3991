/*
 * Plays short conversations in a small world and checks which lines appear, which commands take
 * effect and when a talk ends. Each test stores its conversations before start(), then taps
 * through one with linesOf, or begins it with talk and steps the frames itself to look at it
 * midway. The current conversation hangs on the field or the battle, and on the field it is null
 * once the talk is over.
 */
#include "code/battle/Battle.h"
#include "code/battle/Model.h"
#include "code/conv/BattleTalk.h"
#include "code/data/world/Room.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"
#include "tests/conv/TalkTest.h"

namespace nl {
namespace {

using Runner = TalkTest;
using testing::ElementsAre;

TEST_F(Runner, GoesDownAndAlongButNeverBack) {
    // A is 1, so the first test fails and the second passes; having no children, it leads on to
    // "one". The empty line is passed without a balloon. The heading leads down to "two" and the
    // test inside it to "three". Once a branch has been entered, the siblings after it are left
    // out, so no "no" is said. The marks % and ?: are not shown.
    world.conv("walk", run("VAR A 1") + when("VAR A = 2", say("no")) + when("VAR A = 1", "") + say("one") +
                           say("", "enki_0_1_0_L") +
                           node("//Heading", 0, "", say("%two") + when("VAR A = 1", say("?:three")) + say("no")) +
                           say("no"));
    start();
    EXPECT_THAT(linesOf("walk"), ElementsAre("one", "two", "three"));
    EXPECT_THAT(warnings, testing::IsEmpty());
}

TEST_F(Runner, TypesTwoCodePointsAFrameAndWaitsForAHeldFinger) {
    world.conv("type", say("é’é’ and so on") + say("next"));
    start();
    // The finger goes down before the talk begins and is still down while the first letters are
    // typed.
    game().down(0, {1, 1});
    talk("type");
    game().wait(2);
    game().up(0, {1, 1});
    // Two frames at two code points each give four. They take ten bytes in UTF-8, so counting
    // bytes would cut the text elsewhere, even inside a letter.
    EXPECT_EQ(game().texts().back(), "é’é’");

    // The presses right after the release may complete the first line but must not carry the talk
    // on to "next".
    play("wait 1\npress X\npress X\npress X");
    EXPECT_EQ(game().texts().back(), "é’é’ and so on");
}

TEST_F(Runner, TapsNeitherShortenAWaitNorSkipTheLineAfterIt) {
    world.conv("pause", run("WAIT 0.5") + say("after") + say("last"));
    start();
    talk("pause");
    // The loop counts two frames for a tap, so with the single wait after it 29 frames have gone
    // by and the pause is still on. Ten more are enough to bring up the line, which the taps must
    // not have skipped.
    for (int frame = 0; frame < 28; frame += 2) {
        game().tap({1, 1});
    }
    game().wait(1);
    EXPECT_TRUE(Field::SELF->conv->waiting);
    game().wait(10);
    EXPECT_TRUE(game().shows("after"));
}

TEST_F(Runner, AWaitOfNoTimeOrLessGoesOnAtTheNextFrame) {
    // The number is far below what a 32-bit integer holds, so a time that does not fit a frame
    // count is covered along with a negative one.
    world.conv("never", run("WAIT -1e12") + say("after"));
    start();
    talk("never");
    game().wait(10);
    EXPECT_TRUE(game().shows("after"));
}

TEST_F(Runner, HandsOverAndHoldsALineUntilAWarpHasCleared) {
    world.room("away", {3, 3}).put(R"(<Waypoint id="there" X="4" Y="5" dir="1"/>)");
    // Each VAR LOST stands behind a command that gives up the rest: CONV drops both what follows
    // in its own node and the next node, and WARP drops the command after it. LOST therefore stays
    // empty.
    world.conv("first", run("CONV second;VAR LOST 1") + run("VAR LOST 2"));
    world.conv("second", run("WARP there;VAR LOST 3") + say("arrived"));
    start();
    talk("first");
    // Stopping at the first letters, before the line is complete, shows that the fade was already
    // over when typing began.
    game().until("arr");
    EXPECT_EQ(Director::SELF->fader, nullptr);
    EXPECT_EQ(roomId(), "away");
    EXPECT_EQ(leaderTile(), (Tile{4, 5}));
    EXPECT_EQ(variable("LOST"), "");
}

/// A walk begun and a warp that lands at once in the same step: the warp ends the wait, and the talk goes on once,
/// saying each line where it stands.
TEST_F(Runner, AWarpThatLandsAtOnceEndsTheWaitOfAWalkBegunBeforeIt) {
    home.put(R"(<Waypoint id="pit" X="2" Y="2"/><Waypoint id="ledge" X="4" Y="2"/>)");
    world.conv("hurried", run("PATH PC NN;WARP pit MERGE") + say("landed") + run("VAR N 1;WARP ledge MERGE") +
                              say("landed again"));
    start();
    EXPECT_THAT(linesOf("hurried"), ElementsAre("landed", "landed again"));
    EXPECT_EQ(variable("N"), "1");
    EXPECT_EQ(leaderTile(), (Tile{4, 2}));
}

TEST_F(Runner, CutsRingsOffButNotLongRuns) {
    std::string many;
    // Ten thousand links, each to the node right after it, make a very long run that never comes
    // back to a node. Together with the 300 nested headings below, it must not be taken for a
    // ring.
    for (int i = 0; i < 10000; ++i) {
        many += fmt::format(R"(<link id="n{0}"/><node id="n{0}" words="VAR N {0}" mode="2"/>)", i);
    }
    std::string deep = say("done");
    for (int i = 0; i < 300; ++i) {
        deep = node("//Deeper", 0, "", deep);
    }
    home.put(R"(<Waypoint id="pit" X="2" Y="2"/><Trigger id="trap" X="2" Y="2" conv="fall" recurs="1"/>)");
    world.conv("long", many + deep);
    // A link without a target ends the talk; it does not fall through to the sibling after it.
    world.conv("nowhere", say("one") + R"(<link id="gone"/>)" + say("no"));
    // The three rings turn in different ways: one through commands alone, one through a line that
    // needs a tap each time, and one by starting its own conversation again.
    world.conv("links", R"(<node id="a" words="VAR X 1" mode="2"/><link id="a"/>)");
    world.conv("lines", R"(<node id="a" words="again"/><link id="a"/>)");
    world.conv("handovers", run("CONV handovers"));
    world.conv("fall", run("WARP pit MERGE"));
    start();

    EXPECT_THAT(linesOf("long"), ElementsAre("done"));
    EXPECT_THAT(linesOf("nowhere"), ElementsAre("one"));
    for (const char* ring : {"links", "lines", "handovers"}) {
        linesOf(ring);
        EXPECT_EQ(Field::SELF->conv, nullptr);
        EXPECT_TRUE(logged(fmt::format("{} goes round", ring))) << ring;
    }
    linesOf("fall");
    EXPECT_EQ(Field::SELF->conv, nullptr) << "a trigger does not fire again from its own warp";
}

TEST_F(Runner, ARingWalkedUnshownIsCutOffToo) {
    world.conv("lines", R"(<node id="a" words="again"/><link id="a"/>)");
    start();
    // Run this way, the ring has no balloon or tap to pause it, so it has to be cut off within
    // this one call.
    Field::episode->findConvByName("lines")->runUnshown();
    EXPECT_TRUE(logged("lines goes round"));
}

TEST_F(Runner, InABattleABalloonWithNoRoomAboveStaysAtTheTopOverItsSpeaker) {
    options.width = 800;
    options.height = 480;
    world.party = "corvin:3 deugan:2 emeela:1 meraeadyth:1";
    world.room("ts0", {}, "BATTLEBGS");
    world.conv("fight", run("BATTLE * god_0 boss"));
    const auto speakers = {"corvin_3", "deugan_2", "emeela_1", "meraeadyth_1", "god_0"};
    for (const char* speaker : speakers) {
        world.conv(speaker, say("Hello", speaker));
    }
    start();
    talk("fight");
    int raisedToTheTop = 0;
    for (const char* speaker : speakers) {
        // Each speaker has a conversation under its own name, so the balloon looked at belongs to
        // the puppet measured on the next line.
        Battle::SELF->talk(speaker);
        const Node& balloon = *Battle::SELF->conv->display->children().front();
        const Point talkPoint = BattleTalk::puppetOf(Speaker::parse(speaker).id)->talkCoords();
        // The balloon sits 20 above the talk point, but no higher than 4 from the top. A talk
        // point at Balloon::HEIGHT + 10 would give -10, so 4 is used.
        EXPECT_EQ(balloon.y, std::max(talkPoint.y - Balloon::HEIGHT - 20, 4.0)) << speaker;
        // Counts the balloons held at the top, so that the test fails if the speakers stand too
        // low to exercise that limit.
        raisedToTheTop += balloon.y == 4;
        EXPECT_EQ(balloon.x, std::clamp(talkPoint.x - Balloon::WIDTH / 2.0, 4.0, Screen::W - 48 - Balloon::WIDTH))
            << speaker;
        Battle::SELF->conv->end();
    }
    EXPECT_GE(raisedToTheTop, 2);
}

TEST_F(Runner, ASmallPortraitStandsInTheBalloonsCornerOverItsWordsWhateverItsBuild) {
    // A tall one, a wide one and one of neither.
    for (const char* speaker : {"enki_0", "steele_0", "sylvia_0"}) {
        world.conv(speaker, say("Hello", speaker));
    }
    start();
    for (const char* speaker : {"enki_0", "steele_0", "sylvia_0"}) {
        talk(speaker);
        const auto& balloon = dynamic_cast<const Container&>(*Field::SELF->conv->display->children().front());
        // Later children are drawn over earlier ones, so the portrait has to be the last.
        const auto portrait = std::dynamic_pointer_cast<Model>(balloon.children().back());
        ASSERT_TRUE(portrait) << speaker << ": on top of the balloon";
        EXPECT_EQ(portrait->position(), (Point{250, 94})) << speaker;
        EXPECT_EQ(portrait->clipRect, (Rect{-252, -93, 273, 62})) << speaker;
        Field::SELF->conv->end();
    }
}

TEST_F(Runner, BalloonsStayOnASmallScreenWhereverTheSpeakerStands) {
    options.width = 800;
    options.height = 480;
    home.put(R"(<NPC id="enki" X="0" Y="0" type="enki" roaming="2"/>)");
    world.conv("hello", say("Hello", "enki_0_0_0_"));
    // This speaker is not placed in the room by the test, so its balloon has to find a position
    // without a person to stand over.
    world.conv("nobody", say("Hello", "npc_3_0_0_"));
    start();
    // Four far corners and a place in the middle, so that the balloon is pushed against each edge
    // of the screen.
    for (const Tile tile : {Tile{0, 0}, {30, 0}, {0, 18}, {30, 18}, {12, 9}}) {
        Field::room->findPerson("enki")->reposition(tile);
        for (const char* name : {"hello", "nobody"}) {
            talk(name);
            const Node& balloon = *Field::SELF->conv->display->children().front();
            const Rect box{balloon.x, balloon.y, balloon.width(), Balloon::HEIGHT};
            // Cutting the box to the screen leaves it unchanged exactly when it lies wholly
            // inside.
            EXPECT_TRUE(box.intersected({0, 0, Screen::W, Screen::H}) == box) << tile;
        }
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

} // namespace
} // namespace nl
