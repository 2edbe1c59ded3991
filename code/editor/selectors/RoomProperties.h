#pragma once

#include "code/editor/EditorSelector.h"

namespace nl {

class Room;

/// The box that edits a room's name, encounter group, music and ambience.
class RoomProperties : public EditorSelector {
public:
    explicit RoomProperties(std::shared_ptr<Room> room) : room_(std::move(room)) {}

private:
    void build() override;

    std::shared_ptr<Room> room_;
};

} // namespace nl
