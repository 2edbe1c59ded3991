/*
 * Fades a word in while shrinking it from double to normal size. Each update() adds 0.05 opacity,
 * so the entrance takes about 20 calls.
 */
#include "code/battle/VictoryBanner.h"

#include "code/utils/Assets.h"
#include "code/utils/Screen.h"

namespace nl {

VictoryBanner::VictoryBanner() : Container(std::floor(Screen::W / 2), std::floor(Screen::H / 2)) {
    const auto word = add(Assets::guimg("reprieve"));
    // Centred on the origin, so that scaling draws it in towards the middle.
    word->moveTo(-std::floor(word->width() / 2), -std::floor(word->height() / 2));
    showAt(0);
}

void VictoryBanner::update() {
    constexpr double FADE_SPEED = 0.05;
    showAt(alpha() + FADE_SPEED);
}

void VictoryBanner::showAt(double opacity) {
    setAlpha(opacity);
    // Opacity 0.25 gives scale 1.75.
    setScale(2 - alpha());
}

} // namespace nl
