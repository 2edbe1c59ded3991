/*
 * Reads a world from XML, writes it back and searches its areas. loadEmbedded() passes the
 * packaged element to fromXML(), which leaves each area to Area; toXML() collects them again in
 * the same order. Every world constructed, even by loading, becomes `current`.
 */
#include "code/data/world/World.h"

#include "code/data/world/Area.h"
#include "code/data/world/Lookup.h"
#include "code/gui/widgets/Director.h"
#include "platform/assets/AssetManager.h"
#include "platform/xml/Xml.h"

namespace nl {

World::World() {
    current = this;
}

World::~World() {
    // A newer world may have taken over by now, and its pointer must survive the end of this one.
    if (current == this) {
        current = nullptr;
    }
}

std::shared_ptr<World> World::fromXML(const XmlElement& xml) {
    if (xml.name != "world") {
        return nullptr;
    }
    auto world = std::make_shared<World>();
    world->name = xml.attribute("name");
    for (const XmlElement& element : xml.childrenOf("areas")) {
        // An element that gives no area is skipped, and the rest still load.
        if (auto area = Area::fromXML(element)) {
            world->areas.push_back(std::move(area));
        }
    }
    return world;
}

std::shared_ptr<World> World::loadEmbedded() {
    const std::optional<XmlElement> xml = Director::assets->xml("WORLD");
    return xml ? fromXML(*xml) : nullptr;
}

XmlElement World::toXML() const {
    XmlElement xml("world");
    xml.set("name", name);
    // Written empty; fromXML() reads neither this nor `convs`.
    xml.add(XmlElement("quests"));
    xml.add(XmlElement("convs"));
    XmlElement& list = xml.add(XmlElement("areas"));
    for (const auto& area : areas) {
        list.add(area->toXML());
    }
    return xml;
}

std::shared_ptr<Area> World::findArea(std::string_view areaId) const {
    return firstWith(areas, &Area::id, areaId);
}

std::shared_ptr<Area> World::findAreaByName(std::string_view areaName) const {
    return firstWith(areas, &Area::name, areaName);
}

std::vector<std::shared_ptr<Room>> World::allRooms() const {
    std::vector<std::shared_ptr<Room>> rooms;
    for (const auto& area : areas) {
        rooms.insert(rooms.end(), area->rooms.begin(), area->rooms.end());
    }
    return rooms;
}

} // namespace nl
