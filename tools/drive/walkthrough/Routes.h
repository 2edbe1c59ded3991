#pragma once

#include "code/data/world/Tile.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace nl {

class FieldObject;
class Room;

/// The ways through the loaded world: over tiles and room edges, through doors and along the world map's open paths.
class Routes {
public:
    struct Spot {
        Room* room = nullptr;
        Tile tile;

        bool operator==(const Spot&) const = default;
    };

    /// What a player does to get from one spot to the next: presses a direction, the action button, or both.
    struct Move {
        Spot from;
        std::optional<Facing> direction;
        bool acts = false;
    };

    using Blocks = std::function<bool(const FieldObject&)>;

    /// `blocks` says which things are in the way.
    explicit Routes(const Blocks& blocks);

    /// The fewest moves to the nearest spot that `isGoal` accepts; none when there is no way to any.
    std::optional<std::vector<Move>> find(Spot start, const std::function<bool(Spot)>& isGoal) const;

    bool isOpen(Spot spot) const;

private:
    struct Link {
        Move move;
        Spot to;
    };

    /// A tile of a room, as a key.
    using Place = std::pair<const Room*, std::size_t>;

    void survey(Room& room, const Blocks& blocks);
    void joinDoors();
    void joinExits();
    Spot landingAt(Spot door) const;
    std::vector<Link> linksFrom(Spot spot) const;
    static std::vector<Link> linksOnMap(Spot spot);

    static std::size_t indexOf(Tile tile);
    static Place placeOf(Spot spot) { return {spot.room, indexOf(spot.tile)}; }
    /// Where acting on a door at that place, or stepping on an exit there, leads.
    std::optional<Spot> doorAt(Spot spot) const;
    std::optional<Spot> exitAt(Spot spot) const;

    /// Whether each tile of a room can be walked on.
    std::map<const Room*, std::vector<bool>> open_;
    std::map<Place, Spot> doors_;
    std::map<Place, Spot> exits_;
};

} // namespace nl
