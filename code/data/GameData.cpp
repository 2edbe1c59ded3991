/*
 * Holds the game in progress in static fields and changes it when an episode starts, the slate is
 * wiped or someone joins. The party is only a list of ids, while the records live in partyStats
 * and stay there after a member has left; allies() and getAlly() bring the two together. Sightings
 * go two ways: species into permavars, which outlasts episodes, and other entries into cleared,
 * which newGame() replaces.
 */
#include "code/data/GameData.h"

#include "code/data/Arena.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "code/data/Stage.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace nl {

namespace {

constexpr std::string_view BESTIARY = "bestiary";
constexpr std::string_view BESTIARY_PREFIX = "bestiary:";
constexpr std::string_view ENCYCLOPAEDIA = "encyclopaedia";
constexpr std::string_view POEMS = "poems";

FlagTable firstPermavars() {
    FlagTable table;
    table.set(BESTIARY, FlagTable());
    return table;
}

void stow(const std::string& itemId) {
    if (GameData::inventory) {
        GameData::inventory->acquire(itemId);
    }
}

// Empties the slot and stows the old id in one step, so that a totem is not both worn and held.
// PUP stays on.
void returnTotems(Stats& member) {
    for (const std::size_t slot : Slot::TOTEMS) {
        if (member.equip[slot] != Item::PUP) {
            stow(std::exchange(member.equip[slot], ""));
        }
    }
}

void recordTotemsAsSeen(const Stats& member) {
    for (const std::size_t slot : Slot::TOTEMS) {
        if (!member.equip[slot].empty()) {
            GameData::addToEncyclopaedia(std::string(BESTIARY_PREFIX) + member.equip[slot]);
        }
    }
}

/// The old outfit belongs to the old variation and goes with it; mementos are kept.
void changeClothes(Stats& member, const Equipment& defaults) {
    // Starting at the attire leaves the totems as they are.
    for (std::size_t slot = Slot::ATTIRE; slot < Slot::COUNT; ++slot) {
        // A memento that the new outfit also includes is not stowed, or it would be worn and held
        // at once.
        if (slot >= Slot::MEMENTO && std::ranges::find(defaults, member.equip[slot]) == defaults.end()) {
            stow(member.equip[slot]);
        }
        member.equip[slot] = defaults[slot];
    }
}

} // namespace

FlagTable GameData::permavars = firstPermavars();

void GameData::newGame() {
    newGame(stage::startingParty());
}

void GameData::newGame(const std::vector<CastRef>& startingParty) {
    // Has to come before the totems are returned, since stow() drops them when there is no
    // inventory.
    if (!inventory) {
        inventory.emplace();
    }
    // Goes through all records, not just the party, so totems worn by former members come back
    // too.
    for (const auto& [id, member] : partyStats) {
        returnTotems(*member);
    }
    party.clear();
    for (const CastRef& member : startingParty) {
        joinParty(member.id, member.variation);
    }
    // Copied out before the flags are replaced; the poems are the one entry that carries over into
    // the next episode.
    FlagList poems = cleared.get(POEMS).list();
    cleared = FlagTable();
    cleared.set(ENCYCLOPAEDIA, FlagList());
    cleared.set(POEMS, std::move(poems));
    spawnPoint.reset();
}

// Both kinds of wipe leave permavars alone, so species met stay known.
void GameData::wipeSlate(bool full) {
    stage::unloadEpisode();
    Arena::BATTLE_MODE = false;
    stage::dropPortraits();
    if (!full) {
        return;
    }
    cleared = FlagTable();
    partyStats.clear();
    party.clear();
    spawnPoint.reset();
    integration.clear();
    playtime = 0;
    currentSlot = 0;
    inventory.reset();
}

void GameData::joinParty(const std::string& id, int variation) {
    const Character* row = Character::find(id);
    const StatsPtr fresh = row ? row->toStats(variation) : nullptr;
    if (!fresh) {
        Log::warn("Cannot join the party: {}:{}", id, variation);
        return;
    }
    // An existing record wins over the fresh one, so a returning member keeps their state. Only a
    // different variation changes the character and the clothes.
    const auto [entry, isNew] = partyStats.try_emplace(id, fresh);
    Stats& member = *entry->second;
    if (isNew) {
        recordTotemsAsSeen(member);
    } else if (member.character != fresh->character) {
        member.character = fresh->character;
        changeClothes(member, fresh->equip);
    }
    // Joining again keeps the old place in the formation and adds no second entry.
    if (!inParty(id)) {
        party.push_back(id);
    }
}

bool GameData::inParty(std::string_view id) {
    return std::ranges::find(party, id) != party.end();
}

StatsPtr GameData::record(std::string_view id) {
    const auto found = partyStats.find(id);
    return found == partyStats.end() ? nullptr : found->second;
}

StatsPtr GameData::getAlly(std::size_t i) {
    return i < party.size() ? record(party[i]) : nullptr;
}

// Ids without a record are skipped, so the result can be shorter than the party and its positions
// need not match those of getAlly().
std::vector<StatsPtr> GameData::allies() {
    std::vector<StatsPtr> members;
    for (const std::string& id : party) {
        if (StatsPtr member = record(id)) {
            members.push_back(std::move(member));
        }
    }
    return members;
}

void GameData::addToEncyclopaedia(std::string_view what) {
    if (what.starts_with(BESTIARY_PREFIX)) {
        const std::string_view rest = what.substr(BESTIARY_PREFIX.size());
        // Keeps the part before the next colon: "bestiary:PUP01:2" marks PUP01, and an id without
        // a colon is taken whole.
        permavars.table(BESTIARY).set(rest.substr(0, rest.find(':')), true);
    } else if (const FlagValue entry = std::string(what); !cleared.get(ENCYCLOPAEDIA).holds(entry)) {
        cleared.list(ENCYCLOPAEDIA).push_back(entry);
    }
}

bool GameData::hasMetPerson(const CastRef& person) {
    // The key is the id, a colon and the variation, so a sighting counts only when it was recorded
    // in exactly that form.
    return cleared.get(ENCYCLOPAEDIA).holds(person.id + ':' + std::to_string(person.variation));
}

bool GameData::hasMetSpecies(std::string_view speciesId) {
    return permavars.get(BESTIARY).table().isSet(speciesId);
}

} // namespace nl
