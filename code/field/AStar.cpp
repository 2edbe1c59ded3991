#include "code/field/AStar.h"

#include "code/data/world/Room.h"

#include <algorithm>
#include <optional>
#include <queue>

namespace nl {
namespace {

/// Scripts may start or end a walk beyond the widest margin; nobody sees anything further out than this.
constexpr int REACH = Room::MAX_MARGIN + 2;

/// For each tile of a rectangle, the tile from which the search first came to it.
class Trail {
public:
    Trail(Tile first, Tile last)
        : first_(first), size_(last - first + Tile{1, 1}), cameFrom_(static_cast<size_t>(size_.x * size_.y)) {}

    bool covers(Tile tile) const {
        const Tile within = tile - first_;
        return within.x >= 0 && within.x < size_.x && within.y >= 0 && within.y < size_.y;
    }

    std::optional<Tile>& operator[](Tile tile) {
        const Tile within = tile - first_;
        return cameFrom_[within.y * size_.x + within.x];
    }

private:
    Tile first_;
    Tile size_;
    std::vector<std::optional<Tile>> cameFrom_;
};

} // namespace

std::vector<AStarNode> AStar::findPath(Tile start, Tile destination, Room& room) {
    if (!room.withinBounds(start.x, start.y, {REACH, REACH}) ||
        !room.withinBounds(destination.x, destination.y, {REACH, REACH})) {
        return {};
    }
    // Beyond a walkable edge the ground is endless, so the search keeps to the room, stretched to hold both ends.
    Trail trail({std::min({0, start.x, destination.x}), std::min({0, start.y, destination.y})},
                {std::max({room.TILES_X() - 1, start.x, destination.x}),
                 std::max({room.TILES_Y() - 1, start.y, destination.y})});
    trail[start] = start;
    std::queue<Tile> open({start});
    for (; !open.empty() && !trail[destination]; open.pop()) {
        for (const Facing way : {Facing::W, Facing::E, Facing::N, Facing::S}) {
            const Tile next = open.front() + stepOf(way);
            if (trail.covers(next) && !trail[next] && room.walkable(next.x, next.y)) {
                trail[next] = open.front();
                open.push(next);
            }
        }
    }
    if (!trail[destination]) {
        return {};
    }
    std::vector<AStarNode> path{destination};
    while (path.back() != start) {
        path.push_back(*trail[path.back()]);
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace nl
