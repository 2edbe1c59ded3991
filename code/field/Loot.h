#pragma once

#include "code/data/world/FieldObject.h"

namespace nl {

/// A treasure chest, opened once an episode, that holds a totem or one line of a species' poem.
class Loot : public FieldObject {
public:
    /// The `amount` of a chest that holds the totem itself.
    static constexpr int TOTEM = 6;

    explicit Loot(std::string item = "", int amount = 0, Tile tile = {});
    static std::shared_ptr<Loot> fromXML(const XmlElement& xml);

    void draw() override;
    bool interact() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "Loot"; }
    XmlElement toXML() const override;

    /// The species.
    std::string item;
    /// `TOTEM`, or which line of the poem.
    int amount;
};

} // namespace nl
