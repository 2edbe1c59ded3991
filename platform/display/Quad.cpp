/*
 * Keeps `size_` at the origin and gives the position to `moveTo`, then paints one sprite of plain
 * colour, or none when the size is empty.
 */
#include "platform/display/Quad.h"

namespace nl {

Quad::Quad(const Rect& area, Rgb fill, double opacity) : colour(fill), size_{0, 0, area.width, area.height} {
    moveTo(area.x, area.y);
    setAlpha(opacity);
}

void Quad::paint(Canvas& canvas, const DrawState& state) const {
    if (!size_.empty()) {
        canvas.add({.place = state.placeOf(size_), .tint = colour, .alpha = state.alpha, .blend = state.blend},
                   state.clip);
    }
}

} // namespace nl
