#include "platform/audio/Mixer.h"

#include "platform/audio/SilentMixer.h"
#include "platform/audio/Sound.h"
#include "platform/audio/TrackStream.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Sdl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace nl {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 512;
constexpr int EFFECT_CHANNELS = 24;
/// Decoded effects are kept up to about so many bytes, those played least lately going first: the short ones that play
/// all the time stay ready, and a battle's spells do not stay on after it.
constexpr std::size_t EFFECT_BYTES = std::size_t{2} << 20;
/// Where the music goes on into another track, the step between the two is eased over so long.
constexpr double EASE_SECONDS = 0.002;

int levelOf(double volume) {
    return std::clamp(roundToInt(volume * SDL_MIX_MAXVOLUME), 0, SDL_MIX_MAXVOLUME);
}

/// Decodes a whole effect in the sound card's format; empty, and logged, when it cannot.
std::vector<Uint8> decodedEffect(const Sound& effect, const CardFormat& card) {
    std::vector<Uint8> bytes;
    const auto stream = TrackStream::open(effect, 0, card);
    if (!stream) {
        return bytes;
    }
    constexpr int STEP = TrackStream::DECODED_BYTES;
    for (int got = STEP; got == STEP;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + STEP);
        got = stream->read(bytes.data() + done, STEP);
        bytes.resize(done + static_cast<std::size_t>(got));
    }
    bytes.shrink_to_fit();
    return bytes;
}

/// Streams the track on the audio thread, where it goes on to what follows it, mixes the effects over it there, and
/// keeps the effects played lately decoded. The mixing is the game's own, so that no decoder it never uses is loaded.
class DeviceMixer : public Mixer {
public:
    DeviceMixer() {
        const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                                   .format = AUDIO_S16SYS,
                                   .channels = 2,
                                   .samples = BUFFER_SAMPLES,
                                   .callback = &DeviceMixer::mixAll,
                                   .userdata = this};
        SDL_AudioSpec card{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &card, 0);
        if (device_ == 0) {
            throw std::runtime_error(SDL_GetError());
        }
        card_ = {card.freq, card.format, card.channels};
        silence_ = card.silence;
        music_.buffer.resize(std::size_t{BUFFER_SAMPLES} * card_.channels * SDL_AUDIO_BITSIZE(card_.format) / 8);
        music_.lastFrame.resize(card_.channels);
        music_.ease.resize(card_.channels);
        SDL_PauseAudioDevice(device_, 0);
    }

    DeviceMixer(const DeviceMixer&) = delete;
    DeviceMixer& operator=(const DeviceMixer&) = delete;

    ~DeviceMixer() override { SDL_CloseAudioDevice(device_); }

    void playMusic(const Sound& track, double fromSeconds, double volume, std::function<void()> finished) override {
        stopMusic();
        auto stream = TrackStream::open(track, fromSeconds, card_);
        if (!stream) {
            return;
        }
        setMusicVolume(volume);
        swapMusic(&MusicThread::playing, std::move(stream));
        finished_ = std::move(finished);
    }

    void followMusic(const Sound* next, double fromSeconds) override {
        Follower follower{next == nullptr ? std::optional<Sound>() : *next, fromSeconds};
        if (follower != follower_) {
            follower_ = std::move(follower);
            prepareFollower();
        }
    }

    void stopMusic() override {
        finished_ = {};
        follower_ = {};
        swapMusic(&MusicThread::playing, nullptr);
        swapMusic(&MusicThread::next, nullptr);
    }

    void setMusicVolume(double volume) override { musicVolume_ = levelOf(volume); }

    void playEffect(const Sound& effect, double volume) override {
        const auto [entry, isNew] = effects_.try_emplace(effect.name);
        Effect& decoded = entry->second;
        if (isNew) {
            decoded.bytes = decodedEffect(effect, card_);
        }
        decoded.lastPlayed = ++plays_;
        if (!decoded.bytes.empty()) {
            SDL_LockAudioDevice(device_);
            const auto idle = std::ranges::find_if(channels_, [](const Channel& channel) { return !channel.playing; });
            if (idle != channels_.end()) {
                *idle = {&decoded.bytes, 0, levelOf(volume)};
            }
            SDL_UnlockAudioDevice(device_);
        }
        if (isNew) {
            forgetLeastPlayedEffects();
        }
    }

    /// Asking here, not being told on the audio thread, keeps the completion on the main one.
    void update() override {
        bool ended = false;
        bool playing = false;
        std::unique_ptr<TrackStream> spent;
        {
            const std::scoped_lock lock(music_.mutex);
            ended = std::exchange(music_.ended, false);
            playing = music_.playing != nullptr;
            spent = std::move(music_.spent);
        }
        if (!ended) {
            return;
        }
        // What followed has begun: the next end needs a stream of its own, ready before it comes.
        if (playing) {
            prepareFollower();
        }
        if (const auto finished = playing ? finished_ : std::exchange(finished_, {})) {
            finished();
        }
    }

