/*
 * Places a picture on the world map by its type number, which is kept in the file and handed on to
 * copies.
 */
#include "code/field/MapProp.h"

#include "code/utils/Assets.h"
#include "platform/display/Image.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

constexpr Point BONES_CORNER{-2, -4};

} // namespace

MapProp::MapProp(int type, Tile tile) : FieldObject(tile), type(type) {
    mass = {};
}

std::shared_ptr<MapProp> MapProp::fromXML(const XmlElement& xml) {
    return std::make_shared<MapProp>(xml.integer("type"), tileOf(xml));
}

XmlElement MapProp::toXML() const {
    return FieldObject::toXML().set("type", type);
}

std::shared_ptr<FieldObject> MapProp::clone() const {
    return drawn<MapProp>(type, coords);
}

void MapProp::draw() {
    removeChildren();
    // Another number draws nothing, yet it is kept and written back by `toXML`.
    if (type == WYRMBONES) {
        add(Assets::guimg("wyrmourn", BONES_CORNER.x, BONES_CORNER.y));
    }
}

} // namespace nl
