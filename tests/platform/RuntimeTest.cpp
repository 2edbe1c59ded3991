/*
 * Tests number and UTF-8 conversion, file writing and the mixer. The sound tests choose an SDL
 * audio driver through the environment before they open a Mixer: one that plays to nowhere in real
 * time, one that writes the samples to a file, or a name that leaves the mixer without a card.
 * Ends of tracks are noticed by calling update until the callback has counted them. Volumes are
 * checked by reading the written samples back and comparing their peaks.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/Sound.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "tests/support/Eventually.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <thread>

namespace nl {
namespace {

// Fractions are cut towards zero, text that is not wholly a number gives 0, and finite numbers out
// of range stop at the limits of int, while "inf" counts as unreadable.
TEST(Numbers, AreReadAndWrittenPlainly) {
    for (const auto& [text, whole] : {std::pair{"-2.9", -2},
                                      {" +7 ", 7},
                                      {"0xff", 255},
                                      {"", 0},
                                      {"3x", 0},
                                      {"nan", 0},
                                      {"inf", 0},
                                      {"1e99", INT_MAX},
                                      {"-1e99", INT_MIN}}) {
        EXPECT_EQ(parseInt(text), whole) << text;
    }
    EXPECT_TRUE(std::isnan(parseNumber("1,5")));
    // Small numbers are written without an exponent and with no digits added, so each text
    // survives the way there and back.
    for (const char* text : {"0.95", "360", "0.00005", "-1.01", "0"}) {
        EXPECT_EQ(formatNumber(parseNumber(text)), text);
    }
}

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé’🧦")), "aé’🧦");
    // Three code points take 1, 2 and 3 bytes, which makes 6.
    EXPECT_EQ(codePointBytes("aé’x", 3), 6U);
    // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
    // one. The stray continuation byte becomes one replacement character, and the sequence cut off
    // after two bytes becomes one more.
    EXPECT_EQ(decodeUtf8("\x80"
                         "a\xE2\x80"),
              U"\uFFFDa\uFFFD");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const TemporaryFolder folder;
    create_directory(folder.path() / "taken");
    EXPECT_THROW(writeFile(folder.path() / "taken", "text"), FileError);
    // The one entry is the folder "taken" itself, so no half-written file stays beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(SoundCard, ReportsTheEndOfATrackStartedFromAnOffset) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::open();
    const Sound track = Sound::open(sourceDir() / "media/sound/music/intro.ogg");
    EXPECT_NEAR(track.seconds, 40, 0.1);

    int finished = 0;
    // Adds 10 rather than 1, so that a call for the replaced track would show in the final count.
    mixer->playMusic(track, 0, 1, [&] { finished += 10; });
    // Starts a fifth of a second before the end, about 39.8 of 40 seconds, to keep the wait short.
    mixer->playMusic(track, track.seconds - 0.2, 1, [&] { ++finished; });
    mixer->playEffect(Sound::open(sourceDir() / "media/sound/sfx/tap.ogg"), 1);
    EXPECT_TRUE(eventually([&] {
        mixer->update();
        return finished > 0;
    }));
    EXPECT_EQ(finished, 1);
}

TEST(SoundCard, GoesOnToWhatFollowsATrackWithoutWaitingForTheGame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = Mixer::open();
    const Sound track = Sound::open(sourceDir() / "media/sound/music/intro.ogg");

    int ends = 0;
    mixer->playMusic(track, track.seconds - 0.2, 1, [&] { ++ends; });
    // Each further pass lasts 0.2 seconds too. The sleep of 0.3 seconds spans the first end and
    // falls within the second pass.
    mixer->followMusic(&track, track.seconds - 0.2);
    // The end passes while the game is busy, and the track goes on by itself; told that nothing follows, it stops.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // A busy machine may hold the sound card's thread back.
    EXPECT_TRUE(eventually([&] {
        mixer->update();
        return ends == 1;
    }));
    // The pass that is playing still runs to its end and is counted, which makes two.
    mixer->followMusic(nullptr, 0);
    EXPECT_TRUE(eventually([&] {
        mixer->update();
        return ends == 2;
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    mixer->update();
    EXPECT_EQ(ends, 2);
}

/// The loudest sample that the sound card was given while `play` played.
int loudestSampleOf(const std::function<void(Mixer&)>& play) {
    const TemporaryFolder folder;
    const auto written = folder.path() / "card.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", written.c_str(), 1);
    {
        // The block destroys the mixer before the file is read back.
        const auto mixer = Mixer::open();
        play(*mixer);
        // The card is fed in real time: an effect lasts a small part of this.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    const std::string bytes = readFile(written);
    // Without this, an empty file would pass for silence in the checks at volume 0.
    EXPECT_GT(bytes.size(), 4096U);
    int loudest = 0;
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // Samples are 16 bits, low byte first. The bytes are made unsigned so that a low byte of
        // 0x80 or more does not spread its sign over the high one.
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                                      static_cast<std::uint8_t>(bytes[at + 1]) << 8);
        // Widened to int first, where the size of -32768 can be held.
        loudest = std::max(loudest, std::abs(int{sample}));
    }
    return loudest;
}

TEST(SoundCard, MixesTheMusicAndEffectsAtTheirVolumes) {
    const Sound effect = Sound::open(sourceDir() / "media/sound/sfx/tap.ogg");
    const auto effectAt = [&](double volume) {
        return loudestSampleOf([&](Mixer& mixer) { mixer.playEffect(effect, volume); });
    };
    const int full = effectAt(1);
    EXPECT_GT(full, 1000);
    // The peak follows the volume in proportion: for a full peak of 20000, 5000 give or take 1000.
    EXPECT_NEAR(effectAt(0.25), full / 4, full / 20);
    EXPECT_EQ(effectAt(0), 0);

    const Sound track = Sound::open(sourceDir() / "media/sound/music/intro.ogg");
    const auto trackAt = [&](double volume) {
        return loudestSampleOf([&](Mixer& mixer) { mixer.playMusic(track, 1, volume, {}); });
    };
    EXPECT_GT(trackAt(1), 1000);
    EXPECT_EQ(trackAt(0), 0);
}

TEST(SoundCard, WithoutOneTracksStillEndOnTime) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    const auto mixer = Mixer::open();
    bool finished = false;
    // 1.01 seconds are left. Each update counts as a sixtieth, so 60 updates reach 1.0 and the
    // 61st passes the end, however fast the loop runs.
    mixer->playMusic({.name = "tune", .seconds = 2.01}, 1, 1, [&] { finished = true; });
    for (int step = 0; step <= 60; ++step) {
        EXPECT_FALSE(finished);
        mixer->update();
    }
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace nl
