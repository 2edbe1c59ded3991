/*
 * Implements a small dynamic value and the table that stores it by name, with conversion to and
 * from JSON. Reading never creates an entry: absent keys and wrong kinds yield shared empty
 * objects. The non-const list and table accessors do create, and they replace a value of another
 * kind. Lists and tables nest, so writing out, comparing and converting recurse through FlagValue.
 */
#include "code/data/Flags.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Overloaded.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace nl {

namespace {

// Nested lists are flattened, as an entry writes itself out the same way: [1, [2, 3]] gives
// "1,2,3". A null entry leaves an empty place between commas.
std::string joined(const FlagList& list) {
    std::string text;
    for (const FlagValue& entry : list) {
        // Comparing addresses finds the first entry even when later ones are equal to it.
        if (&entry != &list.front()) {
            text += ',';
        }
        text += entry.text();
    }
    return text;
}

nlohmann::json numberToJson(double number) {
    // Whole numbers are written without a fraction, so that a document reads back as it was written.
    constexpr double LARGEST_EXACT_INTEGER = 9007199254740992.0;
    // The limit also keeps the cast within the range of int64. NaN fails the first test and
    // infinity the second, so both stay doubles, as does 2.5.
    if (std::trunc(number) == number && std::abs(number) <= LARGEST_EXACT_INTEGER) {
        return static_cast<std::int64_t>(number);
    }
    return number;
}

} // namespace

const FlagValue& FlagTable::get(std::string_view key) const {
    // Static, so that the reference returned for an absent key stays valid.
    static const FlagValue MISSING;
    const auto found = entries_.find(key);
    return found == entries_.end() ? MISSING : found->second;
}

bool FlagTable::isSet(std::string_view key) const {
    return get(key).isSet();
}

bool FlagTable::contains(std::string_view key) const {
    return entries_.contains(key);
}

void FlagTable::set(std::string_view key, FlagValue value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void FlagTable::erase(std::string_view key) {
    entries_.erase(std::string(key));
}

FlagList& FlagTable::list(std::string_view key) {
    // Unlike find, operator[] inserts a null value for an absent key, which the next line then
    // turns into an empty list. Whatever else was stored under the key is destroyed, along with
    // references into it.
    auto& value = entries_[std::string(key)].value_;
    return std::holds_alternative<FlagList>(value) ? std::get<FlagList>(value) : value.emplace<FlagList>();
}

FlagTable& FlagTable::table(std::string_view key) {
    auto& value = entries_[std::string(key)].value_;
    return std::holds_alternative<FlagTable>(value) ? std::get<FlagTable>(value) : value.emplace<FlagTable>();
}

bool FlagTable::operator==(const FlagTable& other) const {
    return entries_ == other.entries_;
}

bool FlagValue::isSet() const {
    return std::visit(Overloaded{
                          [](std::monostate) { return false; },
                          [](bool truth) { return truth; },
                          [](double number) { return number != 0 && !std::isnan(number); },
                          [](const std::string& text) { return !text.empty(); },
                          [](const auto&) { return true; },
                      },
                      value_);
}

int FlagValue::wholeNumber() const {
    return std::visit(Overloaded{
                          [](bool truth) { return truth ? 1 : 0; },
                          [](double number) { return toInt(number); },
                          [](const std::string& text) { return parseInt(text); },
                          [](const auto&) { return 0; },
                      },
                      value_);
}

bool FlagValue::looselyEquals(std::string_view token) const {
    // Numbers are compared after parsing, so the spelling of the token need not match text(). Null
    // and tables equal no token, not even an empty one, whereas an empty list does equal the empty
    // token.
    return std::visit(Overloaded{
                          [&](bool truth) { return parseNumber(token) == (truth ? 1 : 0); },
                          [&](double number) { return parseNumber(token) == number; },
                          [&](const std::string& text) { return text == token; },
                          [&](const FlagList& list) { return joined(list) == token; },
                          [](const auto&) { return false; },
                      },
                      value_);
}

std::string FlagValue::text() const {
    return std::visit(Overloaded{
                          [](bool truth) { return std::string(truth ? "true" : "false"); },
                          [](double number) { return formatNumber(number); },
                          [](const std::string& text) { return text; },
                          [](const FlagList& list) { return joined(list); },
                          [](const auto&) { return std::string(); },
                      },
                      value_);
}

const FlagList& FlagValue::list() const {
    static const FlagList EMPTY;
    const auto* list = std::get_if<FlagList>(&value_);
    return list ? *list : EMPTY;
}

const FlagTable& FlagValue::table() const {
    static const FlagTable EMPTY;
    const auto* table = std::get_if<FlagTable>(&value_);
    return table ? *table : EMPTY;
}

bool FlagValue::holds(const FlagValue& entry) const {
    // A value that is not a list is searched as an empty one and gives false. Entries are compared
    // strictly, so the number 1 matches neither true nor the text "1".
    return std::ranges::find(list(), entry) != list().end();
}

bool FlagValue::operator==(const FlagValue& other) const {
    // Values of different kinds are unequal, and NaN is unequal even to itself.
    return value_ == other.value_;
}

void to_json(nlohmann::json& json, const FlagValue& value) {
    // The last case serves truth values, texts, lists and tables; for the latter two the library
    // calls back into these functions for each entry.
    json = std::visit(Overloaded{
                          [](std::monostate) { return nlohmann::json(); },
                          [](double number) { return numberToJson(number); },
                          [](const auto& held) { return nlohmann::json(held); },
                      },
                      value.value_);
}

void from_json(const nlohmann::json& json, FlagValue& value) {
    if (json.is_boolean()) {
        value = json.get<bool>();
    } else if (json.is_number()) {
        // Integers become doubles too, so a 3 written without a fraction returns as the same
        // number it was.
        value = json.get<double>();
    } else if (json.is_string()) {
        value = json.get<std::string>();
    } else if (json.is_array()) {
        value = json.get<FlagList>();
    } else if (json.is_object()) {
        value = json.get<FlagTable>();
    } else {
        // JSON null lands here and clears what the value held before.
        value = FlagValue();
    }
}

void to_json(nlohmann::json& json, const FlagTable& table) {
    // Starting from an object makes an empty table come out as {} and not as null.
    json = nlohmann::json::object();
    for (const auto& [key, value] : table.entries()) {
        json[key] = value;
    }
}

void from_json(const nlohmann::json& json, FlagTable& table) {
    // Cleared first, so that entries held before the reading do not survive it.
    table = FlagTable();
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            table.set(key, value.get<FlagValue>());
        }
    }
}

} // namespace nl
