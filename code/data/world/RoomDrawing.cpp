/*
 * Shows a room and keeps the picture in step with the model. `draw()` settles the tint, builds a
 * `RoomView`, fills in the tiles and hangs the things that appear now in its `life` layer;
 * `clear()` takes it down again. A null `display` means that the room is not drawn, so methods
 * test it before they touch a layer. Things leave through `lift()`, which changes `things`, so
 * loops that may remove one run over a copy.
 */
#include "code/data/GameData.h"
#include "code/data/world/Place.h"
#include "code/data/world/Room.h"
#include "code/data/world/RoomView.h"
#include "code/data/world/Scripts.h"
#include "code/data/world/ThingKinds.h"
#include "code/data/world/Tileset.h"
#include "code/gui/widgets/Glow.h"
#include "code/utils/Audio.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/runtime/FrameEnd.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace nl {
namespace {

constexpr std::pair<std::string_view, Rgb> AMBIENCES[] = {
    {"day", WHITE},
    {"sunset", 0xFFA774},
    {"dream", 0xD0AFFF},
    {"mairnl", 0xFFE8E8},
};

constexpr double MAP_LINES_OPACITY = 0.3;
constexpr double MAP_LINES_PULSE = 0.3;

// `remove()` sets this flag and `dropRemovedThings()` looks for it. A thing with id "door" gets
// "REMOVE_door", and so does any other thing that shares the id.
std::string removalFlag(const FieldObject& thing) {
    return "REMOVE_" + thing.id;
}

/// The value of the first line that is bare or whose condition, before its ":", holds.
std::optional<std::string> firstThatHolds(std::string_view lines) {
    for (const std::string& line : split(lines, '\n')) {
        // A colon always separates, so neither part can contain one: of "a:b:c" only "b" would be
        // used.
        const std::vector<std::string> fields = split(line, ':');
        if (fields.size() == 1 && !line.empty()) {
            return line;
        }
        if (fields.size() > 1 && conditionHolds(fields[0])) {
            return fields[1];
        }
    }
    return std::nullopt;
}

int marginFor(double screenPixels, int roomTiles) {
    // A screen 25 tiles wide around a room of 20 leaves 5 spare, 2.5 a side, which rounds up to 3.
    // A screen smaller than the room gives a negative number, raised to 0.
    const double spare = std::ceil(screenPixels / Screen::TILESIZE) - roomTiles;
    return std::clamp(toInt(std::ceil(spare / 2)), 0, Room::MAX_MARGIN);
}

} // namespace

std::shared_ptr<Container> Room::draw(bool justTiles) {
    Tileset::setupSheet(tileset);
    // The tint comes before the view, which copies it when built. Drawing only tiles keeps the
    // present tint and leaves `usingAmbience` for a later drawing.
    if (!justTiles) {
        chooseTint();
    }
    const Tile margin = offset();
    display = std::make_shared<RoomView>(tileset, ambience, Tile{TILES_X(), TILES_Y()}, margin, justTiles);
    for (int row = -margin.y; row < TILES_Y() + margin.y; ++row) {
        for (int column = -margin.x; column < TILES_X() + margin.x; ++column) {
            // A margin position repeats the nearest edge tile: column -2 shows column 0.
            const Tile source = clampedToCell({column, row});
            view()->showTile({column, row}, getTile(source.x, source.y));
        }
    }
    view()->terrain->flatten();
    if (!justTiles) {
        drawThings();
    }
    recalculateWalls();
    return display;
}

void Room::chooseTint() {
    // The argument of `value_or` is evaluated in either case, so `usingAmbience` is used up even
    // when the fixed ambience wins.
    const std::string chosen = firstThatHolds(fixedAmbience).value_or(std::exchange(usingAmbience, ""));
    const Tileset* sheet = Tileset::find(tileset);
    if (!chosen.empty()) {
        setAmbience(chosen);
    } else if (sheet && sheet->exterior && GameData::hasCleared("WEATHER")) {
        setAmbience(GameData::cleared.get("WEATHER").text());
    } else {
        ambience = WHITE;
    }
}

void Room::drawThings() {
    // Stable, because lookups depend on the order of the rest. On the world map, where no depth
    // sort follows, this also puts architecture beneath the other things.
    std::ranges::stable_partition(things, &FieldObject::isArchitecture);
    dropRemovedThings();
    for (const auto& thing : things) {
        if (thing->appearsNow()) {
            add(thing, false);
        } else {
            thing->removeFromParent();
        }
    }
    sortDepths();
}

