/*
 * Links the stops of the world map by paths spelt as letters, one for each tile walked. A link is
 * stored on one of its two nodes only; the other finds it by looking for a path that ends on its
 * own tile and reads it backwards. Episode flags decide which nodes are drawn and which ways are
 * open, while the editor draws them all. The node's id serves both for its flag and for finding
 * the exit of its place.
 */
#include "code/field/MapNode.h"

#include "code/data/GameData.h"
#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/data/world/World.h"
#include "code/field/ArrowKeys.h"
#include "code/field/Field.h"
#include "code/field/WorldMapTrans.h"
#include "code/gui/widgets/Glow.h"
#include "code/utils/Assets.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr double GLOW_OPACITY = 0.5;
constexpr double GLOW_PULSE = 0.5;

/// Stands for the step before a path's first and after its last.
constexpr char PATH_END = '-';

/// The picture for a tile of a path, chosen by the step onto it and the step off it.
struct Piece {
    // Both keys name the same piece, met from either end: a path that goes N then E is, walked
    // back, W then S.
    std::string_view steps;
    std::string_view stepsBack;
    std::string_view picture;
    double degrees;
};

// clang-format off
constexpr Piece PIECES[] = {
    {"EE", "WW", "mapPath",         0},
    {"NN", "SS", "mapPath",        90},
    {"NE", "WS", "mapPathCorner",   0},
    {"ES", "NW", "mapPathCorner",  90},
    {"SW", "EN", "mapPathCorner", 180},
    {"WN", "SE", "mapPathCorner", 270},
    {"-N", "S-", "mapPathNub",      0},
    {"-E", "W-", "mapPathNub",     90},
    {"-S", "N-", "mapPathNub",    180},
    {"-W", "E-", "mapPathNub",    270},
};
// clang-format on

Tile stepOfLetter(char letter) {
    const auto way = facingOfLetter(letter);
    // A path end has no facing and so gives a zero step, which lets `drawPath` start on the node's
    // own tile.
    return way ? stepOf(*way) : Tile{};
}

char reversedLetter(char letter) {
    const auto way = facingOfLetter(letter);
    return way ? letterOf(opposite(*way)) : letter;
}

bool isUnlocked(const FieldObject& node) {
    return GameData::hasCleared(MapNode::unlockFlag(node.id));
}

} // namespace

std::string MapNode::unlockFlag(std::string_view nodeId) {
    return fmt::format("MAPNODE_{}", nodeId);
}

MapNode::MapNode(std::string id, int type, std::string path, Tile tile)
    : FieldObject(tile, "Map node"), type(type), path(std::move(path)) {
    this->id = std::move(id);
    mass = {};
}

std::shared_ptr<MapNode> MapNode::fromXML(const XmlElement& xml) {
    std::string path = xml.attribute("path");
    // Each letter left in the path has a facing, so that it stands for exactly one tile when the
    // path is measured, reversed or walked.
    if (std::erase_if(path, [](char letter) { return !facingOfLetter(letter); }) > 0) {
        Log::warn("The path of the map node {} holds letters other than N, E, S and W", xml.attribute("id"));
    }
    return std::make_shared<MapNode>(xml.attribute("id"), xml.integer("type"), std::move(path), tileOf(xml));
}

XmlElement MapNode::toXML() const {
    return FieldObject::toXML().set("type", type).set("path", path);
}

std::shared_ptr<FieldObject> MapNode::clone() const {
    // The copy does not keep the id, which would tie it to the same flag and the same exit.
    return drawn<MapNode>("NEWNODE", type, path, coords);
}

// With an empty path this is the node's own tile, so the node then counts as its own neighbour.
Tile MapNode::endPoint() const {
    Tile end = coords;
    for (const char letter : path) {
        end = end + stepOfLetter(letter);
    }
    return end;
}

std::string MapNode::reversedPath() const {
    std::string back(path.rbegin(), path.rend());
    // Reversing the order is not enough, as each step must also turn round: "EEN" becomes "NEE"
    // and then "SWW".
    std::ranges::transform(back, back.begin(), reversedLetter);
    return back;
}

