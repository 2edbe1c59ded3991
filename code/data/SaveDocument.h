#pragma once

#include "code/data/GameData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <set>
#include <stdexcept>

namespace nl {

/// Why a save document cannot be used.
class BadSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// All that a save keeps of one character. The rest comes from the cast roster again.
struct SavedRecord {
    int variation = 0;
    Equipment equip{};
    std::optional<RestingMood> mood{};

    static SavedRecord of(const Stats& record);
    /// Throws `BadSave` when the text is malformed or the roster has no such character or variation.
    static SavedRecord parse(const std::string& characterId, std::string_view text);

    /// "variation:six item ids", then ":excitement pose face" when there is a resting mood.
    std::string text() const;
    StatsPtr toStats(const std::string& characterId) const;
};

/// A saved game. One that was read has been checked whole, so applying it cannot fail halfway.
struct SaveDocument {
    /// The episode flag of a game that was saved on the end-of-episode screen.
    static constexpr std::string_view END_OF_EPISODE = "END_OF_EPISODE";

    int episode = 0;
    SpawnPoint spawnPoint;
    std::string areaName;
    std::int64_t date = 0; ///< Milliseconds since 1970.
    int playtime = 0;
    int money = 0;
    std::vector<std::string> party;
    std::map<std::string, SavedRecord> partyStats;
    Inventory inventory;
    FlagTable permavars;
    FlagTable cleared;
    std::optional<decltype(GameData::integration)> integration;
    std::set<std::string> musicHistory;

    /// Throws `BadSave` for a wrong type, an unknown character or variation, or a party that cannot be played.
    static SaveDocument fromJson(const nlohmann::json& json);
    nlohmann::json toJson() const;
};

/// What reading a save slot found.
struct SlotContents {
    /// Only a slot that is known to hold nothing is empty; one that could not be read may hold a real save.
    enum class State { Filled, Empty, Unreadable };

    State state = State::Unreadable;
    std::optional<SaveDocument> document{};
};

} // namespace nl
