#pragma once

#include "code/data/Stats.h"
#include "code/data/world/Tile.h"

#include <vector>

namespace nl {

class FieldObject;
class Node;

/// Everyone and everything that the editor offers to choose from.
class Cast {
public:
    struct Group {
        std::string_view heading;
        std::vector<std::shared_ptr<FieldObject>> things;
    };

    /// What the object palette shows: one thing of each sort, under headings. `buildList` makes it afresh.
    static inline std::vector<Group> OBJECTS;

    static void buildList();
    /// Every character in every variation, in the roster's order.
    static std::vector<CastRef> everyone();
    /// A standing figure whose tile is at the origin; a question mark for someone whom the roster lacks.
    static std::shared_ptr<Node> figure(const CastRef& who, Facing facing = Facing::S);
};

} // namespace nl
