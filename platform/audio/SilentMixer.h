#pragma once

#include "platform/audio/Mixer.h"

#include "platform/audio/Sound.h"

#include <optional>
#include <string>

namespace nl {

/// Makes no sound, but keeps a track's time on the fixed clock, so that the game runs just as it would aloud.
class SilentMixer : public Mixer {
public:
    struct Music {
        /// Empty when no track is playing.
        std::string name;
        double seconds = 0;
        double volume = 0;
    };

    /// Told the name of every effect played.
    std::function<void(const std::string&)> onEffect;

    const Music& music() const { return music_; }

    void playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) override;
    void followMusic(const Sound* next, double fromSeconds) override;
    void stopMusic() override;
    void setMusicVolume(double volume) override { music_.volume = volume; }
    void playEffect(const Sound& effect, double volume) override;
    void update() override;

private:
    Music music_;
    double length_ = 0;
    std::function<void()> finished_;
    std::optional<Sound> next_;
    double nextSeconds_ = 0;
};

} // namespace nl
