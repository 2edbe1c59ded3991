/*
 * Plays a track as a chain of two steps: vorbisfile decodes it to 16-bit samples, and an SDL audio
 * stream converts these to the card's rate, format and channels. `read` drains the converter first
 * and decodes another block only when that falls short.
 */
#include "platform/audio/TrackStream.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

constexpr int LITTLE_ENDIAN_SAMPLES = 0;
constexpr int SAMPLE_BYTES = 2;
constexpr int SIGNED_SAMPLES = 1;

} // namespace

std::unique_ptr<TrackStream> TrackStream::open(const Sound& track, double fromSeconds, const CardFormat& card) {
    // The constructor is private, out of reach of `make_unique`. From here on an early return
    // cleans up through the destructor, which closes only what was opened.
    auto stream = std::unique_ptr<TrackStream>(new TrackStream(track));
    if (ov_fopen(track.file.c_str(), &stream->file_) != 0) {
        Log::warn("Could not play {}", track.file.string());
        return nullptr;
    }
    stream->opened_ = true;
    const vorbis_info* info = ov_info(&stream->file_, -1);
    // Seeks by sample, not by time: 2.5 s at 44100 Hz is sample 110250.
    if (ov_pcm_seek(&stream->file_, std::llround(fromSeconds * static_cast<double>(info->rate))) != 0) {
        Log::warn("Could not play {} from {} s", track.file.string(), fromSeconds);
        return nullptr;
    }
    stream->converter_ =
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info->channels), static_cast<int>(info->rate), card.format,
                           static_cast<Uint8>(card.channels), card.rate);
    if (stream->converter_ == nullptr) {
        Log::warn("Could not play {}: {}", track.file.string(), SDL_GetError());
        return nullptr;
    }
    return stream;
}

TrackStream::~TrackStream() {
    if (converter_ != nullptr) {
        SDL_FreeAudioStream(converter_);
    }
    if (opened_) {
        ov_clear(&file_);
    }
}

int TrackStream::read(Uint8* out, int bytes) {
    int done = 0;
    while (done < bytes) {
        const int got = SDL_AudioStreamGet(converter_, out + done, bytes - done);
        done += std::max(got, 0);
        // `drained_` is tested after the get, so what the flush released is still handed out.
        if (done == bytes || got < 0 || drained_) {
            break;
        }
        int section = 0;
        const long decoded = ov_read(&file_, decoded_.data(), DECODED_BYTES, LITTLE_ENDIAN_SAMPLES, SAMPLE_BYTES,
                                     SIGNED_SAMPLES, &section);
        if (decoded > 0) {
            SDL_AudioStreamPut(converter_, decoded_.data(), static_cast<int>(decoded));
        } else if (decoded != OV_HOLE) {
            SDL_AudioStreamFlush(converter_);
            drained_ = true;
        }
    }
    return done;
}

} // namespace nl
