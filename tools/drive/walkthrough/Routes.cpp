/*
 * Turns the loaded world into a graph of tiles and finds the shortest way through it. The
 * constructor surveys the rooms before it joins the doors, because a door's landing is chosen
 * among open tiles; the exits to the world map come last. After that the tables stay as they are,
 * and `find` spreads out over the links that `linksFrom` works out for one spot at a time. A thing
 * that moves into or out of the way later shows only in a new `Routes`.
 */
#include "tools/drive/walkthrough/Routes.h"

#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/data/world/World.h"
#include "code/field/Door.h"
#include "code/field/MapNode.h"
#include "code/field/WorldMapTrans.h"
#include "code/utils/Screen.h"

#include <deque>

namespace nl {
namespace {

constexpr std::array FACINGS{Facing::S, Facing::N, Facing::W, Facing::E};
constexpr int COLUMNS = Screen::TILES_X;
constexpr int ROWS = Screen::TILES_Y;

template <class Kind>
std::vector<std::shared_ptr<Kind>> everyInWorld() {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& room : World::current->allRooms()) {
        for (const auto& thing : room->things) {
            if (auto match = std::dynamic_pointer_cast<Kind>(thing)) {
                found.push_back(std::move(match));
            }
        }
    }
    return found;
}

/// The spot one step on, which may lie in the neighbouring room. Its room is null where there is none.
Routes::Spot ahead(Routes::Spot spot, Facing way) {
    const Tile step = stepOf(way);
    const Tile next = spot.tile + step;
    if (spot.room->withinBounds(next.x, next.y)) {
        return {spot.room, next};
    }
    // The tile wraps round to the opposite edge: a step east from the last column gives COLUMNS,
    // which becomes 0, and a step west from column 0 gives -1, which becomes COLUMNS - 1. Adding
    // the size first keeps the remainder from being negative.
    return {spot.room->area->getRoomAt(spot.room->x + step.x, spot.room->y + step.y).get(),
            {(next.x + COLUMNS) % COLUMNS, (next.y + ROWS) % ROWS}};
}

} // namespace

Routes::Routes(const Blocks& blocks) {
    for (const auto& room : World::current->allRooms()) {
        survey(*room, blocks);
    }
    joinDoors();
    joinExits();
}

// Counts row by row, so tile {2, 1} is COLUMNS + 2. A tile outside the room is clamped to the
// nearest edge, which keeps a footprint that overhangs the room within the table.
std::size_t Routes::indexOf(Tile tile) {
    return std::clamp(tile.y, 0, ROWS - 1) * COLUMNS + std::clamp(tile.x, 0, COLUMNS - 1);
}

void Routes::survey(Room& room, const Blocks& blocks) {
    // Rooms are held by plain pointer, so the routes are of use only while the world they were
    // made from stays loaded.
    std::vector<bool>& open = open_[&room];
    open.resize(COLUMNS * ROWS);
    for (int i = 0; i < COLUMNS * ROWS; ++i) {
        open[i] = room.getTile(i % COLUMNS, i / COLUMNS) < Tileset::WALKABLE_THRESHOLD;
    }
    for (const auto& thing : room.things) {
        // A prop learns its footprint when it is drawn.
        if (thing->isArchitecture() && thing->children().empty()) {
            thing->draw();
        }
        // The size is 0 for what is not in the way. Otherwise the footprint is closed row by row
        // from `heading()`: with a mass of 2 by 3, `i` = 3 is the tile {1, 1} further on.
        for (int i = 0, size = blocks(*thing) ? thing->mass.x * thing->mass.y : 0; i < size; ++i) {
            open[indexOf(thing->heading() + Tile{i % thing->mass.x, i / thing->mass.x})] = false;
        }
    }
}

// Doors with the same id form a ring in the order they are found, each leading to the next: of
// three, 0 leads to 1, 1 to 2 and 2 to 0. A door alone in its ring leads back to its own landing.
// Those left out here count as plain tiles in `linksFrom`.
void Routes::joinDoors() {
    std::map<std::string, std::vector<Spot>> rings;
    for (const auto& door : everyInWorld<Door>()) {
        if (door->id != "LOCKED" && !door->id.starts_with(':')) {
            rings[door->id].push_back({door->room, door->coords});
        }
    }
    for (const auto& [id, ring] : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            doors_[placeOf(ring[i])] = landingAt(ring[(i + 1) % ring.size()]);
        }
    }
}

Routes::Spot Routes::landingAt(Spot door) const {
    for (const Facing side : FACINGS) {
        if (const Spot beside{door.room, door.tile + stepOf(side)}; isOpen(beside)) {
            return beside;
        }
    }
    // With no open side, the landing is still the south one, so that each joined door leads
    // somewhere.
    return {door.room, door.tile + stepOf(Facing::S)};
}

