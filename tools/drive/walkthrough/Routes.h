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

    struct Cell {
        bool open = false;
        /// Where acting on a door here, or stepping on an exit here, leads.
        std::optional<Spot> door;
        std::optional<Spot> exit;
    };

    void survey(Room& room, const Blocks& blocks);
    void joinDoors();
    void joinExits();
    Spot landingAt(Spot door) const;
    std::vector<Link> linksFrom(Spot spot) const;
    static std::vector<Link> linksOnMap(Spot spot);

    static std::size_t indexOf(Tile tile);
    const Cell& cellAt(Spot spot) const { return cells_.at(spot.room)[indexOf(spot.tile)]; }
    Cell& cellAt(Spot spot) { return cells_.at(spot.room)[indexOf(spot.tile)]; }

    std::map<const Room*, std::vector<Cell>> cells_;
};

} // namespace nl
