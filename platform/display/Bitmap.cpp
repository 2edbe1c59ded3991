/*
 * Holds an RGBA picture as one packed array of rows, reads and writes it as PNG through libpng,
 * and blurs it or converts its alpha in place. Reading uses libpng's simplified interface; writing
 * uses the full one, whose errors jump back into writePng() and become an exception in toPng().
 * blur() repeats rowsBlurredAndTransposed(), so that blurring along rows is all that has to be
 * coded.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Png.h"
#include <png.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace nl {
namespace {

/// The running sum of a window that slides along a row.
struct PixelSum {
    std::array<int, 4> channels{};

    void add(Pixel pixel, int weight) {
        channels = {channels[0] + pixel.r * weight, channels[1] + pixel.g * weight, channels[2] + pixel.b * weight,
                    channels[3] + pixel.a * weight};
    }

    Pixel scaled(float factor) const {
        // The cast truncates. A window full of 255 comes to about 255.255 and so still fits a
        // byte.
        const auto channel = [&](int i) { return static_cast<std::uint8_t>(static_cast<float>(channels[i]) * factor); };
        return {channel(0), channel(1), channel(2), channel(3)};
    }
};

void appendToString(png_structp writer, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
}

/// Only the chunks a sheet needs, with libpng's own choice of filters and compression. libpng reports an error by a
/// jump back into this frame, which therefore holds nothing that needs destroying.
bool writePng(png_structp writer, png_infop info, int width, int height, png_bytepp rows, std::string* bytes) {
    if (setjmp(png_jmpbuf(writer)) != 0) {
        return false;
    }
    png_set_write_fn(writer, bytes, appendToString, nullptr);
    png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    png_write_image(writer, rows);
    png_write_end(writer, nullptr);
    return true;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    const auto [width, height] = checkPng(bytes);
    // Decoded straight into the bitmap's pixels, so that a sheet is never in memory twice over.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees libpng's reading state on the throws as well.
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        throw std::runtime_error(image.message);
    }
    // Set after the header is read, which fills in the file's own format; this asks for conversion
    // to the four bytes of a Pixel.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(width, height);
    // A row stride of 0 means packed rows, as in pixels_.
    if (png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr) == 0) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    std::string bytes;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // libpng only reads them.
        rows[y] = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&at(0, y)));
    }
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer == nullptr ? nullptr : png_create_info_struct(writer);
    const bool written = info != nullptr && writePng(writer, info, width_, height_, rows.data(), &bytes);
    png_destroy_write_struct(&writer, &info);
    if (!written) {
        throw std::runtime_error("cannot write a PNG file");
    }
    return bytes;
}

void Bitmap::blur(int radius) {
    constexpr int BOX_PASSES = 2;
    // Each pass blurs along the rows and swaps the axes, so four passes blur twice each way and
    // leave the picture upright. For radius 2, a box of 5 pixels has variance 2 and two of them 4,
    // a deviation of 2. An empty bitmap is skipped because clamped() needs at least one column.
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
            // Beyond the edges the border pixel repeats: for radius 2 and five columns, the first
            // window holds column 0 three times, then 1 and 2.
            sum.add(clamped(x), 1);
        }
        for (int x = 0; x < width_; ++x) {
            result.at(y, x) = sum.scaled(share);
            // One pixel enters and one leaves, so the cost per pixel does not grow with the
            // radius.
            sum.add(clamped(x + radius + 1), 1);
            sum.add(clamped(x - radius), -1);
        }
    }
    return result;
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 0
        // wipes out the colour.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        if (pixel.a != 255) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

// The division truncates, so 100 at alpha 128 becomes 199, not the 200 that premultiply() started
// from. The cap covers a channel above its alpha, such as 200 at alpha 100, which would give 510.
void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255));
        };
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a != 0 && pixel.a != 255) {
            pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        }
    }
}

} // namespace nl
