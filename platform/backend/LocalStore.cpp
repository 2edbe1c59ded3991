#include "platform/backend/LocalStore.h"

#include "platform/backend/BootClock.h"
#include "platform/backend/Tokens.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace nl {
namespace {

constexpr auto FILE_NAME = "saves.db";

constexpr Database::Schema SCHEMA{.applicationId = 0x4E4C4331, .tables = R"(
    CREATE TABLE device (
        only INTEGER PRIMARY KEY CHECK (only = 1),
        guest TEXT NOT NULL,
        secret TEXT NOT NULL,
        account TEXT                            -- the logged-in player
    );
    CREATE TABLE entities (
        player TEXT NOT NULL,
        type TEXT NOT NULL,
        id TEXT NOT NULL,
        fields TEXT,                            -- NULL: deleted
        stamp INTEGER NOT NULL DEFAULT 0,       -- of the server's version that this is, or is based on
        made_at INTEGER NOT NULL,               -- by the wall clock
        sequence INTEGER NOT NULL DEFAULT 0,
        queued INTEGER NOT NULL DEFAULT 0,
        boot TEXT NOT NULL DEFAULT '',          -- the start of the machine that made it; '' when not known
        made_after_boot INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player, type, id)
    );
)"};

/// Stores made before writes were aged by the boot clock; their rows are aged by the wall clock.
constexpr auto BOOT_COLUMNS = R"(
    ALTER TABLE entities ADD COLUMN boot TEXT NOT NULL DEFAULT '';
    ALTER TABLE entities ADD COLUMN made_after_boot INTEGER NOT NULL DEFAULT 0;
)";

} // namespace

LocalStore::LocalStore(const std::filesystem::path& home) : database_(home / FILE_NAME, SCHEMA) {
    // An existing store is only read here, so that saves can still be loaded from a full disk. A store made before
    // writes were aged by the boot clock gains its columns now if it can, and else before its first write.
    hasBootColumns_ = database_.number("SELECT count(*) FROM pragma_table_info('entities') WHERE name = 'boot'") != 0;
    try {
        addBootColumns();
    } catch (const std::exception& error) {
        Log::info("{} is read as it is until it can be brought up to date: {}", (home / FILE_NAME).string(),
                  error.what());
    }
    try {
        if (database_.number("SELECT count(*) FROM device") == 0) {
            database_.run("INSERT OR IGNORE INTO device VALUES (1, ?, ?, NULL)", tokens::newPlayerId(),
                          tokens::newSecret());
        }
    } catch (const std::exception& error) {
        throw FileError(home / FILE_NAME, fmt::format("the save store cannot be written ({}). {}", error.what(),
                                                      Database::wayOut(error)));
    }
    identity_ = {.guestId = database_.text("SELECT guest FROM device").value(),
                 .secret = database_.text("SELECT secret FROM device").value()};
}

void LocalStore::addBootColumns() {
    if (!hasBootColumns_) {
        SQLite::Transaction upgrade = database_.transaction();
        database_.execute(BOOT_COLUMNS);
        upgrade.commit();
        hasBootColumns_ = true;
    }
}

Player LocalStore::currentPlayer() {
    const std::scoped_lock lock(mutex_);
    if (const auto account = database_.text("SELECT account FROM device")) {
        return {*account, AuthenticationType::Email};
    }
    return {identity_.guestId, AuthenticationType::Guest};
}

void LocalStore::setLoggedIn(const std::string& playerId) {
    const std::scoped_lock lock(mutex_);
    database_.run("UPDATE device SET account = ?", playerId);
}

