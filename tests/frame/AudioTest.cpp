/*
 * Asks for music and effects, runs the game frame by frame, and reads the result from the silent
 * mixer's current track and from the recorded list of sounds. Track names, positions and volumes
 * are therefore checked without hearing anything.
 */
#include "code/utils/Audio.h"

#include "tests/frame/RecordingScreen.h"

namespace nl {
namespace {

class Music : public BlankScreenTest {
protected:
    const SilentMixer::Music& playing() { return game().mixer().music(); }

    // Runs until the position falls between two checks, which a loop, a change of track or a stop
    // brings about. The exchange stores the current position and hands back the previous one.
    void playToTheEnd() {
        double reached = 0;
        game().waitFor([&] { return std::exchange(reached, playing().seconds) > playing().seconds; });
    }
};

TEST_F(Music, FadesOutForFortyFramesFromTheLastRequest) {
    Audio::music("theme", true);
    Audio::music("battle1");
    game().wait(20);
    Audio::music("boss");
    game().wait(1);
    // The second request restarts the fade from full volume; carried on from the first, it would
    // be past half way here.
    EXPECT_DOUBLE_EQ(playing().volume, 0.95);
    game().wait(38);
    EXPECT_EQ(playing().name, "theme");
    game().wait(2);
    EXPECT_EQ(playing().name, "boss");
    EXPECT_EQ(playing().volume, 1);
    EXPECT_THAT(Audio::history, testing::IsSupersetOf({"battle1", "boss"}));

    Audio::music(Audio::SILENCE);
    game().wait(10);
    Audio::music("boss");
    game().wait(60);
    EXPECT_EQ(playing().name, "boss");
}

TEST_F(Music, LoopsFromItsPointLeadsOnOrEnds) {
    Audio::music("boss2_intro", true);
    playToTheEnd();
    EXPECT_DOUBLE_EQ(playing().seconds, 0.473);

    Audio::music("boss2");
    // Asking again for the track still playing withdraws the pending change.
    Audio::music("boss2_intro");
    playToTheEnd();
    EXPECT_EQ(playing().name, "boss2_intro");

    Audio::music("boss2");
    playToTheEnd();
    EXPECT_EQ(playing().name, "boss2");
    EXPECT_DOUBLE_EQ(playing().seconds, 0.053);

    Audio::music("victory", true, false);
    playToTheEnd();
    Audio::music("victory");
    EXPECT_EQ(playing().name, "");
}

TEST_F(Music, StartsAfreshWhenTheApplicationReturns) {
    Audio::music("ddutdd", true);
    game().wait(100);
    game().stage().root().deactivate();
    EXPECT_EQ(playing().name, "");
    game().stage().root().activate();
    EXPECT_EQ(playing().name, "ddutdd");
    EXPECT_EQ(playing().seconds, 0);
}

TEST_F(Music, AnEffectTwiceRunningInAFramePlaysOnce) {
    for (const char* effect : {"tap", "tap", "open", "tap"}) {
        Audio::sfx(effect);
    }
    game().wait();
    Audio::sfx("tap");
    // Only neighbouring repeats within one frame merge: the "open" between them lets a later "tap"
    // sound, and so does a new frame.
    EXPECT_THAT(sounds, testing::ElementsAre("tap", "open", "tap", "tap"));
}

} // namespace
} // namespace nl
