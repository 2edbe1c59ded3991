#include "code/editor/AutoTerrain.h"

#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"

namespace nl {
namespace {

constexpr Tile N{0, -1};
constexpr Tile S{0, 1};
constexpr Tile E{1, 0};
constexpr Tile W{-1, 0};

constexpr Tile NEIGHBOURS[] = {N + W, W, S + W, N, S, N + E, E, S + E};

/// The block's corners, measured from the brush.
constexpr Tile BLOCK_FIRST{-1, -1};
constexpr Tile BLOCK_LAST{3, 1};

/// Where both neighbours differ, the tile is the one at `variant` from the brush. The first rule that holds is used.
struct Rule {
    Tile one;
    Tile other;
    Tile variant;
};

// clang-format off
constexpr Rule RULES[] = {
    {N, E, { 1, -1}},   {N, W, {-1, -1}},   {N, S, {3, 1}},   {N, N, {0, -1}},
    {S, E, { 1,  1}},   {S, W, {-1,  1}},   {S, S, {0, 1}},
    {E, W, { 2,  1}},   {E, E, { 1,  0}},
    {W, W, {-1,  0}},
    // The inner corners.
    {N + W, N + W, {3,  0}},   {N + E, N + E, {2,  0}},
    {S + W, S + W, {3, -1}},   {S + E, S + E, {2, -1}},
};
// clang-format on

Tile placeOnSheet(int tile) {
    return {tile % Tileset::WIDTH, tile / Tileset::WIDTH};
}

} // namespace

void AutoTerrain::paint(Tile at) {
    room_.setTile(at.x, at.y, variantFor(at));
    for (const Tile step : NEIGHBOURS) {
        if (const Tile next = at + step; room_.withinBounds(next.x, next.y) && !differs(next)) {
            room_.setTile(next.x, next.y, variantFor(next));
        }
    }
}

bool AutoTerrain::differs(Tile at) const {
    if (!room_.withinBounds(at.x, at.y)) {
        return false;
    }
    const Tile from = placeOnSheet(room_.getTile(at.x, at.y)) - placeOnSheet(brush_);
    return from.x < BLOCK_FIRST.x || from.x > BLOCK_LAST.x || from.y < BLOCK_FIRST.y || from.y > BLOCK_LAST.y;
}

int AutoTerrain::variantFor(Tile at) const {
    for (const Rule& rule : RULES) {
        if (differs(at + rule.one) && differs(at + rule.other)) {
            // A brush in the sheet's top row has nothing above it.
            const int tile = brush_ + rule.variant.x + Tileset::WIDTH * rule.variant.y;
            return tile < 0 ? brush_ : tile;
        }
    }
    return brush_;
}

} // namespace nl
