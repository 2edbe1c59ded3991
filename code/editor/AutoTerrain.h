#pragma once

#include "code/data/world/Tile.h"

namespace nl {

class Room;

/// Paints a terrain with its edges and corners. A terrain is a block of 5 x 3 tiles on the sheet, and the brush is the
/// second tile of its middle row (see docs/tilesets.md).
class AutoTerrain {
public:
    AutoTerrain(Room& room, int brush) : room_(room), brush_(brush) {}

    /// Paints a tile, then mends the neighbours that are of the same terrain.
    void paint(Tile at);

private:
    /// What lies outside the room counts as the same terrain, so the room's border draws no edges.
    bool differs(Tile at) const;
    int variantFor(Tile at) const;

    Room& room_;
    int brush_;
};

} // namespace nl
