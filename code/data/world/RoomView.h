#pragma once

#include "code/data/world/Tile.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

#include <memory>
#include <vector>

namespace nl {

class Atlas;
class FieldObject;
struct Tileset;

/// The layers of a drawn room, from the bottom up: flowing water or a mirror, the still terrain, animated tiles, the
/// world map's lines and the things.
class RoomView : public Container {
public:
    /// `size` and `margin` are in tiles. With `justTiles` only the terrain shows.
    RoomView(int tileset, Rgb tint, Tile size, Tile margin, bool justTiles);

    /// Replaces whatever was drawn at a position of the room or its margin.
    void showTile(Tile at, int tile);

    /// Puts each thing in front of those higher on the screen, with what lies on the floor beneath them all.
    void sortDepths();

    const std::shared_ptr<Container> terrain = std::make_shared<Container>();
    const std::shared_ptr<Container> mapLines = std::make_shared<Container>();
    /// Holds things alone.
    const std::shared_ptr<Container> life = std::make_shared<Container>();
    /// Null without mirror water.
    std::shared_ptr<Container> reflections;

private:
    struct Spot {
        std::shared_ptr<Node> tile;
        std::shared_ptr<Node> water;
    };

    void addMirror();
    std::shared_ptr<Node> addAnimated(int tile);
    std::shared_ptr<Node> addStill(int tile);
    std::shared_ptr<Node> addWater();
    void keepLeaderInFront();

    const Tileset* tileset_;
    const Atlas& atlas_;
    Frames waterFrames_;
    Rgb tint_;
    Tile size_;
    Tile margin_;
    std::vector<Spot> spots_;
    const std::shared_ptr<Container> water_ = std::make_shared<Container>();
    const std::shared_ptr<Container> animated_ = std::make_shared<Container>();
};

} // namespace nl
