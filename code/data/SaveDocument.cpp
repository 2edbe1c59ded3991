/*
 * Converts a saved game to JSON and back. Reading goes through fromJson, which hands each part to
 * a helper that checks it and throws BadSave at the first thing wrong; writing goes through
 * toJson, which must produce just what those helpers accept. Characters are kept as short texts by
 * SavedRecord, whose parse and text mirror each other. Parsing asks the cast roster for the
 * character, and toStats later rebuilds full stats from the same roster and lays the saved items
 * and mood over them.
 */
#include "code/data/SaveDocument.h"

#include "code/data/Bestiary.h"
#include "code/data/Character.h"
#include "code/data/Item.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace nl {
namespace {

using Json = nlohmann::json;

/// In place of an item id: the variation's own item.
constexpr std::string_view DEFAULT_ITEM = "null";
constexpr std::size_t MOOD_VALUES = 3;
constexpr std::size_t SPAWN_POINT_VALUES = 5;
constexpr int LAST_FACING = 3;
// Far beyond anything that play gives, and far from where sums would overflow.
constexpr int FARTHEST_TILE = 10'000;
// Two such counts still add up within a 32-bit int: 2,000,000,000 against a limit of
// 2,147,483,647.
constexpr int LARGEST_COUNT = 1'000'000'000;
// In milliseconds this falls shortly before the year 9900, and is far below 2^53, so a double
// still holds every whole millisecond exactly.
constexpr double LATEST_DATE = 2.5e14;

// The text becomes part of a sentence, so pass a noun phrase such as "spawn point".
void require(bool holds, std::string_view what) {
    if (!holds) {
        throw BadSave(fmt::format("its {} is not valid", what));
    }
}

// Both bounds are included. The type is tested first, so that a string fails with the field's name
// in the message and not with the library's own conversion error.
double numberIn(const Json& value, double least, double most, std::string_view what) {
    require(value.is_number() && value.get<double>() >= least && value.get<double>() <= most, what);
    return value.get<double>();
}

// Accepts 3.0 but not 2.5. The range is checked before the conversion, so the number is known to
// fit.
int integerIn(const Json& value, int least, int most, std::string_view what) {
    const double number = numberIn(value, least, most, what);
    require(number == std::trunc(number), what);
    return toInt(number);
}

// Hands back the same reference, so that a caller can check a table and loop over it in one
// expression.
const Json& mapIn(const Json& value, std::string_view what) {
    require(value.is_object(), what);
    return value;
}

/// Null when the document lacks it.
const Json* optionalField(const Json& document, const char* key) {
    const auto found = document.find(key);
    return found == document.end() || found->is_null() ? nullptr : &*found;
}

// The order is area, room, x, y, facing, and must match the array that toJson writes. A name that
// is not text makes get throw, which fromJson turns into BadSave.
SpawnPoint readSpawnPoint(const Json& list) {
    require(list.is_array() && list.size() == SPAWN_POINT_VALUES, "spawn point");
    return {.area = list[0].get<std::string>(),
            .room = list[1].get<std::string>(),
            .x = integerIn(list[2], -FARTHEST_TILE, FARTHEST_TILE, "spawn point"),
            .y = integerIn(list[3], -FARTHEST_TILE, FARTHEST_TILE, "spawn point"),
            .facing = integerIn(list[4], 0, LAST_FACING, "facing")};
}

Inventory readInventory(const Json& stacks, const Json* potions) {
    require(stacks.is_array(), "inventory");
    Inventory inventory;
    for (const Json& stack : stacks) {
        require(stack.is_array() && stack.size() == 2, "inventory");
        const auto id = stack[0].get<std::string>();
        // An unknown item is logged but still acquired, so it does not make the save unusable.
        if (!Item::find(id)) {
            Log::warn("A save holds the unknown item {}", id);
        }
        inventory.acquire(id, integerIn(stack[1], 0, LARGEST_COUNT, "inventory"));
    }
    if (potions != nullptr) {
        inventory.potions = potions->get<std::vector<std::string>>();
        // Pads a short list with empty strings up to BOTTLES entries, and never drops potions from
        // a longer one.
        inventory.potions.resize(std::max(inventory.potions.size(), Inventory::BOTTLES));
    }
    return inventory;
}

decltype(GameData::integration) readIntegration(const Json& characters) {
    decltype(GameData::integration) integration;
    for (const auto& [character, table] : mapIn(characters, "integration").items()) {
        GameData::IntegrationPoints& points = integration[character];
        for (const auto& [species, value] : mapIn(table, "integration").items()) {
            points[species] = integerIn(value, 0, Bestiary::MAX_INTEGRATION, "integration");
        }
    }
    return integration;
}

// Records are read before the party because each member must have one. Records of characters
// outside the party are kept as well.
void readParty(const Json& json, SaveDocument& document) {
    for (const auto& [id, text] : mapIn(json.at("partyStats"), "list of records").items()) {
        document.partyStats[id] = SavedRecord::parse(id, text.get<std::string>());
    }
    document.party = json.at("party").get<std::vector<std::string>>();
    require(!document.party.empty(), "party");
    for (const std::string& id : document.party) {
        // A count of exactly 1 turns down a party that lists the same character twice.
        require(document.partyStats.contains(id) && std::ranges::count(document.party, id) == 1, "party");
    }
}

// A field that is absent or null keeps the default from SaveDocument. For integration that is an
// empty optional, which differs from a table with no entries.
void readOptionalFields(const Json& json, SaveDocument& document) {
    if (const Json* name = optionalField(json, "areaName")) {
        document.areaName = name->get<std::string>();
    }
    if (const Json* date = optionalField(json, "date")) {
        document.date = std::llround(numberIn(*date, 0, LATEST_DATE, "date"));
    }
    if (const Json* playtime = optionalField(json, "playtime")) {
        document.playtime = integerIn(*playtime, 0, LARGEST_COUNT, "play time");
    }
    // Money that is not a number is passed over and stays 0, where a wrong type in the other
    // fields here rejects the save.
    if (const Json* money = optionalField(json, "money"); money != nullptr && money->is_number()) {
        document.money = toInt(money->get<double>());
    }
    if (const Json* integration = optionalField(json, "integration")) {
        document.integration = readIntegration(*integration);
    }
    if (const Json* history = optionalField(json, "musicHistory")) {
        for (const auto& track : mapIn(*history, "music history").items()) {
            document.musicHistory.insert(track.key());
        }
    }
}

} // namespace

