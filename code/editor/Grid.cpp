/*
 * Shows the current area's rooms as boxes over a field of cell marks, and creates or moves rooms
 * at the cell under the pointer. The marks are built once, while refresh replaces the boxes from
 * Editor::area. After a change to the rooms, remakeRoomGrid runs first and refresh second.
 */
#include "code/editor/Grid.h"

#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/EditorSelector.h"
#include "code/editor/GridBox.h"
#include "code/gui/widgets/Director.h"
#include "code/text/Label.h"
#include "code/utils/Screen.h"
#include "platform/display/Quad.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

constexpr double SIZE = Area::NUM_ROOMS * Grid::ROOM_SIZE;
constexpr double MARGIN = 4;
constexpr double MARK_OPACITY = 0.1;
constexpr Point NAME_END{-5, 26};

} // namespace

Grid::Grid() : Container(Screen::W - SIZE - MARGIN, Screen::H - SIZE - MARGIN) {
    const auto cells = make<Tappable>(Point{}, [this] { createRoom(); });
    // Unseen, but it takes the taps that fall between the marks.
    cells->make<Quad>(0, 0, SIZE, SIZE, EditorPalette::SHADE, 0);
    for (int cell = 0; cell < Area::NUM_ROOMS * Area::NUM_ROOMS; ++cell) {
        const Point at = inRows(cell, Area::NUM_ROOMS, {ROOM_SIZE, ROOM_SIZE});
        cells->make<Quad>(at.x, at.y, ROOM_SIZE - 1, ROOM_SIZE - 1, EditorPalette::SHADE, MARK_OPACITY);
    }
    // Made after the cells, the boxes lie on top and get a tap before the empty grid does. A
    // container of their own lets refresh clear them without losing the marks.
    boxes_ = make<Container>();
    refresh();
}

void Grid::refresh() {
    boxes_->removeChildren();
    visible = Editor::area != nullptr;
    if (!visible) {
        return;
    }
    for (const auto& room : Editor::area->rooms) {
        boxes_->make<GridBox>(room);
    }
    const auto label = boxes_->make<Label>(Editor::area->name, NAME_END.x, NAME_END.y, Screen::W, WHITE);
    // Shifts the label left by its measured width, so that names of any length end at the same x.
    label->x -= label->textWidth;
}

Tile Grid::coords() const {
    const Point point = fromScreen(Director::touchLastPos);
    // A point 20 across and 8 down lies in cell 3, 1, as cells are 6 wide.
    return {toInt(point.x / ROOM_SIZE), toInt(point.y / ROOM_SIZE)};
}

void Grid::createRoom() {
    if (const Tile cell = coords(); Area::onGrid(cell)) {
        // There is an area here because refresh hides the grid when there is none.
        Area& area = *Editor::area;
        area.rooms.push_back(std::make_shared<Room>(&area, cell.x, cell.y, 1, 1, Editor::tileset));
        area.remakeRoomGrid();
        refresh();
    }
}

void Grid::reposition(const GridBox& box) {
    if (const Tile cell = coords(); Area::onGrid(cell)) {
        box.room->x = cell.x;
        box.room->y = cell.y;
    }
    // Also runs after a drop outside the grid: the room keeps its old cell, and the rebuilt box
    // appears there again.
    Editor::area->remakeRoomGrid();
    refresh();
}

} // namespace nl
