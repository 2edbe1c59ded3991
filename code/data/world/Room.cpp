/*
 * Keeps a room as data: it reads and writes the XML form and answers questions about tiles, walls
 * and things. The constructor fixes the length of `map` from the area and the cell counts, and
 * `nearestIndex()` turns a tile into a place in it. The wall grid is derived from the map and the
 * solid things, either on the first question or by `recalculateWalls()`, and is not saved.
 */
#include "code/data/world/Room.h"

#include "code/data/world/Area.h"
#include "code/data/world/MapString.h"
#include "code/data/world/Place.h"
#include "code/data/world/Scripts.h"
#include "code/data/world/ThingKinds.h"
#include "code/data/world/Tileset.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

#include <algorithm>

namespace nl {
namespace {

/// By how many tiles a battle backdrop is larger than a room.
constexpr Tile BACKDROP_EXTRA{6, 4};

/// A guest has no figure of its own for a while, and is then found in its host's.
constexpr std::string_view GUEST = "rohoph";
constexpr std::string_view HOST = "corvin";

bool isBackdrop(const Area* area) {
    // A room without an area counts as an ordinary one.
    return area && area->name == Area::BATTLE_BACKDROPS;
}

/// Reads a room's number, and mends one that lies outside its range.
int readWithin(const XmlElement& xml, std::string_view key, int low, int high) {
    const int written = xml.integer(key, low);
    if (written < low || written > high) {
        Log::warn("A room's {} is {}, outside {} to {}", key, written, low, high);
    }
    return std::clamp(written, low, high);
}

} // namespace

Room::Room(Area* area, int x, int y, int width, int height, int tileset)
    : id(Misc::newID()), area(area), x(x), y(y), width(width), height(height), tileset(tileset) {
    // `size()` reads `area`, `width` and `height`, so these must be set by now. Each tile starts
    // as 0.
    map.resize(size().x * size().y);
}

Room::~Room() {
    // A thing that is shared elsewhere outlives the room and must not point back to it. One that
    // has already moved to another room keeps its pointer.
    for (const auto& thing : things) {
        if (thing->room == this) {
            thing->room = nullptr;
        }
    }
}

std::shared_ptr<Room> Room::fromXML(const XmlElement& xml, Area* area) {
    // Without a map element an empty one stands in, and the room still gets a map of full length.
    const XmlElement tiles = xml.child("map") ? *xml.child("map") : XmlElement();
    auto room = std::make_shared<Room>(
        area, readWithin(xml, "x", 0, Area::NUM_ROOMS - 1), readWithin(xml, "y", 0, Area::NUM_ROOMS - 1),
        readWithin(xml, "width", 1, Area::NUM_ROOMS), readWithin(xml, "height", 1, Area::NUM_ROOMS),
        readWithin(tiles, "tileset", 0, static_cast<int>(Tileset::TILESETS.size()) - 1));
    room->id = xml.attribute("id", room->id);
    room->name = xml.attribute("name");
    room->music = xml.attribute("music");
    room->encounters = xml.attribute("enc");
    room->fixedAmbience = xml.attribute("fixedAmbience");
    // The constructor has already sized the map for this area and these cells; that length is what
    // the text must fill.
    room->map = decodeMap(tiles.text, room->map.size());
    if (const XmlElement* list = xml.child("things")) {
        room->readThings(*list);
    }
    return room;
}

void Room::readThings(const XmlElement& list) {
    for (const XmlElement& element : list.children) {
        if (auto thing = readThing(element)) {
            thing->belongTo(*this);
            things.push_back(std::move(thing));
        }
    }
}

XmlElement Room::toXML() const {
    XmlElement xml("room");
    xml.set("id", id).set("x", x).set("y", y).set("width", width).set("height", height).set("music", music);
    xml.setUnlessEmpty("enc", encounters).setUnlessEmpty("name", name).setUnlessEmpty("fixedAmbience", fixedAmbience);
    xml.add(XmlElement("map")).set("tileset", tileset).text = encodeMap(map);
    XmlElement& list = xml.add(XmlElement("things"));
    for (const auto& thing : things) {
        if (!thing->episodeSpecific()) {
            list.add(thing->toXML());
        }
    }
    return xml;
}

int Room::TILES_X() const {
    return Screen::TILES_X + (isBackdrop(area) ? BACKDROP_EXTRA.x : 0);
}

int Room::TILES_Y() const {
    return Screen::TILES_Y + (isBackdrop(area) ? BACKDROP_EXTRA.y : 0);
}

int Room::getTile(int column, int row) const {
    return map[nearestIndex({column, row})];
}

// Not const, because the first question builds the grid. In the editor it stays empty, and each
// tile then counts as free.
int Room::getWall(int column, int row) {
    if (walls_.empty()) {
        recalculateWalls();
    }
    return walls_.empty() ? Tileset::EMPTY : walls_[nearestIndex({column, row})];
}

bool Room::walkable(int column, int row) {
    return Place::WORLD_MAP_MODE || getWall(column, row) == Tileset::EMPTY;
}

// Reading clamps to the edge, but writing outside the room is ignored, or it would mark an edge
// tile instead. A value set here lasts until the next `recalculateWalls()`.
void Room::setWall(int column, int row, int value) {
    if (!walls_.empty() && contains({column, row})) {
        walls_[nearestIndex({column, row})] = value;
    }
}

void Room::recalculateWalls() {
    if (EditorMode::EDITOR_MODE) {
        return;
    }
    walls_.resize(map.size());
    std::ranges::transform(map, walls_.begin(), [](int tile) {
        return tile < Tileset::WALKABLE_THRESHOLD ? Tileset::EMPTY : Tileset::SOLID;
    });
    // Stamped after the terrain, which overwrites the whole grid. Things that do not appear now
    // block nothing.
    for (const auto& thing : things) {
        if (!thing->solid() || !thing->appearsNow()) {
            continue;
        }
        // With heading (4, 2) and a mass of 2 by 1, tiles (4, 2) and (5, 2) become solid. Whatever
        // sticks out of the room is dropped by `setWall()`.
        const Tile corner = thing->heading();
        for (int row = 0; row < thing->mass.y; ++row) {
            for (int column = 0; column < thing->mass.x; ++column) {
                setWall(corner.x + column, corner.y + row, Tileset::SOLID);
            }
        }
    }
}

// Measures one cell, whereas `contains()` measures the whole map. An allowance of 1 lets columns
// -1 to `TILES_X()` pass.
bool Room::withinBounds(int column, int row, Tile allowance) const {
    return column >= -allowance.x && column < TILES_X() + allowance.x && row >= -allowance.y &&
           row < TILES_Y() + allowance.y;
}

bool Room::isTileSoft(Tile tile) const {
    const Tile inside = clampedToCell(tile);
    const Tileset* sheet = Tileset::find(tileset);
    return sheet && std::ranges::count(sheet->soft, getTile(inside.x, inside.y)) > 0;
}

// A thing that does not appear now is passed over, so a later one with the same id can answer.
std::shared_ptr<FieldObject> Room::firstAppearing(std::string_view thingId) const {
    const auto found =
        std::ranges::find_if(things, [&](const auto& thing) { return thing->id == thingId && thing->appearsNow(); });
    return found == things.end() ? nullptr : *found;
}

// Searches from the back: of several figures that appear, the one added last wins.
std::shared_ptr<FieldObject> Room::lastFigureOf(std::string_view character) const {
    const auto found = std::find_if(things.rbegin(), things.rend(), [&](const auto& thing) {
        return thing->isFigureOf(character) && thing->appearsNow();
    });
    return found == things.rend() ? nullptr : *found;
}

// "PC" and "this" are taken as keywords before any character id is tried. Neither asks whether the
// thing appears now, and "this" does not search `things`.
std::shared_ptr<FieldObject> Room::personNamed(std::string_view person) const {
    if (person == "PC") {
        const auto found = std::ranges::find(things, FieldObject::PartyRole::Leader, &FieldObject::partyRole);
        return found == things.end() ? nullptr : *found;
    }
    if (person == "this") {
        return thingSpokenTo();
    }
    const auto figure = lastFigureOf(person);
    return !figure && person == GUEST ? lastFigureOf(HOST) : figure;
}

Tile Room::size() const {
    return {TILES_X() * width, TILES_Y() * height};
}

bool Room::contains(Tile tile) const {
    return tile.x >= 0 && tile.x < size().x && tile.y >= 0 && tile.y < size().y;
}

// Keeps to the first cell even in a room of several; `nearestIndex()` clamps to the whole map.
Tile Room::clampedToCell(Tile tile) const {
    return {std::clamp(tile.x, 0, TILES_X() - 1), std::clamp(tile.y, 0, TILES_Y() - 1)};
}

// On a map 20 wide and 15 high, (-2, 3) becomes (0, 3) and gives 3 * 20 + 0 = 60, while (25, 20)
// becomes (19, 14) and gives 299, the last index.
std::size_t Room::nearestIndex(Tile tile) const {
    const Tile whole = size();
    return static_cast<std::size_t>(std::clamp(tile.y, 0, whole.y - 1) * whole.x + std::clamp(tile.x, 0, whole.x - 1));
}

} // namespace nl
