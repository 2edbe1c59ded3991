#include "platform/display/Bitmap.h"

#include "platform/display/Png.h"
#include "platform/runtime/Sdl.h"

#include <SDL_image.h>
#include <png.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace nl {
namespace {

std::size_t appendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

/// The running sum of a window that slides along a row.
struct PixelSum {
    std::array<int, 4> channels{};

    void add(Pixel pixel, int weight) {
        channels = {channels[0] + pixel.r * weight, channels[1] + pixel.g * weight, channels[2] + pixel.b * weight,
                    channels[3] + pixel.a * weight};
    }

    Pixel scaled(float factor) const {
        const auto channel = [&](int i) { return static_cast<std::uint8_t>(static_cast<float>(channels[i]) * factor); };
        return {channel(0), channel(1), channel(2), channel(3)};
    }
};

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    const auto [width, height] = checkPng(bytes);
    // Decoded straight into the bitmap's pixels, so that a sheet is never in memory twice over.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw std::runtime_error(image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(width, height);
    if (png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    const auto surface = sdlChecked(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    std::ranges::copy(pixels_, static_cast<Pixel*>(surface->pixels));
    std::string bytes;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    return bytes;
}

void Bitmap::blur(int radius) {
    constexpr int BOX_PASSES = 2;
    for (int pass = 0; pass < 2 * BOX_PASSES && !pixels_.empty(); ++pass) {
        *this = rowsBlurredAndTransposed(radius);
    }
}

Bitmap Bitmap::rowsBlurredAndTransposed(int radius) const {
    // A hair over the true share, so that a flat colour is not truncated to the one below it.
    const float share = 1.001F / static_cast<float>(2 * radius + 1);
    Bitmap result(height_, width_);
    for (int y = 0; y < height_; ++y) {
        const auto clamped = [&](int x) { return at(std::clamp(x, 0, width_ - 1), y); };
        PixelSum sum;
        for (int x = -radius; x <= radius; ++x) {
            sum.add(clamped(x), 1);
        }
        for (int x = 0; x < width_; ++x) {
            result.at(y, x) = sum.scaled(share);
            sum.add(clamped(x + radius + 1), 1);
            sum.add(clamped(x - radius), -1);
        }
    }
    return result;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        if (pixel.a != 255) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255));
        };
        if (pixel.a != 0 && pixel.a != 255) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

} // namespace nl
