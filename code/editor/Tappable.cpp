#include "code/editor/Tappable.h"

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
        for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
            if (Node* found = nodeAt(**child, point)) {
                return found;
            }
        }
    }
    return &root;
}

} // namespace nl
