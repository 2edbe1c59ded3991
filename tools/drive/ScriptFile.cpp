/*
 * Flattens a script and the files it includes into steps, reading each include in place and into
 * the same list, so that a "restart" inside an included file cuts the including script as well.
 */
#include "tools/drive/ScriptFile.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace nl {
namespace {

constexpr std::string_view INCLUDE = "include ";
constexpr int MAX_NESTING = 8;

void append(const std::filesystem::path& file, std::vector<Sitting>& sittings, int nesting) {
    if (nesting > MAX_NESTING) {
        throw FileError(file, "the scripts include one another without end");
    }
    int number = 0;
    for (const std::string& whole : split(readFile(file), '\n')) {
        ++number;
        const std::string_view line = trimmed(whole);
        if (line == "restart") {
            sittings.emplace_back();
        } else if (line.starts_with(INCLUDE)) {
            // The path is taken from the including file's folder, not from the working directory.
            append(file.parent_path() / line.substr(INCLUDE.size()), sittings, nesting + 1);
        } else {
            sittings.back().push_back({fmt::format("{}, line {}", file.filename().string(), number), whole});
        }
    }
}

} // namespace

std::vector<Sitting> readScriptFile(const std::filesystem::path& file) {
    // One empty sitting to begin with, because `append` adds each step to the last one.
    std::vector<Sitting> sittings(1);
    append(file, sittings, 0);
    return sittings;
}

} // namespace nl
