#pragma once

#include "platform/display/Container.h"

#include <memory>
#include <string>

// The parts of the field's interface that lie a layer above it. The makers are defined in code/gui/field/FieldGui.cpp.

namespace nl {

class Field;
class FieldObject;
class Panel;
struct Touch;

/// Turns the gestures of a party that is free to walk into steps and button presses.
class Joypad {
public:
    virtual ~Joypad() = default;

    virtual void touchDown(const Touch& touch) = 0;
    virtual void touchMoved(const Touch& touch) = 0;
    virtual void touchUp(const Touch& touch) = 0;
    virtual void update() = 0;

    /// Forgets the gesture, so that the finger must come down again.
    virtual void clear() = 0;
};

/// The vortices that rise over a haunted room, and the meter that popping them fills.
class VortexLayer : public Container {
public:
    /// The field has entered a room with that encounter group; empty for none.
    virtual void enterRoom(const std::string& group) = 0;

    /// The stages of a frame, in order. The second answers whether a vortex at the top started its battle.
    virtual void stepVortices() = 0;
    virtual bool startPendingBattle() = 0;
    virtual void stepMeter() = 0;
    virtual void spawn() = 0;

    /// Pops the topmost vortex under a point of the screen; false when there is none.
    virtual bool popAt(Point point) = 0;

    virtual void fadeBlobs(bool permanent) = 0;
    virtual void removeBlobs() = 0;
    virtual void resetBlobCounter(bool full) = 0;
    virtual void endBattle(bool scripted) = 0;
};

/// The strip of buttons that slides down over the field. It lays itself on the field and takes itself off.
class QuickMenu : public Container {
public:
    virtual void toggle() = 0;
    virtual void update() = 0;
    virtual void tap(const Touch& touch) = 0;
    virtual void touchDown(const Touch& touch) = 0;
    virtual void touchUp(const Touch& touch) = 0;
    /// Takes itself off at once, save screen and all, for something that has begun over the field.
    virtual void putAway() = 0;

    /// From its opening until it has slid out again, it holds the field and takes all its touches.
    bool active = false;
};

std::unique_ptr<Joypad> makeJoypad(Field& field);
std::shared_ptr<VortexLayer> makeVortexLayer(Field& field);
std::shared_ptr<QuickMenu> makeQuickMenu(Field& field);

/// The list of the party's chats.
std::shared_ptr<Panel> makeChatPopup();

/// A flower's puzzle, or a tag over `from` that names a poem fragment or, with `gotZodediv`, an item.
std::shared_ptr<Panel> makePoemPopup(const std::string& id, std::shared_ptr<FieldObject> from, bool gotZodediv = false);

} // namespace nl
