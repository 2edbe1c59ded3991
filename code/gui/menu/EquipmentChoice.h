#pragma once

#include "code/data/Stats.h"

namespace nl {

struct Item;

/// Where the player has got to in looking over and changing one member's equipment. It draws nothing.
class EquipmentChoice {
public:
    /// One of an item's skill boxes, or none for the box of the item itself.
    using SkillBox = std::optional<std::size_t>;

    /// The entry that heads the list and empties the slot.
    static constexpr std::string_view REMOVE = "REMOVE";

    explicit EquipmentChoice(StatsPtr member) : member_(std::move(member)) {}

    const Stats& member() const { return *member_; }
    bool isLocked(std::size_t slot) const;

    std::optional<std::size_t> slot() const { return sel_; }
    SkillBox skillBox() const { return hsel_; }
    bool isListOpen() const { return !equipList_.empty(); }
    /// `REMOVE` and then item ids; empty while the list is closed.
    const std::vector<std::string>& equipList() const { return equipList_; }

    bool isSlotLit(std::size_t slot, SkillBox box = {}) const { return !isListOpen() && sel_ == slot && hsel_ == box; }
    bool isEntryLit(std::size_t entry, SkillBox box = {}) const { return subsel_ == entry && hsel_ == box; }
    /// The highlighted entry of the list or, failing one, what the selected slot holds.
    std::string itemInView() const;
    /// The species whose figure goes with the highlight; empty for none.
    std::string totemInView() const;

    void selectSlot(std::size_t slot, SkillBox box = {});
    void selectEntry(std::size_t entry, SkillBox box = {});
    /// Closes the list and leaves nothing selected.
    void clear();

    /// Opens the list for the selected slot. False when that is locked.
    bool startEquip();
    /// Swaps the highlighted entry with what the slot holds.
    void doEquip();

private:
    StatsPtr member_;
    std::optional<std::size_t> sel_;
    std::optional<std::size_t> subsel_;
    SkillBox hsel_;
    std::vector<std::string> equipList_;
};

} // namespace nl
