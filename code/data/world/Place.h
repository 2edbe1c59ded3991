#pragma once

#include <memory>

namespace nl {

class Area;
class Episode;
class Room;
class World;

/// Where the game is being played. `Field` inherits these names; the layers below it say `Place::room`.
struct Place {
    static inline std::shared_ptr<World> world;
    static inline std::shared_ptr<Episode> episode;
    static inline std::shared_ptr<Area> area;
    static inline std::shared_ptr<Room> room;

    /// The party is on the world map, where it walks only from node to node.
    static inline bool WORLD_MAP_MODE = false;

    /// The screen is smaller than a room, so that the view follows the leader. Set once, at start-up.
    static inline bool scrollingRooms = false;

    /// Lets go of the room, the area, the episode and the world.
    static void forget() {
        room.reset();
        area.reset();
        episode.reset();
        world.reset();
    }
};

} // namespace nl
