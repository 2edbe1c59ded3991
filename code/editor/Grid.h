#pragma once

#include "code/data/world/Tile.h"
#include "platform/display/Container.h"

namespace nl {

class GridBox;

/// The editor's current area as a small map of its rooms, in the corner of the screen.
class Grid : public Container {
public:
    /// Pixels a cell.
    static constexpr int ROOM_SIZE = 6;

    Grid();

    void refresh();
    /// The cell under the mouse, which may lie outside the grid.
    Tile coords() const;
    /// Moves the box's room to that cell, if it is on the grid.
    void reposition(const GridBox& box);

private:
    void createRoom();

    std::shared_ptr<Container> boxes_;
};

} // namespace nl
