/*
 * Tracks the choice in sel_ (the slot), subsel_ (the list entry) and hsel_ (the skill box). The
 * course is selectSlot(), startEquip(), selectEntry(), doEquip(); the second and last read sel_
 * unchecked, so a slot must be selected first.
 */
#include "code/gui/menu/EquipmentChoice.h"

#include "code/data/GameData.h"
#include "code/data/Item.h"

namespace nl {

// The flag has one character per slot, and 1 to 9 lock it: "010" locks slot 1 alone. Slots beyond
// its end are open. Without a flag, only the attire is locked.
bool EquipmentChoice::isLocked(std::size_t slot) const {
    const FlagValue& locks = GameData::cleared.get(member_->characterID() + "_LOCKS");
    if (locks.isNull()) {
        return slot == Slot::ATTIRE;
    }
    const std::string digits = locks.text();
    return slot < digits.size() && digits[slot] >= '1' && digits[slot] <= '9';
}

std::string EquipmentChoice::itemInView() const {
    if (subsel_) {
        return equipList_[*subsel_];
    }
    return sel_ ? member_->equip[*sel_] : "";
}

std::string EquipmentChoice::totemInView() const {
    const std::string id = isListOpen() && !subsel_ ? "" : itemInView();
    return Item::findTotem(id) ? id : "";
}

void EquipmentChoice::selectSlot(std::size_t slot, SkillBox box) {
    sel_ = slot;
    hsel_ = box;
}

void EquipmentChoice::selectEntry(std::size_t entry, SkillBox box) {
    subsel_ = entry;
    hsel_ = box;
}

void EquipmentChoice::clear() {
    sel_ = subsel_ = hsel_ = std::nullopt;
    equipList_.clear();
}

bool EquipmentChoice::startEquip() {
    if (isLocked(*sel_)) {
        return false;
    }
    // With REMOVE always at its head the list is never empty, so isListOpen() holds even when
    // nothing fits.
    equipList_ = {std::string(REMOVE)};
    for (const Inventory::Stack& stack : GameData::inventory->items) {
        const Item* item = Item::find(stack.id);
        if (item && item->fits(*sel_, member_->characterID())) {
            equipList_.push_back(stack.id);
        }
    }
    return true;
}

void EquipmentChoice::doEquip() {
    const std::string chosen = itemInView() == REMOVE ? "" : itemInView();
    std::string& worn = member_->equip[*sel_];
    // Taken out first: the other way round, swapping like for like would lose one from a full stack.
    GameData::inventory->drop(chosen);
    // `worn` refers to the slot itself, so the old item must go back before the next line
    // overwrites it.
    GameData::inventory->acquire(worn);
    worn = chosen;
    member_->recalculate();
    clear();
}

} // namespace nl
