#pragma once

#include "platform/display/Container.h"

namespace nl {

/// Something on display that its owner steps every frame, and drops once it says that it is done.
class Ephemeral : public Container {
public:
    bool discard = false;

    virtual void update() = 0;
    virtual void clear() { removeChildren(); }

    /// Steps every ephemeral child of `layer`, from the topmost down, and removes those that are done.
    static void updateAll(Container& layer);
};

} // namespace nl
