#include "tests/gui/MenuTest.h"

#include <fmt/core.h>

namespace nl {
namespace {

/// A script may empty the party ("PARTY -"), even one that runs in the menu, such as a character's thought. Every page
/// of the menu must stand it.
class EmptyParty : public MenuTest {
protected:
    EmptyParty() {
        world.conv("menu_corvin", R"(<node mode="2" words="PARTY -"><nodes><node words="Alone."/></nodes></node>)");
    }

    /// Opens the menu on a whole party, and empties the party by a look at Corvin's thought.
    void openMenuAndLoseTheParty() {
        GameData::party = {"corvin", "deugan"};
        openMenu();
        tapOn({"Corvin"});
        EXPECT_TRUE(shows("Alone."));
        tapBack();
        ASSERT_TRUE(GameData::party.empty());
    }

    /// Taps all over the page, from a grid of points that keeps clear of the back button.
    void tapAround() {
        for (double y = 30; y < Screen::H - 40; y += 40) {
            for (double x = 20; x < Screen::W - 40; x += 60) {
                game().tap({x, y});
            }
        }
    }
};

TEST_F(EmptyParty, EveryPageOfTheMenuStandsIt) {
    struct Case {
        std::vector<std::string_view> path;
        std::string_view shown;
    };
    const std::vector<Case> cases{
        {.path = {}, .shown = "PARTY"},
        {.path = {"Inventory"}, .shown = "INVENTORY"},
        {.path = {"Integration"}, .shown = "INTEGRATION"},
        {.path = {"Potions"}, .shown = "POTIONS"},
        {.path = {"Encyclopaedia"}, .shown = "ENCYCLOPAEDIA"},
        {.path = {"Encyclopaedia", "People"}, .shown = "PEOPLE"},
        {.path = {"Encyclopaedia", "Bestiary"}, .shown = "BESTIARY"},
        {.path = {"Encyclopaedia", "Music"}, .shown = "MUSIC"},
        {.path = {"Encyclopaedia", "Help"}, .shown = "HELP"},
    };
    start();
    give({"GRUUL", "LEAFISH"});
    for (const Case& page : cases) {
        const std::string name = page.path.empty() ? "the overview" : std::string(page.path.back());
        openMenuAndLoseTheParty();
        for (const std::string_view text : page.path) {
            game().tapText(text);
        }
        ASSERT_TRUE(shows(page.shown)) << name;
        tapAround();
        game().wait(60);
        EXPECT_EQ(Driver::screenName(), "Menu") << name;

        game().key(KeyCode::ENTER);
        play("until-screen Field");
    }
}

} // namespace
} // namespace nl
