/*
 * Adds a blurred black copy of a container's contents as its bottom child.
 */
#include "platform/display/DropShadow.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace nl {

void addDropShadow(Stage& stage, Container& container, double distance, double radians, double opacity) {
    constexpr int SOFTNESS = 1;
    // Widens the captured area on every side: content of 100 by 50 is captured as 104 by 54.
    constexpr int MARGIN = 2 * SOFTNESS;
    const Rect content = container.contentBounds();
    const Rect area{content.x - MARGIN, content.y - MARGIN, content.width + 2 * MARGIN, content.height + 2 * MARGIN};

    // Captured before the shadow is inserted, so the shadow is not part of its own shape.
    Bitmap shape = stage.capture(container, area);
    shape.blur(SOFTNESS);
    const auto shadow = std::make_shared<Image>(Picture::of(std::move(shape)), area.x + std::cos(radians) * distance,
                                                area.y + std::sin(radians) * distance, 0x000000);
    shadow->setAlpha(opacity);
    container.insert(shadow, 0);
}

} // namespace nl
