/*
 * Checks the vortices that rise up the screen in rooms with an encounter group, and the battles
 * they start. One that is tapped pops and fills the meter; one that reaches the top waits until
 * the party can be caught. popNext() follows the first course and letOneReachTheTop() the second,
 * and the tests then put steps, conversations, menus, room changes and other battles in the way. A
 * battle is mostly recognised by its music.
 */
#include "code/battle/Battle.h"
#include "code/data/world/Area.h"
#include "code/gui/field/Blob.h"
#include "code/gui/field/Blobscape.h"
#include "code/gui/field/EncountersObelisk.h"
#include "code/utils/Audio.h"
#include "code/utils/Screen.h"
#include "tests/field/FieldTest.h"

#include <utility>

namespace nl {
namespace {

using testing::IsEmpty;
using Meter = EncountersObelisk;

class Vortices : public FieldTest {
protected:
    // Runs ahead of each test body, so start() finds the group already set on the home room. Group
    // B is left empty.
    Vortices() {
        home.set("enc", "A");
        world.encounters("A", "2_0_0 1_3");
        world.encounters("B", "");
        world.room("ts0", {0, 0}, "BATTLEBGS");
    }

    // The newest vortex is at the back. This is the live list, so a test that runs frames and then
    // looks at the same vortex again first copies its pointer.
    static const std::vector<std::shared_ptr<Blob>>& blobs() {
        return static_cast<Blobscape&>(*Field::SELF->blobscape).blobs();
    }

    static bool caught() { return Audio::currentMusic == "battle1"; }

    /// Waits for the next vortex, pops it as it comes into sight, and answers the frame in which it appeared.
    int popNext() {
        // A popped vortex can still be last in the list, so an entry alone is not enough: it must
        // be one not yet popped.
        framesUntil([] { return !blobs().empty() && !blobs().back()->popped(); });
        const int appeared = game().framesRun();
        const auto vortex = blobs().back();
        framesUntil([&] { return vortex->y < Screen::H + 20; });
        // Vortices come from below the screen, and this one's y may still be up to 20 past the
        // edge. The tap therefore goes to the last visible row.
        game().tap({vortex->x, Screen::H - 1});
        EXPECT_TRUE(vortex->popped());
        return appeared;
    }

