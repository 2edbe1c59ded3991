#include "code/gui/widgets/Screenshot.h"

#include "code/gui/widgets/Director.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

/// A blur leaves no detail that a quarter of the pixels would not hold, and takes a sixteenth of the time there.
constexpr double BLURRED_SCALE = 0.25;
/// About five pixels of the screen.
constexpr int BLUR_RADIUS = 1;

} // namespace

Screenshot::Screenshot(bool blurred) {
    Director& game = *Director::SELF;
    const double scale = blurred ? BLURRED_SCALE : 1;
    Bitmap pixels = game.stage().capture(game, {0, 0, Screen::W, Screen::H}, Pixel::opaque(0x000000), scale);
    if (blurred) {
        pixels.blur(BLUR_RADIUS);
        smooth = true;
        setScale(1 / scale);
    }
    picture = Picture::of(std::move(pixels));
}

} // namespace nl
