#pragma once

#include <cstddef>

namespace nl {

/// One laid-out glyph of a label.
struct CharData {
    char32_t code = 0;
    /// Within the label, with the glyph's own offsets.
    int x = 0;
    int y = 0;
    /// An index into the label's colours.
    std::size_t colour = 0;
};

} // namespace nl
