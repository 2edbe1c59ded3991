#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// A sign that shows tutorial tips.
class Signpost : public FieldObject {
public:
    explicit Signpost(Tile tile = {}, std::string tip = "");
    static std::shared_ptr<Signpost> fromXML(const XmlElement& xml);

    void draw() override;
    bool interact() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    bool episodeSpecific() const override { return false; }
    std::string_view className() const override { return "Signpost"; }
    XmlElement toXML() const override;

    /// Tip codes, separated by blanks.
    std::string tip;
};

} // namespace nl
