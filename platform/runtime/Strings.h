#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// Cuts at every separator. Empty pieces are kept, so the result always has at least one.
std::vector<std::string> split(std::string_view text, char separator);

std::string join(std::span<const std::string> pieces, std::string_view separator);

/// The text with every `from` turned into `to`.
std::string replaced(std::string_view text, char from, char to);

/// The text without white space at either end.
std::string_view trimmed(std::string_view text);

/// Only the ASCII letters change, so the fonts' icons survive.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// UTF-8 as code points. A malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// How many bytes the first `count` code points take.
std::size_t codePointBytes(std::string_view text, std::size_t count);

} // namespace nl
