/*
 * Acts on a door according to its id: a locked door talks, an id with a colon leaves the field,
 * and any other leads to the next door with the same id. That search runs over CACHE, so findDoors
 * must run once the world is loaded. The cache holds weak pointers and does not keep doors alive.
 * The door that is reached prepares its room and warps the leader to a tile beside it.
 */
#include "code/field/Door.h"

#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/Field.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr int PICTURE_RISE = 8;

// A way that is not listed here does nothing.
void leaveTheField(std::string_view way) {
    if (way == ":exit") {
        Director::SELF->fade([] { Director::SELF->exitToTitle(); }, FadeTrans::SPEED_VERY_SLOW);
    } else if (way == ":next") {
        Director::SELF->fade([] { Director::SELF->nextEpisode(); }, FadeTrans::SPEED_VERY_SLOW, true);
    } else if (way == ":vhsite") {
        Screen::visitMe();
    }
}

} // namespace

void Door::findDoors() {
    // Emptied before the check, so that no doors of an earlier world remain when there is none
    // now.
    CACHE.clear();
    if (!World::current) {
        return;
    }
    for (const auto& room : World::current->allRooms()) {
        for (const auto& thing : room->things) {
            if (const auto door = std::dynamic_pointer_cast<Door>(thing)) {
                CACHE.push_back(door);
            }
        }
    }
}

Door::Door(int type, Tile tile) : FieldObject(tile), type(type) {}

std::shared_ptr<Door> Door::fromXML(const XmlElement& xml) {
    return std::make_shared<Door>(xml.integer("type"), tileOf(xml));
}

XmlElement Door::toXML() const {
    return FieldObject::toXML().set("type", type);
}

std::shared_ptr<FieldObject> Door::clone() const {
    // The id, which ties a door to its ring, is not passed to the copy.
    return drawn<Door>(type, coords);
}

void Door::draw() {
    removeChildren();
    if (type != INVISIBLE || EditorMode::EDITOR_MODE) {
        showTinted(Assets::guimg("door" + std::to_string(type), 0, -PICTURE_RISE));
    }
}

bool Door::interact() {
    if (id == "LOCKED") {
        room->dummyTalk(coords, {"It's locked."});
    } else if (id.starts_with(':')) {
        leaveTheField(id);
    } else {
        nextInRing()->arriveHere();
        Audio::sfx("door");
    }
    return true;
}

std::shared_ptr<const Door> Door::nextInRing() const {
    std::vector<std::shared_ptr<const Door>> ring;
    for (const auto& cached : CACHE) {
        // Doors that are gone or stand in no room are left out, since arriveHere needs the room.
        if (const auto door = cached.lock(); door && door->room && door->id == id) {
            ring.push_back(door);
        }
    }
    const auto own = std::ranges::find(ring, this, &std::shared_ptr<const Door>::get);
    // A door missing from the cache, such as one placed after findDoors ran, leads to itself.
    if (own == ring.end()) {
        return std::static_pointer_cast<const Door>(shared_from_this());
    }
    // In a ring of A, B, C, the last leads back to A. A door alone in its ring leads to itself.
    return own + 1 == ring.end() ? ring.front() : own[1];
}

void Door::arriveHere() const {
    // The room has not been drawn yet, or was last drawn when others stood in it.
    room->dropRemovedThings();
    room->recalculateWalls();
    // The first walkable side wins. When all four are blocked, south is used anyway.
    constexpr Facing SIDES[] = {Facing::S, Facing::N, Facing::W, Facing::E};
    const auto* free = std::ranges::find_if(SIDES, [this](Facing side) {
        const Tile beside = coords + stepOf(side);
        return room->walkable(beside.x, beside.y);
    });
    const Facing side = free == std::end(SIDES) ? Facing::S : *free;
    // The side also serves as the facing, so the leader looks away from the door.
    Field::SELF->warp(room->shared_from_this(), coords + stepOf(side), side);
}

} // namespace nl
