#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nl {

/// Writes a tile map as runs of "count|tile" joined by blanks: 0 0 0 5 5 becomes "3|0 2|5".
std::string encodeMap(std::span<const int> map);

/// Reads a map of exactly `size` tiles. A run that makes no sense is skipped, a map that comes out too long is cut and
/// one too short is filled with tile 0; each is logged.
std::vector<int> decodeMap(std::string_view text, std::size_t size);

} // namespace nl
