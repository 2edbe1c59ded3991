/*
 * Shows an item's icon and slides it by a distance kept in `pixelsLeft_`. `move` adds to that
 * distance and takes the freeze, each `update` uses up a pixel of it, and arrival or `abandonMove`
 * gives the freeze back.
 */
#include "code/field/ItemProp.h"

#include "code/data/Item.h"
#include "code/data/world/Room.h"
#include "code/utils/Assets.h"
#include "code/utils/EditorMode.h"
#include "code/utils/Screen.h"
#include "platform/display/Image.h"
#include "platform/runtime/Log.h"
#include "platform/xml/Xml.h"

namespace nl {

ItemProp::ItemProp(std::string item, Tile tile) : FieldObject(tile, "Item Prop") {
    id = std::move(item);
    mass = {};
}

std::shared_ptr<ItemProp> ItemProp::fromXML(const XmlElement& xml) {
    return std::make_shared<ItemProp>(xml.attribute("item"), tileOf(xml));
}

XmlElement ItemProp::toXML() const {
    return FieldObject::toXML().set("item", id);
}

std::shared_ptr<FieldObject> ItemProp::clone() const {
    return drawn<ItemProp>(id, coords);
}

void ItemProp::draw() {
    removeChildren();
    if (Item::find(id)) {
        add(Item::icon(id));
    } else if (EditorMode::EDITOR_MODE) {
        // A mistyped id must leave something to click on.
        add(Assets::guimg("examineSpot"));
    } else {
        Log::warn("An item prop shows the unknown item {}", id);
    }
}

void ItemProp::move(Tile tiles, bool removeAfter) {
    if (tiles == Tile{}) {
        return;
    }
    // Added to what is left of an earlier slide, so that it still comes to rest on a tile.
    pixelsLeft_ = pixelsLeft_ + Tile{tiles.x * Screen::TILESIZE, tiles.y * Screen::TILESIZE};
    // The latest call decides, also for what is left of an earlier slide.
    removeAfter_ = removeAfter;
    freeze_.take();
}

void ItemProp::update() {
    if (!freeze_.held()) {
        return;
    }
    // One pixel along each axis per call, so an uneven slide bends: 32 across and 16 down runs 16
    // calls diagonally, then 16 straight.
    const Tile pixel = signOf(pixelsLeft_);
    pixelsLeft_ = pixelsLeft_ - pixel;
    moveTo(x + pixel.x, y + pixel.y);
    if (pixelsLeft_ != Tile{}) {
        return;
    }
    resetCoords();
    freeze_.giveBack();
    if (removeAfter_) {
        // Comes last, with the freeze already given back, and the shared pointer keeps the prop
        // alive through its own removal.
        room->remove(shared<ItemProp>());
    }
}

void ItemProp::abandonMove() {
    // Jumps the remaining distance, so the prop still ends where the slide would have. With no
    // slide under way it stays put.
    moveTo(x + pixelsLeft_.x, y + pixelsLeft_.y);
    pixelsLeft_ = {};
    resetCoords();
    freeze_.giveBack();
}

} // namespace nl
