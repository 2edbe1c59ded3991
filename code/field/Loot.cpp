/*
 * A chest whose open state is not held in the object but looked up in `GameData` by its id.
 * Opening it records the id, stores the find and shows a pop-up over the chest.
 */
#include "code/field/Loot.h"

#include "code/data/GameData.h"
#include "code/field/Field.h"
#include "code/field/FieldGui.h"
#include "code/utils/Assets.h"
#include "code/utils/Audio.h"
#include "platform/display/Image.h"
#include "platform/xml/Xml.h"

namespace nl {

Loot::Loot(std::string item, int amount, Tile tile)
    : FieldObject(tile, "Treasure Chest"), item(std::move(item)), amount(amount) {}

std::shared_ptr<Loot> Loot::fromXML(const XmlElement& xml) {
    return std::make_shared<Loot>(xml.attribute("item"), xml.integer("amount"), tileOf(xml));
}

XmlElement Loot::toXML() const {
    return FieldObject::toXML().set("amount", amount).set("item", item);
}

std::shared_ptr<FieldObject> Loot::clone() const {
    return drawn<Loot>(item, amount, coords);
}

void Loot::draw() {
    const std::string picture = GameData::hasCleared(id) ? "chestOpen" : "chestClosed";
    showTinted(Assets::guimg(amount == TOTEM ? picture + "2" : picture));
}

bool Loot::interact() {
    if (GameData::hasCleared(id)) {
        return false;
    }
    Audio::sfx("door");
    // Must come before `draw`, which picks the open picture by this record.
    GameData::clear(id);
    draw();
    // Item and amount together make the name, so `abc` with amount 3 is kept as `abc_3`. A
    // fragment already in the list is not added twice, though the pop-up still appears.
    const std::string found = item + "_" + std::to_string(amount);
    if (amount == TOTEM) {
        GameData::inventory->acquire(item);
        GameData::addToEncyclopaedia("bestiary:" + item);
    } else if (!GameData::cleared.get("poems").holds(found)) {
        GameData::cleared.list("poems").emplace_back(found);
    }
    Field::SELF->showPopup(makePoemPopup(found, shared<Loot>(), amount == TOTEM));
    // Answering false even after opening lets `Field::action` go on to other things on the same
    // tile.
    return false;
}

} // namespace nl
