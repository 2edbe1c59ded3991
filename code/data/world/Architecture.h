#pragma once

#include <string>
#include <vector>

namespace nl {

/// The pages of an examine message, shown one balloon each.
using Pages = std::vector<std::string>;

/// A prop of several tiles that a tileset offers: a tree, a house, a table. All measures are in tiles.
struct Architecture {
    /// Also the name of its picture in the tileset's atlas.
    std::string id;
    int xOffset = 0;
    /// Counted from the sheet's row `Tileset::ARCHITECTURE_THRESHOLD`.
    int yOffset = 0;
    int width = 1;
    int height = 1;
    /// How many of its top rows overhang the tiles above it without blocking them.
    int depth = 0;
    bool onFloor = false;
    Pages desc = {};
};

} // namespace nl
