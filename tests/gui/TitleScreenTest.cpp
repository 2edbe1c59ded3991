/*
 * Drives the title screen by taps and typing: its fade, the episode list with its previews, and
 * logging in by email against a test save server. Options are set before booting, because the game
 * starts with them. A login takes a fixed course: the address is sent, the link in the mail is
 * confirmed, and the retry button then completes it. A second backend plays another device of the
 * same player, and its save shows whether the game really changed players.
 */
#include "code/gui/screens/TitleScreen.h"
#include "code/battle/Model.h"
#include "code/data/world/Episode.h"
#include "code/gui/widgets/Screenshot.h"
#include "code/text/Label.h"
#include "code/utils/Assets.h"
#include "platform/controls/TextField.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"
#include "tests/gui/ScreensTest.h"
#include "tests/support/SaveServer.h"

namespace nl {
namespace {

constexpr auto ADDRESS = "ann@example.org";

class Title : public ScreensTest {
protected:
    // Walks all visible nodes and keeps the last one that is a Kind or derives from it. The result
    // is null if there is none, so tests also use it as a yes or no.
    template <class Kind>
    static std::shared_ptr<Kind> shown() {
        std::shared_ptr<Kind> found;
        Director::SELF->forEachVisible(
            [&](Node& node) { found = dynamic_cast<Kind*>(&node) ? node.shared<Kind>() : found; });
        return found;
    }

    // The tap at y 51 lands in the entry, which spans y 41 to 62, and gives it the focus before
    // the typing.
    void enterAddress() {
        game().tapText("LOG IN");
        game().tap({Screen::W / 2, 51});
        game().type(ADDRESS);
    }
    static Point doneButton() { return {Screen::W / 2 + 130, 51}; }
    // Fits screens where the button stands at y 200 to 221. LoginLayout looks the button up
    // instead, since on a low screen it stands higher.
    static Point retryButton() { return {Screen::W / 2, 210}; }

