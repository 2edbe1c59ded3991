#pragma once

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <optional>
#include <string>

namespace nl {

/// An SQLite file that only its owner can read and whose commits are synced to the disk.
class Database {
public:
    struct Schema {
        int applicationId; ///< Tells this kind of file from any other database.
        const char* tables;
    };

    /// Makes the file when it is missing. Throws `FileError`, and leaves the file alone, when it is damaged or of
    /// another kind.
    Database(const std::filesystem::path& file, const Schema& schema);

    /// A statement with its parameters bound in order.
    template <class... Values>
    SQLite::Statement query(const char* sql, const Values&... values) {
        SQLite::Statement statement(*connection_, sql);
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, values), ...);
        return statement;
    }

    /// Runs a statement that gives no rows, and returns how many rows it changed.
    template <class... Values>
    int run(const char* sql, const Values&... values) {
        return query(sql, values...).exec();
    }

    /// The first column of the first row as a number; 0 when there is no row.
    template <class... Values>
    std::int64_t number(const char* sql, const Values&... values) {
        SQLite::Statement statement = query(sql, values...);
        return statement.executeStep() ? statement.getColumn(0).getInt64() : 0;
    }

    /// The first column of the first row as a text; none when there is no row or it holds NULL.
    template <class... Values>
    std::optional<std::string> text(const char* sql, const Values&... values) {
        SQLite::Statement statement = query(sql, values...);
        return statement.executeStep() ? textOf(statement.getColumn(0)) : std::nullopt;
    }

    /// Takes the write lock at once, so that a second process waits its turn and does not fail halfway.
    SQLite::Transaction transaction() {
        return SQLite::Transaction(*connection_, SQLite::TransactionBehavior::IMMEDIATE);
    }

    /// Runs statements that give no rows and take no parameters, as for tables added to a file made earlier.
    void execute(const char* sql);

    static std::optional<std::string> textOf(const SQLite::Column& column);
    /// What the player can do about a store that could not be opened or brought up to date.
    static std::string wayOut(const std::exception& error);

private:
    template <class Value>
    static void bind(SQLite::Statement& statement, int index, const Value& value) {
        statement.bind(index, value);
    }
    static void bind(SQLite::Statement& statement, int index, const std::optional<std::string>& value);

    static void createWhole(const std::filesystem::path& file, const Schema& schema);
    void check(const Schema& schema);

    std::optional<SQLite::Database> connection_;
};

} // namespace nl
