#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Area;
class Room;
struct XmlElement;

/// The geography that every episode is laid over. Its file is laid out in docs/world-files.md.
class World {
public:
    /// The world made last, for as long as it lives. Episodes put their things into this one.
    static inline World* current = nullptr;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Null when the element is not a `world`.
    static std::shared_ptr<World> fromXML(const XmlElement& xml);

    /// A fresh copy of the packaged world; null when the data folders hold none.
    static std::shared_ptr<World> loadEmbedded();

    XmlElement toXML() const;

    std::shared_ptr<Area> findArea(std::string_view areaId) const;
    std::shared_ptr<Area> findAreaByName(std::string_view areaName) const;

    /// The rooms of every area, in order.
    std::vector<std::shared_ptr<Room>> allRooms() const;

    std::string name = "WORLD";
    std::vector<std::shared_ptr<Area>> areas;
};

} // namespace nl
