/*
 * Drives the strip of shortcuts over the field by keys and taps, and checks what is left behind
 * when it closes, opens another screen or quits to the title. The tests run on the fixture's tiny
 * world in episode 2. Since boot() writes that world to files, a test sets its party and
 * conversations before it calls bootInto().
 */
#include "code/battle/Battle.h"
#include "code/field/Field.h"
#include "tests/gui/ScreensTest.h"

namespace nl {
namespace {

using QuickMenuStrip = ScreensTest;

TEST_F(QuickMenuStrip, SlidesInAndOutAndHoldsTheFieldMeanwhile) {
    bootInto(2);
    const QuickMenu& strip = *Field::SELF->smenu;
    play("key ENTER\nwait 10");
    EXPECT_EQ(strip.y, 44);
    // At 44 the strip still has 4 to go, so LEFT arrives during the slide, and even then the
    // leader must not step.
    play("key LEFT\nwait 20");
    EXPECT_EQ(strip.y, 48);
    EXPECT_EQ(leaderTile(), START);

    play("key ENTER\nwait 3\nkey ENTER\nwait 6");
    EXPECT_TRUE(strip.active);
    game().wait();
    EXPECT_FALSE(strip.active) << "a toggle while it slides out does not reopen it";
    EXPECT_FALSE(game().shows("Quit"));
}

TEST_F(QuickMenuStrip, OnlyItsBackButtonLeavesTheSaveScreen) {
    bootInto(2);
    play("key ENTER\nwait 8\ntap-text Save\nkey ENTER\nwait 20");
    EXPECT_EQ(labelsOf("Empty slot"), 6);
    EXPECT_FALSE(game().shows("Quit"));
    tapBack();
    EXPECT_EQ(labelsOf("Empty slot"), 0);
    EXPECT_TRUE(game().shows("Quit"));
}

TEST_F(QuickMenuStrip, IsGoneWhenTheMenuThatItOpenedIsLeft) {
    bootInto(2);
    openQuickMenu();
    game().tapText("Menu");
    EXPECT_EQ(Driver::screenName(), "Menu");
    tapBack();
    EXPECT_FALSE(game().shows("Quit"));
    walk("E");
    EXPECT_NE(leaderTile(), START);
}

TEST_F(QuickMenuStrip, ChatHandsOverToTheFieldAndQuitSavesNothing) {
    world.party = "corvin:1";
    // With Corvin alone in the party, the chat pairs him with himself, hence the doubled name.
    world.conv("t_corvin_corvin", R"(<node words="All alone."/>)");
    bootInto(2);
    openQuickMenu();
    play("tap-text Chat\nuntil All alone.\nwait 60\ntap 200 150");
    ASSERT_TRUE(game().waitFor([] { return Field::SELF->partyIsFree(); }));

    quit();
    EXPECT_TRUE(GameData::party.empty());
    EXPECT_TRUE(stored(0).is_null());
}

TEST_F(QuickMenuStrip, QuitForgetsWhatTheStoryQueuedForTheNextBattle) {
    bootInto(2);
    // The queue is static and outlives the field, so quitting has to empty it.
    Battle::comments.emplace_back("t_before_quitting");
    quit();
    EXPECT_TRUE(Battle::comments.empty()) << "a new game's first battle would play it";
}

} // namespace
} // namespace nl
