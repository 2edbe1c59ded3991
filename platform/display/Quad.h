#pragma once

#include "platform/display/Node.h"

namespace nl {

/// A rectangle of one colour.
class Quad : public Node {
public:
    Rgb colour;

    /// `area` is in the parent's space: it gives the position and the size.
    Quad(const Rect& area, Rgb fill, double opacity = 1);
    Quad(double atX, double atY, double width, double height, Rgb fill, double opacity = 1)
        : Quad({atX, atY, width, height}, fill, opacity) {}

    Rect contentBounds() const override { return size_; }
    void paint(Canvas& canvas, const DrawState& state) const override;

private:
    Rect size_;
};

} // namespace nl
