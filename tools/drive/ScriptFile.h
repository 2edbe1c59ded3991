#pragma once

#include "tools/drive/Script.h"

#include <filesystem>
#include <vector>

namespace nl {

/// What is played between one start of the program and the next.
using Sitting = std::vector<ScriptStep>;

/// Reads a script, with the files that it includes, and cuts it at every "restart". Throws `FileError`.
std::vector<Sitting> readScriptFile(const std::filesystem::path& file);

} // namespace nl
