#pragma once

#include "code/data/world/Tile.h"
#include "platform/xml/Xml.h"

#include <deque>
#include <string>
#include <vector>

namespace nl {

/// A one-cell room of a `TinyWorld`. It starts as open ground.
struct TinyRoom {
    /// A tile that blocks the way; on tileset 0 it is a bush with something to say.
    static constexpr int WALL = 100;

    /// Adds things, written as in the files: `<NPC id="ann" X="3" Y="4" type="enki" conv="hello"/>`.
    TinyRoom& put(std::string_view elements);

    /// Sets an attribute such as "music", "enc" or "fixedAmbience".
    TinyRoom& set(std::string_view key, std::string_view value);

    /// Sets a tile, or all those of the rectangle that ends at `last`.
    TinyRoom& paint(int tile, Tile at) { return paint(tile, at, at); }
    TinyRoom& paint(int tile, Tile first, Tile last);

    std::string area;
    int tileset = 0;
    XmlElement attributes{"room"};
    XmlElement things{"things"};
    std::vector<int> map = {};
};

/// Writes a world and an episode with just what a test needs. Every area, room and conversation has its name for an id.
class TinyWorld {
public:
    std::string party = "corvin:0";

    /// The room of that id, made at that cell of that area when it is first asked for.
    TinyRoom& room(const std::string& id, Tile cell = {}, const std::string& area = "Village");

    /// Adds a conversation whose top-level list is these elements: `<node words="Hello."/>`.
    void conv(std::string_view name, std::string_view nodes);

    /// Adds an encounter group such as "2_0_0 1_3".
    void encounters(std::string_view id, std::string_view list);

    std::string worldXml() const;
    std::string episodeXml(int number = 1) const;

private:
    std::deque<TinyRoom> rooms_;
    XmlElement convs_{"convs"};
    XmlElement encounters_{"encounters"};
};

} // namespace nl
