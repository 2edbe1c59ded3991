#pragma once

#include "code/editor/Tappable.h"

namespace nl {

/// A small box with a caption.
class EditorButton : public Tappable {
public:
    static constexpr double HEIGHT = 12;
    static constexpr double USUAL_WIDTH = 60;
    static constexpr Rgb USUAL_COLOUR = 0xBABBBB;
    /// The room on each side of the caption.
    static constexpr double MARGIN = 4;

    EditorButton(std::string_view says, Point at, Action action, double width = USUAL_WIDTH, Rgb colour = USUAL_COLOUR);

    /// The width at which a caption just fits.
    static double widthFor(std::string_view says);
};

} // namespace nl
