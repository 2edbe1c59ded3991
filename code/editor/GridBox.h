#pragma once

#include "code/editor/Tappable.h"

namespace nl {

class Room;

/// One room on the area's grid.
class GridBox : public Tappable {
public:
    const std::shared_ptr<Room> room;

    explicit GridBox(std::shared_ptr<Room> shown);

    /// Chooses the room, or with Delete held removes it with all that it holds.
    void tap(const Touch& touch) override;
};

} // namespace nl