void LocalStore::write(const EntityKey& key, const std::optional<std::string>& fields) {
    const std::scoped_lock lock(mutex_);
    addBootColumns();
    // The sequence follows the clock where it can, so that it still grows after a store was restored from a backup.
    database_.run(R"(
        INSERT INTO entities (player, type, id, fields, made_at, sequence, queued, boot, made_after_boot)
        VALUES (?1, ?2, ?3, ?4, ?5, max(?5, (SELECT ifnull(max(sequence), 0) + 1 FROM entities)), 1, ?6, ?7)
        ON CONFLICT DO UPDATE
        SET fields = ?4, made_at = ?5, sequence = excluded.sequence, queued = 1, boot = ?6, made_after_boot = ?7)",
                  key.player, key.type, key.id, fields, protocol::now(), BootClock::boot(), BootClock::now());
}

std::optional<LocalEntity> LocalStore::read(const EntityKey& key) {
    const std::scoped_lock lock(mutex_);
    SQLite::Statement row = database_.query("SELECT * FROM entities WHERE player = ? AND type = ? AND id = ?",
                                            key.player, key.type, key.id);
    if (!row.executeStep()) {
        return std::nullopt;
    }
    // Only the wall clock spans a restart of the machine. A boot clock that reads earlier than the write, as after a
    // snapshot of the machine was restored, has restarted too.
    const std::string boot = hasBootColumns_ ? row.getColumn("boot").getString() : "";
    const std::int64_t sinceBoot = hasBootColumns_ ? row.getColumn("made_after_boot").getInt64() : 0;
    const std::int64_t bootNow = BootClock::now();
    const bool sameBoot = boot == BootClock::boot() && bootNow >= sinceBoot;
    if (!sameBoot && row.getColumn("queued").getInt() != 0) {
        static std::once_flag told;
        std::call_once(told, [] {
            Log::info("A save made before this machine or this program last started is aged by the wall clock");
        });
    }
    const std::int64_t age = sameBoot ? bootNow - sinceBoot : protocol::now() - row.getColumn("made_at").getInt64();
    return LocalEntity{.fields = Database::textOf(row.getColumn("fields")),
                       .queued = row.getColumn("queued").getInt() != 0,
                       .order = {.sequence = row.getColumn("sequence").getInt64(),
                                 .age = std::max<std::int64_t>(age, 0),
                                 .basedOn = row.getColumn("stamp").getInt64()}};
}

std::vector<EntityKey> LocalStore::queue() {
    const std::scoped_lock lock(mutex_);
    std::vector<EntityKey> keys;
    SQLite::Statement rows = database_.query("SELECT player, type, id FROM entities WHERE queued ORDER BY sequence");
    while (rows.executeStep()) {
        keys.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString()});
    }
    return keys;
}

void LocalStore::markDelivered(const EntityKey& key, std::int64_t sequence, std::optional<std::int64_t> stamp) {
    const std::scoped_lock lock(mutex_);
    // With no stamp the copy is out of date, and stamp 0 lets whatever the server holds replace it.
    database_.run("UPDATE entities SET queued = (sequence <> ?), stamp = ? WHERE player = ? AND type = ? AND id = ?",
                  sequence, stamp.value_or(0), key.player, key.type, key.id);
}

void LocalStore::merge(const EntityKey& key, const EntityVersion& remote) {
    const std::scoped_lock lock(mutex_);
    // A server that is behind this copy has lost data, or is a new one: send the copy again.
    database_.run(
        "UPDATE entities SET queued = 1 WHERE player = ? AND type = ? AND id = ? AND NOT queued AND stamp > ?",
        key.player, key.type, key.id, remote.stamp);
    // A store of the old form has no boot to forget, and needs no room on the disk when nothing changes.
    if (remote.stamp != 0) {
        const std::string upsert = fmt::format(R"(
            INSERT INTO entities (player, type, id, fields, stamp, made_at) VALUES (?1, ?2, ?3, ?4, ?5, ?5)
            ON CONFLICT DO UPDATE SET fields = ?4, stamp = ?5, made_at = ?5{}
            WHERE NOT queued AND stamp < ?5)",
                                               hasBootColumns_ ? ", boot = ''" : "");
        database_.run(upsert.c_str(), key.player, key.type, key.id, remote.fields, remote.stamp);
    }
}

} // namespace nl
