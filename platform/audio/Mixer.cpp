#include "platform/audio/Mixer.h"

#include "platform/audio/SilentMixer.h"
#include "platform/audio/Sound.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <utility>

namespace nl {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512;
constexpr int EFFECT_CHANNELS = 24;

struct MixRelease {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

int levelOf(double volume) {
    return std::clamp(roundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

/// Streams the track and keeps each effect decoded from its first use on.
class DeviceMixer : public Mixer {
public:
    DeviceMixer() {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
            throw std::runtime_error(Mix_GetError());
        }
        Mix_AllocateChannels(EFFECT_CHANNELS);
    }

    ~DeviceMixer() override {
        track_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) override {
        stopMusic();
        // A loop restarts the file that is open already.
        if (std::exchange(trackName_, track.name) != track.name) {
            track_.reset(Mix_LoadMUS(track.file.c_str()));
        }
        setMusicVolume(volume);
        if (!track_ || Mix_FadeInMusicPos(track_.get(), 0, 0, fromSeconds) != 0) {
            Log::warn("Could not play {}: {}", track.file.string(), Mix_GetError());
            return;
        }
        finished_ = std::move(finished);
    }

    void stopMusic() override {
        finished_ = {};
        Mix_HaltMusic();
    }

    void setMusicVolume(double volume) override { Mix_VolumeMusic(levelOf(volume)); }

    void playEffect(const Sound& effect, double volume) override {
        const auto [entry, isNew] = effects_.try_emplace(effect.name);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(effect.file.c_str()));
        }
        if (isNew && !entry->second) {
            Log::warn("Could not play {}: {}", effect.file.string(), Mix_GetError());
        }
        if (const int channel = Mix_GroupAvailable(-1); entry->second && channel >= 0) {
            Mix_Volume(channel, levelOf(volume));
            Mix_PlayChannel(channel, entry->second.get(), 0);
        }
    }

    /// Asking here, not being told on the audio thread, keeps the completion on the main one.
    void update() override {
        if (finished_ && Mix_PlayingMusic() == 0) {
            std::exchange(finished_, {})();
        }
    }

private:
    SdlSubsystem audio_{SDL_INIT_AUDIO};
    std::string trackName_;
    std::unique_ptr<Mix_Music, MixRelease> track_;
    std::function<void()> finished_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, MixRelease>> effects_;
};

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    try {
        return std::make_unique<DeviceMixer>();
    } catch (const std::runtime_error& error) {
        Log::info("Playing in silence: {}", error.what());
        return std::make_unique<SilentMixer>();
    }
}

} // namespace nl
