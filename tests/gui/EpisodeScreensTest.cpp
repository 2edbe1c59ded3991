/*
 * Plays through the screens around an episode: its opening card and intro, its end, a failed start
 * and the game over. The tests steer by taps, keys and waits counted in frames, then compare
 * labels, music and game data. Timings are part of what is checked, so an added wait can break a
 * later expectation.
 */
#include "code/field/Field.h"
#include "code/text/Label.h"
#include "code/utils/Audio.h"
#include "tests/gui/ScreensTest.h"

namespace nl {
namespace {

using EpisodeScreens = ScreensTest;

TEST_F(EpisodeScreens, TheFirstEpisodeOpensWithItsCardAndTheIntro) {
    home.set("music", "battle1");
    boot();
    chooseEpisode(1);
    tapSlot(5);
    reach("EpisodeTrans");
    EXPECT_EQ(labelsOf("EPISODE 1"), 1);
    // The party is filled on exactly the hundredth frame: still empty after 99, there after one
    // more.
    game().wait(99);
    EXPECT_TRUE(GameData::party.empty());
    game().wait(1);
    EXPECT_THAT(GameData::party, testing::ElementsAre("corvin", "deugan"));
    game().wait(99);
    EXPECT_FALSE(Director::SELF->fader);

    play("until-screen Intro");
    const int began = game().framesRun();
    // Waits until a moment counted from the start of the intro, then gives the number of fully
    // opaque labels and all texts. Calls must go forward in time, as the wait is the difference to
    // the frames already run.
    const auto versesAt = [&](double second) {
        game().wait(began + static_cast<int>(second * Screen::FPS) - game().framesRun());
        std::vector<double> opacities;
        for (const auto& label : game().labels()) {
            opacities.push_back(label->alpha());
        }
        return std::pair(std::ranges::count(opacities, 1), game().texts());
    };
    const auto first = versesAt(3);
    EXPECT_EQ(first.first, 1);
    EXPECT_EQ(Audio::currentMusic, "intro");
    // Neither taps nor keys may hurry the intro; the verses below must still come at their
    // seconds, and the field after 40.
    play("tap 100 100\nkey BACK\nkey X");
    EXPECT_EQ(versesAt(7).first, 2);
    EXPECT_NE(versesAt(9).second, first.second);
    EXPECT_EQ(versesAt(26).first, 2);
    EXPECT_EQ(versesAt(28).first, 1);
    EXPECT_TRUE(versesAt(30).second.empty());

    reach("Field");
    EXPECT_NEAR(game().framesRun() - began, 40 * Screen::FPS, 1);
    game().wait(Audio::FADE_DURATION + 1);
    EXPECT_NE(Audio::currentMusic, "battle1") << "the first room is silent";
    EXPECT_EQ(GameData::currentSlot, 5);
}

TEST_F(EpisodeScreens, EpisodesLeadOnToTheLastAndBackToTheTitleOnTheSmallestScreen) {
    options.width = 800;
    options.height = 480;
    bootInto(2);
    game().key(KeyCode::UP);
    reach("EpisodeTrans");
    EXPECT_TRUE(game().shows("END OF EPISODE 2"));
    game().tapText("Save progress");
    reach("Field");
    EXPECT_EQ(document()["episode"], 3);
    EXPECT_FALSE(GameData::hasCleared("END_OF_EPISODE"));

    game().key(KeyCode::UP);
    reach("EpisodeTrans");
    game().tapText("Continue without saving");
    game().until("The story will continue in Episode 4");
    reach("EpisodeTrans");
    game().tapText(Screen::makerAddress());
    EXPECT_THAT(visited(), testing::HasSubstr(Screen::makerAddress()));
    tapBack();
    reach("TitleScreen");
    game().tapText("LOAD GAME");
    // Episode 3 was left without saving, so the list still offers the end of episode 2.
    EXPECT_THAT(game().texts(), testing::IsSupersetOf({"Episode 2", "** END OF EPISODE **"}));
}

TEST_F(EpisodeScreens, AnEpisodeThatCannotStartLeadsBackToTheTitleWithTheReason) {
    // An episode with nobody in its party is one that cannot start.
    world.party = "";
    boot();
    chooseEpisode(2);
    tapSlot(0);
    reach("EpisodeTrans");
    reach("TitleScreen");
    EXPECT_TRUE(game().shows("Episode 2 cannot start."));
}

TEST_F(EpisodeScreens, GameOverWaitsForATap) {
    boot();
    Director::SELF->showGameOver();
    // Keys and 300 frames of waiting must leave the screen up; the tap after them closes it.
    play("key X\nkey BACK\nwait 300");
    EXPECT_TRUE(game().shows("GAME OVER"));
    game().tap({10, 10});
    reach("TitleScreen");
}

} // namespace
} // namespace nl
