/*
 * Scrolls a content container behind a fixed clipping window. Drags, coasting and the owner's
 * calls all end in `scrollTo`, which limits the position and brings the thumb, the tap map's
 * bounds and, for a primary list, the shared `contY` into line with it. An owner fills the content
 * and then calls `setupScrollbar`, which measures it; until then the list has no height to scroll
 * through.
 */
#include "code/gui/widgets/SwipeArea.h"

#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr double FRICTION = 0.9;
constexpr double SLOWEST_COAST = 0.05;
/// A finger is dragging once it has come further than the first in one movement, or than the second in all.
constexpr double DRAG_STEP = 1;
constexpr double DRAG_DISTANCE = 5;

} // namespace

SwipeArea::SwipeArea(const Rect& area, int padding, bool secondary)
    : tapmap({0, 0, area.width, area.height}), window_{0, 0, area.width, area.height}, padding_(padding),
      secondary_(secondary) {
    moveTo(area.x, area.y);
    const auto view = make<Container>();
    view->clipRect = window_;
    content_ = view->make<Container>();
    scrollbar_ = make<Container>();
}

void SwipeArea::setupScrollbar(double offset, Rgb colour) {
    if (!content_->children().empty()) {
        fullHeight_ = content_->children().front()->y + content_->height();
    }
    scrollbar_->removeChildren();
    thumb_.reset();
    if (fullHeight_ > window_.height) {
        // The thumb takes the share of the track that the window takes of the content: a window of
        // 100 over a height of 400 gives 25.
        const double thumbHeight = window_.height * window_.height / fullHeight_;
        scrollbar_->make<Quad>(offset, 0, SCROLLBAR_WIDTH, window_.height, MenuPalette::BLACK);
        thumb_ = scrollbar_->make<Quad>(offset, 0, SCROLLBAR_WIDTH, thumbHeight, colour);
    }
    scrollTo(contY);
}

// `contY` survives this, so after a refill `setupScrollbar` returns to the old position as far as
// the new height allows. The old scroll bar also stays until that call.
void SwipeArea::reset() {
    content_->removeChildren();
    tapmap.clear();
    fullHeight_ = 0;
}

std::optional<std::string> SwipeArea::touchedRegion(const Touch& touch) const {
    return tapmap.touchedRegion(touch.locationIn(*content_));
}

void SwipeArea::touchDown(const Touch& /*touch*/) {
    held_ = true;
    momentum_ = dragged_ = 0;
}

void SwipeArea::touchMoved(const Touch& touch, Point /*by*/) {
    momentum_ = touch.movementIn(*this).y;
    // The content stands on whole pixels, so a slow drag's fractions must add up before it can follow.
    const int before = roundToInt(dragged_);
    // With two moves of 0.4 the sum rounds to 0 and then to 1, so the second one shifts the
    // content by a pixel.
    dragged_ += momentum_;
    scrollTo(content_->y + roundToInt(dragged_) - before);
    moved = moved || std::abs(momentum_) > DRAG_STEP || std::abs(dragged_) > DRAG_DISTANCE;
}

// `momentum_` is left as the last movement set it, and `update` coasts on from there. `moved` can
// be cleared here because the tap has already been delivered.
void SwipeArea::touchUp(const Touch& /*touch*/) {
    held_ = false;
    moved = false;
}

void SwipeArea::update() {
    if (held_ || momentum_ == 0) {
        return;
    }
    momentum_ *= FRICTION;
    if (std::abs(momentum_) < SLOWEST_COAST) {
        momentum_ = 0;
    } else {
        scrollTo(content_->y + momentum_);
    }
}

void SwipeArea::scrollTo(double contentY) {
    // The lowest position is negative: a window of 100, a height of 400 and a padding of 3 give
    // -303. A list that fits gets 0, which pins it to the top.
    const double lowest = fullHeight_ > window_.height ? window_.height - fullHeight_ - padding_ : 0;
    content_->y = roundToInt(std::clamp(contentY, lowest, 0.0));
    if (!secondary_) {
        contY = content_->y;
    }
    if (thumb_ && lowest < 0) {
        thumb_->y = (window_.height - thumb_->height()) * std::abs(content_->y / lowest);
    }
    tapmap.bounds = Rect{0, -content_->y, window_.width, window_.height};
}

} // namespace nl
