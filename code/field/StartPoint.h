#pragma once

#include "code/field/Waypoint.h"

namespace nl {

/// Where the party stands when an episode begins.
class StartPoint : public Waypoint {
public:
    static constexpr Rgb MARKER_COLOUR = 0x44FFAA;

    explicit StartPoint(Tile tile = {}, Facing dir = Facing::S);
    static std::shared_ptr<StartPoint> fromXML(const XmlElement& xml);

    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "StartPoint"; }
};

} // namespace nl
