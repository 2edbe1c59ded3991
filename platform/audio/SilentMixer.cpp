#include "platform/audio/SilentMixer.h"

#include "platform/audio/Sound.h"
#include "platform/runtime/Clock.h"

#include <utility>

namespace nl {

void SilentMixer::playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) {
    music_ = {track.name, fromSeconds, volume};
    length_ = track.seconds;
    finished_ = std::move(finished);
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
    if (music_.seconds >= length_) {
        stopMusic();
        if (const auto finished = std::exchange(finished_, {})) {
            finished();
        }
    }
}

} // namespace nl
