#pragma once

#include "code/data/world/FieldObject.h"

#include <vector>

namespace nl {

/// Doors that share an id form a ring, each leading to the next. The id "LOCKED" leads nowhere, and ":exit", ":next"
/// and ":vhsite" lead to the title, the next episode and the maker's web site.
class Door : public FieldObject {
public:
    static constexpr int NUM_DOORS = 6;
    /// The type that only the editor draws.
    static constexpr int INVISIBLE = 4;

    /// Every door of the world, in its order.
    static inline std::vector<std::weak_ptr<Door>> CACHE;
    static void findDoors();

    explicit Door(int type = 0, Tile tile = {});
    static std::shared_ptr<Door> fromXML(const XmlElement& xml);

    void draw() override;
    bool interact() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    bool episodeSpecific() const override { return false; }
    std::string_view className() const override { return "Door"; }
    XmlElement toXML() const override;

    int type;

private:
    std::shared_ptr<const Door> nextInRing() const;
    void arriveHere() const;
};

} // namespace nl
