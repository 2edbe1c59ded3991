#pragma once

#include <filesystem>
#include <string_view>

namespace nl {

/// The root of the source tree, which holds media/ and episodes/.
std::filesystem::path sourceDir();

/// Where the program of that name was built.
std::filesystem::path programPath(std::string_view name);

} // namespace nl
