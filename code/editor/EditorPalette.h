#pragma once

#include "platform/display/Geometry.h"

namespace nl {

/// The colours of the editor's own panels.
struct EditorPalette {
    static constexpr Rgb BLACK = 0x222222;
    static constexpr Rgb LIGHT_GREY = 0xDDDDDD;
    static constexpr Rgb MID_GREY = 0x888888;
    static constexpr Rgb DARK_GREY = 0x444444;
    static constexpr Rgb SEL = 0x44AAFF;
    static constexpr Rgb SEL_DARK = 0x225588;
    /// Laid thinly over whatever is to look darker.
    static constexpr Rgb SHADE = 0x000000;
};

} // namespace nl