void Room::dropRemovedThings() {
    for (const auto& thing : std::vector(things)) {
        if (GameData::hasCleared(removalFlag(*thing))) {
            remove(thing);
        }
    }
}

void Room::clear() {
    if (display) {
        // The things live on in `things` and must not stay children of a view that is going away.
        view()->life->removeChildren();
        display->removeFromParent();
        display.reset();
    }
}

Tile Room::offset() const {
    return EditorMode::EDITOR_MODE ? Tile{} : Tile{marginFor(Screen::W, TILES_X()), marginFor(Screen::H, TILES_Y())};
}

// A margin position changes only the picture. The walls stay as they were until
// `recalculateWalls()`.
void Room::setTile(int column, int row, int tile) {
    if (withinBounds(column, row)) {
        map[nearestIndex({column, row})] = tile;
    }
    if (display) {
        view()->showTile({column, row}, tile);
    }
}

RoomView* Room::view() const {
    // Relies on `display` holding nothing but the `RoomView` that `draw()` puts there.
    return static_cast<RoomView*>(display.get());
}

Container* Room::terrain() const {
    return display ? view()->terrain.get() : nullptr;
}

Container* Room::mapLines() const {
    return display ? view()->mapLines.get() : nullptr;
}

// `drawThings()` passes false for `push`, since its things are already in the list; pushing would
// duplicate them and grow the vector during its loop.
void Room::add(const std::shared_ptr<FieldObject>& thing, bool push) {
    thing->belongTo(*this);
    thing->draw();
    if (display) {
        view()->life->add(thing);
        thing->reflectIn(view()->reflections.get());
    }
    if (push) {
        sortDepths();
        things.push_back(thing);
    }
}

void Room::remove(std::shared_ptr<FieldObject> thing, bool forGood) {
    if (!thing) {
        return;
    }
    if (forGood) {
        GameData::clear(removalFlag(*thing));
    }
    thing->abandonMove();
    lift(std::move(thing));
}

// Taken by value, so that erasing the list's own pointer cannot destroy the thing halfway through.
// Clearing `room` also makes a running `update()` skip it.
void Room::lift(std::shared_ptr<FieldObject> thing) {
    thing->removeFromParent();
    thing->reflectIn(nullptr);
    thing->room = nullptr;
    std::erase(things, thing);
    keepUntilFrameEnd(std::move(thing));
    recalculateWalls();
}

void Room::sortDepths() {
    if (display && !Place::WORLD_MAP_MODE) {
        view()->sortDepths();
    }
}

// An unknown name leaves the tint unchanged. Tiles already drawn keep the tint that their view was
// built with.
void Room::setAmbience(std::string_view ambienceName) {
    for (const auto& [known, tint] : AMBIENCES) {
        if (known == ambienceName) {
            ambience = tint;
        }
    }
    for (const auto& thing : things) {
        thing->setAmbience();
    }
}

void Room::playMusic() const {
    if (music.empty()) {
        Audio::music(Audio::SILENCE);
    } else if (const auto track = firstThatHolds(music)) {
        // When there are lines but none holds, whatever is playing goes on.
        Audio::music(*track);
    }
}

const Pages* Room::flavourAt(Tile tile) const {
    const Tile inside = clampedToCell(tile);
    const Tileset* sheet = Tileset::find(tileset);
    return sheet ? sheet->flavourOf(getTile(inside.x, inside.y)) : nullptr;
}

bool Room::examineTile(Tile tile) {
    const Pages* pages = flavourAt(tile);
    if (pages) {
        dummyTalk(clampedToCell(tile), *pages);
    }
    return pages != nullptr;
}

void Room::dummyTalk(Tile tile, const Pages& pages) {
    talkThroughDummy(*this, tile, pages);
}

void Room::update() {
    // A step can remove things, lead out of the room or start a battle; then the rest are not asked.
    for (const auto& thing : std::vector(things)) {
        if (display && thing->room == this) {
            thing->update();
        }
    }
    // Asked again, as a thing's step may have cleared the drawing.
    if (display && Place::WORLD_MAP_MODE) {
        mapLines()->setAlpha(Glow::glow(MAP_LINES_OPACITY, MAP_LINES_PULSE));
    }
}

} // namespace nl
