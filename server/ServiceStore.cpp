#include "server/ServiceStore.h"

#include "platform/backend/Tokens.h"

#include <algorithm>

namespace nl {
namespace {

// Log-in mails allowed within one link lifetime.
constexpr int MAX_MAILS_PER_ADDRESS = 5;
constexpr int MAX_MAILS_PER_DEVICE = 8;
constexpr int MAX_MAILS_PER_ORIGIN = 50;

constexpr Database::Schema SCHEMA{.applicationId = 0x4E4C5331, .tables = R"(
    CREATE TABLE players (id TEXT PRIMARY KEY, address TEXT UNIQUE COLLATE NOCASE);
    CREATE TABLE access (device TEXT NOT NULL, player TEXT NOT NULL, PRIMARY KEY (device, player));
    CREATE TABLE entities (
        player TEXT NOT NULL,
        type TEXT NOT NULL,
        id TEXT NOT NULL,
        fields TEXT,                -- NULL: deleted. The row stays, so that an older save cannot bring it back.
        stamp INTEGER NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL,
        PRIMARY KEY (player, type, id)
    );
    CREATE TABLE links (
        link TEXT PRIMARY KEY,
        device TEXT NOT NULL,
        address TEXT NOT NULL COLLATE NOCASE,
        origin TEXT NOT NULL,
        expires_at INTEGER NOT NULL,
        confirmed INTEGER NOT NULL DEFAULT 0
    );
)"};

std::int64_t newExpiry() {
    return protocol::now() + std::chrono::milliseconds(ServiceStore::LINK_LIFETIME).count();
}

} // namespace

ServiceStore::ServiceStore(const std::filesystem::path& file) : database_(file, SCHEMA) {
    database_.text("PRAGMA journal_mode = WAL"); // One sync a commit.
}

bool ServiceStore::mayActFor(const std::string& player, const std::string& device) {
    return database_.number("SELECT 1 FROM access WHERE device = ? AND player = ?", device, player) != 0;
}

bool ServiceStore::isKnownDevice(const std::string& device) {
    return database_.number("SELECT 1 FROM access WHERE device = ?", device) != 0;
}

bool ServiceStore::addGuest(const std::string& player, const std::string& device) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    if (isKnownDevice(device) || database_.run("INSERT OR IGNORE INTO players (id) VALUES (?)", player) == 0) {
        return mayActFor(player, device);
    }
    database_.run("INSERT INTO access VALUES (?, ?)", device, player);
    transaction.commit();
    return true;
}

ServiceStore::Access ServiceStore::accessOf(const std::string& player, const std::string& device) {
    const std::scoped_lock lock(mutex_);
    if (mayActFor(player, device)) {
        return Access::Granted;
    }
    return isKnownDevice(device) ? Access::OtherPlayer : Access::UnknownDevice;
}

EntityVersion ServiceStore::read(const EntityKey& key) {
    const std::scoped_lock lock(mutex_);
    SQLite::Statement row = database_.query(
        "SELECT fields, stamp FROM entities WHERE player = ? AND type = ? AND id = ?", key.player, key.type, key.id);
    if (!row.executeStep()) {
        return {};
    }
    return {.fields = Database::textOf(row.getColumn(0)), .stamp = row.getColumn(1).getInt64()};
}

