#pragma once

#include "code/field/Waypoint.h"

namespace nl {

/// The way out of a place onto the world map, and back in. It shares its id with the place's map node.
class WorldMapTrans : public Waypoint {
public:
    static constexpr Rgb MARKER_COLOUR = 0x66AA00;

    explicit WorldMapTrans(Tile tile = {}, Facing dir = Facing::S);
    static std::shared_ptr<WorldMapTrans> fromXML(const XmlElement& xml);

    /// The leader stands here: a party that is arriving steps off, any other leaves. True when it left.
    bool warp();

    std::shared_ptr<FieldObject> clone() const override;
    bool episodeSpecific() const override { return false; }
    std::string_view className() const override { return "WorldMapTrans"; }
};

} // namespace nl
