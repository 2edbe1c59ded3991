/*
 * Draws one room at its place on the area's grid, marks it when it is the current one, and answers
 * taps by selecting or deleting it through Editor.
 */
#include "code/editor/GridBox.h"

#include "code/data/world/Area.h"
#include "code/data/world/Room.h"
#include "code/editor/Editor.h"
#include "code/editor/EditorPalette.h"
#include "code/editor/Grid.h"
#include "code/utils/Key.h"
#include "platform/display/Quad.h"

namespace nl {
namespace {

constexpr double CELL = Grid::ROOM_SIZE;
constexpr double DOT_SIZE = 2;
constexpr double DOT_INSET = 1.5;

} // namespace

// The base class is initialised before room, so shown is read before it is moved from. The body
// must use room, as shown is empty by then.
GridBox::GridBox(std::shared_ptr<Room> shown) : Tappable({CELL * shown->x, CELL * shown->y}), room(std::move(shown)) {
    const bool current = room == Editor::room;
    const Point size{CELL * room->width, CELL * room->height};
    // A room two cells wide spans 12: this border runs from -1 to 12 and the fill above it from 0
    // to 11.
    make<Quad>(-1, -1, size.x + 1, size.y + 1, current ? EditorPalette::SEL_DARK : EditorPalette::DARK_GREY);
    make<Quad>(0, 0, size.x - 1, size.y - 1, current ? EditorPalette::SEL : EditorPalette::LIGHT_GREY);
    if (current) {
        make<Quad>(CELL * Editor::offset.x + DOT_INSET, CELL * Editor::offset.y + DOT_INSET, DOT_SIZE, DOT_SIZE,
                   EditorPalette::SEL_DARK);
    }
}

void GridBox::tap(const Touch& /*touch*/) {
    if (Editor::SELF->selector) {
        return;
    }
    if (!Key::isDown(Key::DELETE)) {
        Editor::SELF->setRoom(room);
        return;
    }
    std::erase(Editor::area->rooms, room);
    Editor::area->remakeRoomGrid();
    // Without this the deleted room would stay the one being edited.
    if (Editor::room == room) {
        Editor::room.reset();
    }
    Editor::SELF->refresh();
}

} // namespace nl
