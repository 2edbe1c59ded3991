/*
 * Declares a map decoration that is wholly described by its tile and a type number, from which
 * `draw` chooses the picture.
 */
#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// A decoration on the world map.
class MapProp : public FieldObject {
public:
    static constexpr int WYRMBONES = 0;

    explicit MapProp(int type = WYRMBONES, Tile tile = {});
    static std::shared_ptr<MapProp> fromXML(const XmlElement& xml);

    void draw() override;
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "MapProp"; }
    XmlElement toXML() const override;

    // Changing it shows only after the next `draw`.
    int type;
};

} // namespace nl
