#pragma once

#include "code/data/world/Tile.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Room;
struct XmlElement;

/// A place in the world: rooms laid out on a square grid of cells, whose edges lead into one another.
class Area : public std::enable_shared_from_this<Area> {
public:
    static constexpr int NUM_ROOMS = 6;
    static constexpr std::string_view WORLD_MAP = "World Map";
    static constexpr std::string_view BATTLE_BACKDROPS = "BATTLEBGS";

    static constexpr bool onGrid(Tile cell) {
        return cell.x >= 0 && cell.x < NUM_ROOMS && cell.y >= 0 && cell.y < NUM_ROOMS;
    }

    Area();
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    ~Area();

    /// Null when the element is not an `area`.
    static std::shared_ptr<Area> fromXML(const XmlElement& xml);
    XmlElement toXML() const;

    /// The room that covers a cell, or null. Its `tmpOffset` then says which of its own cells that is.
    std::shared_ptr<Room> getRoomAt(int x, int y) const;

    /// To be called after a room was added, moved or deleted.
    void remakeRoomGrid();

    std::shared_ptr<Room> findRoom(std::string_view roomId) const;
    std::shared_ptr<Room> findRoomByName(std::string_view roomName) const;

    std::string name = "AREA";
    std::string id;
    std::vector<std::shared_ptr<Room>> rooms;

private:
    struct Cell {
        std::weak_ptr<Room> room;
        Tile within;
    };

    std::array<std::array<Cell, NUM_ROOMS>, NUM_ROOMS> roomGrid_;
};

} // namespace nl
