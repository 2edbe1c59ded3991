#pragma once

#include "code/data/world/Tile.h"

#include <vector>

namespace nl {

class Room;

/// One tile of a route.
using AStarNode = Tile;

/// Finds the shortest way across a room.
class AStar {
public:
    /// The tiles from `start` to `destination`, both included; empty when there is no way.
    /// Among ways of equal length, west is preferred to east, east to north and north to south.
    static std::vector<AStarNode> findPath(Tile start, Tile destination, Room& room);
};

} // namespace nl
