#include "platform/display/TexturePages.h"

#include "platform/display/Png.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Log.h"

#include <span>
#include <utility>

namespace nl {
namespace {

constexpr int PAGE_SIZE = Bitmap::MAX_SIZE;
constexpr int STRIP_WIDTH = 16;
constexpr int WHITE_SPOT_SIZE = 4;

/// Keeps only the file, which is far smaller than its pixels, and decodes it when it is uploaded.
std::function<Bitmap()> pixelsOf(std::string png) {
    return [png = std::move(png)] {
        try {
            return Bitmap::fromPng(png);
        } catch (const std::runtime_error& error) {
            Log::warn("A sheet cannot be decoded: {}", error.what());
            return Bitmap();
        }
    };
}

} // namespace

Picture TexturePages::add(std::string png) {
    const PngSize size = checkPng(png);
    return add(std::move(png), size);
}

Picture TexturePages::add(std::string png, PngSize size) {
    const auto [width, height] = size;
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            pages_.push_back(newPage(height <= PAGE_SIZE - WHITE_SPOT_SIZE));
        }
        const Rect place = reserve(pages_[i], width, height);
        if (!place.empty()) {
            pages_[i].texture->patches.push_back({place, pixelsOf(std::move(png))});
            return {pages_[i].texture, place};
        }
    }
}

TexturePages::Page TexturePages::newPage(bool withWhiteSpot) {
    Page page{std::make_shared<Texture>(), std::vector<int>(PAGE_SIZE / STRIP_WIDTH)};
    page.texture->width = PAGE_SIZE;
    if (withWhiteSpot) {
        page.texture->whiteSpot = reserve(page, WHITE_SPOT_SIZE, WHITE_SPOT_SIZE);
        page.texture->patches.push_back(
            {*page.texture->whiteSpot, [] { return Bitmap(WHITE_SPOT_SIZE, WHITE_SPOT_SIZE, Pixel::opaque(WHITE)); }});
    }
    return page;
}

Rect TexturePages::reserve(Page& page, int width, int height) {
    const std::size_t strips = (width + STRIP_WIDTH - 1) / STRIP_WIDTH;
    const std::span skyline(page.skyline);
    std::size_t bestStrip = 0;
    int bestTop = PAGE_SIZE;
    for (std::size_t strip = 0; strip + strips <= skyline.size(); ++strip) {
        const int top = std::ranges::max(skyline.subspan(strip, strips));
        if (top < bestTop) {
            bestStrip = strip;
            bestTop = top;
        }
    }
    if (bestTop + height > PAGE_SIZE) {
        return {};
    }
    std::ranges::fill(skyline.subspan(bestStrip, strips), bestTop + height);
    page.texture->height = std::ranges::max(skyline);
    return {static_cast<double>(bestStrip * STRIP_WIDTH), static_cast<double>(bestTop), static_cast<double>(width),
            static_cast<double>(height)};
}

} // namespace nl
