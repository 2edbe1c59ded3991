/*
 * Reads and writes an area and answers which room covers a cell. The list `rooms` shares ownership
 * of the rooms, while the grid built from it holds weak references and, for each cell, its offset
 * inside the room. `getRoomAt` trusts that grid, so a moved, resized or added room is found in its
 * new place only after `remakeRoomGrid`.
 */
#include "code/data/world/Area.h"

#include "code/data/world/Lookup.h"
#include "code/data/world/Room.h"
#include "code/utils/Misc.h"
#include "platform/xml/Xml.h"

namespace nl {

Area::Area() : id(Misc::newID()) {}

Area::~Area() {
    // Rooms are shared and may outlive the area, so their plain pointer back to it is cleared.
    for (const auto& room : rooms) {
        room->area = nullptr;
    }
}

std::shared_ptr<Area> Area::fromXML(const XmlElement& xml) {
    if (xml.name != "area") {
        return nullptr;
    }
    auto area = std::make_shared<Area>();
    area->name = xml.attribute("name");
    area->id = xml.attribute("id");
    for (const XmlElement& room : xml.childrenOf("rooms")) {
        area->rooms.push_back(Room::fromXML(room, area.get()));
    }
    area->remakeRoomGrid();
    return area;
}

XmlElement Area::toXML() const {
    XmlElement xml("area");
    XmlElement& list = xml.set("name", name).set("id", id).add(XmlElement("rooms"));
    for (const auto& room : rooms) {
        list.add(room->toXML());
    }
    return xml;
}

std::shared_ptr<Room> Area::getRoomAt(int x, int y) const {
    if (!onGrid({x, y})) {
        return nullptr;
    }
    const Cell& cell = roomGrid_[y][x];
    auto room = cell.room.lock();
    if (room) {
        // This writes to the shared room, so the offset holds only until the next lookup that hits
        // the same room.
        room->tmpOffset = cell.within;
    }
    return room;
}

void Area::remakeRoomGrid() {
    roomGrid_ = {};
    for (const auto& room : rooms) {
        for (int row = 0; row < room->height; ++row) {
            for (int column = 0; column < room->width; ++column) {
                if (onGrid({room->x + column, room->y + row})) {
                    // Where rooms overlap, the later one in the list wins. Cells off the grid are
                    // skipped: a room two wide at x 5 fills only column 5.
                    roomGrid_[room->y + row][room->x + column] = {room, {column, row}};
                }
            }
        }
    }
}

std::shared_ptr<Room> Area::findRoom(std::string_view roomId) const {
    return firstWith(rooms, &Room::id, roomId);
}

std::shared_ptr<Room> Area::findRoomByName(std::string_view roomName) const {
    return firstWith(rooms, &Room::name, roomName);
}

} // namespace nl
