#include "server/ServiceStore.h"

#include "platform/backend/Tokens.h"

#include <fmt/core.h>

#include <algorithm>

namespace nl {
namespace {

// Log-in mails allowed within `ServiceStore::MAIL_WINDOW`. Each network has a small part of an address's mails, so
// that a stranger must ask from many networks to spend them all, and then keeps its owner out only until the window
// has passed.
constexpr int MAX_MAILS_PER_ADDRESS = 12;
constexpr int MAX_MAILS_PER_ADDRESS_FROM_ORIGIN = 2;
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

/// Tables that files made before them lack.
constexpr auto ADDED_TABLES = R"(
    CREATE TABLE IF NOT EXISTS writes (     -- the latest sequence that a device sent for an entity
        player TEXT NOT NULL,
        type TEXT NOT NULL,
        id TEXT NOT NULL,
        device TEXT NOT NULL,
        sequence INTEGER NOT NULL,
        PRIMARY KEY (player, type, id, device)
    );
    CREATE TABLE IF NOT EXISTS guests (origin TEXT NOT NULL, made_at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS guests_by_origin ON guests (origin);
    CREATE TABLE IF NOT EXISTS mails (      -- log-in mails that wait to be sent, in the order of their turns
        id INTEGER PRIMARY KEY,
        link TEXT NOT NULL,
        origin TEXT NOT NULL,
        turn INTEGER NOT NULL,
        sending INTEGER NOT NULL DEFAULT 0
    );
    CREATE TABLE IF NOT EXISTS failed_mails (device TEXT NOT NULL, address TEXT NOT NULL COLLATE NOCASE,
                                             PRIMARY KEY (device, address));
)";

/// More than the mails that one network address may ask for, and few enough to send within their links' lifetime.
constexpr int MAX_MAILS_WAITING = 500;
/// Only those who never ask again fill it.
constexpr int MAX_FAILURES_KEPT = 10'000;

std::int64_t newExpiry() {
    return protocol::now() + std::chrono::milliseconds(ServiceStore::LINK_LIFETIME).count();
}

} // namespace

ServiceStore::ServiceStore(const std::filesystem::path& file, int guestsPerOrigin)
    : guestsPerOrigin_(guestsPerOrigin), database_(file, SCHEMA) {
    database_.text("PRAGMA journal_mode = WAL");    // One sync a commit.
    database_.execute("PRAGMA secure_delete = ON"); // No trace of a removed link or address stays in the file.
    database_.execute(ADDED_TABLES);
    // The mails being sent when the server stopped go again.
    database_.run("UPDATE mails SET sending = 0");
    turn_ = database_.number("SELECT ifnull(min(turn), 0) FROM mails");
}

bool ServiceStore::mayActFor(const std::string& player, const std::string& device) {
    return database_.number("SELECT 1 FROM access WHERE device = ? AND player = ?", device, player) != 0;
}

bool ServiceStore::isKnownDevice(const std::string& device) {
    return database_.number("SELECT 1 FROM access WHERE device = ?", device) != 0;
}

ServiceStore::GuestOutcome ServiceStore::addGuest(const std::string& player, const std::string& device,
                                                  const std::string& origin) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    if (isKnownDevice(device) || database_.number("SELECT 1 FROM players WHERE id = ?", player) != 0) {
        return mayActFor(player, device) ? GuestOutcome::Ready : GuestOutcome::Taken;
    }
    const std::int64_t now = protocol::now();
    database_.run("DELETE FROM guests WHERE made_at <= ?", now - std::chrono::milliseconds(GUEST_WINDOW).count());
    if (database_.number("SELECT count(*) FROM guests WHERE origin = ?", origin) >= guestsPerOrigin_) {
        return GuestOutcome::TooManyFromOrigin;
    }
    database_.run("INSERT INTO players (id) VALUES (?)", player);
    database_.run("INSERT INTO access VALUES (?, ?)", device, player);
    database_.run("INSERT INTO guests VALUES (?, ?)", origin, now);
    transaction.commit();
    return GuestOutcome::Ready;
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
    SQLite::Transaction transaction = database_.transaction();
    const WriteResult result = place(key, fields, device, order);
    if (result.outcome == WriteOutcome::Stored || result.outcome == WriteOutcome::Superseded) {
        database_.run(R"(
            INSERT INTO writes VALUES (?, ?, ?, ?, ?)
            ON CONFLICT DO UPDATE SET sequence = max(sequence, excluded.sequence))",
                      key.player, key.type, key.id, device, order.sequence);
    }
    transaction.commit();
    return result;
}

