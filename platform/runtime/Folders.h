#pragma once

#include <filesystem>

namespace nl {

/// The folder that holds the running program.
std::filesystem::path programFolder();

/// Where the user's programs keep their data.
std::filesystem::path userDataFolder();

} // namespace nl
