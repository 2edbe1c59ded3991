/*
 * Shows the room being edited and paints on it. `setup` fills the view from the editor's static
 * state, and having children is what counts as showing a room, so `draw` does nothing until
 * `setup` has run with a room chosen.
 */
#include "code/editor/DrawingArea.h"

#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/data/world/Tileset.h"
#include "code/editor/AutoTerrain.h"
#include "code/editor/Editor.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr double VIEW_SCALE = 0.5;
constexpr double NEIGHBOUR_OPACITY = 0.2;

} // namespace

DrawingArea::DrawingArea() : Container(Screen::W / 4, Screen::H / 4) {
    setScale(VIEW_SCALE);
}

void DrawingArea::setup() {
    removeChildren();
    if (!Editor::room) {
        return;
    }
    Room& room = *Editor::room;
    const Point cell{1.0 * Editor::offset.x * room.TILES_X(), 1.0 * Editor::offset.y * room.TILES_Y()};
    add(room.draw())->moveTo(cell * -Screen::TILESIZE);
    addNeighbours();
    Tileset::setupSheet(room.tileset);
}

void DrawingArea::addNeighbours() {
    const Room& room = *Editor::room;
    for (const Facing side : {Facing::W, Facing::E, Facing::N, Facing::S}) {
        const Tile step = stepOf(side);
        const Tile cell = Tile{room.x, room.y} + Editor::offset + step;
        // A room can span several cells, so the next cell may belong to this same room, which is
        // no neighbour.
        if (const auto neighbour = room.area->getRoomAt(cell.x, cell.y); neighbour && neighbour != Editor::room) {
            const auto preview = neighbour->draw(/*justTiles=*/true);
            preview->moveTo(step.x * Screen::W, step.y * Screen::H);
            preview->setAlpha(NEIGHBOUR_OPACITY);
            insert(preview, 0);
        }
    }
}

Tile DrawingArea::coords() const {
    const Point tiles = fromScreen(Director::touchLastPos) * (1.0 / Screen::TILESIZE);
    // Floored, so that half a tile left of the room gives -1, which is out of bounds, and not 0.
    return {toInt(std::floor(tiles.x)), toInt(std::floor(tiles.y))};
}

void DrawingArea::draw() {
    if (!showsRoom()) {
        return;
    }
    Room& room = *Editor::room;
    const Tile at = coords();
    const bool picking = Key::isDown(Key::CONTROL);
    // Set before the bounds check, so a stroke may begin outside the room and paint once it
    // enters. Ctrl begins no stroke, but does not end one either.
    drawing = drawing || !picking;
    if (!room.withinBounds(at.x, at.y)) {
        return;
    }
    if (picking) {
        Editor::SELF->setBrush(room.getTile(at.x, at.y));
        return;
    }
    // The early returns all lie above this line, so `flatten` follows each `unflatten`.
    room.terrain()->unflatten();
    if (AUTO_TERRAIN) {
        AutoTerrain(room, Editor::tile).paint(at);
    } else {
        room.setTile(at.x, at.y, Editor::tile);
    }
    room.terrain()->flatten();
}

} // namespace nl