    /// Leaves the leader mid-step, with a vortex that has just reached the top.
    void letOneReachTheTop() {
        // One frame has to run first: front() on an empty list is undefined.
        game().wait();
        framesUntil([] { return blobs().front()->y < 10; });
        // Begun within 10 of the top, so that the step, which takes sixteen frames, is still under
        // way when the vortex arrives.
        Field::SELF->movePC({1, 0});
        framesUntil([] { return blobs().front()->atTop(); });
    }
};

TEST_F(Vortices, AWaveQuickensUntilTheMeterIsFullAndThenRests) {
    // The leader starts out facing this wall, which would speak if a tap pressed the action
    // button. Without it the silence checked below would prove nothing.
    home.paint(TinyRoom::WALL, {10, 11});
    start();
    std::vector<int> gaps;
    int last = popNext();
    for (int popped = 1; popped < 36; ++popped) {
        const int appeared = popNext();
        // Gives the gap since the previous vortex and stores the new frame in the same expression.
        gaps.push_back(appeared - std::exchange(last, appeared));
    }
    std::vector<int> expected;
    // 11 + 8 + 6 + 4 + 6 = 35 gaps, which lie between the 36 vortices popped.
    for (const auto& [count, gap] : {std::pair{11, 200}, {8, 160}, {6, 120}, {4, 80}, {6, 40}}) {
        expected.insert(expected.end(), count, gap);
    }
    EXPECT_EQ(gaps, expected);
    EXPECT_EQ(hear(), "") << "a touch that pops does not also press the action button";
    EXPECT_TRUE(heard("spell_ecstasy"));

    const int full = game().framesRun();
    // The full meter brings a rest of 1836 frames, give or take 3. The pop that ends it counts as
    // the first of a new filling.
    EXPECT_NEAR(popNext() - full, 30 * 60 + 36, 3);
    EXPECT_EQ(Meter::fullness, 1);
}

TEST_F(Vortices, OneThatReachesTheTopStartsItsBattleWhenTheStepEnds) {
    options.width = 1280;
    options.height = 720;
    start();
    letOneReachTheTop();
    framesUntil([] { return !Field::PC->isBusy(); });
    // The step has ended in this very frame; the battle begins in the next one.
    EXPECT_FALSE(caught());
    game().wait();
    EXPECT_TRUE(caught());
}

TEST_F(Vortices, OneAtTheTopOutwaitsAConversationHoweverLongButNotAScriptedWalk) {
    say("hello");
    // The trigger lies where the step ends, so the conversation starts before the waiting vortex
    // can catch the party.
    home.put(R"(<Trigger id="t" X="11" Y="10" conv="hello"/><NPC id="dad" X="3" Y="3" type="enki"/>)");
    start();
    letOneReachTheTop();
    // Holding the pointer keeps the object alive, so the later search cannot match a new vortex at
    // a reused address.
    const auto pending = blobs().front();
    game().wait(400);
    EXPECT_EQ(std::ranges::count(blobs(), pending), 0) << "it has faded away during the conversation";
    EXPECT_FALSE(caught());

    figure("dad")->followPath("SS");
    EXPECT_EQ(hear(), "hello");
    game().wait();
    EXPECT_TRUE(caught()) << "its battle was kept";
    // The other figure is still walking and freezing the field, so the battle did not wait for
    // him.
    EXPECT_GT(Field::frozen, 0);
}

TEST_F(Vortices, OneAtTheTopPutsTheQuickMenuAwayForItsBattle) {
    start();
    letOneReachTheTop();
    framesUntil([] { return !Field::PC->isBusy(); });
    play("key ENTER");
    EXPECT_TRUE(caught());
    EXPECT_FALSE(Field::SELF->smenu->active);
    Battle::SELF->closeBattle();
    play("wait 40\nkey ENTER\nwait 12");
    EXPECT_TRUE(game().shows("Quit")) << "the strip opens again over the field";
}

TEST_F(Vortices, OneAtTheTopIsForgottenAfterABattleWhileTheMeterDrains) {
    start();
    letOneReachTheTop();
    Meter::fullness = 10;
    Field::SELF->endBattle();
    // The list must be empty after the battle and the next vortex come about 286 frames later. Had
    // the old one stayed, this would return at once.
    EXPECT_NEAR(framesUntil([] { return !blobs().empty(); }), 250 + 36, 1);
    EXPECT_FALSE(caught());
}

TEST_F(Vortices, ABattleThatBeginsOnTheWayBackFromAnotherKeepsItsMusicAndItsScript) {
    world.conv("ambush", R"(<node words="BATTLE A battle1" mode="2"/><node words="VAR after 1" mode="2"/>)");
    // The party stands on this trigger from the start, but it does not appear until the flag is
    // set during the first battle.
    home.put(R"(<Trigger id="t" X="10" Y="10" conv="ambush" appears="VAR due = 1"/>)");
    start();
    play("until-turn");
    GameData::cleared.set("due", "1");
    Battle::SELF->closeBattle();
    // Waits out a whole music fade, so that a late change back to the room's music would show.
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_EQ(Driver::screenName(), "Battle");
    EXPECT_TRUE(caught());
    // The script has to stay at its battle node until this second battle is over.
    EXPECT_FALSE(GameData::hasCleared("after"));
}

TEST_F(Vortices, TheirLayerLiesOverAConversationThatEnteringTheRoomBegan) {
    say("welcome");
    home.put(R"(<Trigger id="t" X="10" Y="10" conv="welcome"/>)");
    start();
    ASSERT_TRUE(Field::SELF->conv);
    EXPECT_GT(Field::SELF->indexOf(*Field::SELF->blobscape), Field::SELF->indexOf(*Field::SELF->conv->display));
}

TEST_F(Vortices, TheyOutliveAShortConversationButNotALongOne) {
    home.paint(TinyRoom::WALL, {10, 11});
    start();
    play("wait 30\nkey X\nwait 100");
    // Hidden but kept: its alpha is 0 while it remains in the list, and its height is compared
    // after the talk to see it rise on.
    const double height = blobs().at(0)->y;
    EXPECT_EQ(blobs()[0]->alpha(), 0);
    hear();
    game().wait(20);
    EXPECT_LT(blobs().at(0)->y, height);

    play("key X\nwait 320");
    EXPECT_THAT(blobs(), IsEmpty());
}

TEST_F(Vortices, TheyFollowThePartyOnlyIntoRoomsOfTheirGroup) {
    world.room("same", {2, 1}).set("enc", "A");
    world.room("other", {3, 1}).set("enc", "B");
    start();
    game().wait(30);
    Field::SELF->setRoom(Field::area->findRoom("same"), START);
    game().wait(30);
    // Only sixty frames have run and the first gap is 200, so a second vortex is not due yet.
    EXPECT_EQ(blobs().size(), 1U);
    Field::SELF->setRoom(Field::area->findRoom("other"), START);
    game().wait(400);
    EXPECT_THAT(blobs(), IsEmpty());

    GameData::cleared.set("NO_BATTLES", "1");
    Field::SELF->setRoom(Field::area->findRoom("same"), START);
    game().wait(400);
    EXPECT_THAT(blobs(), IsEmpty());
    EXPECT_FALSE(caught());
}

} // namespace
} // namespace nl