    /// Another device of the same player, which saves a game into slot 1.
    void saveElsewhere(const SaveServer& server, const Json& save) {
        // A home folder of its own keeps this backend's player and saves apart from those of the
        // game under test.
        Backend other({.home = scratch() / "other", .serverUrl = server.url()});
        // Logging in takes two rounds. The first has the mail sent and its link confirmed in the
        // callback; the second finds the address confirmed and changes the player, as the retry
        // button does in the game.
        for (int attempt = 0; attempt < 2; ++attempt) {
            other.logIn(ADDRESS, [&](LoginResult) { server.confirm(server.lastLink()); });
            other.settle();
            other.dispatch();
        }
        // The key of the save begins with the player's id, so saving as a guest would put it where
        // the game never looks after logging in.
        ASSERT_FALSE(other.currentPlayer().isGuest());
        other.save("Savegame", other.currentPlayer().id + "-corvin-save-1", Json{{"data", save}}.dump());
        // The backend is destroyed on return, so the save has to be through before that.
        other.settle();
    }
};

TEST_F(Title, OnlyItsFirstShowingFadesIn) {
    boot();
    game().wait(25);
    EXPECT_NEAR(shown<TitleScreen>()->fadeyBits->alpha(), 0.5, 0.03);
    game().tapText("CREDITS");
    EXPECT_TRUE(game().shows("The Nightloom developers"));
    tapBack();
    // Exactly 1 straight after coming back: a fade begun anew would still be on its way up.
    EXPECT_EQ(shown<TitleScreen>()->fadeyBits->alpha(), 1);
    EXPECT_FALSE(game().shows("EDITOR"));
}

TEST_F(Title, TheDeveloperBuildOffersTheEditorInPlaceOfTheCredits) {
    editor = true;
    boot();
    EXPECT_FALSE(game().shows("CREDITS"));
    game().tapText("EDITOR");
    EXPECT_NE(Driver::screenName(), "TitleScreen");
}

TEST_F(Title, TheEpisodeListPreviewsTheSelectedRowAndKeepsIt) {
    home.put(R"(<Waypoint id="episode1" X="3" Y="3"/>)");
    // The first node names a speaker, the second is empty and there is no third. The preview takes
    // the part before the first underscore as the model's type, so "enki_0_0_0_" gives "enki".
    // Only episode 1 has a waypoint, and so a screenshot.
    world.conv("cast", R"(<node><nodes><node speaker="enki_0_0_0_"/></nodes></node> <node/>)");
    boot();
    chooseEpisode(1);
    EXPECT_EQ(labelsOf("Empty slot"), 6);
    tapBack();
    // Zero means that no episode's slots are open; the list is back, with the row still selected
    // and previewed.
    EXPECT_EQ(TitleScreen::selectingSlot, 0);
    EXPECT_TRUE(game().shows(Episode::LIST[0].synopsis));
    EXPECT_TRUE(shown<Screenshot>());
    ASSERT_TRUE(shown<Model>());
    EXPECT_EQ(shown<Model>()->type, "enki");
    EXPECT_THAT(warnings, testing::IsEmpty());

    for (const double rowWithNoPreview : {74, 105}) {
        game().tap({100, rowWithNoPreview});
        EXPECT_FALSE(shown<Screenshot>() || shown<Model>());
    }
    EXPECT_TRUE(logged("\"cast\" has nobody for episode 3"));
}

TEST_F(Title, AnEpisodeStillToComeCanBeSelectedButNotStarted) {
    // The second summary is left empty, without title or synopsis, which is what marks an episode
    // as still to come.
    static constexpr std::array<Episode::Summary, 2> EPISODES{{{"First", "It begins."}, {}}};
    boot();
    Director::SELF->setPanel(std::make_shared<TitleScreen>("", EPISODES));
    chooseEpisode(2);
    EXPECT_TRUE(game().shows("This episode has not been made yet!"));
    EXPECT_TRUE(heard("error"));
    EXPECT_EQ(TitleScreen::selectingSlot, 0);
    EXPECT_THAT(warnings, testing::IsEmpty()) << "no preview is looked for";
}

TEST_F(Title, TheMakersMarkOpensTheirAddress) {
    boot();
    EXPECT_EQ(visited(), "");
    game().tapText(Screen::makerAddress());
    EXPECT_THAT(visited(), testing::HasSubstr(Screen::makerAddress()));
}

TEST_F(Title, WithNoServerLoggingInSaysWhyInsteadOfAskingForAnAddress) {
    boot();
    game().tapText("LOG IN");
    EXPECT_TRUE(game().shows("Logging in needs a {save server}"));
    EXPECT_TRUE(game().shows("Your saves are kept on this device."));
    EXPECT_FALSE(game().shows("Email:"));
    EXPECT_FALSE(game().shows("An unknown error occurred?!"));
    // A tap in the corner, clear of the entry and the buttons, closes the page. Other tests leave
    // login pages the same way.
    game().tap({5, 5});
    EXPECT_TRUE(game().shows("SELECT EPISODE"));
}

TEST_F(Title, AServerThatCannotBeReachedIsAnUnknownError) {
    SaveServer server;
    options.server = server.url();
    // The server is stopped only after its address was taken. The game thus has a server to ask
    // but gets no answer, which must read differently from having no server at all.
    server.stop();
    boot();
    enterAddress();
    game().tap(doneButton());
    game().until("An unknown error occurred?!");
    EXPECT_FALSE(game().shows("save server"));
    game().tap({5, 5});
    EXPECT_TRUE(game().shows("SELECT EPISODE"));
}

TEST_F(Title, TheAddressIsSentAsTyped) {
    SaveServer server;
    server.startMail();
    options.server = server.url();
    boot();
    game().tapText("LOG IN");
    game().tap({Screen::W / 2, 51});
    game().type("ann@example.org ");
    game().tap(doneButton());
    game().until("An unknown error occurred?!");
    EXPECT_THAT(server.mails(), testing::IsEmpty()) << "the server, not the game, judges the blank";

    game().tap({5, 5});
    game().tapText("LOG IN");
    game().tap({Screen::W / 2, 51});
    // The mixed case must come back unchanged both on the page and in the mail, so nothing on the
    // way may lower it.
    game().type("Ann@Example.ORG");
    game().tap(doneButton());
    game().until("A confirmation email has been sent to {Ann@Example.ORG}.");
    ASSERT_EQ(server.mails(1).size(), 1) << "the mail goes after the answer";
    EXPECT_THAT(server.mails().front(), testing::HasSubstr("Ann@Example.ORG"));
}

TEST_F(Title, LoggingInBringsTheSavesOfAnotherDevice) {
    options.width = 800;
    options.height = 480;
    SaveServer server;
    server.startMail();
    options.server = server.url();
    bootInto(2);
    // An amount to recognise the save by: document() takes it into the save that the other device
    // sends.
    GameData::money = 77;
    saveElsewhere(server, document());
    quit();

    enterAddress();
    game().tap(doneButton());
    EXPECT_TRUE(game().shows("A confirmation email has been sent to {ann@example.org}."));
    ASSERT_EQ(server.confirm(server.lastLink()), 200);
    game().tap({5, 5});
    game().tap(retryButton());
    EXPECT_TRUE(game().shows("You are now logged in!"));
    game().tap({5, 5});
    EXPECT_TRUE(game().shows("Logged in!"));

    // Cleared first, so that the 77 expected below can only have come from the loaded save.
    GameData::money = 0;
    game().tapText("LOAD GAME");
    tapSlot(1);
    reach("Field");
    EXPECT_EQ(GameData::money, 77);

    // With the server gone, slot 1 is still known from the earlier reading. The other five must be
    // shown as unreadable and not as empty, or the player might overwrite a save made elsewhere.
    server.stop();
    openSaveScreen();
    EXPECT_EQ(labelsOf("Episode 2"), 1);
    EXPECT_EQ(labelsOf("Couldn't read this slot"), 5) << "the other device may have saved there";
}

TEST_F(Title, ALoginThatAnswersAfterItsPageHasGoneStillChangesThePlayer) {
    SaveServer server;
    server.startMail();
    options.server = server.url();
    bootInto(2);
    saveElsewhere(server, document());
    quit();
    enterAddress();
    game().tap(doneButton());
    ASSERT_EQ(server.confirm(server.lastLink()), 200);

    // With no frame in between, the answer cannot arrive before the guest's slots are shown.
    const auto tapAtOnce = [this](Point at) {
        game().down(0, at);
        game().up(0, at);
    };
    tapAtOnce(retryButton());
    EXPECT_TRUE(game().shows("Logging you in..."));
    // Leaves the page while the login is still under way, so its answer finds the page gone.
    game().press(KeyCode::BACK);
    tapAtOnce(game().findLabel("LOAD GAME")->screenBounds().centre());
    game().wait(3);
    // One save and five empty slots are what the logged-in player has on the server. The slot page
    // was opened for the guest, so it must have been renewed when the answer came.
    EXPECT_EQ(labelsOf("Episode 2"), 1);
    EXPECT_EQ(labelsOf("Empty slot"), 5);
}

// A window in device pixels, and where the retry button should stand in it. On the low 960x440 one
// that is 220 - 70 = 150, so the button ends at 171, well within the 220.
struct LoginScreen {
    int width;
    int height;
    /// Logical pixels.
    double retryTop;
};

class LoginLayout : public Title, public testing::WithParamInterface<LoginScreen> {};

// 800x480 is 400x240 logical pixels, where the button at y 200 ends at 221; at 960x440 (480x220) it would not fit.
INSTANTIATE_TEST_SUITE_P(Screens, LoginLayout,
                         testing::Values(LoginScreen{800, 480, 200}, LoginScreen{1920, 1080, 200},
                                         LoginScreen{1334, 750, 200}, LoginScreen{960, 440, 220 - 70}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_P(LoginLayout, TheAddressFillsItsEntryAndTheRetryButtonStandsAtTwoHundredWhereItFits) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    SaveServer server;
    server.startMail();
    options.server = server.url();
    boot();
    enterAddress();
    const auto field = shown<TextField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->screenBounds(), (Rect{Screen::W / 2 - 95, 41, 200, 21}));
    EXPECT_EQ(game().findLabel("Log in with your {email address}")->fieldWidth(), 400);

    // The typed line stands in the middle of the entry, as the caption beside it does.
    const Bitmap screen = game().screenshot();
    // Device pixels per logical one. At 800x480 it is 2, so the entry's y 41 to 62 becomes the
    // rows 82 to 123 of the screenshot.
    const double scale = screen.width() / Screen::W;
    std::optional<int> inkTop;
    int inkBottom = 0;
    for (int y = toInt(41 * scale); y < toInt(62 * scale); ++y) {
        for (int x = toInt((Screen::W / 2 - 95) * scale); x < toInt((Screen::W / 2 + 100) * scale); ++x) {
            const Pixel pixel = screen.at(x, y);
            // Nearly black pixels count as ink. The first row with any stays in inkTop, while
            // inkBottom moves on to one past the last.
            if (pixel.r + pixel.g + pixel.b < 60) {
                inkTop = inkTop.value_or(y);
                inkBottom = y + 1;
            }
        }
    }
    ASSERT_TRUE(inkTop);
    // At scale 2, ink in rows 96 to 109 gives 96 - 82 = 14 above and 124 - 110 = 14 below. The two
    // may differ by up to two logical pixels.
    const double above = *inkTop - 41 * scale;
    const double below = 62 * scale - inkBottom;
    EXPECT_NEAR(above, below, 2 * scale);

    game().tap(doneButton());
    game().until("A confirmation email has been sent");
    std::optional<Rect> retry;
    Director::SELF->forEachVisible([&](Node& node) {
        // Found by its picture, since its height on the screen is the very thing under test.
        if (const auto* image = dynamic_cast<Image*>(&node);
            image && image->picture == Assets::guiPicture("loginDoneBtn")) {
            retry = node.screenBounds();
        }
    });
    ASSERT_TRUE(retry);
    EXPECT_EQ(retry->y, GetParam().retryTop);
    EXPECT_EQ(retry->x, (Screen::W - 44) / 2);
    EXPECT_LE(retry->bottom(), Screen::H);
    // With no frame in between, before the answer can come.
    game().down(0, retry->centre());
    game().up(0, retry->centre());
    EXPECT_TRUE(game().shows("Logging you in..."));
}

} // namespace
} // namespace nl