ServiceStore::WriteResult ServiceStore::place(const EntityKey& key, const std::optional<std::string>& fields,
                                              const std::string& device, const WriteOrder& order) {
    const std::int64_t madeAt = protocol::now() - order.age;
    std::int64_t storedStamp = 0;
    bool present = false;
    if (SQLite::Statement stored = database_.query(
            "SELECT fields, stamp, device, sequence FROM entities WHERE player = ? AND type = ? AND id = ?", key.player,
            key.type, key.id);
        stored.executeStep()) {
        storedStamp = stored.getColumn("stamp").getInt64();
        present = !stored.getColumn("fields").isNull();
        const bool sameDevice = stored.getColumn("device").getString() == device;
        const std::int64_t storedSequence = stored.getColumn("sequence").getInt64();
        const bool sameWrite = sameDevice && order.sequence == storedSequence;
        if (sameWrite && Database::textOf(stored.getColumn("fields")) == fields) {
            return {WriteOutcome::Stored, storedStamp}; // Sent again because the answer was lost.
        }
        // Whoever wrote since, a device's write that was placed once, or one older than it, is not placed again.
        if (!sameWrite && database_.number("SELECT 1 FROM writes WHERE player = ? AND type = ? AND id = ? AND "
                                           "device = ? AND sequence >= ?",
                                           key.player, key.type, key.id, device, order.sequence) != 0) {
            return {WriteOutcome::Superseded, storedStamp};
        }
        // Time decides only between writes of different devices that knew nothing of each other. The same sequence
        // with another body can only come from a device whose store went back, and its latest word is taken.
        const bool later =
            order.basedOn >= storedStamp || (sameDevice ? order.sequence >= storedSequence : madeAt >= storedStamp);
        if (!later) {
            return {WriteOutcome::Superseded, storedStamp};
        }
    }
    if (fields && !present &&
        database_.number("SELECT count(*) FROM entities WHERE player = ? AND fields IS NOT NULL", key.player) >=
            MAX_ENTITIES_PER_PLAYER) {
        return {WriteOutcome::TooManyEntities};
    }
    if (fields && database_.number("SELECT ifnull(sum(length(CAST(fields AS BLOB))), 0) FROM entities WHERE player = ? "
                                   "AND NOT (type = ? AND id = ?)",
                                   key.player, key.type, key.id) +
                          static_cast<std::int64_t>(fields->size()) >
                      MAX_BYTES_PER_PLAYER) {
        return {WriteOutcome::TooLarge};
    }
    // Later than the version that it replaces, and than the one it is based on should this store have lost that.
    const std::int64_t stamp = std::max({madeAt, storedStamp + 1, std::min(order.basedOn, protocol::now())});
    database_.run("INSERT OR REPLACE INTO entities VALUES (?, ?, ?, ?, ?, ?, ?)", key.player, key.type, key.id, fields,
                  stamp, device, order.sequence);
    if (!fields) {
        forgetOldDeletions(key.player);
    }
    return {WriteOutcome::Stored, stamp};
}

/// Deletions need not count against the room for saves, but they must not grow without bound either. A row's id grows
/// with every write, so the smallest are the oldest.
void ServiceStore::forgetOldDeletions(const std::string& player) {
    database_.run(R"(
        DELETE FROM entities WHERE player = ?1 AND fields IS NULL AND rowid < (
            SELECT rowid FROM entities WHERE player = ?1 AND fields IS NULL ORDER BY rowid DESC LIMIT 1 OFFSET ?2))",
                  player, MAX_DELETIONS_PER_PLAYER - 1);
    database_.run(R"(
        DELETE FROM writes WHERE player = ?1 AND NOT EXISTS (
            SELECT 1 FROM entities WHERE player = ?1 AND type = writes.type AND id = writes.id))",
                  player);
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

