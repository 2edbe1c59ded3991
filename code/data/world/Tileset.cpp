/*
 * Bounds-checked lookup in the tileset table, atlas names made from a sheet's index, and the
 * search for a tile's pages.
 */
#include "code/data/world/Tileset.h"

#include <algorithm>

namespace nl {

const Tileset* Tileset::find(int index) {
    return index >= 0 && index < std::ssize(TILESETS) ? &TILESETS[static_cast<size_t>(index)] : nullptr;
}

std::string Tileset::atlasName(int index) {
    return "tileset_" + std::to_string(index);
}

std::string Tileset::waterAtlasName(int index) {
    return "water_" + std::to_string(index);
}

// The first entry that lists the tile wins. The pointer leads into this tileset's own `flavour`.
const Pages* Tileset::flavourOf(int tile) const {
    const auto found = std::ranges::find_if(
        flavour, [tile](const Flavour& entry) { return std::ranges::count(entry.tiles, tile) > 0; });
    return found == flavour.end() ? nullptr : &found->pages;
}

} // namespace nl
