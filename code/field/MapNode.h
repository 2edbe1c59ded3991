#pragma once

#include "code/data/world/FieldObject.h"

#include <optional>

namespace nl {

class WorldMapTrans;

/// A stop on the world map, with the path from it to the next. It leads to the place whose exit shares its id.
class MapNode : public FieldObject {
public:
    static constexpr int TYPES = 3;
    /// The type of a mere junction, which only the editor draws.
    static constexpr int HIDDEN = 2;

    /// The episode flag that unlocks the node of that id.
    static std::string unlockFlag(std::string_view nodeId);

    explicit MapNode(std::string id = "AREA", int type = 0, std::string path = "", Tile tile = {});
    static std::shared_ptr<MapNode> fromXML(const XmlElement& xml);

    Tile endPoint() const;
    std::string reversedPath() const;

    /// The letters to walk when an open way sets off in that direction, along its own path or back along another's.
    std::optional<std::string> attemptMove(Facing way) const;

    /// The exit by which its place is entered; null when it has no place.
    std::shared_ptr<WorldMapTrans> findDest() const;

    void draw() override;
    void update() override;
    bool editorKey(const KeyEvent& event) override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    bool episodeSpecific() const override { return false; }
    std::string_view className() const override { return "MapNode"; }
    XmlElement toXML() const override;

    int type;
    /// One of N, E, S and W for each tile.
    std::string path;

private:
    bool leadsToUnlocked() const;
    void drawPath(Container& layer, Tile start) const;

    std::shared_ptr<Image> glow_;
};

} // namespace nl
