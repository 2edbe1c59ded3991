// How the game state goes into the backend's six save slots and comes back.

#include "code/data/SaveDocument.h"
#include "code/data/Stage.h"
#include "code/data/world/Area.h"
#include "code/data/world/Episode.h"
#include "code/data/world/Place.h"
#include "code/data/world/Room.h"
#include "code/gui/widgets/Director.h"
#include "code/utils/Audio.h"
#include "platform/backend/Backend.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

#include <nlohmann/json.hpp>

namespace nl {
namespace {

using Json = nlohmann::json;

// Saving, loading and removing must all use the same type and the same entityId(), or they would
// miss one another's entries.
constexpr auto ENTITY_TYPE = "Savegame";
/// Flag tables are copied recursively, so their depth needs a bound. The game's own go two deep.
constexpr int DEEPEST_NESTING = 32;

// Needs Director::SELF to be set before a slot is touched.
Backend& backend() {
    return Director::SELF->backend();
}

// The player's id keeps the slots of different players apart: player 7 and slot 2 give
// "7-corvin-save-2". Another format would no longer find games saved under this one.
std::string entityId(int slot) {
    return fmt::format("{}-corvin-save-{}", backend().currentPlayer().id, slot);
}

SaveDocument documentIn(const std::string& entity) {
    const auto limitDepth = [](int depth, Json::parse_event_t /*event*/, const Json& /*value*/) {
        if (depth > DEEPEST_NESTING) {
            throw BadSave("it is nested too deeply");
        }
        return true;
    };
    // With exceptions turned off, malformed text gives a discarded value, which contains no "data"
    // and so is refused below. The depth check still throws, since BadSave comes from the callback
    // itself.
    const Json fields = Json::parse(entity, limitDepth, false);
    // Has to precede the lookup, because indexing a const object with a missing key is undefined.
    if (!fields.contains("data")) {
        throw BadSave("it holds no document");
    }
    return SaveDocument::fromJson(fields["data"]);
}

// Keeps a slot with nothing in it apart from one that could not be read, so a failed load does not
// pass for an empty slot.
SlotContents contentsOf(const LoadResult& result) {
    if (result.status == LoadStatus::NoSuchEntity) {
        Log::debug("Load error: no such save!");
        return {SlotContents::State::Empty};
    }
    if (result.status != LoadStatus::Found) {
        Log::debug("Load error: unknown!");
        return {SlotContents::State::Unreadable};
    }
    Log::debug("Data read successfully?!");
    try {
        // A BadSave thrown by documentIn() becomes Unreadable below, so whoever asked still gets
        // an answer.
        return {SlotContents::State::Filled, documentIn(result.fields)};
    } catch (const BadSave& fault) {
        Log::warn("A save cannot be used: {}", fault.what());
        return {SlotContents::State::Unreadable};
    }
}

} // namespace

std::optional<SaveDocument> GameData::toDocument() {
    const std::optional<SpawnPoint> place = stage::leaderPlace();
    // Place::episode and Place::room are dereferenced below, and a save without an inventory or a
    // party could not be taken up again.
    if (!place || !Place::episode || !inventory || party.empty()) {
        return std::nullopt;
    }
    // Copies the state as it is now, so later play does not alter the document. A room without a
    // name is listed under its area's name.
    SaveDocument document{.episode = Place::episode->number,
                          .spawnPoint = *place,
                          .areaName = Place::room->name.empty() ? Place::area->name : Place::room->name,
                          .date = Clock::now(),
                          .playtime = playtime,
                          .money = money,
                          .party = party,
                          .inventory = *inventory,
                          .permavars = permavars,
                          .cleared = cleared,
                          .integration = integration,
                          .musicHistory = Audio::history};
    // partyStats holds shared pointers, so each record is converted into a value of its own
    // instead of being copied as a pointer.
    for (const auto& [id, member] : partyStats) {
        document.partyStats[id] = SavedRecord::of(*member);
    }
    return document;
}

void GameData::save(int slot, const std::function<void(bool)>& done) {
    const std::optional<SaveDocument> document = toDocument();
    // Slots run from 0 to 5, so the initial currentSlot of -1 is refused too. In that case `done`
    // is called before save() returns.
    if (!document || slot < 0 || slot >= SAVE_SLOTS) {
        Log::warn("There is no game to save into slot {}", slot);
        done(false);
        return;
    }
    // Moves the spawn point to the saved place at once, without waiting to learn whether the write
    // succeeds.
    spawnPoint = document->spawnPoint;
    const Json entity = {{"data", document->toJson()}};
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
    // throw and lose the save.
    backend().save(ENTITY_TYPE, entityId(slot), entity.dump(-1, ' ', false, Json::error_handler_t::replace), done);
}

void GameData::readSaveData(int slot, std::function<void(const SlotContents&)> done) {
    backend().load(ENTITY_TYPE, entityId(slot),
                   [done = std::move(done)](const LoadResult& result) { done(contentsOf(result)); });
}

void GameData::emptySlot(int slot, const std::function<void(bool)>& done) {
    backend().remove(ENTITY_TYPE, entityId(slot), done);
}

bool GameData::load(const SaveDocument& document) {
    // Comes before any change, which is what lets a refusal leave the current game untouched.
    if (!stage::canResume(document.episode, document.spawnPoint)) {
        Log::warn("A save cannot be used: the game has no episode {}, or no room {} in area {}", document.episode,
                  document.spawnPoint.room, document.spawnPoint.area);
        return false;
    }
    stage::loadEpisode(document.episode);
    party = document.party;
    spawnPoint = document.spawnPoint;
    permavars = document.permavars;
    cleared = document.cleared;
    // A document without integration keeps the points of the game in progress.
    integration = document.integration.value_or(integration);
    inventory = document.inventory;
    money = document.money;
    playtime = document.playtime;
    // Adds to the music already heard and does not replace it.
    Audio::history.insert(document.musicHistory.begin(), document.musicHistory.end());
    // Without this, records from the game being left would survive beside the loaded ones.
    partyStats.clear();
    for (const auto& [id, saved] : document.partyStats) {
        partyStats[id] = saved.toStats(id);
    }
    // These groups belong to the episode just loaded, so the loop cannot move above loadEpisode().
    for (Encounters& group : Place::episode->encounters) {
        group.fromLoadedData();
    }
    Director::fadeWait = false;
    return true;
}

} // namespace nl
