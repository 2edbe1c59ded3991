/*
 * Checks names, entities, addresses and counts by length and content, keeping no state between
 * calls. Two helpers take the punctuation to allow, and bad text shows in the return value, not as
 * an exception.
 */
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace nl::protocol {
namespace {

/// Leaves room to add and subtract counts without overflow.
constexpr std::int64_t MAX_COUNT = std::int64_t{1} << 60;

bool isWord(std::string_view text, std::string_view punctuation) {
    return !text.empty() && std::ranges::all_of(text, [punctuation](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return letter || (c >= '0' && c <= '9') || punctuation.find(c) != std::string_view::npos;
    });
}

// Dots may only stand singly between other characters: "a.b" passes, "a..b" and ".a" do not.
// isWord goes first because front() and back() need a non-empty text.
bool isDottedWords(std::string_view text, std::string_view punctuation) {
    return isWord(text, punctuation) && text.front() != '.' && text.back() != '.' &&
           text.find("..") == std::string_view::npos;
}

} // namespace

bool isName(std::string_view text) {
    return text.size() <= MAX_NAME_LENGTH && isWord(text, "-_");
}

bool isEntity(std::string_view fields) {
    // The parser takes a NUL for the end of its input, so without the search anything after one
    // would go unchecked.
    return fields.size() <= MAX_ENTITY_BYTES && fields.starts_with('{') &&
           fields.find('\0') == std::string_view::npos && nlohmann::json::accept(fields);
}

bool isAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    return text.size() <= MAX_ADDRESS_LENGTH && at != std::string_view::npos &&
           isDottedWords(text.substr(0, at), ".!#$%&'*+-/=?^_`{|}~") && isDottedWords(text.substr(at + 1), ".-");
}

std::optional<std::int64_t> parseCount(std::string_view text) {
    std::int64_t count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // "12x" stops short of the end, and "-1" parses but is refused here.
    if (error != std::errc{} || stop != end || count < 0 || count > MAX_COUNT) {
        return std::nullopt;
    }
    return count;
}

std::int64_t now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

} // namespace nl::protocol
