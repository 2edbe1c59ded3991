/*
 * Enlarges a picture about the screen's centre by 1.5 % a frame and, from the thirtieth frame on,
 * fades it until it marks itself for discarding.
 */
#include "code/battle/BattleOpening.h"

#include "code/utils/Misc.h"
#include "code/utils/Screen.h"

namespace nl {
namespace {

constexpr double GROWTH = 1.015;
constexpr int FADE_FROM_FRAME = 30;
constexpr double FADE_SPEED = 0.03;

} // namespace

BattleOpening::BattleOpening(std::shared_ptr<Node> screenshot) {
    add(std::move(screenshot));
    // With pivot and position equal, the picture starts unshifted and grows from its middle.
    pivot = {Screen::W / 2, Screen::H / 2};
    moveTo(pivot);
}

void BattleOpening::update() {
    setScale(scaleX * GROWTH);
    if (++transCount_ >= FADE_FROM_FRAME) {
        Misc::fadeTrans(
            *this, -1, [this] { discard = true; }, FADE_SPEED);
    }
}

} // namespace nl
