#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// One pixel with straight alpha, in the byte order of the image files.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Pixel opaque(Rgb colour) {
        return {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                static_cast<std::uint8_t>(colour), 255};
    }

    constexpr Rgb rgb() const { return Rgb{r} << 16 | Rgb{g} << 8 | b; }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in main memory.
class Bitmap {
public:
    /// No image that we load may be larger on either side.
    static constexpr int MAX_SIZE = 2048;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws std::runtime_error with the reason.
    static Bitmap fromPng(std::string_view bytes);
    std::string toPng() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[index(x, y)]; }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    /// A near-Gaussian blur whose standard deviation is about `radius` pixels.
    void blur(int radius);

    /// The GPU blends colours that are already multiplied by their alpha; these convert to that form and back.
    void premultiply();
    void unpremultiply();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Bitmap rowsBlurredAndTransposed(int radius) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace nl
