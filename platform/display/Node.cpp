/*
 * Holds a node's placement and combines it with its ancestors' for drawing and measuring.
 * Transforms multiply up the parent chain to the root, whose own is left out; render() works
 * downwards, folding each node's state into what it passes to paint().
 */
#include "platform/display/Node.h"

#include "platform/display/Container.h"

namespace nl {

void Node::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void Node::setAlpha(double alpha) {
    // The comparison fails for NaN, which therefore becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->remove(*this);
    }
}

void Node::bringToFront() {
    if (parent_ != nullptr) {
        parent_->add(shared_from_this());
    }
}

bool Node::onStage() const {
    return isRoot() || (parent_ != nullptr && parent_->onStage());
}

Transform Node::transform() const {
    Transform result = Transform::of({x, y}, scaleX, scaleY, rotation);
    // Shifts the origin so that the pivot lands on (x, y): with x 100, scale 2 and pivot 10, tx is
    // 80, and 2 * 10 + 80 is 100.
    const Point origin = result.apply(pivot * -1);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Transform Node::screenTransform() const {
    if (isRoot()) {
        return {};
    }
    return parent_ != nullptr ? parent_->screenTransform() * transform() : transform();
}

Point Node::toScreen(Point local) const {
    return screenTransform().apply(local);
}

Point Node::fromScreen(Point point) const {
    return screenTransform().inverse().apply(point);
}

Rect Node::bounds() const {
    return transform().apply(clipRect ? contentBounds().intersected(*clipRect) : contentBounds());
}

Rect Node::screenBounds() const {
    // bounds() is already in the parent's space, so this node's own transform must not be applied
    // again.
    return parent_ != nullptr ? parent_->screenTransform().apply(bounds()) : bounds();
}

void Node::setSize(double newWidth, double newHeight) {
    // Measured unscaled, so the present scale does not matter. Empty content would mean dividing
    // by zero.
    const Rect content = contentBounds();
    if (!content.empty()) {
        scaleX = newWidth / content.width;
        scaleY = newHeight / content.height;
    }
}

void Node::render(Canvas& canvas, const DrawState& inherited) const {
    if (!visible || alpha_ == 0) {
        return;
    }
    DrawState state{inherited.transform * transform(), inherited.alpha * alpha_,
                    blend == Blend::Normal ? inherited.blend : blend, inherited.clip};
    if (clipRect) {
        const Rect own = state.transform.apply(*clipRect);
        state.clip = state.clip ? own.intersected(*state.clip) : own;
    }
    paint(canvas, state);
}

} // namespace nl
