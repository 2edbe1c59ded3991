#pragma once

#include "platform/display/Picture.h"
#include "platform/display/Png.h"

#include <string>
#include <vector>

namespace nl {

/// Packs the game's sheets side by side into a few large textures, so that tiles, figures and text share batches.
/// A page is only as tall as its sheets need, and a sheet is not decoded until it is drawn.
class TexturePages {
public:
    /// Checks a PNG image and gives it a place. Throws std::runtime_error with the reason.
    Picture add(std::string png);
    /// The same for an image that `checkPng` has passed already, with the size that it found.
    Picture add(std::string png, PngSize size);

private:
    /// Everything under the skyline is taken: it holds the first free row of each strip of the page.
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<int> skyline;
    };

    static Page newPage(bool withWhiteSpot);
    static Rect reserve(Page& page, int width, int height);

    std::vector<Page> pages_;
};

} // namespace nl
