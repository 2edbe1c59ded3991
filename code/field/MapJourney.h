#pragma once

#include "code/data/world/Tile.h"

#include <optional>
#include <string>
#include <vector>

namespace nl {

class MapNode;

/// The party's way over the world map: from node to node along open paths, and from a node into its place.
class MapJourney {
public:
    /// Sets off from the node under the leader, if an open way begins in that direction.
    void walk(Facing way);

    /// The leader has come to a tile. A place is named; a junction with only one way on is walked through.
    void arrive();

    /// Enters the place of the node under the leader.
    static void useMapNode();
    /// Whether `useMapNode` would do anything here: enter a place, or play a scene of the node's.
    static bool canUseMapNode();

private:
    void setOff(Facing way, std::string letters);
    void walkThrough(const MapNode& junction);

    std::optional<Facing> lastMapDir_;
    /// The junctions walked through since the player last chose a way; meeting one again ends the walk.
    std::vector<Tile> passed_;
};

} // namespace nl
