/*
 * Counts a track's time up by one fixed step per `update` in place of playing it, and at its end
 * changes to the follower or stops, then runs the callback.
 */
#include "platform/audio/SilentMixer.h"

#include "platform/audio/Sound.h"
#include "platform/runtime/Clock.h"

#include <utility>

namespace nl {

void SilentMixer::playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) {
    music_ = {track.name, fromSeconds, volume};
    length_ = track.seconds;
    finished_ = std::move(finished);
    // A follower must therefore be set after the track is started, not before.
    next_.reset();
}

void SilentMixer::followMusic(const Sound* next, double fromSeconds) {
    next_ = next == nullptr ? std::optional<Sound>() : *next;
    nextSeconds_ = fromSeconds;
}

void SilentMixer::stopMusic() {
    music_ = {};
    finished_ = {};
    next_.reset();
}

void SilentMixer::playEffect(const Sound& effect, double /*volume*/) {
    if (onEffect) {
        onEffect(effect.name);
    }
}

void SilentMixer::update() {
    if (music_.name.empty()) {
        return;
    }
    music_.seconds += Clock::STEP_SECONDS;
    if (music_.seconds < length_) {
        return;
    }
    // A copy, since `stopMusic` clears the member while a follower's own end needs it again.
    auto finished = finished_;
    // `next_` stays set, so the follower repeats at each end; time past the end is dropped.
    if (next_) {
        music_ = {next_->name, nextSeconds_, music_.volume};
        length_ = next_->seconds;
    } else {
        stopMusic();
    }
    // Last, so that a track started by the callback is not overwritten above.
    if (finished) {
        finished();
    }
}

} // namespace nl
