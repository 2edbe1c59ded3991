/*
 * Checks screen scaling, gestures and fades by feeding scripted or direct input to a running game
 * and comparing what the blank screen was told. The recorded calls form one string, so a wrong
 * order fails as surely as a missing call. Fade checks count frames, since a fade's action, its
 * end and the music volume are all tied to the frame.
 */
#include "code/data/GameData.h"
#include "code/utils/Audio.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/display/Stage.h"
#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

using Gestures = BlankScreenTest;
using Fades = BlankScreenTest;

TEST(ScreenScale, FollowsTheDevice) {
    for (const auto& [width, height, scale] : {std::tuple{1334, 750, 3},
                                               {1280, 800, 2},
                                               {1920, 1080, 4},
                                               {2048, 1536, 5},
                                               {480, 320, 1},
                                               {640, 400, 1},
                                               {1136, 640, 2}}) {
        Screen::measure(width, height);
        EXPECT_EQ(Screen::SCALE, scale) << width;
        // The logical width keeps its fraction: 1334 / 3 is about 444.67, not 444.
        EXPECT_EQ(Screen::W, static_cast<double>(width) / scale);
    }
}

TEST_F(Gestures, AreToldApart) {
    EXPECT_EQ(callsOf("down 0 100 100\nup 0 103 103"), "down tap up1 ");
    // Three pixels of slip still make a tap, four do not.
    EXPECT_EQ(callsOf("down 0 100 100\nup 0 104 103"), "down up1 ");
    // What counts is the jump from the last reported position to the lift, so even a long drag
    // ends in a tap when the finger lifts where it last moved.
    EXPECT_EQ(callsOf("drag 100 100 200 100 2"), "down right right tap up1 ");
    // The first finger alone is followed. Its lift reports 2 because the count still includes both
    // fingers, and the second finger's move and lift go untold.
    EXPECT_EQ(callsOf("down 0 9 9\ndown 1 50 9\nup 0 9 9\nmove 1 60 9\nup 1 60 9"), "down up2 ");
    EXPECT_EQ(callsOf("key X\nkey BACK\nkey ESCAPE"), "key back back ");
}

TEST_F(Gestures, ComeInTheOrderTheyWereMadeWithinOneFrame) {
    Input& input = Director::SELF->stage().input();
    // Input takes device pixels, hence the logical position 9, 9 times the scale.
    const Point at{9.0 * Screen::SCALE, 9.0 * Screen::SCALE};
    input.fingerDown(0, at);
    input.fingerUp(0, at);
    input.keyDown(KeyCode::X);
    input.fingerDown(0, at);
    EXPECT_EQ(callsOf("wait 1"), "down tap up1 key down ");
    input.keyUp(KeyCode::X);
    input.fingerUp(0, at);
    EXPECT_EQ(callsOf("wait 1"), "tap up1 ");
}

TEST_F(Gestures, WorkAgainAfterAFingerLiftsDuringAFade) {
    callsOf("down 0 9 9\npress Z");
    Director::SELF->fade({});
    // Lifts, releases and presses during the fade go untold, but must still be taken in, or the
    // finger and Z would count as held for good.
    EXPECT_EQ(callsOf("up 0 9 9\nrelease Z\npress X\nwait 40"), "");
    EXPECT_FALSE(Key::isDown(Key::X) || Key::cancelDown());
    // The first tap afterwards is still swallowed; the second is told in full.
    EXPECT_EQ(callsOf("tap 9 9"), "");
    EXPECT_EQ(callsOf("tap 9 9"), "down tap up1 ");
}

TEST_F(Fades, LastTheirFramesAndHoldTheScreenButNotTheClock) {
    const int playtime = GameData::playtime;
    for (const auto& [speed, frames] : {std::pair{FadeTrans::SPEED_FAST, 11},
                                        {FadeTrans::SPEED_MED, 20},
                                        {FadeTrans::SPEED_SLOW, 50},
                                        {FadeTrans::SPEED_VERY_VERY_SLOW, 200}}) {
        const int start = game().framesRun();
        int blackAt = 0;
        // The action runs inside a frame that is not yet counted, hence the 1.
        Director::SELF->fade([&] { blackAt = game().framesRun() + 1 - start; }, speed);
        game().waitFor([] { return !Director::SELF->fader; });
        EXPECT_EQ(blackAt, frames);
        EXPECT_EQ(game().framesRun() - start, 2 * frames);
    }
    EXPECT_EQ(screen->updates, 0);
    // The four fades take 2 * (11 + 20 + 50 + 200) = 562 frames, about 9.4 seconds at 60 a second,
    // of which the clock counts 9 whole ones.
    EXPECT_EQ(GameData::playtime - playtime, 9);
}

TEST_F(Fades, AReplacementStartsFromTheSameDarknessAndBringsTheMusicBack) {
    int ran = 0;
    Director::SELF->fade([&] { ran += 10; }, FadeTrans::SPEED_MED, true);
    game().wait(12);
    // After 12 of 20 frames the screen is 0.6 dark and the music has 0.4 of its volume left.
    EXPECT_NEAR(Audio::volume, 0.4, 1e-9);
    Director::SELF->fade([&] { ++ran; });
    // The replacement needs only the 8 frames that were left to black. Its action alone runs,
    // giving 1 and not 11.
    game().wait(8);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Audio::volume, 1);
}

TEST_F(Fades, WaitAtBlackAndMayStartAnotherFromTheirAction) {
    const auto next = std::make_shared<RecordingScreen>();
    Director::fadeWait = true;
    // The inner fade starts at black from the outer one's action, so once the wait is lifted two
    // frames are enough to bring the new panel.
    Director::SELF->fade([next] { Director::SELF->fade([next] { Director::SELF->setPanel(next); }); });
    game().wait(100);
    EXPECT_EQ(Director::SELF->panel, screen);

    Director::fadeWait = false;
    game().wait(2);
    EXPECT_EQ(Director::SELF->panel, next);
    // The last child is drawn on top, so the fader still covers the panel just set.
    EXPECT_EQ(Director::SELF->children().back(), Director::SELF->fader);
}

} // namespace
} // namespace nl