bool MapNode::leadsToUnlocked() const {
    const auto next = room->findAt<MapNode>(endPoint());
    return next && isUnlocked(*next);
}

std::optional<std::string> MapNode::attemptMove(Facing way) const {
    if (path.starts_with(letterOf(way))) {
        // When its own path begins that way, the answer is final: with a locked end the way is
        // closed, and no other node's path is tried.
        return leadsToUnlocked() ? std::optional(path) : std::nullopt;
    }
    for (const auto& thing : room->things) {
        const auto* other = dynamic_cast<const MapNode*>(thing.get());
        // Here the far end is the other node itself, so its flag is the one that must be set.
        if (other && other->endPoint() == coords && isUnlocked(*other) &&
            other->reversedPath().starts_with(letterOf(way))) {
            return other->reversedPath();
        }
    }
    return std::nullopt;
}

std::shared_ptr<WorldMapTrans> MapNode::findDest() const {
    for (const auto& place : Field::world->allRooms()) {
        // Exits on the world map itself are passed over, and the first match elsewhere wins, so an
        // id should belong to one place only.
        if (auto exit = place->area->name == Area::WORLD_MAP ? nullptr : place->find<WorldMapTrans>(id)) {
            return exit;
        }
    }
    return nullptr;
}

void MapNode::draw() {
    removeChildren();
    glow_.reset();
    const std::string picture = fmt::format("mapNode{}", type);
    if (EditorMode::EDITOR_MODE) {
        // In the editor the path is a child of the node and starts at its origin. In play it goes
        // into the room's layer of lines, and so starts at the node's tile.
        drawPath(*this, {});
        add(Assets::guimg(picture));
        return;
    }
    if (!room || !room->mapLines() || !isUnlocked(*this)) {
        return;
    }
    if (!room->findAt<MapNode>(endPoint())) {
        Log::warn("The path of the map node {} ends on no node", id);
    } else if (leadsToUnlocked()) {
        drawPath(*room->mapLines(), coords);
    }
    // An unlocked junction still draws its path above, but gets neither picture nor glow.
    if (type != HIDDEN) {
        add(Assets::guimg(picture));
        glow_ = add(Assets::guimg(picture + "Glow"));
    }
}

void MapNode::drawPath(Container& layer, Tile start) const {
    // The path "NE" becomes "-NE-" and is read as the pairs "-N", "NE" and "E-": a nub on the
    // node's tile, a corner one tile on and a nub on the last.
    const std::string steps = PATH_END + path + PATH_END;
    Tile tile = start;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        tile = tile + stepOfLetter(steps[i]);
        const std::string key = steps.substr(i, 2);
        const Piece* piece =
            std::ranges::find_if(PIECES, [&key](const Piece& row) { return row.steps == key || row.stepsBack == key; });
        // A pair without a picture, such as "NS" or the "--" of an empty path, leaves its tile
        // bare; the walk along the path goes on.
        if (piece == std::end(PIECES)) {
            continue;
        }
        constexpr Point MIDDLE{Screen::TILESIZE / 2.0, Screen::TILESIZE / 2.0};
        const auto image = layer.add(Assets::guimg(piece->picture));
        // The piece turns about its middle, so the pivot is put there and the position is that of
        // the tile's middle too.
        image->pivot = MIDDLE;
        image->moveTo(MIDDLE.x + tile.x * Screen::TILESIZE, MIDDLE.y + tile.y * Screen::TILESIZE);
        image->rotation = toRadians(piece->degrees);
    }
}

void MapNode::update() {
    if (glow_) {
        glow_->setAlpha(Glow::glow(GLOW_OPACITY, GLOW_PULSE));
    }
}

bool MapNode::editorKey(const KeyEvent& event) {
    const auto way = facingOfArrow(event.keyCode);
    if (event.keyCode == KeyCode::SHIFT) {
        type = (type + 1) % TYPES;
    } else if (!way) {
        // An arrow against the last step takes that step back: W turns "NE" into "N", while E
        // turns it into "NEE".
        return false;
    } else if (path.ends_with(letterOf(opposite(*way)))) {
        path.pop_back();
    } else {
        path += letterOf(*way);
    }
    draw();
    return true;
}

} // namespace nl
