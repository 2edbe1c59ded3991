#pragma once

#include "code/data/world/Architecture.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace nl {

/// One sheet of tiles and props, with what its tiles do: which are soft, animated or wet, and what they say.
struct Tileset {
    /// Still water that reflects the walking figures.
    struct Mirror {
        Rgb colour = WHITE;
        double opacity = 1;
    };

    /// What examining any of these tiles shows.
    struct Flavour {
        std::vector<int> tiles;
        Pages pages;
    };

    static constexpr int WIDTH = 20;
    static constexpr int WALKABLE_THRESHOLD = 5 * WIDTH;
    static constexpr int ARCHITECTURE_THRESHOLD = 10;
    static constexpr int EMPTY = 0;
    static constexpr int SOLID = 1;
    static constexpr int ANIMATION_SPEED = 4;
    static constexpr int ANIMATION_FRAMES = 4;
    static constexpr int WATER_SPEED = 5;
    static constexpr int WATER_SCALE = 2;

    static const std::vector<Tileset> TILESETS;

    /// The tileset that props outside a room, and the editor's pickers, draw from.
    static inline int current = -1;
    static void setupSheet(int index) { current = index; }

    /// The row of `TILESETS`, or null when there is none.
    static const Tileset* find(int index);

    static std::string atlasName(int index);
    static std::string waterAtlasName(int index);

    /// Null when the tile has nothing to say.
    const Pages* flavourOf(int tile) const;

    std::string name;
    /// Rooms under the open sky take the weather's tint.
    bool exterior = false;
    std::vector<int> allTiles = {};
    std::vector<int> soft = {};
    /// The first tile of each run of `ANIMATION_FRAMES`.
    std::vector<int> anim = {};
    /// Flowing water shows through these tiles; its frames are made from the first and the two after it.
    std::vector<int> water = {};
    std::optional<Mirror> mirror = {};
    std::vector<Architecture> props = {};
    std::vector<Flavour> flavour = {};
};

} // namespace nl
