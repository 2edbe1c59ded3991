#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// An invisible tile that starts its conversation when the leader acts on it, before anything else that stands there.
class ExamineSpot : public FieldObject {
public:
    explicit ExamineSpot(Tile tile = {}, std::string id = "", std::string conv = "");
    static std::shared_ptr<ExamineSpot> fromXML(const XmlElement& xml);

    void draw() override;
    bool solid() const override { return false; }
    bool interact() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "ExamineSpot"; }
};

} // namespace nl
