#pragma once

#include "code/data/world/Tile.h"
#include "platform/display/Container.h"

namespace nl {

/// The editor's current room at half scale, with its neighbours faintly around it. This is where tiles are painted.
class DrawingArea : public Container {
public:
    /// Whether painting chooses edges and corners by itself.
    static inline bool AUTO_TERRAIN = false;

    /// A stroke is under way, so each movement paints.
    bool drawing = false;

    DrawingArea();

    /// Draws the current room, if there is one.
    void setup();
    bool showsRoom() const { return !children().empty(); }

    /// The room's tile under the mouse.
    Tile coords() const;
    /// Paints that tile, or with Ctrl takes it as the brush.
    void draw();

private:
    void addNeighbours();
};

} // namespace nl
