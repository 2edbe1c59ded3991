#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nl {

/// Unpacks a zlib stream. None when the bytes are not one, or would unpack to an absurd size.
std::optional<std::string> decompress(std::string_view bytes);

} // namespace nl
