/*
 * Cuts, joins and recases byte strings, and turns UTF-8 into code points and back. Decoding and
 * measuring both step through takeCodePoint, which shortens the view it is given, so they agree on
 * where a code point ends even in malformed text. The functions share no state, and trimmed
 * returns a view that lasts no longer than the caller's text.
 */
#include "platform/runtime/Strings.h"

#include <algorithm>
#include <array>
#include <bit>

namespace nl {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr unsigned CONTINUATION_MARK = 0x80;
constexpr unsigned CONTINUATION_BITS = 6;
constexpr unsigned CONTINUATION_MASK = 0x3F;

/// Takes one code point off the front of a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, two to four for longer
    // ones. A single one marks a continuation byte without its lead.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT_CHARACTER;
    }
    // For E2 82 AC the length is 3, so E2 & 0F leaves 2; the next bytes make it 0x82, then 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the text and is read as the next lead, so a
        // letter after a cut sequence survives.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return REPLACEMENT_CHARACTER;
        }
        code = code << CONTINUATION_BITS | (static_cast<unsigned char>(text.front()) & CONTINUATION_MASK);
        text.remove_prefix(1);
    }
    return code;
}

std::string shiftedLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) {
            letter = static_cast<char>(letter - fromA + toA);
        }
    }
    return result;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) {
            result += separator;
        }
        result += piece;
    }
    return result;
}

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::ranges::replace(result, from, to);
    return result;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string toUpper(std::string_view text) {
    return shiftedLetters(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return shiftedLetters(text, 'A', 'a');
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) {
        codes += takeCodePoint(text);
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr std::array<unsigned, 4> LEAD_MARKS{0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        // 0x20AC needs two following bytes: the lead is E0 | 2, then come 82 and AC, highest bits
        // first.
        unsigned following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        bytes += static_cast<char>(LEAD_MARKS[following] | code >> (CONTINUATION_BITS * following));
        while (following-- > 0) {
            const unsigned bits = code >> (CONTINUATION_BITS * following) & CONTINUATION_MASK;
            bytes += static_cast<char>(CONTINUATION_MARK | bits);
        }
    }
    return bytes;
}

std::size_t codePointBytes(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        takeCodePoint(rest);
    }
    return text.size() - rest.size();
}

} // namespace nl
