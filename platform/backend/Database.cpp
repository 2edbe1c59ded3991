#include "platform/backend/Database.h"

#include "platform/runtime/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace nl {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

/// SQLite would make the file readable by all; its journals take the permissions of the file that is there.
void createPrivately(const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) {
        ::close(descriptor);
    } else if (errno != EEXIST) {
        throw std::system_error(errno, std::generic_category());
    }
}

} // namespace

Database::Database(const std::filesystem::path& file, const Schema& schema) {
    try {
        createPrivately(file);
        connection_.emplace(file.string(), SQLite::OPEN_READWRITE, BUSY_TIMEOUT_MS);
        connection_->exec("PRAGMA synchronous = EXTRA");
        if (isBlank()) {
            createTables(schema);
        }
        check(schema);
    } catch (const std::runtime_error& error) {
        throw FileError(file, fmt::format("the save store cannot be opened ({}); it was left as it is", error.what()));
    }
}

bool Database::isBlank() {
    return number("SELECT count(*) FROM sqlite_schema") == 0;
}

void Database::createTables(const Schema& schema) {
    SQLite::Transaction creation = transaction();
    if (isBlank()) { // Another process may have got here first.
        connection_->exec(schema.tables);
        connection_->exec(fmt::format("PRAGMA application_id = {}", schema.applicationId));
        creation.commit();
    }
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
