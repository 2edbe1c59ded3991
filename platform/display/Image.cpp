/*
 * Draws a picture as one sprite that carries the inherited transform, alpha, blend and clip.
 */
#include "platform/display/Image.h"

namespace nl {

void paintPicture(Canvas& canvas, const DrawState& state, const Picture& picture, Point at, Rgb tint, bool smooth) {
    if (picture) {
        // The sprite only borrows the texture, so the picture has to outlive the canvas's use of
        // it.
        canvas.add({state.placeOf({at.x, at.y, picture.width(), picture.height()}), picture.texture.get(),
                    picture.source, tint, state.alpha, state.blend, smooth},
                   state.clip);
    }
}

Image::Image(Picture shown, double atX, double atY, Rgb colour) : picture(std::move(shown)), tint(colour) {
    moveTo(atX, atY);
}

void Image::paint(Canvas& canvas, const DrawState& state) const {
    paintPicture(canvas, state, picture, {}, tint, smooth);
}

} // namespace nl