// Recorded backwards: a map node knows which exit it leads to, so the things in that room with the
// exit's id are mapped to the node's spot on the map. Several may share the id, and each becomes a
// way out.
void Routes::joinExits() {
    for (const auto& node : everyInWorld<MapNode>()) {
        if (const auto exit = node->findDest()) {
            for (const auto& other : exit->room->things) {
                if (other->id == exit->id) {
                    exits_[placeOf({exit->room, other->coords})] = Spot{node->room, node->coords};
                }
            }
        }
    }
}

bool Routes::isOpen(Spot spot) const {
    // The null test must come first, since `at` throws for a room that was not surveyed.
    return spot.room != nullptr && open_.at(spot.room)[indexOf(spot.tile)];
}

std::optional<Routes::Spot> Routes::doorAt(Spot spot) const {
    const auto found = doors_.find(placeOf(spot));
    return found != doors_.end() ? std::optional(found->second) : std::nullopt;
}

std::optional<Routes::Spot> Routes::exitAt(Spot spot) const {
    const auto found = exits_.find(placeOf(spot));
    return found != exits_.end() ? std::optional(found->second) : std::nullopt;
}

std::vector<Routes::Link> Routes::linksFrom(Spot spot) const {
    if (spot.room->area->name == Area::WORLD_MAP) {
        return linksOnMap(spot);
    }
    std::vector<Link> links;
    for (const Facing way : FACINGS) {
        const Spot next = ahead(spot, way);
        // A door is looked for before the tile is tested, so it can be used even where its own
        // tile is closed. It takes the action button as well as the direction, and must be in the
        // same room.
        if (const auto door = next.room == spot.room ? doorAt(next) : std::nullopt) {
            links.push_back({{spot, way, true}, *door});
        } else if (isOpen(next)) {
            // Stepping on an exit puts the party on the world map, so the link ends there and not
            // on the tile walked to.
            links.push_back({{spot, way}, exitAt(next).value_or(next)});
        }
    }
    return links;
}

std::vector<Routes::Link> Routes::linksOnMap(Spot spot) {
    std::vector<Link> links;
    const auto node = spot.room->findAt<MapNode>(spot.tile);
    if (const auto exit = node ? node->findDest() : nullptr) {
        // Entering sets the party down one step from the exit, in the direction the exit faces.
        links.push_back({{spot, std::nullopt, true}, {exit->room, exit->coords + stepOf(exit->dir)}});
    }
    for (const Facing way : FACINGS) {
        if (const auto letters = node ? node->attemptMove(way) : std::nullopt) {
            Tile end = spot.tile;
            // One press travels the whole path, so it is a single move: letters for east, east and
            // south end two tiles right and one down. A letter that names no facing counts as a
            // step in the pressed direction.
            for (const char letter : *letters) {
                end = end + stepOf(facingOfLetter(letter).value_or(way));
            }
            links.push_back({{spot, way}, {spot.room, end}});
        }
    }
    return links;
}

// A breadth-first search: each link counts as one move, so the first goal to leave the queue is a
// nearest one. `arrivals` keeps the move that first reached each spot, which both marks it as seen
// and leads the way back.
std::optional<std::vector<Routes::Move>> Routes::find(Spot start, const std::function<bool(Spot)>& isGoal) const {
    std::map<const Room*, std::vector<std::optional<Move>>> arrivals;
    const auto arrivalAt = [&](Spot spot) -> std::optional<Move>& {
        return arrivals.try_emplace(spot.room, COLUMNS * ROWS).first->second[indexOf(spot.tile)];
    };
    // Marks the start as seen, so that no link leads back to it. If the start is itself a goal,
    // the result is an empty list, which is not the same as none.
    arrivalAt(start) = Move{};
    for (std::deque<Spot> queue{start}; !queue.empty(); queue.pop_front()) {
        if (isGoal(queue.front())) {
            std::vector<Move> moves;
            // Goes back from the goal by each move's `from`, so the moves come out last first and
            // are reversed below.
            for (Spot spot = queue.front(); spot != start; spot = moves.back().from) {
                moves.push_back(*arrivalAt(spot));
            }
            return std::vector(moves.rbegin(), moves.rend());
        }
        for (const Link& link : linksFrom(queue.front())) {
            if (!arrivalAt(link.to)) {
                arrivalAt(link.to) = link.move;
                queue.push_back(link.to);
            }
        }
    }
    return std::nullopt;
}

} // namespace nl
