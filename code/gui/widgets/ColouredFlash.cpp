/*
 * Covers the screen with a colour that fades along a sine curve, one step per `update`, and then
 * removes itself.
 */
#include "code/gui/widgets/ColouredFlash.h"

#include "code/utils/Screen.h"
#include "platform/display/Container.h"
#include "platform/runtime/FrameEnd.h"

#include <numbers>

namespace nl {

void ColouredFlash::start(Container& parent, Rgb colour) {
    if (current) {
        current->removeFromParent();
    }
    current = parent.make<ColouredFlash>(colour);
}

ColouredFlash::ColouredFlash(Rgb fill) : Quad(0, 0, Screen::W, Screen::H, fill, 0) {}

void ColouredFlash::update() {
    constexpr double PEAK_OPACITY = 0.8;
    --life_;
    bringToFront();
    setAlpha(PEAK_OPACITY * std::sin(std::numbers::pi / 2 * life_ / LIFE));
    if (life_ == 0) {
        removeFromParent();
        // `current` may hold the last reference, so it is handed over to keep the object alive
        // until this method has returned.
        keepUntilFrameEnd(std::move(current));
    }
}

} // namespace nl
