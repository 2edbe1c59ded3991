// How the editor shares the mouse and the keys among painting, dragging and its pop-ups.

#include "code/editor/Editor.h"

#include "code/data/world/Room.h"
#include "code/editor/DrawingArea.h"
#include "code/editor/EditorFiles.h"
#include "code/editor/Grid.h"
#include "code/editor/GridBox.h"
#include "code/editor/selectors/ObjectEditor.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Key.h"
#include "code/utils/Screen.h"
#include "platform/runtime/Numbers.h"

namespace nl {
namespace {

/// How many tiles from its own a thing was grabbed.
Tile tilesOf(Point grab) {
    const Point tiles = grab * (1.0 / Screen::TILESIZE);
    // Above the thing's origin the hold is rounded: -0.7 of a tile counts as -1, and -0.3 as 0.
    return {toInt(tiles.x), grab.y > 0 ? toInt(tiles.y) : roundToInt(tiles.y)};
}

/// Scripts need things that wait beside a room, so only one that is dropped beyond a corner is thrown away.
bool isBeyondCorner(const Room& room, Tile tile) {
    // Both axes must be out: {-1, -1} is thrown away, while {-1, 3} is kept in a room more than
    // three tiles high.
    return (tile.x < 0 || tile.x > room.TILES_X()) && (tile.y < 0 || tile.y > room.TILES_Y());
}

} // namespace

void Editor::update() {
    EditorFiles::update();
    if (selector) {
        selector->update();
    }
    if (dragging_) {
        // Taking off the grab point keeps the thing from jumping so that its origin lies under the
        // pointer.
        dragging_->moveTo(darea->fromScreen(Director::touchLastPos) - dragOffset_);
    }
    if (draggingRoom_) {
        const Point middle{draggingRoom_->width() / 2, draggingRoom_->height() / 2};
        draggingRoom_->moveTo(grid->fromScreen(Director::touchLastPos) - middle);
    }
}

// A draggable thing takes the press first, then a room's box. The room view and the backdrop come
// last, and paint only while no pop-up is open.
void Editor::touchDown(const Touch& touch) {
    Node* touched = nodeAt(*this, touch.position);
    if (const auto thing = nearest<FieldObject>(touched); tappable.contains(thing)) {
        pressUsed_ = true;
        pressThing(thing, touch);
    } else if (const auto box = nearest<GridBox>(touched)) {
        // `pressUsed_` stays false, since a press on a box may yet prove to be a tap.
        touchedRoom_ = box;
    } else if (!selector && (touched == backdrop_.get() || nearest<DrawingArea>(touched))) {
        pressUsed_ = true;
        // `draw` finds its tile from this position, so it must be that of the press.
        Director::touchLastPos = touch.position;
        darea->draw();
    }
}

void Editor::pressThing(std::shared_ptr<FieldObject> thing, const Touch& touch) {
    const bool copying = Key::isDown(Key::SHIFT);
    if (!copying && Key::isDown(Key::CONTROL)) {
        if (thing->edit()) {
            showSelector(std::make_shared<ObjectEditor>(thing));
        }
        return;
    }
    if (!room) {
        return;
    }
    // Read before `room->add` below, since having no room is what marks a thing as coming from a
    // pop-up.
    const bool fromPopUp = thing->room == nullptr;
    // Measured while the thing still lies where it was pressed, before its pop-up is closed.
    dragOffset_ = touch.locationIn(*thing);
    dragging_ = copying ? makeDraggable(thing->clone()) : thing;
    if (fromPopUp) {
        removeSelector();
    }
    if (!darea->showsRoom()) {
        darea->setup();
    }
    if (dragging_->room == nullptr) {
        room->add(dragging_);
    }
}

void Editor::touchMoved(const Touch& /*touch*/, Point /*by*/) {
    if (touchedRoom_) {
        // `touchedRoom_` is kept as well, for `tap` to find the box that was pressed.
        draggingRoom_ = touchedRoom_;
    } else if (!selector && darea->drawing) {
        darea->draw();
    }
}

// Must run before `touchUp`, which clears the fields that tell a tap from a drag.
void Editor::tap(const Touch& touch) {
    // A hand that shakes while it clicks a room's box has still clicked it.
    if (pressUsed_ || (draggingRoom_ && grid->coords() != Tile{draggingRoom_->room->x, draggingRoom_->room->y})) {
        return;
    }
    Node* touched = touchedRoom_ ? touchedRoom_.get() : nodeAt(*this, touch.position);
    // A button within a pop-up comes before the pop-up itself; a tap on neither closes the pop-up.
    if (const auto responder = nearest<Tappable>(touched)) {
        responder->tap(touch);
    } else if (nearest<EditorSelector>(touched)) {
        selector->tap(touch);
    } else {
        removeSelector();
    }
}

void Editor::touchUp(const Touch& /*touch*/) {
    if (dragging_) {
        dropThing();
    } else if (draggingRoom_) {
        grid->reposition(*draggingRoom_);
    }
    dragging_.reset();
    draggingRoom_.reset();
    touchedRoom_.reset();
    darea->drawing = false;
    pressUsed_ = false;
}

void Editor::dropThing() {
    // With the pointer on {5, 4} and a hold one tile right of the origin, the thing lands on {4,
    // 4}.
    const Tile landing = darea->coords() - tilesOf(dragOffset_);
    dragging_->reposition(landing);
    if (isBeyondCorner(*room, landing)) {
        room->remove(dragging_);
    }
    room->sortDepths();
}

void Editor::keyDown(const KeyEvent& event) {
    // The pop-up is asked first, and the dragged thing only if that declines. A key that either
    // uses goes no further.
    if ((selector && selector->reactToKey(event)) || (dragging_ && dragging_->editorKey(event))) {
        return;
    }
    if (event.keyCode == Key::U && room) {
        std::ranges::fill(room->map, tile);
        darea->setup();
    } else if (event.keyCode == Key::ESCAPE) {
        removeSelector();
    }
}

void Editor::wheel(int notches) {
    if (selector) {
        selector->wheel(notches);
    }
}

} // namespace nl
