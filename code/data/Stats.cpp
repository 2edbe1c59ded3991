/*
 * Derives a record's battle values from its nature, its worn items and its boons, and keeps
 * willpower, excitement and rune shifts within range. A recalculation rebuilds the derived values
 * from the base fields, so repeated calls do not add up, but it has to run again after equipment,
 * integration or shifts change. Its order matters: nature resets, items and boons add, and shifts
 * come last because their limits depend on the runes reached by then.
 */
#include "code/data/Stats.h"

#include "code/data/Arena.h"
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "code/data/Skill.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>

namespace nl {

namespace {

constexpr int OWN_RESISTANCE = -1;
constexpr int WEAK_RESISTANCE = -2;
constexpr int STRONG_RESISTANCE = 1;
constexpr double OWN_EMPOWERMENT = 0.2;

} // namespace

CastRef CastRef::parse(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) {
        return {std::string(entry), 0};
    }
    const std::string_view rest = entry.substr(colon + 1);
    // An entry "a:2:x" gives the id a and the number 2; a second colon and what follows it are
    // dropped. Without a second colon, find returns npos and substr takes the whole rest.
    return {std::string(entry.substr(0, colon)), parseInt(rest.substr(0, rest.find(':')))};
}

Stats::Stats(std::string name, Sentiment ownSentiment, int baseWillpower, std::string_view runeCode, int ownSensitivity,
             LifeType life, std::optional<CastRef> cast, std::string species, Arsenal gambits, Equipment equipment,
             std::optional<RestingMood> restingMood)
    : _name(std::move(name)), sentiment(ownSentiment), lifeType(life), arsenal(std::move(gambits)),
      totemRef(std::move(species)), character(std::move(cast)), baseHP(baseWillpower), sensitivity(ownSensitivity),
      baseRunes(Type::runesToArray(runeCode)), mood(restingMood), equip(std::move(equipment)) {
    restore();
}

std::string Stats::monID(std::string_view speciesId) {
    return std::string(speciesId.substr(isParagonID(speciesId) ? 1 : 0));
}

std::string Stats::name() const {
    return has(Special::PARAGON) ? std::string(Type::PARAGON_GLYPH) + _name : _name;
}

bool Stats::hasMood(Sentiment battleMood) const {
    return std::ranges::find(stfx, battleMood) != stfx.end();
}

void Stats::recalculate() {
    deriveFromNature();
    for (std::size_t slot = 0; slot < Slot::COUNT; ++slot) {
        if (const Item* item = Item::find(equip[slot])) {
            for (const Skill* skill : item->skillsIn(slot)) {
                deriveFromWorn(*skill);
            }
        }
    }
    deriveFromBoons();
    applyShifts();
    // The maximum may have fallen below 0 through a variation, and clamp needs an upper bound no
    // lower than its lower one. Boons have to be in by now, or willpower would be cut to a maximum
    // that is too low.
    hp = std::clamp(hp, 0, std::max(maxhp, 0));
    // NaN compares false with everything and would pass through clamp, so it is caught first.
    emotion = std::isnan(emotion) ? 0 : std::clamp(emotion, 0.0, 1.0);
}

void Stats::deriveFromNature() {
    maxhp = baseHP;
    runes = baseRunes;
    if (const Variation* variation = character ? Character::findVariation(*character) : nullptr) {
        maxhp += variation->hpmod;
        changeRunes(variation->runesMod);
    }

    resist = {};
    changeResistance(sentiment, OWN_RESISTANCE);
    changeResistance(Type::weakness(sentiment), WEAK_RESISTANCE);
    changeResistance(Type::superEffective(sentiment), STRONG_RESISTANCE);

    empower.fill(1);
    if (sentiment != Sentiment::NONE) {
        empower[Skill::empowerEntry(sentiment)] += OWN_EMPOWERMENT;
    }

    immune.clear();
    // Traits of items are dropped here and put back from what is worn now, so an item taken off
    // leaves none behind.
    std::erase_if(special, [](Special trait) { return trait != Special::PARAGON; });
}

void Stats::deriveFromWorn(const Skill& skill) {
    for (const auto& [against, change] : skill.resist) {
        changeResistance(against, change);
    }
    for (const Sentiment barred : skill.immune) {
        if (std::ranges::find(immune, barred) == immune.end()) {
            immune.push_back(barred);
        }
    }
    changeRunes(skill.runesMod);
    if (skill.special != Special::NONE) {
        special.insert(skill.special);
    }
    if (skill.empower) {
        empower[skill.empower->entry] += skill.empower->change;
    }
}

void Stats::deriveFromBoons() {
    if (!character) {
        return;
    }
    for (const IntegrationRow& row : GameData::getIntegrationList(character->id)) {
        const Skill* boon = row.v == Bestiary::MAX_INTEGRATION ? Item::boon(row.mon) : nullptr;
        if (!boon) {
            continue;
        }
        maxhp += boon->wp;
        if (boon->empower) {
            empower[boon->empower->entry] += boon->empower->change;
        }
    }
}

void Stats::applyShifts() {
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        // The stored shift itself is cut, so the excess is lost for good: with a rune at MAX_RUNE
        // - 1, a shift of 3 becomes 1. If items have carried the rune one past the limit, the
        // upper bound is -1 and pulls it back.
        statmod[axis] = std::clamp(statmod[axis], -Type::MAX_RUNE - runes[axis], Type::MAX_RUNE - runes[axis]);
    }
    changeRunes(statmod);
}

void Stats::changeResistance(Sentiment against, int change) {
    // Sentiments without an entry are passed over. Each change is limited as it comes, so at
    // MAX_RESISTANCE a +1 is lost and a later -1 still takes off one step.
    if (resist.has(against)) {
        resist[against] = std::clamp(resist[against] + change, -MAX_RESISTANCE, MAX_RESISTANCE);
    }
}

void Stats::changeRunes(const Runes& change) {
    for (std::size_t axis = 0; axis < Type::AXES; ++axis) {
        runes[axis] += change[axis];
    }
}

void Stats::restore(bool resetShifts) {
    recalculate();
    hp = maxhp;
    const bool moodDecides = mood && mood->excitement != RestingMood::NO_EXCITEMENT;
    // Both sources are percentages, so a sensitivity of 30 gives 0.3. A resting mood with an
    // excitement of its own goes before sensitivity.
    emotion = (moodDecides ? mood->excitement : sensitivity) / 100.0;
    if (resetShifts) {
        statmod = {};
    }
    stfx.clear();
    kocount = 0;
}

bool Stats::alive() const {
    // A foe's hp counts rapport upwards: at 39 of 40 it is still in the battle, at 40 it is not.
    // For the others hp is willpower, which runs out at 0.
    return Arena::isFoe(*this) ? hp < maxhp : hp > 0;
}

double Stats::getStat(std::string_view key) const {
    if (key == "e") {
        return emotion;
    }
    if (key == "hp") {
        return hp;
    }
    return key == "hp%" ? static_cast<double>(hp) / maxhp : 0;
}

StatsPtr Stats::clone() const {
    return std::make_shared<Stats>(name(), sentiment, maxhp, Type::runesFromArray(baseRunes), sensitivity, lifeType,
                                   character, totemRef, arsenal, equip, mood);
}

} // namespace nl
