/*
 * Checks how battle feedback looks and moves: markers over a fighter, bouncing numbers, messages
 * and pop-ups. Some tests run a whole battle and watch its scene frame by frame, others build a
 * single popup or number and examine it alone. Times are counted in frames and places in screen
 * pixels.
 */
#include "code/battle/FloatyNumbers.h"
#include "code/data/Effect.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "tests/battle/BattleTest.h"

namespace nl {
namespace {

using testing::ElementsAre;
using Display = BattleTest;

TEST_F(Display, MarkersAppearHalfASecondApart) {
    fight({"PUP01"});
    player().untilTurn();
    // Four markers are due: one for the damage, one for each of the two stats that change, and one
    // for the fear. The middle stat is 0 and gets none.
    const Effect effect{.damage = 12, .doesDamage = true, .statmod = {1, 0, -2}, .stfx = {Type::FEAR}};
    const Container::Children before = battle().life().children();
    battle().life().showMarkers(effect, member("corvin"));
    // New markers are appended behind the puppets, so everything past the old count belongs to
    // this effect.
    const Container::Children markers(battle().life().children().begin() + std::ssize(before),
                                      battle().life().children().end());

    std::vector<int> appeared;
    // Each frame is examined before the game moves on, so the first marker is found at frame 0.
    // The loop runs long enough for all of them to be gone again.
    for (int frame = 0; frame < 170; ++frame, game().wait()) {
        if (appeared.size() < markers.size() && markers[appeared.size()]->visible) {
            appeared.push_back(frame);
        }
    }
    EXPECT_THAT(appeared, ElementsAre(0, 30, 60, 90));
    EXPECT_EQ(battle().life().children(), before);
}

TEST_F(Display, ANumberBouncesThreeTimes) {
    game();
    const auto number = FloatyNumbers::number(0, Sentiment::NONE, FloatyNumbers::Style::NUM_HARM);
    number->place({100, 100}, 0);
    const double rest = number->y;
    std::vector<double> heights{0};
    while (!number->discard) {
        number->update();
        heights.back() = std::max(heights.back(), rest - number->y);
        // The last entry is the peak of the bounce in progress. A landing closes it and opens a
        // new one, so the trailing 0 is the entry opened by the third landing. Frames spent at
        // rest add nothing, as their peak is still 0.
        if (number->y == rest && heights.back() > 0) {
            heights.push_back(0);
        }
    }
    EXPECT_THAT(heights, ElementsAre(10.5, 5, 1.5, 0));
}

TEST_F(Display, AMessageStandsInTheMiddleTwoHundredPixelsDown) {
    options.width = 800;
    options.height = 480;
    fight({"PUP01"});
    player().untilTurn();
    battle().msg("Hold on.");
    game().wait(10);
    const Rect shown = game().findLabel("Hold on.")->screenBounds();
    EXPECT_NEAR(shown.x + shown.width / 2, Screen::W / 2, 1);
    EXPECT_NEAR(shown.y + shown.height / 2, 200, 1);
}

TEST_F(Display, PopupsKeepOnTheScreen) {
    game();
    EXPECT_EQ(SkillPopup::message("A long way off to the left", {0, 50})->bounds().x, 10);
    EXPECT_EQ(SkillPopup::tamed("GRUUL", {Screen::W, 50})->bounds().right(), Screen::W - 10);
}

} // namespace
} // namespace nl
