#pragma once

#include "tools/drive/walkthrough/Routes.h"

#include <memory>
#include <string>

namespace nl {

class Driver;
class Fighter;
class Reader;

/// Takes the party about with the arrow keys, reading the scenes and fighting the vortices that it meets on the way.
class Walker {
public:
    Walker(Driver& driver, Reader& reader, Fighter& fighter) : driver_(driver), reader_(reader), fighter_(fighter) {}

    /// To the room of that name, wherever it is.
    void goTo(const std::string& roomName);
    /// To a tile of this room.
    void walkTo(Tile tile);
    /// Onto a trigger: onto the nearest, where several share its id.
    void stepOn(const std::shared_ptr<FieldObject>& trigger);
    /// Up to a thing, to face it and press the action button. What that starts is left unread.
    void use(const std::shared_ptr<FieldObject>& thing);

    /// Reads on, and fights any battle that no script started.
    void carryOn();

    /// The thing of this room with that id, name, kind, character or conversation's name, or at "X Y".
    static std::shared_ptr<FieldObject> thingCalled(const std::string& name);

private:
    using Goal = std::function<bool(const Routes&, Routes::Spot)>;

    void travel(const Goal& goal);
    void requireFreedom();
    /// False when the party is not where the move begins.
    bool make(const Routes::Move& move);
    void step(Facing way);
    void leaveMargin();

    Driver& driver_;
    Reader& reader_;
    Fighter& fighter_;
};

} // namespace nl
