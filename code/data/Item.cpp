/*
 * Finds item rows and derives names, summon skills, boons and slot skills from them. Every lookup
 * by id goes through find(), which strips the paragon mark, so the row cannot tell a paragon from
 * its species. Methods that treat paragons differently ask the original id again.
 */
#include "code/data/Item.h"

#include "code/data/Stats.h"
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <span>

namespace nl {

namespace {

constexpr double PARAGON_POWER = 1.2;
constexpr std::size_t PAIR = 2;

} // namespace

const Item* Item::find(std::string_view id) {
    const auto row = std::ranges::find(LIST, Stats::monID(id), &Item::id);
    return row == LIST.end() ? nullptr : &*row;
}

const Item* Item::findTotem(std::string_view id) {
    const Item* item = find(id);
    return item && item->isTotem() ? item : nullptr;
}

std::string Item::displayName(std::string_view id) {
    const Item* item = find(id);
    if (!item || !item->isTotem()) {
        return item ? item->name : "";
    }
    const std::string mark(Stats::isParagonID(id) ? Type::PARAGON_GLYPH : "");
    return Type::rune(item->flavour) + Type::markedGlyph(item->sentiment) + mark + item->name;
}

std::optional<Skill> Item::toSummonSkill(std::string_view id) {
    const Item* totem = findTotem(id);
    if (!totem) {
        return std::nullopt;
    }
    return Skill(std::string(Skill::SUMMON_ID), totem->name, totem->sentiment, totem->flavour, Skill::PHYSICAL,
                 Skill::TT_FOE, "curehit_" + toUpper(Type::NAMES[totem->sentiment]),
                 {.pow = Stats::isParagonID(id) ? PARAGON_POWER : 1}, "Temporary!");
}

const Skill* Item::boon(std::string_view id) {
    const Item* totem = findTotem(id);
    // The boon is the last skill of the row, so a totem's list must not be empty.
    return totem ? Skill::find(totem->skills.back()) : nullptr;
}

bool Item::fits(std::size_t slot, std::string_view characterId) const {
    // The range check comes first because it guards the index into FOR_SLOTS.
    return slot < Slot::COUNT && FOR_SLOTS[slot] == type &&
           (restrict.empty() || std::ranges::find(restrict, characterId) != restrict.end());
}

std::vector<const Skill*> Item::skillsIn(std::size_t slot) const {
    std::span<const std::string> ids = skills;
    if (isTotem()) {
        // The Heart takes entries 2 and 3, any other slot 0 and 1; the boon at the end is left
        // out. A totem needs at least four skills for this cut to stay in range.
        ids = ids.subspan(slot == Slot::HEART ? PAIR : 0, PAIR);
    }
    std::vector<const Skill*> rows;
    std::ranges::transform(ids, std::back_inserter(rows), Skill::find);
    return rows;
}

} // namespace nl
