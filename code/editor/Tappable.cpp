/*
 * Runs a tapped part's action, if it has one, and finds the node under a point.
 */
#include "code/editor/Tappable.h"

#include <ranges>

namespace nl {

void Tappable::tap(const Touch& /*touch*/) {
    if (action_) {
        action_();
    }
}

Node* nodeAt(Node& root, Point point) {
    if (!root.hits(point)) {
        return nullptr;
    }
    if (const Container* container = root.asContainer()) {
        // Later children are drawn over earlier ones, so they are asked first.
        for (const auto& child : std::views::reverse(container->children())) {
            if (Node* found = nodeAt(*child, point)) {
                return found;
            }
        }
    }
    return &root;
}

} // namespace nl