ServiceStore::LinkOutcome ServiceStore::addLink(const std::string& link, const LoginRequest& request) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    database_.run("DELETE FROM links WHERE expires_at <= ?", protocol::now());
    // A link expires a lifetime after it was made, so the links made within the window expire latest.
    const std::int64_t recent = newExpiry() - std::chrono::milliseconds(MAIL_WINDOW).count();
    const auto counted = [&](const char* where, const auto&... values) {
        return database_.number(
            fmt::format("SELECT count(*) FROM links WHERE NOT confirmed AND expires_at > ? AND {}", where).c_str(),
            recent, values...);
    };
    if (counted("address = ?", request.address) >= MAX_MAILS_PER_ADDRESS ||
        counted("device = ?", request.device) >= MAX_MAILS_PER_DEVICE ||
        counted("origin = ?", request.origin) >= MAX_MAILS_PER_ORIGIN ||
        counted("address = ? AND origin = ?", request.address, request.origin) >= MAX_MAILS_PER_ADDRESS_FROM_ORIGIN) {
        return LinkOutcome::TooManyMails;
    }
    if (database_.number("SELECT count(*) FROM mails") >= MAX_MAILS_WAITING) {
        return LinkOutcome::QueueFull;
    }
    database_.run("INSERT INTO links VALUES (?, ?, ?, ?, ?, 0)", link, request.device, request.address, request.origin,
                  newExpiry());
    // Each network's mails take every other network's turn in between: a newcomer goes next.
    database_.run("INSERT INTO mails (link, origin, turn) VALUES (?1, ?2, max(?3, ifnull((SELECT max(turn) + 1 FROM "
                  "mails WHERE origin = ?2), 0)))",
                  link, request.origin, turn_);
    transaction.commit();
    return LinkOutcome::Queued;
}

std::optional<ServiceStore::QueuedMail> ServiceStore::takeMail(const std::string& newLink) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    std::optional<QueuedMail> taken;
    while (!taken) {
        SQLite::Statement next = database_.query(R"(
            SELECT mails.id, mails.link, mails.turn, links.address FROM mails
            LEFT JOIN links ON links.link = mails.link AND NOT links.confirmed AND links.expires_at > ?
            WHERE NOT mails.sending ORDER BY mails.turn, mails.id LIMIT 1)",
                                                 protocol::now());
        if (!next.executeStep()) {
            break;
        }
        const std::int64_t id = next.getColumn(0).getInt64();
        const std::string link = next.getColumn(1).getString();
        turn_ = std::max(turn_, next.getColumn(2).getInt64());
        if (next.getColumn(3).isNull()) {
            database_.run("DELETE FROM mails WHERE id = ?", id); // Its link was used or has expired.
            continue;
        }
        taken = QueuedMail{.id = id, .address = next.getColumn(3).getString()};
        database_.run("UPDATE links SET link = ? WHERE link = ?", newLink, link);
        database_.run("UPDATE mails SET link = ?, sending = 1 WHERE id = ?", newLink, id);
    }
    transaction.commit();
    return taken;
}

void ServiceStore::mailSent(std::int64_t mail) {
    const std::scoped_lock lock(mutex_);
    database_.run("DELETE FROM mails WHERE id = ?", mail);
}

void ServiceStore::mailFailed(std::int64_t mail) {
    const std::scoped_lock lock(mutex_);
    SQLite::Transaction transaction = database_.transaction();
    if (database_.number("SELECT count(*) FROM failed_mails") >= MAX_FAILURES_KEPT) {
        database_.run("DELETE FROM failed_mails");
    }
    database_.run(R"(
        INSERT OR IGNORE INTO failed_mails
        SELECT device, address FROM links WHERE link = (SELECT link FROM mails WHERE id = ?))",
                  mail);
    database_.run("DELETE FROM links WHERE link = (SELECT link FROM mails WHERE id = ?)", mail);
    database_.run("DELETE FROM mails WHERE id = ?", mail);
    transaction.commit();
}

bool ServiceStore::takeFailure(const std::string& device, const std::string& address) {
    const std::scoped_lock lock(mutex_);
    return database_.run("DELETE FROM failed_mails WHERE device = ? AND address = ?", device, address) != 0;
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
