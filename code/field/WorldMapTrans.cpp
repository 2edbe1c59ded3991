/*
 * Links an exit to the thing on the world map that has the same id. When the leader stands on it,
 * warp either moves an arriving party one step on or unlocks the map node and takes the party
 * there.
 */
#include "code/field/WorldMapTrans.h"

#include "code/data/GameData.h"
#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/field/MapNode.h"
#include "code/gui/widgets/Director.h"
#include "platform/runtime/Log.h"

namespace nl {
namespace {

// Searches to the end, so the last match wins if several things share the id. Null when there is
// no world map or no match.
std::shared_ptr<FieldObject> lastOnWorldMap(std::string_view id) {
    const auto map = Field::world->findAreaByName(Area::WORLD_MAP);
    if (!map) {
        return nullptr;
    }
    std::shared_ptr<FieldObject> found;
    for (const auto& room : map->rooms) {
        for (const auto& thing : room->things) {
            if (thing->id == id) {
                found = thing;
            }
        }
    }
    return found;
}

} // namespace

WorldMapTrans::WorldMapTrans(Tile tile, Facing dir) : Waypoint(tile, dir, MARKER_COLOUR) {}

std::shared_ptr<WorldMapTrans> WorldMapTrans::fromXML(const XmlElement& xml) {
    return std::make_shared<WorldMapTrans>(tileOf(xml), facingOf(xml));
}

std::shared_ptr<FieldObject> WorldMapTrans::clone() const {
    return drawn<WorldMapTrans>(coords, dir);
}

bool WorldMapTrans::warp() {
    // A fader means that a warp is still under way, so the party has just arrived. Leaving now
    // would send it straight back.
    if (Director::SELF->fader) {
        Field::SELF->movePC(stepOf(dir));
        return false;
    }
    const auto target = lastOnWorldMap(id);
    if (!target) {
        Log::warn("The world map has no node for the exit {}", id);
        return false;
    }
    // Done only once the target is known, so an exit without a node unlocks nothing.
    GameData::clear(MapNode::unlockFlag(id));
    Field::WORLD_MAP_MODE = true;
    Field::SELF->warp(target->room->shared_from_this(), target->coords, Facing::S, FadeTrans::SPEED_MED);
    return true;
}

} // namespace nl
