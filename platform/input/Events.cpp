/*
 * Turns a touch's screen points into a node's space, converting both ends before subtracting.
 */
#include "platform/input/Events.h"

#include "platform/display/Node.h"

namespace nl {

Point Touch::locationIn(const Node& space) const {
    return space.fromScreen(position);
}

Point Touch::movementIn(const Node& space) const {
    return space.fromScreen(position) - space.fromScreen(previous);
}

} // namespace nl
