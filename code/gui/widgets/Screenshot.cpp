#include "code/gui/widgets/Screenshot.h"

#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"

namespace nl {

Screenshot::Screenshot(bool blurred) {
    constexpr int BLUR_RADIUS = 5;
    Director& game = *Director::SELF;
    Bitmap pixels = game.stage().capture(game, {0, 0, Screen::W, Screen::H}, Pixel::opaque(0x000000));
    if (blurred) {
        pixels.blur(BLUR_RADIUS);
    }
    picture = Picture::of(std::move(pixels));
}

} // namespace nl