ServiceStore::WriteResult ServiceStore::write(const EntityKey& key, const std::optional<std::string>& fields,
                                              const std::string& device, const WriteOrder& order) {
    const std::scoped_lock lock(mutex_);
    const std::int64_t madeAt = protocol::now() - order.age;
    std::int64_t storedStamp = 0;
    if (SQLite::Statement stored =
            database_.query("SELECT stamp, device, sequence FROM entities WHERE player = ? AND type = ? AND id = ?",
                            key.player, key.type, key.id);
        stored.executeStep()) {
        storedStamp = stored.getColumn("stamp").getInt64();
        const bool sameDevice = stored.getColumn("device").getString() == device;
        const std::int64_t storedSequence = stored.getColumn("sequence").getInt64();
        if (sameDevice && order.sequence == storedSequence) {
            return {WriteOutcome::Stored, storedStamp}; // Sent again because the answer was lost.
        }
        // Time decides only between writes of different devices that knew nothing of each other.
        const bool later =
            order.basedOn >= storedStamp || (sameDevice ? order.sequence > storedSequence : madeAt >= storedStamp);
        if (!later) {
            return {WriteOutcome::Superseded, storedStamp};
        }
    } else if (database_.number("SELECT count(*) FROM entities WHERE player = ?", key.player) >=
               MAX_ENTITIES_PER_PLAYER) {
        return {WriteOutcome::TooManyEntities};
    }
    // Later than the version that it replaces, and than the one it is based on should this store have lost that.
    const std::int64_t stamp = std::max({madeAt, storedStamp + 1, std::min(order.basedOn, protocol::now())});
    database_.run("INSERT OR REPLACE INTO entities VALUES (?, ?, ?, ?, ?, ?, ?)", key.player, key.type, key.id, fields,
                  stamp, device, order.sequence);
    return {WriteOutcome::Stored, stamp};
}

std::optional<std::string> ServiceStore::completeLogin(const LoginRequest& request) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    std::optional<std::string> owner = database_.text("SELECT id FROM players WHERE address = ?", request.address);
    if (owner && mayActFor(*owner, request.device)) {
        return owner;
    }
    if (database_.number("SELECT 1 FROM links WHERE device = ? AND address = ? AND confirmed AND expires_at > ?",
                         request.device, request.address, protocol::now()) == 0) {
        return std::nullopt;
    }
    if (!owner) {
        owner = claimAddress(request);
    }
    database_.run("INSERT OR IGNORE INTO access VALUES (?, ?)", request.device, *owner);
    database_.run("DELETE FROM links WHERE device = ? AND address = ?", request.device, request.address);
    transaction.commit();
    return owner;
}

/// A new address takes over a guest, but never a player who has an address already.
std::string ServiceStore::claimAddress(const LoginRequest& request) {
    if (database_.run("UPDATE players SET address = ? WHERE id = ? AND address IS NULL", request.address,
                      request.player) != 0) {
        return request.player;
    }
    std::string player = tokens::newPlayerId();
    database_.run("INSERT INTO players VALUES (?, ?)", player, request.address);
    return player;
}

bool ServiceStore::addLink(const std::string& link, const LoginRequest& request) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    database_.run("DELETE FROM links WHERE expires_at <= ?", protocol::now());
    if (database_.number("SELECT count(*) FROM links WHERE address = ?", request.address) >= MAX_MAILS_PER_ADDRESS ||
        database_.number("SELECT count(*) FROM links WHERE device = ?", request.device) >= MAX_MAILS_PER_DEVICE ||
        database_.number("SELECT count(*) FROM links WHERE origin = ?", request.origin) >= MAX_MAILS_PER_ORIGIN) {
        return false;
    }
    database_.run("INSERT INTO links VALUES (?, ?, ?, ?, ?, 0)", link, request.device, request.address, request.origin,
                  newExpiry());
    transaction.commit();
    return true;
}

void ServiceStore::removeLink(const std::string& link) {
    const std::scoped_lock lock(mutex_);
    database_.run("DELETE FROM links WHERE link = ?", link);
}

std::optional<std::string> ServiceStore::addressOfLink(const std::string& link) {
    const std::scoped_lock lock(mutex_);
    return database_.text("SELECT address FROM links WHERE link = ? AND NOT confirmed AND expires_at > ?", link,
                          protocol::now());
}

bool ServiceStore::confirmLink(const std::string& link) {
    const std::scoped_lock lock(mutex_);
    // The time starts again, so that a link confirmed at its last moment still leaves time to go back to the game.
    return database_.run(
               "UPDATE links SET confirmed = 1, expires_at = ? WHERE link = ? AND NOT confirmed AND expires_at > ?",
               newExpiry(), link, protocol::now()) != 0;
}

} // namespace nl
