#pragma once

#include "code/text/CharData.h"

#include <string_view>
#include <vector>

namespace nl {

class BitmapFont;

/// A text set in lines: wrapped at spaces, broken at line feeds, and in its second colour between "{" and "}".
struct TextLayout {
    std::vector<CharData> glyphs;
    /// Of the widest line, with its spaces.
    int width = 0;
    int lines = 1;

    static TextLayout of(std::string_view text, const BitmapFont& font, int fieldWidth, int lineStep);
};

} // namespace nl