SavedRecord SavedRecord::of(const Stats& record) {
    return {
        .variation = record.character ? record.character->variation : 0, .equip = record.equip, .mood = record.mood};
}

// Reads "variation:items" with an optional ":mood". The items start as those the roster gives this
// variation, and the text then replaces them slot by slot: "0:LEAFISH null HEROPANTS" changes
// slots 0 and 2 and leaves the rest alone. More items than slots are refused, fewer are not.
SavedRecord SavedRecord::parse(const std::string& characterId, std::string_view text) {
    const std::string what = "record of " + characterId;
    const std::vector<std::string> parts = split(text, ':');
    require((parts.size() == 2 || parts.size() == 3) && !std::isnan(parseNumber(parts[0])), what);

    const Character* character = Character::find(characterId);
    const StatsPtr fresh = character != nullptr ? character->toStats(parseInt(parts[0])) : nullptr;
    require(fresh != nullptr, what);
    SavedRecord record{.variation = parseInt(parts[0]), .equip = fresh->equip};

    const std::vector<std::string> items = split(parts[1], ' ');
    require(items.size() <= Slot::COUNT, what);
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        if (items[slot] != DEFAULT_ITEM) {
            record.equip[slot] = items[slot];
        }
    }
    if (parts.size() == 3) {
        const std::vector<std::string> mood = split(parts[2], ' ');
        require(mood.size() == MOOD_VALUES, what);
        record.mood = {.excitement = parseInt(mood[0]), .pose = parseInt(mood[1]), .face = parseInt(mood[2])};
    }
    return record;
}

// Writes the items actually worn, even where they equal the variation's own. A later change to the
// roster's defaults therefore does not alter what a saved character wears.
std::string SavedRecord::text() const {
    const std::string worn = fmt::format("{}:{}", variation, join(equip, " "));
    return mood ? fmt::format("{}:{} {} {}", worn, mood->excitement, mood->pose, mood->face) : worn;
}

// The character and variation must exist in the roster, as neither lookup is checked here; parse
// has already made sure of both for a record that was read.
StatsPtr SavedRecord::toStats(const std::string& characterId) const {
    StatsPtr record = Character::find(characterId)->toStats(variation);
    record->equip = equip;
    record->mood = mood;
    // Comes last, so that it works from the restored items and mood and not from the roster's.
    record->recalculate();
    return record;
}

SaveDocument SaveDocument::fromJson(const Json& json) {
    // A missing key or a wrong type raises a Json exception, which leaves here as BadSave, so
    // callers have one type to catch. A BadSave from the helpers is no Json exception and passes
    // straight through.
    try {
        SaveDocument document;
        document.episode = integerIn(json.at("episode"), 0, LARGEST_COUNT, "episode");
        document.spawnPoint = readSpawnPoint(json.at("spawnPoint"));
        document.inventory = readInventory(json.at("inventory"), optionalField(json, "potions"));
        document.permavars = mapIn(json.at("permavars"), "table of lasting flags").get<FlagTable>();
        document.cleared = mapIn(json.at("cleared"), "table of episode flags").get<FlagTable>();
        readParty(json, document);
        readOptionalFields(json, document);
        return document;
    } catch (const Json::exception& error) {
        throw BadSave(error.what());
    }
}

Json SaveDocument::toJson() const {
    // The collections start as explicit empty objects and arrays, because a value left null would
    // fail the type checks on reading when there is nothing to add.
    Json json = {
        {"episode", episode},
        {"spawnPoint", Json::array({spawnPoint.area, spawnPoint.room, spawnPoint.x, spawnPoint.y, spawnPoint.facing})},
        {"areaName", areaName},
        {"date", date},
        {"playtime", playtime},
        {"money", money},
        {"party", party},
        {"partyStats", Json::object()},
        {"inventory", Json::array()},
        {"potions", inventory.potions},
        {"permavars", permavars},
        {"cleared", cleared},
        {"musicHistory", Json::object()},
    };
    for (const auto& [id, record] : partyStats) {
        json["partyStats"][id] = record.text();
    }
    for (const Inventory::Stack& stack : inventory.items) {
        json["inventory"].push_back(Json::array({stack.id, stack.count}));
    }
    // Only the keys matter; reading ignores the values.
    for (const std::string& track : musicHistory) {
        json["musicHistory"][track] = true;
    }
    // Leaving the key out makes an absent table read back as absent.
    if (integration) {
        json["integration"] = *integration;
    }
    return json;
}

} // namespace nl
