/*
 * Collects rooms, conversations and encounter groups as XML elements and tile lists, and turns
 * them into text only when worldXml or episodeXml is called. Neither changes what was collected,
 * so a test may go on adding and write again. Rooms go to the world document, conversations and
 * encounters to the episode.
 */
#include "tests/support/TinyWorld.h"

#include "code/data/world/Area.h"
#include "code/data/world/MapString.h"
#include "code/utils/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace nl {
namespace {

constexpr int BACKDROP_TILES = 37 * 23;

} // namespace

TinyRoom& TinyRoom::put(std::string_view elements) {
    // The wrapper gives the parser a single root, so `elements` may hold several things or none.
    for (XmlElement& thing : parseXml(fmt::format("<things>{}</things>", elements)).children) {
        things.add(std::move(thing));
    }
    return *this;
}

TinyRoom& TinyRoom::set(std::string_view key, std::string_view value) {
    attributes.set(key, value);
    return *this;
}

TinyRoom& TinyRoom::paint(int tile, Tile first, Tile last) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // Tiles lie row by row, so (3, 2) is at 2 * TILES_X + 3.
            map.at(y * Screen::TILES_X + x) = tile;
        }
    }
    return *this;
}

TinyRoom& TinyWorld::room(const std::string& id, Tile cell, const std::string& area) {
    for (TinyRoom& known : rooms_) {
        if (known.attributes.attribute("id") == id) {
            // A known id wins, so the cell and area passed with it are ignored.
            return known;
        }
    }
    // A deque keeps references to earlier rooms valid as more are added at the end, which
    // WorldTest::home needs.
    TinyRoom& made = rooms_.emplace_back(TinyRoom{.area = area});
    made.attributes.set("id", id).set("name", id).set("x", cell.x).set("y", cell.y).set("width", 1).set("height", 1);
    made.map.resize(area == Area::BATTLE_BACKDROPS ? BACKDROP_TILES : Screen::TILES_X * Screen::TILES_Y);
    return made;
}

void TinyWorld::conv(std::string_view name, std::string_view nodes) {
    XmlElement& conv = convs_.add(XmlElement("conv")).set("name", name).set("id", name);
    conv.add(parseXml(fmt::format("<node><nodes>{}</nodes></node>", nodes)));
}

void TinyWorld::encounters(std::string_view id, std::string_view list) {
    encounters_.add(XmlElement("encounter")).set("id", id).set("list", list);
}

std::string TinyWorld::worldXml() const {
    XmlElement world("world");
    std::vector<XmlElement>& areas = world.set("name", "WORLD").add(XmlElement("areas")).children;
    for (const TinyRoom& room : rooms_) {
        // Rooms are grouped by area, in the order in which the areas first appear.
        auto area = std::ranges::find(areas, room.area, [](const XmlElement& known) { return known.attribute("id"); });
        if (area == areas.end()) {
            area = areas.insert(areas.end(), XmlElement("area").set("name", room.area).set("id", room.area));
            area->add(XmlElement("rooms"));
        }
        // The first child is the rooms element added when the area was made.
        XmlElement& written = area->children.front().add(room.attributes);
        written.add(XmlElement("map")).set("tileset", room.tileset).text = encodeMap(room.map);
        written.add(room.things);
    }
    return writeXml(world);
}

std::string TinyWorld::episodeXml(int number) const {
    XmlElement episode("episode");
    episode.set("name", "Test").set("number", number).set("startingParty", party);
    episode.add(convs_);
    episode.add(encounters_);
    return writeXml(episode);
}

} // namespace nl
