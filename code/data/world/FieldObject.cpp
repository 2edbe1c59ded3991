/*
 * Holds what all placed things share: their tile and pixel position, the attributes in the files,
 * the condition for appearing, the footprint and the tint. `reposition` sets tile and pixels
 * together, and `resetCoords` derives the tile again from the pixels after they have changed by
 * themselves. `showTinted` remembers the image that `setAmbience` later recolours.
 */
#include "code/data/world/FieldObject.h"

#include "code/data/world/Room.h"
#include "code/data/world/Scripts.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Misc.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"
#include "platform/xml/Xml.h"

namespace nl {
namespace {

/// No file may place a thing further out, so that sums of tiles and pixels never overflow.
constexpr int FARTHEST_TILE = 10'000;

} // namespace

FieldObject::FieldObject(Tile tile, std::string displayName) : id(Misc::newID()) {
    name = std::move(displayName);
    FieldObject::reposition(tile);
}

void FieldObject::reposition(Tile tile) {
    coords = tile;
    moveTo(tile.x * Screen::TILESIZE, tile.y * Screen::TILESIZE);
}

void FieldObject::resetCoords() {
    coords = {toInt(x / Screen::TILESIZE), toInt(y / Screen::TILESIZE)};
}

void FieldObject::setAmbience() {
    if (tinted_) {
        tinted_->tint = roomTint();
    }
}

// Only the tile is carried over; the name, conversation and condition start out at their defaults.
std::shared_ptr<FieldObject> FieldObject::clone() const {
    return drawn<FieldObject>(coords);
}

// The editor shows everything, so that things whose condition fails can still be edited.
bool FieldObject::appearsNow() const {
    return EditorMode::EDITOR_MODE || appears.empty() || conditionHolds(appears);
}

XmlElement FieldObject::toXML() const {
    XmlElement xml{std::string(className())};
    xml.set("id", id).set("X", coords.x).set("Y", coords.y);
    xml.setUnlessEmpty("name", name).setUnlessEmpty("conv", conv);
    // Line breaks in a condition are stored as `|` because XML parsers turn raw ones in attributes
    // into spaces; `xmlBase` turns them back.
    xml.setUnlessEmpty("appears", replaced(appears, '\n', '|'));
    return xml;
}

void FieldObject::xmlBase(const XmlElement& xml) {
    id = xml.attribute("id");
    name = xml.attribute("name", name);
    conv = xml.attribute("conv");
    appears = replaced(xml.attribute("appears", appears), '|', '\n');
}

bool FieldObject::standsOn(Tile tile) const {
    const Tile within = tile - coords;
    // A mass of {2, 1} at (3, 4) covers (3, 4) and (4, 4). A mass of 0 counts as 1 here.
    return within.x >= 0 && within.x < std::max(mass.x, 1) && within.y >= 0 && within.y < std::max(mass.y, 1);
}

Tile FieldObject::tileOf(const XmlElement& xml) {
    return {std::clamp(xml.integer("X"), -FARTHEST_TILE, FARTHEST_TILE),
            std::clamp(xml.integer("Y"), -FARTHEST_TILE, FARTHEST_TILE)};
}

void FieldObject::showTinted(std::shared_ptr<Image> image) {
    removeChildren();
    tinted_ = add(std::move(image));
    tinted_->tint = roomTint();
}

Rgb FieldObject::roomTint() const {
    return room ? room->ambience : WHITE;
}

} // namespace nl
