#include "platform/display/TexturePages.h"

#include "platform/display/Texture.h"

#include <span>
#include <utility>

namespace nl {
namespace {

constexpr int PAGE_SIZE = Bitmap::MAX_SIZE;
constexpr int STRIP_WIDTH = 16;
constexpr int WHITE_SPOT_SIZE = 4;

/// Hands the decoded pixels to the first upload and keeps only the much smaller file for any later one.
std::function<Bitmap()> pixelsOf(Bitmap decoded, std::string png) {
    return [decoded = std::move(decoded), png = std::move(png)]() mutable {
        return decoded.width() > 0 ? std::exchange(decoded, {}) : Bitmap::fromPng(png);
    };
}

} // namespace

Picture TexturePages::add(std::string png) {
    Bitmap bitmap = Bitmap::fromPng(png);
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            pages_.push_back(newPage(bitmap.height() <= PAGE_SIZE - WHITE_SPOT_SIZE));
        }
        const Rect place = reserve(pages_[i], bitmap.width(), bitmap.height());
        if (!place.empty()) {
            pages_[i].texture->patches.push_back(
                {static_cast<int>(place.x), static_cast<int>(place.y), pixelsOf(std::move(bitmap), std::move(png))});
            return {pages_[i].texture, place};
        }
    }
}

TexturePages::Page TexturePages::newPage(bool withWhiteSpot) {
    Page page{std::make_shared<Texture>(), std::vector<int>(PAGE_SIZE / STRIP_WIDTH)};
    page.texture->width = PAGE_SIZE;
    page.texture->height = PAGE_SIZE;
    if (withWhiteSpot) {
        page.texture->whiteSpot = reserve(page, WHITE_SPOT_SIZE, WHITE_SPOT_SIZE);
        page.texture->patches.push_back(
            {.pixels = [] { return Bitmap(WHITE_SPOT_SIZE, WHITE_SPOT_SIZE, Pixel::opaque(WHITE)); }});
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
    return {static_cast<double>(bestStrip * STRIP_WIDTH), static_cast<double>(bestTop), static_cast<double>(width),
            static_cast<double>(height)};
}

} // namespace nl
