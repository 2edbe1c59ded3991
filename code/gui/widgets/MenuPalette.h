/*
 * Holds nothing but compile-time colour constants: a set for plain boxes, a matching set for
 * selected ones, and two dark tones.
 */
#pragma once

#include "platform/display/Geometry.h"

namespace nl {

/// The GUI's colours: brown paper with a blue selection.
struct MenuPalette {
    static constexpr Rgb TEXT1 = 0x523D2A;
    // `SwipeArea::THUMB_COLOUR` repeats this value as a constant of its own, so a change here does
    // not reach the scroll bar's thumb.
    static constexpr Rgb BOX_BASE = 0xD5B598;
    static constexpr Rgb BOX_BORDER = 0x8C6C4E;
    static constexpr Rgb BOX_BORDER_SOFT = 0xC39C79;
    static constexpr Rgb BOX_DARK_BORDER = 0x6D543D;
    static constexpr Rgb BOX_LIGHTER = 0xEACCB1;
    static constexpr Rgb BOX_LIGHTEST = 0xEFE0D3;

    static constexpr Rgb SEL_BASE = 0x96BADB;
    static constexpr Rgb SEL_BORDER = 0x4F6F8C;
    static constexpr Rgb SEL_BORDER_SOFT = 0x78A3CC;
    static constexpr Rgb SEL_DARK_BORDER = 0x34537E;
    static constexpr Rgb SEL_TEXT = 0x2B4053;
    static constexpr Rgb SEL_VIVID = 0x44AAFF;

    static constexpr Rgb BLACK = 0x1A1816;
    static constexpr Rgb CONV_TEXT = 0x4F4236;
};

} // namespace nl
