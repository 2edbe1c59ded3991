#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nl {

class FlagValue;
using FlagList = std::vector<FlagValue>;

/// Named facts that are saved whole: flags, script variables, lists and nested tables.
class FlagTable {
public:
    using Entries = std::map<std::string, FlagValue, std::less<>>;

    /// The value under `key`; a null value when there is none.
    const FlagValue& get(std::string_view key) const;
    bool isSet(std::string_view key) const;
    bool contains(std::string_view key) const;
    void set(std::string_view key, FlagValue value);
    void erase(std::string_view key);

    /// The list or table under `key`, for changing. An empty one is first put in place of anything else.
    FlagList& list(std::string_view key);
    FlagTable& table(std::string_view key);

    const Entries& entries() const { return entries_; }
    bool operator==(const FlagTable& other) const;

private:
    Entries entries_;
};

/// One value of a flag table: null, a truth value, a number, a text, a list or a nested table.
class FlagValue {
public:
    FlagValue() = default;
    FlagValue(bool truth) : value_(truth) {}
    FlagValue(int number) : value_(static_cast<double>(number)) {}
    FlagValue(double number) : value_(number) {}
    FlagValue(const char* text) : value_(std::string(text)) {}
    FlagValue(std::string text) : value_(std::move(text)) {}
    FlagValue(FlagList list) : value_(std::move(list)) {}
    FlagValue(FlagTable table) : value_(std::move(table)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

    /// Null, false, 0, NaN and the empty text are not set. All else is, the text "0" and an empty list included.
    bool isSet() const;

    /// A number, or a text that is one, with its fraction cut off; 1 for true; otherwise 0.
    int wholeNumber() const;

    /// The comparison of a condition's "=": texts and lists compare as text, numbers and truth values as numbers.
    bool looselyEquals(std::string_view token) const;

    /// The value written out: a list as its entries joined by ","; empty for null and for a table.
    std::string text() const;

    /// The list or table held, or an empty one when the value is of another kind.
    const FlagList& list() const;
    const FlagTable& table() const;

    /// Whether this is a list with that entry.
    bool holds(const FlagValue& entry) const;

    bool operator==(const FlagValue& other) const;

private:
    friend class FlagTable;
    friend void to_json(nlohmann::json& json, const FlagValue& value);

    std::variant<std::monostate, bool, double, std::string, FlagList, FlagTable> value_;
};

void to_json(nlohmann::json& json, const FlagValue& value);
void from_json(const nlohmann::json& json, FlagValue& value);
void to_json(nlohmann::json& json, const FlagTable& table);
/// Anything but a JSON object reads as an empty table.
void from_json(const nlohmann::json& json, FlagTable& table);

} // namespace nl
