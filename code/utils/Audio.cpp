/*
 * Steers the mixer by track name. `music` decides between keeping the track, queueing the one
 * after an intro, starting at once and fading out first; `update` counts the fade down and then
 * calls `music` again for the waiting request. `follow` tells the mixer what comes next, and
 * `loop`, called back by the mixer, brings the names up to date.
 */
#include "code/utils/Audio.h"

#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/audio/Mixer.h"

#include <array>
#include <utility>

namespace nl {
namespace {

struct LoopPoint {
    std::string_view track;
    double seconds;
};

constexpr std::array<LoopPoint, 5> MUSIC_LOOPS{{
    {.track = "ddutdd", .seconds = 14.7},
    {.track = "steele_urgent", .seconds = 0.7},
    {.track = "battle1", .seconds = 1.5},
    {.track = "boss", .seconds = 16.78},
    {.track = "boss2_intro", .seconds = 0.42},
}};

double loopPointOf(std::string_view track) {
    const auto* found = std::ranges::find(MUSIC_LOOPS, track, &LoopPoint::track);
    return found == MUSIC_LOOPS.end() ? 0 : found->seconds;
}

Mixer& mixer() {
    return Director::SELF->mixer();
}

} // namespace

void Audio::music(std::string_view name, bool instant, bool loops) {
    const Request request{std::string(name == SILENCE ? "" : name), loops};
    queued_.clear();
    if (request.track == currentMusic) {
        // Asking again for the track that is fading out calls the fade off.
        fadeOutLeft_ = 0;
    } else if (currentMusic == request.track + "_intro") {
        queued_ = request.track;
    } else {
        if (instant || currentMusic.empty()) {
            start(request);
        } else {
            fadeOutLeft_ = FADE_DURATION;
            afterFadeOut_ = request;
        }
        if (!request.track.empty()) {
            history.insert(request.track);
        }
    }
    follow();
}

const std::string& Audio::lastingMusic() {
    if (fadeOutLeft_ > 0) {
        return afterFadeOut_.track;
    }
    return queued_.empty() ? currentMusic : queued_;
}

void Audio::start(const Request& request) {
    fadeOutLeft_ = 0;
    currentMusic = request.track;
    loops_ = request.loops;
    play(0);
}

void Audio::play(double fromSeconds) {
    mixer().stopMusic();
    if (const Sound* track = currentMusic.empty() ? nullptr : Director::assets->sound(currentMusic)) {
        mixer().playMusic(*track, fromSeconds, MUSIC_VOLUME, loop);
    }
    follow();
}

void Audio::follow() {
    const std::string& next = queued_.empty() ? currentMusic : queued_;
    const Sound* track = loops_ && !next.empty() ? Director::assets->sound(next) : nullptr;
    // The loop point skips the file's lead: "ddutdd" goes on at 0.053 + 14.7 = 14.753 seconds, and
    // an unlisted track at 0.053.
    mixer().followMusic(track, MP3_LEADER / 1000.0 + loopPointOf(next));
}

void Audio::loop() {
    if (!loops_) {
        return;
    }
    if (!queued_.empty()) {
        // The mixer has already moved on to the queued track, so only the names change here.
        currentMusic = std::exchange(queued_, {});
        history.insert(currentMusic);
    }
    follow();
}

void Audio::sfx(std::string_view id, double vol) {
    // Only the latest effect is remembered: a, b, a in one frame plays all three.
    if (std::exchange(lastEffect_, id) == id) {
        return;
    }
    if (const Sound* effect = Director::assets->sound(id)) {
        mixer().playEffect(*effect, vol);
    }
}

void Audio::update() {
    double level = volume;
    if (fadeOutLeft_ > 0) {
        --fadeOutLeft_;
        // The first step leaves 39 and gives 38 / 40 = 0.95; the level is 0 from a count of 1 on.
        level = std::max(fadeOutLeft_ - 1.0, 0.0) / FADE_DURATION;
        if (fadeOutLeft_ == 0) {
            music(afterFadeOut_.track, true, afterFadeOut_.loops);
        }
    }
    mixer().setMusicVolume(level);
    lastEffect_.clear();
}

void Audio::pause() {
    mixer().stopMusic();
    pausedMusic_ = std::exchange(currentMusic, {});
}

void Audio::resume() {
    // A change of track that was under way goes on from where it was.
    const int fadeOutLeft = fadeOutLeft_;
    // `pause` emptied `currentMusic`, so this starts the track without a fade and clears the fade
    // count, which is why that was saved.
    music(pausedMusic_);
    fadeOutLeft_ = fadeOutLeft;
}

} // namespace nl
