#pragma once

#include "code/data/world/Tile.h"
#include "code/field/FieldGui.h"

#include <optional>

namespace nl {

/// An invisible joypad: a drag anywhere holds a direction, a tap is the action button, two fingers open the quick menu.
class MobileJoypad : public Joypad {
public:
    explicit MobileJoypad(Field& field) : field_(field) {}

    void touchDown(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchUp(const Touch& touch) override;
    void update() override;
    void clear() override;

private:
    Field& field_;
    std::optional<Facing> down_;
    /// A direction was set at some time in this gesture.
    bool moved_ = false;
    /// Where the finger went down; none while no gesture is followed.
    std::optional<Point> origin_;
    /// Strokes are measured from where the direction was last set, so that the party turns with the finger.
    std::optional<Point> lastHeldPoint_;
};

} // namespace nl
