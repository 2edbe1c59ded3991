#pragma once

#include "platform/display/Node.h"
#include "platform/display/Picture.h"

namespace nl {

/// Draws a picture with its top-left corner at `at`, in the space of the node being painted.
void paintPicture(Canvas& canvas, const DrawState& state, const Picture& picture, Point at, Rgb tint = WHITE,
                  bool smooth = false);

/// A picture in the display tree.
class Image : public Node {
public:
    Picture picture;
    /// Multiplies the picture's colours.
    Rgb tint;
    bool smooth = false;

    explicit Image(Picture shown = {}, double atX = 0, double atY = 0, Rgb colour = WHITE);

    /// From now on (x, y) is the picture's middle.
    void centrePivot() { pivot = contentBounds().centre(); }

    Rect contentBounds() const override { return {0, 0, picture.width(), picture.height()}; }
    void paint(Canvas& canvas, const DrawState& state) const override;
};

} // namespace nl