private:
    struct Effect {
        /// Empty when it could not be decoded.
        std::vector<Uint8> bytes;
        std::uint64_t lastPlayed = 0;
    };

    /// An effect being played, on the audio thread, under the device's lock.
    struct Channel {
        const std::vector<Uint8>* playing = nullptr;
        std::size_t at = 0;
        int level = 0;
    };

    bool isSounding(const std::vector<Uint8>& bytes) {
        SDL_LockAudioDevice(device_);
        const bool sounding =
            std::ranges::any_of(channels_, [&](const Channel& channel) { return channel.playing == &bytes; });
        SDL_UnlockAudioDevice(device_);
        return sounding;
    }

    /// Those still sounding stay, whatever the budget; one that failed to load weighs nothing and stays, so that it
    /// is not complained of again.
    void forgetLeastPlayedEffects() {
        std::size_t bytes = 0;
        for (const auto& [name, effect] : effects_) {
            bytes += effect.bytes.size();
        }
        while (bytes > EFFECT_BYTES) {
            auto oldest = effects_.end();
            for (auto effect = effects_.begin(); effect != effects_.end(); ++effect) {
                const bool forgettable = !effect->second.bytes.empty() && !isSounding(effect->second.bytes);
                if (forgettable &&
                    (oldest == effects_.end() || effect->second.lastPlayed < oldest->second.lastPlayed)) {
                    oldest = effect;
                }
            }
            if (oldest == effects_.end()) {
                return;
            }
            bytes -= oldest->second.bytes.size();
            effects_.erase(oldest);
        }
    }

    struct Follower {
        std::optional<Sound> track;
        double seconds = 0;

        bool operator==(const Follower& other) const {
            return track.has_value() == other.track.has_value() && seconds == other.seconds &&
                   (!track || track->file == other.track->file);
        }
    };

    /// What the audio thread shares with the main one, under the mutex.
    struct MusicThread {
        std::mutex mutex;
        std::unique_ptr<TrackStream> playing;
        std::unique_ptr<TrackStream> next;
        /// A stream that has ended, left for the main thread to close.
        std::unique_ptr<TrackStream> spent;
        bool ended = false;
        std::vector<Uint8> buffer;
        /// The frame played last, and what is still being added to ease a change of track.
        std::vector<Sint16> lastFrame;
        std::vector<double> ease;
        int easeLeft = 0;
    };

    static void SDLCALL mixAll(void* self, Uint8* out, int bytes) {
        auto& mixer = *static_cast<DeviceMixer*>(self);
        SDL_memset(out, mixer.silence_, bytes);
        mixer.mix(out, bytes);
        mixer.mixEffects(out, bytes);
    }

    void mixEffects(Uint8* out, int bytes) {
        for (Channel& channel : channels_) {
            if (channel.playing == nullptr) {
                continue;
            }
            const std::size_t length = std::min(channel.playing->size() - channel.at, static_cast<std::size_t>(bytes));
            SDL_MixAudioFormat(out, channel.playing->data() + channel.at, card_.format, static_cast<Uint32>(length),
                               channel.level);
            channel.at += length;
            if (channel.at == channel.playing->size()) {
                channel = {};
            }
        }
    }

    void mix(Uint8* out, int bytes) {
        const std::scoped_lock lock(music_.mutex);
        music_.buffer.resize(bytes);
        int done = 0;
        int changedAt = -1;
        while (music_.playing && done < bytes) {
            done += music_.playing->read(music_.buffer.data() + done, bytes - done);
            if (done < bytes) {
                if (music_.next && music_.next->name() != music_.playing->name()) {
                    changedAt = done;
                }
                music_.spent = std::exchange(music_.playing, std::move(music_.next));
                music_.ended = true;
            }
        }
        if (card_.format == AUDIO_S16SYS) {
            ease(done, changedAt);
        }
        SDL_MixAudioFormat(out, music_.buffer.data(), card_.format, done, musicVolume_);
    }

    /// Two tracks do not meet where their waveforms do: the new one starts off from the old one's last frame.
    void ease(int bytes, int changedAt) {
        const auto channels = static_cast<std::size_t>(card_.channels);
        const std::span frames(reinterpret_cast<Sint16*>(music_.buffer.data()), bytes / sizeof(Sint16));
        const std::size_t start = changedAt < 0 ? 0 : changedAt / sizeof(Sint16);
        if (changedAt >= 0 && start < frames.size()) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const Sint16 last = start == 0 ? music_.lastFrame[channel] : frames[start - channels + channel];
                music_.ease[channel] = last - frames[start + channel];
            }
            music_.easeLeft = roundToInt(EASE_SECONDS * card_.rate);
        }
        const int length = roundToInt(EASE_SECONDS * card_.rate);
        for (std::size_t at = start; at + channels <= frames.size() && music_.easeLeft > 0; at += channels) {
            for (std::size_t channel = 0; channel < channels; ++channel) {
                const double eased = frames[at + channel] + music_.ease[channel] * music_.easeLeft / length;
                frames[at + channel] = static_cast<Sint16>(std::clamp(std::lround(eased), -32768L, 32767L));
            }
            --music_.easeLeft;
        }
        if (frames.size() >= channels) {
            std::copy(frames.end() - static_cast<std::ptrdiff_t>(channels), frames.end(), music_.lastFrame.begin());
        }
    }

    /// Opening and closing files stays off the audio thread.
    void swapMusic(std::unique_ptr<TrackStream> MusicThread::*slot, std::unique_ptr<TrackStream> stream) {
        const std::scoped_lock lock(music_.mutex);
        std::swap(music_.*slot, stream);
        if (slot == &MusicThread::playing) {
            music_.ended = false;
        }
    }

    void prepareFollower() {
        swapMusic(&MusicThread::next,
                  follower_.track ? TrackStream::open(*follower_.track, follower_.seconds, card_) : nullptr);
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    CardFormat card_;
    Uint8 silence_ = 0;
    MusicThread music_;
    std::atomic<int> musicVolume_ = SDL_MIX_MAXVOLUME;
    std::function<void()> finished_;
    Follower follower_;
    std::map<std::string, Effect> effects_;
    std::array<Channel, EFFECT_CHANNELS> channels_;
    std::uint64_t plays_ = 0;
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
