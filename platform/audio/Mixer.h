#pragma once

#include <functional>
#include <memory>

namespace nl {

struct Sound;

/// Plays one track and any number of effects. Volumes run from 0 to 1.
class Mixer {
public:
    /// The sound card, or silence when there is none.
    static std::unique_ptr<Mixer> open();

    virtual ~Mixer() = default;

    /// Replaces the track that is playing. `finished` runs, from `update`, each time this one, or what follows it,
    /// reaches its end.
    virtual void playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) = 0;
    /// What the music goes on with, with not a sample missing, each time it reaches its end: `next` from so many
    /// seconds, or, with none, silence. It holds, readied again by `update` after each end, until it is set again or a
    /// track is played.
    virtual void followMusic(const Sound* next, double fromSeconds) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(double volume) = 0;

    virtual void playEffect(const Sound& effect, double volume) = 0;

    /// Once a step, between frames.
    virtual void update() = 0;
};

} // namespace nl
