#pragma once

#include "platform/audio/Sound.h"

#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <memory>
#include <string>

namespace nl {

/// The sound card's format, as the mixer opened it.
struct CardFormat {
    int rate = 0;
    SDL_AudioFormat format = 0;
    int channels = 0;
};

/// A track decoded from a position on, in the sound card's format. Opened and closed on the main thread, read on the
/// audio thread.
class TrackStream {
public:
    static constexpr int DECODED_BYTES = 4096;

    /// Empty, and logged, when the file cannot be read from there.
    static std::unique_ptr<TrackStream> open(const Sound& track, double fromSeconds, const CardFormat& card);

    TrackStream(const TrackStream&) = delete;
    TrackStream& operator=(const TrackStream&) = delete;
    ~TrackStream();

    const std::string& name() const { return name_; }

    /// Fills `out` with up to `bytes` of sound; with fewer only at the track's end.
    int read(Uint8* out, int bytes);

private:
    explicit TrackStream(const Sound& track) : name_(track.name) {}

    std::string name_;
    OggVorbis_File file_{};
    bool opened_ = false;
    SDL_AudioStream* converter_ = nullptr;
    bool drained_ = false;
    std::array<char, DECODED_BYTES> decoded_{};
};

} // namespace nl
