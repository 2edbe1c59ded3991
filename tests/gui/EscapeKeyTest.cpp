#include "code/battle/Battle.h"
#include "code/gui/story/Tip.h"
#include "tests/gui/MenuTest.h"

namespace nl {
namespace {

using EscapeKey = MenuTest;

/// What the controls say of the key: it goes back on the title's screens and the menu's status page, and nowhere else.
TEST_F(EscapeKey, GoesBackOnlyOnTheStatusPageOfThePlayingScreens) {
    start();
    play("key ESCAPE\nwait 10");
    EXPECT_EQ(Driver::screenName(), "Field");

    Tip::show("CHAT");
    play("wait 20\nkey ESCAPE\nwait 20");
    EXPECT_NE(Tip::tip, nullptr) << "only a touch closes a tip";
    game().tap({Screen::W / 2, Screen::H / 2});
    ASSERT_TRUE(game().waitFor([] { return !Tip::tip; }));

    openMenuInBattle();
    play("tap-text Inventory\nkey ESCAPE\nwait 10");
    EXPECT_TRUE(shows("INVENTORY"));
    tapBack();
    play("wait 10\nkey ESCAPE\nwait 10");
    ASSERT_EQ(Driver::screenName(), "Battle");
    ASSERT_TRUE(game().waitFor(BattlePlayer::isPlayersTurn));

    const auto wheel = Battle::SELF->com;
    play("key ESCAPE\nwait 10");
    EXPECT_EQ(Driver::screenName(), "Battle");
    EXPECT_EQ(Battle::SELF->com, wheel);
    EXPECT_TRUE(BattlePlayer::isPlayersTurn());
}

} // namespace
} // namespace nl
