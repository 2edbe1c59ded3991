/*
 * Counts how far each character has come with each species and turns the counts into rows. Points
 * are kept under the id that Stats::monID() gives, so a paragon and its plain species share one
 * total. For display, the list is built from species with points, then those worn, then those
 * held, and sorted at the end.
 */
#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/GameData.h"
#include "code/data/Item.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {

namespace {

using Rows = std::vector<IntegrationRow>;

void addRow(Rows& rows, const std::string& species, int points, std::size_t slot) {
    const Item* totem = Item::findTotem(species);
    if (!totem) {
        Log::warn("Integration with an unknown species: {}", species);
        return;
    }
    // The cast matters: dividing whole numbers would give 0 for anything short of the maximum.
    rows.push_back({points, static_cast<double>(points) / Bestiary::MAX_INTEGRATION, species, totem->name, slot});
}

// Searches both totem slots for the plain id before trying the paragon's, so a plain totem on the
// Heart is found ahead of a paragon on the Mind.
std::size_t wornSlot(const Equipment& equipment, const std::string& species) {
    for (const std::string& id : {species, Stats::paragonID(species)}) {
        for (const std::size_t slot : Slot::TOTEMS) {
            if (equipment[slot] == id) {
                return slot;
            }
        }
    }
    return IntegrationRow::NOT_WORN;
}

void addWornWithoutPoints(Rows& rows, const Equipment& equipment, const GameData::IntegrationPoints& points) {
    for (const std::size_t slot : Slot::TOTEMS) {
        const std::string species = Stats::monID(equipment[slot]);
        // Species with points are passed over because the caller has listed them already.
        if (!species.empty() && !points.contains(species)) {
            addRow(rows, species, 0, slot);
        }
    }
}

void addHeldWithoutPoints(Rows& rows, const std::string& characterId, const GameData::IntegrationPoints& points) {
    const std::optional<Inventory>& inventory = GameData::inventory;
    for (const Item& item : Item::LIST) {
        // For Meraeadyth only her PUP is offered. Plain and paragon totems stack apart, so both
        // counts are asked for below.
        const bool ofInterest = item.isTotem() && (characterId != Character::MERAEADYTH || item.id == Item::PUP);
        const bool held = inventory && (inventory->has(item.id) > 0 || inventory->has(Stats::paragonID(item.id)) > 0);
        if (ofInterest && held && !points.contains(item.id)) {
            addRow(rows, item.id, 0, IntegrationRow::NOT_WORN);
        }
    }
}

// Worn totems come first, as NOT_WORN is higher than either totem slot. Then more points go before
// fewer, and equal points fall back to the name regardless of case.
bool listedBefore(const IntegrationRow& a, const IntegrationRow& b) {
    if (a.slot != b.slot) {
        return a.slot < b.slot;
    }
    if (a.v != b.v) {
        return a.v > b.v;
    }
    return toLower(a.monName) < toLower(b.monName);
}

} // namespace

int GameData::getIntegration(const std::string& characterId, std::string_view species) {
    // The lookup adds an empty table for a character who has none, so even reading can grow the
    // map.
    const IntegrationPoints& points = integration[characterId];
    const auto found = points.find(Stats::monID(species));
    return found == points.end() ? 0 : found->second;
}

std::vector<IntegrationRow> GameData::getIntegrationList(const std::string& characterId, bool forDisplay) {
    const IntegrationPoints& points = integration[characterId];
    const StatsPtr member = record(characterId);
    // Someone without a record gets a default Equipment in place of their own.
    const Equipment equipment = member ? member->equip : Equipment();

    Rows rows;
    for (const auto& [species, count] : points) {
        addRow(rows, species, count, wornSlot(equipment, species));
    }
    if (forDisplay) {
        addWornWithoutPoints(rows, equipment, points);
        addHeldWithoutPoints(rows, characterId, points);
        std::ranges::stable_sort(rows, listedBefore);
    }
    return rows;
}

bool GameData::isIntegrationDisabled(const Stats& member) {
    // The flag sits in cleared, so it lapses when newGame() replaces that table.
    return hasCleared("DISABLE_INTEGRATION_" + member.characterID());
}

int GameData::increaseIntegration(const Stats& member, std::string_view species, int amount) {
    int& points = integration[member.characterID()][Stats::monID(species)];
    if (points == Bestiary::MAX_INTEGRATION) {
        return 0;
    }
    // The total stays between 0 and the maximum, but the full amount is returned even when the
    // clamp cuts it: 3 points short, an increase of 5 adds 3 and answers 5. The next call answers
    // 0.
    points = std::clamp(points + amount, 0, Bestiary::MAX_INTEGRATION);
    return amount;
}

} // namespace nl
