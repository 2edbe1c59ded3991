#pragma once

#include "code/data/Flags.h"
#include "code/data/Inventory.h"
#include "code/data/Stats.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

struct SaveDocument;
struct SlotContents;

/// Where the party's leader stands when the field is next created.
struct SpawnPoint {
    std::string area;
    std::string room;
    int x = 0;
    int y = 0;
    int facing = 0; ///< 0 south, 1 north, 2 east, 3 west

    bool operator==(const SpawnPoint&) const = default;
};

/// How far one character has come with one species.
struct IntegrationRow {
    /// The slot of a species that is worn on neither the Mind nor the Heart.
    static constexpr std::size_t NOT_WORN = 2;

    int v = 0;          ///< points
    double percent = 0; ///< 0 to 1
    std::string mon;
    std::string monName;
    std::size_t slot = NOT_WORN;
};

/// The one holder of everything that outlasts a screen.
class GameData {
public:
    /// Points by species id, without the paragon mark.
    using IntegrationPoints = std::map<std::string, int, std::less<>>;

    static constexpr int SAVE_SLOTS = 6;

    static inline std::optional<SpawnPoint> spawnPoint;
    /// None before the first episode starts and after a full wipe.
    static inline std::optional<Inventory> inventory;
    static inline int money = 0;
    static inline int playtime = 0; ///< in seconds
    /// The record of everyone who has ever joined, by character id.
    static inline std::map<std::string, StatsPtr, std::less<>> partyStats;
    /// Character ids in formation order; the first walks in the field.
    static inline std::vector<std::string> party;
    /// Facts that last across episodes and game overs.
    static FlagTable permavars;
    /// The current episode's flags and script variables.
    static inline FlagTable cleared;
    static inline std::map<std::string, IntegrationPoints, std::less<>> integration;
    static inline int currentSlot = -1;

    /// Starts the episode that has just been loaded.
    static void newGame();
    static void newGame(const std::vector<CastRef>& startingParty);
    /// Forgets the loaded episode and, when `full`, the game in progress.
    static void wipeSlate(bool full = false);
    /// Called once a second.
    static void tick() { ++playtime; }

    /// An unknown character or variation is logged and does not join.
    static void joinParty(const std::string& id, int variation = 0);
    static bool inParty(std::string_view id);
    /// The record of someone who has joined at any time, or null.
    static StatsPtr record(std::string_view id);
    /// The record of the i-th member, or null past the end of the party.
    static StatsPtr getAlly(std::size_t i);
    /// The records of the party, in order.
    static std::vector<StatsPtr> allies();

    static void clear(std::string_view id) { cleared.set(id, true); }
    static bool hasCleared(std::string_view id) { return cleared.isSet(id); }
    /// Records a sighting: "bestiary:" and a species id, or any other entry.
    static void addToEncyclopaedia(std::string_view what);
    /// In that very variation, during this episode.
    static bool hasMetPerson(const CastRef& person);
    /// A paragon is met apart from its species.
    static bool hasMetSpecies(std::string_view speciesId);

    static int getIntegration(const std::string& characterId, std::string_view species);
    /// With `forDisplay`, adds the species worn or held that have no points yet, and sorts the rows.
    static std::vector<IntegrationRow> getIntegrationList(const std::string& characterId, bool forDisplay = false);
    /// A script has stopped the member from gaining points in this episode.
    static bool isIntegrationDisabled(const Stats& member);
    /// Returns `amount`, or 0 when the species was fully integrated already.
    static int increaseIntegration(const Stats& member, std::string_view species, int amount);

    /// What saving now would write; none unless the party is in a room of a loaded episode.
    static std::optional<SaveDocument> toDocument();
    /// None of these three waits for the backend. A write answers whether it has reached the disk.
    static void save(int slot, const std::function<void(bool onDisk)>& done);
    static void emptySlot(int slot, const std::function<void(bool onDisk)>& done);
    static void readSaveData(int slot, std::function<void(const SlotContents&)> done);
    /// Takes up a saved game, ready for the field to start. False, with nothing changed, when the game's files lack its
    /// episode or its room.
    static bool load(const SaveDocument& document);
};

} // namespace nl
