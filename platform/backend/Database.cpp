#include "platform/backend/Database.h"

#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nl {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

[[noreturn]] void throwSystemError() {
    throw std::system_error(errno, std::generic_category());
}

void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throwSystemError();
    }
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

Database::Database(const std::filesystem::path& file, const Schema& schema) {
    try {
        if (!std::filesystem::exists(file)) {
            createWhole(file, schema);
        } else if (std::filesystem::file_size(file) == 0) {
            throw std::runtime_error("it is empty");
        }
        connection_.emplace(file.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS);
        connection_->exec("PRAGMA synchronous = EXTRA");
        check(schema);
    } catch (const std::runtime_error& error) {
        throw FileError(file, fmt::format("the save store cannot be opened ({}); it was left as it is. {}",
                                          error.what(), wayOut(error)));
    }
}

std::string Database::wayOut(const std::exception& error) {
    const auto* failed = dynamic_cast<const SQLite::Exception*>(&error);
    const int code = failed != nullptr ? failed->getErrorCode() & 0xFF : 0;
    const auto* system = dynamic_cast<const std::system_error*>(&error);
    const bool noRoom = code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_CANTOPEN ||
                        (system != nullptr && (system->code() == std::errc::no_space_on_device ||
                                               system->code() == std::errc::file_too_large));
    return noRoom ? "Free some room on its disk, or let it be written to, and start again"
                  : "Move it elsewhere to start again without it, or put back a copy of it";
}

/// The file appears with its tables or not at all, so that any file that is there, even an empty one, must be sound.
/// It is made private from the start: SQLite would make it readable by all, and its journals take its permissions.
void Database::createWhole(const std::filesystem::path& file, const Schema& schema) {
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::filesystem::create_directories(folder);
    std::string draft = file.string() + ".new-XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) {
        throwSystemError();
    }
    ::close(descriptor);
    try {
        SQLite::Database tables(draft, SQLite::OPEN_READWRITE);
        tables.exec("PRAGMA synchronous = EXTRA");
        SQLite::Transaction creation(tables);
        tables.exec(schema.tables);
        tables.exec(fmt::format("PRAGMA application_id = {}", schema.applicationId));
        creation.commit();
    } catch (...) {
        std::filesystem::remove(draft);
        throw;
    }
    // A link never replaces a file: when another process got here first, its file stays. Where the file system has
    // no links, a rename does, with a moment in which another process could lose its new file.
    const bool placed = ::link(draft.c_str(), file.c_str()) == 0 || errno == EEXIST;
    if (!placed && !std::filesystem::exists(file)) {
        std::filesystem::rename(draft, file);
    }
    std::filesystem::remove(draft);
    syncFolder(folder);
}

void Database::execute(const char* sql) {
    connection_->exec(sql);
}

void Database::check(const Schema& schema) {
    if (number("PRAGMA application_id") != schema.applicationId) {
        throw std::runtime_error("it is another kind of database");
    }
    if (text("PRAGMA quick_check(1)") != "ok") {
        throw std::runtime_error("it is damaged");
    }
}

std::optional<std::string> Database::textOf(const SQLite::Column& column) {
    return column.isNull() ? std::nullopt : std::optional(column.getString());
}

void Database::bind(SQLite::Statement& statement, int index, const std::optional<std::string>& value) {
    if (value) {
        statement.bind(index, *value);
    } else {
        statement.bind(index);
    }
}

} // namespace nl
