/*
 * Walks through the menu's inventory, integration, potions and encyclopaedia pages, and the
 * message bar beneath them. Tests set up the world and options first, then start the game, hand
 * out items or encyclopaedia entries, open the menu and tap by label. Results are read back from
 * the labels and figures on show, the inventory, the music and the logged warnings. Several run at
 * 800x480, where space is tightest.
 */
#include "code/battle/Battle.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/data/Potion.h"
#include "code/data/texts/Encyclopaedia.h"
#include "code/data/texts/Poem.h"
#include "code/data/world/Episode.h"
#include "code/gui/widgets/MenuPalette.h"
#include "code/gui/widgets/RoundedBox.h"
#include "code/utils/Audio.h"
#include "platform/runtime/Strings.h"
#include "tests/gui/MenuTest.h"

namespace nl {
namespace {

using testing::Contains;
using testing::HasSubstr;
class MenuPages : public MenuTest {
protected:
    /// Emeela's page of the encyclopaedia at 800x480, where her biography runs longest.
    void openEmeelaOnTheSmallestScreen() {
        // Size and conversation are set before `start`, the entry after it, and the page is opened
        // last, so that it is built from all three.
        options.width = 800;
        options.height = 480;
        world.conv("encyclopaedia",
                   R"(<node words="people"><nodes><node words="0" speaker="emeela_0_0_0"/></nodes></node>)");
        start();
        GameData::addToEncyclopaedia("emeela:0");
        openMenu();
        tapOn({"Encyclopaedia", "People", "Emeela"});
    }
};

TEST_F(MenuPages, TheInventoryScrollsAndADragChoosesNothing) {
    start();
    // One of each item makes the list longer than the page, so that there is something to scroll.
    for (const Item& item : Item::LIST) {
        give({item.id});
    }
    give({"*MONSTER"});
    openMenu();
    tapOn({"Inventory", Item::displayName("*MONSTER")});
    EXPECT_TRUE(shows("{Monster} - "));

    // The finger leaves the list and lifts over the back button.
    game().drag({300, 100}, {Screen::W - 16, Screen::H - 16}, 10);
    // Each drag moves up 190 pixels, and together they bring the later entries within reach.
    for (int i = 0; i < 3; ++i) {
        game().drag({100, 220}, {100, 30}, 10);
    }
    // The message still names the item tapped before the drags, which shows that none of them
    // chose another.
    EXPECT_TRUE(shows("{Monster} - "));
    tapOn({"Sapphire"});
    EXPECT_TRUE(shows("{Sapphire} - "));
}

TEST_F(MenuPages, IntegrationExplainsSpeciesAndBoonsUnlessItIsDisabled) {
    start();
    GameData::integration["deugan"] = {{"GRUUL", 600}, {"FLOWL", 250}, {"DOGGLES", 9}};
    // `clear` sets a flag here rather than wiping it: from now on Corvin's integration counts as
    // disabled.
    GameData::clear("DISABLE_INTEGRATION_corvin");
    openMenu();
    tapOn({"Integration"});
    EXPECT_TRUE(shows("Currently disabled"));

    tapOn({"Deugan", "Flowl"});
    EXPECT_TRUE(shows("250"));
    EXPECT_FALSE(shows("Doggles")) << "an edited save may hold points for what is no species";
    EXPECT_TRUE(shows(Item::find("FLOWL")->desc));
    tapOn({Item::boon("GRUUL")->name});
    EXPECT_TRUE(shows(Item::boon("GRUUL")->desc));
    EXPECT_EQ(figures().back()->type, "gruul");
    tapOn({"Corvin"});
    // The species' figure goes with the change of character, leaving Corvin's alone.
    EXPECT_EQ(figures().size(), 1);
}

TEST_F(MenuPages, BrewsInTheFieldWithoutUsingAnythingUp) {
    start();
    openMenu();
    tapOn({"Potions"});
    tapBottle(2);
    // With no essence collected the bottle only explains itself.
    EXPECT_TRUE(shows("you haven't collected any yet"));

    give({"*LEAFISH", "GRUUL"});
    tapBottle(2);
    tapOn({"Minty"});
    EXPECT_TRUE(shows("{Minty}: "));
    tapOn({"Gruul"});
    // Takes back the choice of Gruul, so that the next two taps make up the whole brew.
    tapBack();
    tapOn({"Leafish", "Gruul"});
    EXPECT_EQ(inventory().potions[2], "4 4 4 4");
    // Two different essences show two figures; the brew of Leafish with itself further down shows
    // one.
    EXPECT_EQ(figures().size(), 2);
    tapBack();
    EXPECT_TRUE(shows("The essences combine...")) << "taps wait for the show to end";
    game().until("Your potion has been brewed!");
    EXPECT_TRUE(shows("Familiar"));

    tapBottle(2);
    // The same essence serves twice though only one is held, and the count checked below is still
    // 1: brewing in the field costs nothing.
    tapOn({"Leafish", "Leafish"});
    EXPECT_EQ(figures().size(), 1);
    game().until("Your potion has been brewed!");
    EXPECT_EQ(inventory().potions[2], "1 1 4 4");
    EXPECT_EQ(inventory().has("*LEAFISH"), 1);
    tapBack();
    EXPECT_TRUE(shows("PARTY"));
}

TEST_F(MenuPages, ABrewInABattleEndsTheTurnHoweverTheMenuIsLeft) {
    start();
    give({"GRUUL"});
    openMenuInBattle();
    // The first way waits for the brewing to finish and taps it away; the second leaves by key
    // while it is still going on. Both must cost the turn.
    for (const std::string_view leave : {"until ending your turn!\ntap 100 100", "key ENTER"}) {
        const StatsPtr brewer = Battle::actor;
        tapOn({"Potions"});
        tapBottle(0);
        tapOn({"Gruul", "Gruul"});
        play(leave);
        ASSERT_EQ(Driver::screenName(), "Battle");
        EXPECT_FALSE(BattlePlayer::isPlayersTurn());
        EXPECT_TRUE(game().waitFor([&] { return Battle::actor != brewer; }));
        // Waits for the next turn of a player and opens the menu again, which the second pass of
        // the loop needs.
        BattlePlayer(game()).choose("menu");
    }
    EXPECT_EQ(inventory().potions[0], Potion::brew("GRUUL", "GRUUL"));
}

TEST_F(MenuPages, PeopleAreKnownOnlyInTheVariationThatWasMet) {
    // The words give the number of a variation. Steele is listed and met as 1, so he is shown.
    // Elwyen is listed as 0 but met as 1, so she stays hidden. The stranger is no known person and
    // Ola has no variation 9, and each of these logs a warning.
    world.conv("encyclopaedia", R"(<node words="people"><nodes>
        <node words="1" speaker="steele_1_0_0"/><node words="0" speaker="elwyen_0_0_0"/>
        <node words="0" speaker="stranger_0_0_0"/><node words="9" speaker="ola_0_0_0"/></nodes></node>)");
    start();
    GameData::addToEncyclopaedia("steele:1");
    GameData::addToEncyclopaedia("elwyen:1");
    openMenu();
    tapOn({"Encyclopaedia", "People", "Steele"});
    EXPECT_TRUE(shows(Encyclopaedia::PEOPLE.at("steele").variants[1].front()));
    EXPECT_TRUE(shows("Age:  {10}"));
    EXPECT_EQ(figures().front()->type, "steele_child");

    tapOn({"2. ----"});
    EXPECT_TRUE(shows("????"));
    // The label stays while its value is empty, so the page keeps its layout for somebody unknown.
    EXPECT_TRUE(shows("Age:  {}"));
    EXPECT_FALSE(shows(Encyclopaedia::PEOPLE.at("elwyen").variants[0].front()));
    EXPECT_THAT(warnings, Contains(HasSubstr("stranger")));
    EXPECT_THAT(warnings, Contains(HasSubstr("no description 9")));
}

TEST_F(MenuPages, ALongBiographyScrollsToItsEndByFingerAndByWheel) {
    openEmeelaOnTheSmallestScreen();
    const std::string biography = Encyclopaedia::joined(Encyclopaedia::PEOPLE.at("emeela").variants[0]);
    const double paneBottom = Screen::H - 33;
    // A text that fitted the pane would let the checks below pass without any scrolling.
    ASSERT_GT(game().findLabel(biography)->screenBounds().bottom(), paneBottom) << "too short to show anything";

    for (const std::string_view scroll : {"drag 250 150 250 20 10", "wheel -20"}) {
        tapOn({"Emeela"});
        play(scroll);
        const Rect text = game().findLabel(biography)->screenBounds();
        // The end of the text must come to rest within the last 20 pixels of the pane. Lower would
        // leave words out of reach, and higher would mean that it scrolled past its end.
        EXPECT_LE(text.bottom(), paneBottom) << scroll;
        EXPECT_GT(text.bottom(), paneBottom - 20) << scroll;
    }
}

// The test world defines no encyclopaedia conversation here. The page must log that, list nobody
// and still let the player go back.
TEST_F(MenuPages, AnEpisodeWithoutAListOfPeopleHasAnEmptyPage) {
    start();
    openMenu();
    tapOn({"Encyclopaedia", "People"});
    EXPECT_FALSE(shows("1. "));
    EXPECT_THAT(warnings, Contains(HasSubstr("encyclopaedia is missing")));
    tapBack();
    EXPECT_TRUE(shows("Bestiary"));
}

TEST_F(MenuPages, TheBestiaryShowsFinishedPoemsBossesAndParagons) {
    start();
    // The asterisk makes the entry a paragon, which the page marks with a glyph before the name.
    GameData::addToEncyclopaedia("bestiary:*LEAFISH");
    GameData::addToEncyclopaedia("bestiary:ANXARK");
    openMenu();
    tapOn({"Encyclopaedia", "Bestiary", "àLeafish"});
    EXPECT_TRUE(shows("Rapport:  {60}"));
    EXPECT_FALSE(shows(toUpper(Poem::line("LEAFISH_0"))));
    EXPECT_TRUE(figures().front()->stats()->has(Special::PARAGON));

    // Set while the page is already open; the poem appears once the figure is tapped.
    GameData::permavars.set("poem_LEAFISH", true);
    // The tap also turns the paragon into the common creature, as the next check shows.
    game().tap(figures().front()->screenBounds().centre());
    EXPECT_FALSE(figures().front()->stats()->has(Special::PARAGON));
    EXPECT_TRUE(shows(toUpper(Poem::line("LEAFISH_0"))));

    tapOn({"Anxark"});
    EXPECT_TRUE(shows(Encyclopaedia::BESTIARY.at("ANXARK").front()));
}

TEST_F(MenuPages, TheBestiarysFigureAndFactsKeepTheirPlacesOnTheSmallestScreen) {
    options.width = 800;
    options.height = 480;
    start();
    GameData::addToEncyclopaedia("bestiary:ANXARK");
    openMenu();
    tapOn({"Encyclopaedia", "Bestiary", "Anxark"});
    ASSERT_EQ(figures().size(), 1);
    EXPECT_EQ(figures().front()->y, Screen::H - 70) << "a tall one is not lowered";
    EXPECT_LE(figures().front()->screenBounds().right(), Screen::W);
    // Two columns of facts start at x 140 and 290; the exact positions are checked so that a
    // change of layout cannot push them under the figure.
    EXPECT_EQ(game().findLabel("Rapport:  ")->screenBounds().x, 140);
    EXPECT_EQ(game().findLabel("Sentiment:  ")->screenBounds().x, 140);
    EXPECT_EQ(game().findLabel("Runes:  ")->screenBounds().x, 290);
}

TEST_F(MenuPages, HeadingsWrapClearOfTheFigureAndTheSentimentStandsOnTheBarItself) {
    openEmeelaOnTheSmallestScreen();
    const double width = Screen::W - 270;
    EXPECT_EQ(game().findLabel("EMEELA")->fieldWidth(), width);
    const Rect sentiment = game().findLabel("Sentiment:  ")->screenBounds();
    // Searches the whole visible tree, so a box added anywhere in the menu that overlaps the
    // sentiment fails here.
    Menu::SELF->forEachVisible([&](Node& node) {
        if (dynamic_cast<RoundedBox*>(&node)) {
            EXPECT_TRUE(node.screenBounds().intersected(sentiment).empty()) << "no plate behind the sentiment";
        }
    });

    // Even so, no name takes a second line, which would run into the text beneath.
    const int oneLine = Label("A", 0, 0, width, MenuPalette::TEXT1, Label::FONT_TITLE).textHeight;
    std::vector<std::string> names;
    for (const Character& character : Character::LIST) {
        names.push_back(character.name);
    }
    for (const Item& item : Item::LIST) {
        if (item.isTotem()) {
            names.push_back(item.name);
        }
    }
    for (const auto& [id, track] : Encyclopaedia::MUSIC) {
        names.emplace_back(track.title);
    }
    for (const Encyclopaedia::Lesson& lesson : Encyclopaedia::TUTORIAL) {
        names.emplace_back(lesson.title);
    }
    for (const std::string& name : names) {
        // Measured in capitals, as the headings are shown, since these run wider than the names as
        // stored.
        EXPECT_EQ(Label(toUpper(name), 0, 0, width, MenuPalette::TEXT1, Label::FONT_TITLE).textHeight, oneLine) << name;
    }
}

TEST_F(MenuPages, TheJukeboxPlaysWhatWasHeardAndGivesTheMusicBack) {
    start();
    // Playing the track once makes it count as heard, which the jukebox needs before it names it.
    Audio::music("nexusi", true);
    openMenuInBattle();
    tapOn({"Encyclopaedia", "Music", "Dream Nexus"});
    EXPECT_EQ(Audio::currentMusic, "nexusi");
    EXPECT_TRUE(game().shows("All music composed by the Nightloom developers"));
    // An entry not yet heard hides its title, and tapping it leaves silence instead of starting
    // its music.
    tapOn({" 3. ----"});
    EXPECT_EQ(Audio::currentMusic, "");
    tapBack();
    EXPECT_EQ(Audio::currentMusic, "battle1");

    // The battle's music must return whether the player goes back page by page or leaves the whole
    // menu at once with ENTER.
    tapOn({"Music", "Dream Nexus"});
    tapBack();
    tapOn({"Music"});
    play("key ENTER\nwait 50");
    EXPECT_EQ(Audio::currentMusic, "battle1");
}

TEST_F(MenuPages, AnIntroThatTheJukeboxCutShortStillLeadsToItsTrack) {
    start();
    openMenuInBattle();
    Audio::music("boss2_intro", true);
    // The track is asked for while its intro plays. The jukebox interrupts that intro, and leaving
    // must end on the track itself, not on the intro or silence.
    Audio::music("boss2");
    tapOn({"Encyclopaedia", "Music"});
    play("wait 50\nkey ENTER");
    EXPECT_EQ(Audio::currentMusic, "boss2");
}

TEST_F(MenuPages, HelpKnowsTheTipsShownAndThoseOfEarlierEpisodes) {
    start();
    // Marks the tip as shown, so the lesson is listed although the episode is still the first.
    GameData::clear("TIP_MOVING");
    openMenu();
    tapOn({"Encyclopaedia", "Help", "3. Moving"});
    EXPECT_TRUE(shows(Encyclopaedia::lesson("MOVING")->text()));
    EXPECT_FALSE(shows("1. About"));

    tapBack();
    // Lessons of episode 1 now count as known without their tips. The page is left and opened
    // again so that its list is built anew.
    Episode::currentNumber = 2;
    tapOn({"Help"});
    EXPECT_TRUE(shows("1. About"));
    EXPECT_FALSE(shows(". Encounters"));
}

TEST_F(MenuPages, TheMessageClosesUpItsLinesOnlyWhenTheyWouldLeaveTheBar) {
    options.width = 800;
    options.height = 480;
    start();
    openMenu();
    const auto words = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "Petals ";
        }
        return text;
    };
    // Lines are 9 high and normally 2 apart. Two lines from H - 27 take 20 and end at H - 7. Three
    // would take 31 and end at H + 4, off the screen, so they start at H - 31 with gaps of 1, take
    // 29 and end at H - 2.
    const struct {
        int words;
        double top;
        int height;
    } cases[] = {
        {.words = 3, .top = Screen::H - 27, .height = 9},
        {.words = 12, .top = Screen::H - 27, .height = 9 + 2 + 9},
        {.words = 24, .top = Screen::H - 31, .height = 9 + 1 + 9 + 1 + 9},
    };
    for (const auto& [count, top, height] : cases) {
        Menu::msg(words(count));
        const auto label = game().findLabel(words(count));
        ASSERT_TRUE(label) << count;
        EXPECT_EQ(label->screenBounds().y, top) << count;
        EXPECT_EQ(label->textHeight, height) << count;
    }
}

TEST_F(MenuPages, EveryDescriptionFitsTheMessageBarOfTheSmallestScreen) {
    options.width = 800;
    options.height = 480;
    start();
    openMenu();
    const auto expectFits = [this](const std::string& text) {
        Menu::msg(text);
        EXPECT_LE(game().findLabel(text)->screenBounds().bottom(), Screen::H) << text;
    };
    // Runs through the full lists, so a new item or skill whose description is too long fails here
    // under its own text.
    for (const Item& item : Item::LIST) {
        expectFits("{" + item.name + "} - " + item.desc);
    }
    for (const Skill& skill : Skill::LIST) {
        expectFits("{Sentimancy}: " + skill.desc);
    }
}

} // namespace
} // namespace nl
