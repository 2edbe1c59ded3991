#pragma once

#include "platform/backend/Backend.h"
#include "platform/backend/Database.h"
#include "platform/backend/Protocol.h"

#include <mutex>
#include <vector>

namespace nl {

/// Who this device is to the server. It never changes; logging in only lets the secret open one more player.
struct DeviceIdentity {
    std::string guestId;
    std::string secret;
};

/// This device's copy of an entity.
struct LocalEntity {
    std::optional<std::string> fields; ///< None: deleted.
    bool queued = false;               ///< The server has yet to hear of this write.
    WriteOrder order;
};

/// The device's one file of players, entities and queue. The queue is a mark on an entity's row, so a save and its
/// place in the queue reach the disk together, and a newer write takes the place of one that still waits.
///
/// Safe to use from several threads. Every operation throws when the disk fails.
class LocalStore {
public:
    explicit LocalStore(const std::filesystem::path& home);

    const DeviceIdentity& identity() const { return identity_; }
    Player currentPlayer();
    void setLoggedIn(const std::string& playerId);

    /// Saves the entity, or with no fields deletes it, and queues that.
    void write(const EntityKey& key, const std::optional<std::string>& fields);
    std::optional<LocalEntity> read(const EntityKey& key);

    /// The entities that wait for the server, oldest write first.
    std::vector<EntityKey> queue();
    /// Takes a write off the queue, unless a newer one has replaced it meanwhile. There is no `stamp` when the server
    /// already held something later.
    void markDelivered(const EntityKey& key, std::int64_t sequence, std::optional<std::int64_t> stamp);
    /// Takes in what the server holds. A queued write is never replaced.
    void merge(const EntityKey& key, const EntityVersion& remote);

private:
    /// Brings a store of the form before boot-clock ageing up to date. Throws when the disk has no room for that.
    void addBootColumns();

    std::mutex mutex_;
    Database database_;
    bool hasBootColumns_ = false;
    DeviceIdentity identity_;
};

} // namespace nl
