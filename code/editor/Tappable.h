#pragma once

#include "platform/display/Container.h"
#include "platform/input/Events.h"

#include <functional>

namespace nl {

/// A part of the editor that answers a tap on anything inside it: a button, a tile, a figure, a row.
class Tappable : public Container {
public:
    using Action = std::function<void()>;

    explicit Tappable(Point at, Action action = {}) : Container(at.x, at.y), action_(std::move(action)) {}

    virtual void tap(const Touch& touch);

private:
    Action action_;
};

/// The topmost visible node at a point of the screen: `root` or one inside it. Null when there is none.
Node* nodeAt(Node& root, Point point);

/// The node itself or its nearest ancestor of a class; null when there is none.
template <class Kind>
std::shared_ptr<Kind> nearest(Node* node) {
    while (node != nullptr && dynamic_cast<Kind*>(node) == nullptr) {
        node = node->parent();
    }
    return node != nullptr ? node->shared<Kind>() : nullptr;
}

} // namespace nl
