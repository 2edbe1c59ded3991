#pragma once

#include "code/data/world/Architecture.h"
#include "code/data/world/FieldObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

class Area;
class RoomView;

/// A map of tiles with the things placed on it. Room.cpp holds the model and its file form, RoomDrawing.cpp what a
/// room does while it is shown.
class Room : public std::enable_shared_from_this<Room> {
public:
    /// The most tiles by which the edge is repeated outward to fill a large screen.
    static constexpr int MAX_MARGIN = 10;

    /// A tint for the next room drawn, used once; empty for none.
    static inline std::string usingAmbience;

    explicit Room(Area* area, int x = 0, int y = 0, int width = 1, int height = 1, int tileset = 0);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room();

    static std::shared_ptr<Room> fromXML(const XmlElement& xml, Area* area);
    XmlElement toXML() const;

    /// Appends the things that an element's children describe.
    void readThings(const XmlElement& list);

    /// The size of one cell. Battle backdrops are larger than other rooms.
    int TILES_X() const;
    int TILES_Y() const;

    /// Outside the room, the nearest tile inside it answers; so it is with walls.
    int getTile(int column, int row) const;
    int getWall(int column, int row);
    bool walkable(int column, int row);
    void setWall(int column, int row, int value);
    void recalculateWalls();
    bool withinBounds(int column, int row, Tile allowance = {}) const;
    bool isTileSoft(Tile tile) const;

    /// The first thing with that id that appears now; null when there is none, or when it is of another kind.
    template <class Kind = FieldObject>
    std::shared_ptr<Kind> find(std::string_view thingId) const {
        return std::dynamic_pointer_cast<Kind>(firstAppearing(thingId));
    }

    /// The things of a kind that cover a tile, whether or not they appear.
    template <class Kind = FieldObject>
    std::vector<std::shared_ptr<Kind>> findAllAt(Tile tile) const {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& thing : things) {
            if (auto match = thing->standsOn(tile) ? std::dynamic_pointer_cast<Kind>(thing) : nullptr) {
                found.push_back(std::move(match));
            }
        }
        return found;
    }

    template <class Kind = FieldObject>
    std::shared_ptr<Kind> findAt(Tile tile) const {
        const auto found = findAllAt<Kind>(tile);
        return found.empty() ? nullptr : found.front();
    }

    /// Whom a script means by "PC", "this" or a character id. Only "this" can be something other than an `NPC`.
    template <class Kind = FieldObject>
    std::shared_ptr<Kind> findPerson(std::string_view person) const {
        return std::dynamic_pointer_cast<Kind>(personNamed(person));
    }

    /// Builds a new `display` and answers it. `justTiles` leaves out everything but the still terrain.
    std::shared_ptr<Container> draw(bool justTiles = false);

    /// Takes the drawing down.
    void clear();

    /// The columns and rows of repeated edge tiles drawn on each side.
    Tile offset() const;

    /// Changes the map and, on a drawn room, the picture. Unflatten `terrain()` first to see it.
    void setTile(int column, int row, int tile);

    /// Layers of the drawing, null while there is none. Map nodes draw their paths on the map lines.
    Container* terrain() const;
    Container* mapLines() const;

    /// Shows a thing on the drawn room; with `push` it also joins `things`.
    void add(const std::shared_ptr<FieldObject>& thing, bool push = true);

    /// With `forGood` it stays away for the rest of the episode. Null does nothing.
    void remove(std::shared_ptr<FieldObject> thing, bool forGood = false);

    /// Lets go of the things that are gone for good, which a loaded game's rooms hold until they are first drawn.
    void dropRemovedThings();

    /// Takes a thing off the room to be carried into another, so that a move which it is making goes on.
    void lift(std::shared_ptr<FieldObject> thing);

    void sortDepths();
    void setAmbience(std::string_view ambienceName);
    void playMusic() const;

    /// What the tile has to say, if anything.
    const Pages* flavourAt(Tile tile) const;
    /// Shows what the tile has to say; false when it has nothing.
    bool examineTile(Tile tile);
    void dummyTalk(Tile tile, const Pages& pages);

    /// One frame of every thing.
    void update();

    std::string id;
    std::string name;
    /// Kept by the area, which clears it when it goes.
    Area* area;
    /// Its top-left cell on the area's grid, and its size in cells.
    int x;
    int y;
    int width;
    int height;
    int tileset;
    /// Tile numbers, row by row.
    std::vector<int> map;
    /// The order counts: lookups and the trigger sweep take the first match.
    std::vector<std::shared_ptr<FieldObject>> things;
    /// The id of the episode's encounter group that haunts the room; empty for none.
    std::string encounters;
    /// Each a list of lines, "value" or "condition:value"; the first that holds is used.
    std::string music;
    std::string fixedAmbience;
    Rgb ambience = WHITE;
    Tile tmpOffset;
    std::shared_ptr<Container> display;

private:
    std::shared_ptr<FieldObject> firstAppearing(std::string_view thingId) const;
    std::shared_ptr<FieldObject> lastFigureOf(std::string_view character) const;
    std::shared_ptr<FieldObject> personNamed(std::string_view person) const;

    /// The size of the whole map.
    Tile size() const;
    bool contains(Tile tile) const;
    Tile clampedToCell(Tile tile) const;
    std::size_t nearestIndex(Tile tile) const;

    RoomView* view() const;
    void chooseTint();
    void drawThings();

    /// Empty until first needed.
    std::vector<int> walls_;
};

} // namespace nl
