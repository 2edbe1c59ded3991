#pragma once

#include "platform/display/Picture.h"

#include <unordered_map>

namespace nl {

struct XmlElement;

struct Glyph {
    Picture picture;
    /// From the pen, at the top of the line, to the picture's top-left corner.
    int xOffset = 0;
    int yOffset = 0;
    int advance = 0;
};

/// A font's glyphs by code point. The file's form is in docs/asset-formats.md.
class BitmapFont {
public:
    BitmapFont() = default;
    /// Throws std::runtime_error when a glyph lies outside the sheet.
    BitmapFont(const XmlElement& description, const Picture& sheet);

    /// Null when the font lacks it.
    const Glyph* glyph(char32_t code) const;

    /// 0 when the font lacks the glyph.
    int advance(char32_t code) const;

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace nl
