#pragma once

#include "platform/display/Picture.h"
#include "platform/display/Png.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nl {

/// Packs the game's sheets side by side into a few large textures, so that tiles, figures and text share batches.
/// A page is only as wide and as tall as its sheets need, and a sheet is not decoded until it is drawn.
///
/// Sheets of one set share pages, and a page's texture is made only when one of its sheets is first drawn, so a screen
/// that draws from one set holds only that set's pages.
class TexturePages {
public:
    /// Gives the PNG file anew each time it is asked for. Throws std::runtime_error when it cannot.
    using Reader = std::function<std::string()>;

    /// Checks a PNG image and gives it a place. Throws std::runtime_error with the reason.
    Picture add(std::string png, std::string_view set = {});
    /// The same for an image that `checkPng` has passed already, with the size that it found. It is read again when it
    /// is first drawn, rather than kept; one that then fails to read or has changed shows empty, with a warning.
    Picture add(Reader png, PngSize size, std::string_view set = {});

private:
    /// Everything under the skyline is taken: it holds the first free row of each strip of the page.
    struct Page {
        std::shared_ptr<Texture> texture;
        std::vector<int> skyline;
    };

    static Page newPage(bool withWhiteSpot);
    static Rect reserve(Page& page, int width, int height);

    std::map<std::string, std::vector<Page>, std::less<>> sets_;
};

} // namespace nl
