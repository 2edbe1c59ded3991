/*
 * Packs sheets into shared pages, with separate pages for each set. `add` tries the set's pages in
 * order and opens another when none has room; `reserve` finds the place, and a patch records how
 * to decode the pixels later. The picture returned shares ownership of its page's texture.
 */
#include "platform/display/TexturePages.h"

#include "platform/display/Png.h"
#include "platform/display/Texture.h"
#include "platform/runtime/Log.h"

#include <span>
#include <utility>

namespace nl {
namespace {

constexpr int PAGE_SIZE = Bitmap::MAX_SIZE;
constexpr int STRIP_WIDTH = 8;
constexpr int WHITE_SPOT_SIZE = 4;

/// Decodes the file when the sheet is uploaded, so that neither it nor its pixels stay in main memory.
std::function<Bitmap()> pixelsOf(TexturePages::Reader png, PngSize size) {
    return [png = std::move(png), size] {
        try {
            Bitmap pixels = Bitmap::fromPng(png());
            // The place was reserved for `size`, so pixels of another size could spill over
            // neighbouring sheets.
            if (pixels.width() == size.width && pixels.height() == size.height) {
                return pixels;
            }
            Log::warn("A sheet has changed size since it was placed");
        } catch (const std::runtime_error& error) {
            Log::warn("A sheet cannot be decoded: {}", error.what());
        }
        return Bitmap();
    };
}

} // namespace

Picture TexturePages::add(std::string png, std::string_view set) {
    const PngSize size = checkPng(png);
    return add([png = std::move(png)] { return png; }, size, set);
}

Picture TexturePages::add(Reader png, PngSize size, std::string_view set) {
    const auto [width, height] = size;
    std::vector<Page>& pages = sets_[std::string(set)];
    // The sheet must fit an empty page, as `checkPng` ensures by its limits on both sides, because
    // only a successful reservation ends this loop.
    for (std::size_t i = 0;; ++i) {
        if (i == pages.size()) {
            // The spot takes the top rows of the first strip, so a sheet too tall to go below it
            // gets a page without one.
            pages.push_back(newPage(height <= PAGE_SIZE - WHITE_SPOT_SIZE));
        }
        const Rect place = reserve(pages[i], width, height);
        if (!place.empty()) {
            pages[i].texture->patches.push_back({place, pixelsOf(std::move(png), size)});
            return {pages[i].texture, place};
        }
    }
}

TexturePages::Page TexturePages::newPage(bool withWhiteSpot) {
    Page page{std::make_shared<Texture>(), std::vector<int>(PAGE_SIZE / STRIP_WIDTH)};
    if (withWhiteSpot) {
        page.texture->whiteSpot = reserve(page, WHITE_SPOT_SIZE, WHITE_SPOT_SIZE);
        page.texture->patches.push_back(
            {*page.texture->whiteSpot, [] { return Bitmap(WHITE_SPOT_SIZE, WHITE_SPOT_SIZE, Pixel::opaque(WHITE)); }});
    }
    return page;
}

// Each skyline entry is the first free row of its strip. The lowest top wins, and the leftmost
// among equals. With only the white spot placed, a 20 by 10 sheet needs 3 strips: strip 0 offers
// row 4 and strip 1 row 0, so it lands at (8, 0) and strips 1 to 3 rise to 10.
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
    // Nothing has been changed yet, so a page that refuses a sheet can still take smaller ones.
    if (bestTop + height > PAGE_SIZE) {
        return {};
    }
    std::ranges::fill(skyline.subspan(bestStrip, strips), bestTop + height);
    // The texture is as large as the sheets need, not as the page could be.
    const int left = static_cast<int>(bestStrip) * STRIP_WIDTH;
    page.texture->width = std::max(page.texture->width, left + width);
    page.texture->height = std::ranges::max(skyline);
    return {static_cast<double>(left), static_cast<double>(bestTop), static_cast<double>(width),
            static_cast<double>(height)};
}

} // namespace nl
