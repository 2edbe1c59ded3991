#pragma once

#include "code/data/world/FieldObject.h"
#include "code/field/Freeze.h"

namespace nl {

/// An item's icon lying on a tile, for scripts to slide about. Its id is the item's.
class ItemProp : public FieldObject {
public:
    explicit ItemProp(std::string item = "SYLVAM", Tile tile = {});
    static std::shared_ptr<ItemProp> fromXML(const XmlElement& xml);

    /// Slides by so many tiles, holding one count of `Field::frozen` until it is there. No distance does nothing.
    void move(Tile tiles, bool removeAfter = false);

    void draw() override;
    void update() override;
    bool edit() const override { return true; }
    std::shared_ptr<FieldObject> clone() const override;
    std::string_view className() const override { return "ItemProp"; }
    XmlElement toXML() const override;
    void abandonMove() override;

private:
    Tile pixelsLeft_;
    bool removeAfter_ = false;
    Freeze freeze_;
};

} // namespace nl
