#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// A stone bud that opens to the poem of the species whose id it bears.
class PoemFlower : public FieldObject {
public:
    explicit PoemFlower(Tile tile = {});
    static std::shared_ptr<PoemFlower> fromXML(const XmlElement& xml);

    void draw() override;
    bool interact() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "PoemFlower"; }
};

} // namespace nl
