/*
 * A step goes from `movePC` to the leader, and only if the leader really moves do the followers
 * and the trail `followMoves_` change. `endStepCheck` then crosses into the neighbouring room
 * where there is one, and sweeps the triggers on the leader's tile. `redrawFollowers` rebuilds the
 * followers from the same trail, so its order, newest first, matters to both.
 */
#include "code/data/GameData.h"
#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/field/ExamineSpot.h"
#include "code/field/Field.h"
#include "code/field/Trigger.h"
#include "code/field/WorldMapTrans.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"

#include <utility>

namespace nl {
namespace {

// `redrawFollowers` takes the facing of follower `i` from entry `i + 1`, so 11 entries serve ten
// followers in full.
constexpr std::size_t MAX_FOLLOW_MOVES = 11;

/// Where a step past the margin leads. The neighbour is null when the area has no room there.
struct Crossing {
    std::shared_ptr<Room> neighbour;
    Tile arrival;
};

int cellsAlong(int tile, int tilesInCell) {
    // Rounds down below zero too, where whole division would not: with 10 tiles to a cell, tile 9
    // gives 0, tile 10 gives 1 and tile -1 gives -1.
    return toInt(std::floor(static_cast<double>(tile) / tilesInCell));
}

/// The crossing made by reaching `tile`; none when it lies within the margin. The way the leader faces does not count,
/// since a diagonal step can take it past an edge sideways.
std::optional<Crossing> crossingAt(const Room& room, Tile tile) {
    const Tile margin = room.offset();
    // The margin widens the room on both sides: 10 tiles across with a margin of 1 keep -1 to 10
    // inside, so 11 and -2 cross.
    const Tile last{room.TILES_X() - 1 + margin.x, room.TILES_Y() - 1 + margin.y};
    const auto into = [&room](int columns, int rows, Tile arrival) {
        return Crossing{room.area->getRoomAt(room.x + columns, room.y + rows), arrival};
    };
    // The lower and upper edges are tested first. A diagonal step past a corner therefore counts
    // as a vertical crossing, and `cellsAlong` shifts the column.
    if (tile.y > last.y) {
        return into(cellsAlong(tile.x, room.TILES_X()), 1, {tile.x, -margin.y});
    }
    if (tile.y < -margin.y) {
        return into(cellsAlong(tile.x, room.TILES_X()), -1, {tile.x, last.y});
    }
    if (tile.x > last.x) {
        return into(1, cellsAlong(tile.y, room.TILES_Y()), {-margin.x, tile.y});
    }
    if (tile.x < -margin.x) {
        return into(-1, cellsAlong(tile.y, room.TILES_Y()), {last.x, tile.y});
    }
    return std::nullopt;
}

} // namespace

void Field::movePC(Tile step, bool force) {
    if (WORLD_MAP_MODE) {
        journey_.walk(facingOfStep(step));
        return;
    }
    if (!force && leadsNowhere(step)) {
        // At a dead end the leader only turns, and the trail stays as it was.
        PC->setDir(facingOfStep(step));
        return;
    }
    if (!PC->move(step, force)) {
        return;
    }
    // Runs before the new step is pushed, so the first follower repeats the leader's previous
    // step. With a trail of right, up and a new step down, the first goes right, the second up,
    // and the trail becomes down, right, up.
    for (std::size_t i = 0; i < std::min(followers.size(), followMoves_.size()); ++i) {
        followers[i]->move(followMoves_[i].step, true, PC->moveSpeed());
    }
    followMoves_.push_front({step, PC->dir});
    followMoves_.resize(std::min(followMoves_.size(), MAX_FOLLOW_MOVES));
}

bool Field::leadsNowhere(Tile step) {
    const Tile target = PC->coords + step;
    // These cases are not dead ends, and `movePC` leaves them to the leader's own `move`.
    if (PC->isBusy() || PC->leaving || step == Tile{} || !room->walkable(target.x, target.y)) {
        return false;
    }
    const auto crossing = crossingAt(*room, target);
    if (!crossing || crossing->neighbour) {
        return false;
    }
    // Once the flag is up, pushing on against the edge adds no more warnings.
    if (!std::exchange(deadEndReported_, true)) {
        Log::warn("No room lies beyond tile ({}, {}) of room {}", PC->coords.x, PC->coords.y, room->id);
    }
    return true;
}

void Field::removeFollowers() {
    for (const auto& follower : std::exchange(followers, {})) {
        if (follower->room) {
            follower->room->remove(follower);
        }
    }
}

void Field::redrawFollowers(bool resetPath) {
    removeFollowers();
    const std::vector<StatsPtr> members = GameData::allies();
    if (members.empty()) {
        return;
    }
    PC->redraw(members.front()->character->id, members.front()->character->variation);
    // On the world map the leader goes alone; the old followers are already gone by now.
    if (WORLD_MAP_MODE) {
        return;
    }
    if (resetPath) {
        followMoves_.clear();
    }
    // Each follower is found by undoing one more step. From (5, 5) with the trail (1, 0), (0, 1),
    // the first stands on (4, 5) and the second on (4, 4). Past the trail's end they share the
    // last tile.
    Tile tile = PC->heading();
    for (std::size_t i = 0; i + 1 < members.size(); ++i) {
        if (i < followMoves_.size()) {
            tile = tile - followMoves_[i].step;
        }
        // The older step is the one that brought the leader to this tile, so the follower faces as
        // the leader did there.
        const Facing dir = i + 1 < followMoves_.size() ? followMoves_[i + 1].dir : PC->dir;
        const CastRef& member = *members[i + 1]->character;
        const auto follower = followers.emplace_back(std::make_shared<NPC>(member.id, member.variation, tile, dir));
        follower->isPC = true;
        room->add(follower);
    }
    room->sortDepths();
}

bool Field::hasPassedEdge() const {
    return crossingAt(*room, PC->coords).has_value();
}

void Field::endStepCheck() {
    if (const auto crossing = crossingAt(*room, PC->coords); crossing && crossing->neighbour) {
        setRoom(crossing->neighbour, crossing->arrival);
    }
    // Asked after `setRoom`, because a conversation begun on entering holds the sweep back.
    if (!conv) {
        triggerSweep();
    }
}

bool Field::triggerSweep() {
    if (!room->display) {
        return false;
    }
    if (WORLD_MAP_MODE) {
        journey_.arrive();
    }
    // Stops at the first thing that fires; the others on the tile are not asked.
    return std::ranges::any_of(room->findAllAt(PC->coords), [](const auto& thing) {
        if (auto* trigger = dynamic_cast<Trigger*>(thing.get())) {
            return trigger->appearsNow() && trigger->check(PC->coords);
        }
        auto* exit = dynamic_cast<WorldMapTrans*>(thing.get());
        return exit && exit->appearsNow() && exit->warp();
    });
}

// Must keep to the same cases as `action`, since the quick menu is put away on this answer. Hidden
// things still keep the tile's own words from being reached.
bool Field::facesSomething() const {
    if (WORLD_MAP_MODE) {
        return MapJourney::canUseMapNode();
    }
    const auto faced = room->findAllAt(PC->facing());
    if (faced.empty()) {
        return room->flavourAt(PC->facing()) != nullptr;
    }
    return std::ranges::any_of(faced, [](const auto& thing) { return thing->appearsNow(); });
}

void Field::action() {
    if (WORLD_MAP_MODE) {
        MapJourney::useMapNode();
        return;
    }
    auto faced = room->findAllAt(PC->facing());
    if (faced.empty()) {
        room->examineTile(PC->facing());
        return;
    }
    // Examine spots get the first turn and the rest keep their order: chest, spot, person becomes
    // spot, chest, person.
    std::ranges::stable_partition(faced, [](const auto& thing) { return dynamic_cast<ExamineSpot*>(thing.get()); });
    for (const auto& thing : faced) {
        // A thing that answers false passes the press on to the next one, even if it did
        // something.
        if (thing->appearsNow() && thing->interact()) {
            return;
        }
    }
}

} // namespace nl
