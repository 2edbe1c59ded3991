/*
 * Turns a tile map into run-length text and back. Decoding repairs what it can and logs the
 * trouble, and its result has exactly `size` tiles whatever the text holds.
 */
#include "code/data/world/MapString.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <algorithm>

namespace nl {

std::string encodeMap(std::span<const int> map) {
    std::vector<std::string> runs;
    for (auto start = map.begin(); start != map.end();) {
        const auto end = std::find_if(start, map.end(), [tile = *start](int other) { return other != tile; });
        runs.push_back(fmt::format("{}|{}", end - start, *start));
        start = end;
    }
    return join(runs, " ");
}

std::vector<int> decodeMap(std::string_view text, std::size_t size) {
    std::vector<int> map;
    map.reserve(size);
    // Counts what the text claims, not what is stored, so that a cut shows too: for size 4, "3|0
    // 2|5" stores 0 0 0 5 but counts 5.
    double written = 0;
    for (const std::string& run : split(trimmed(text), ' ')) {
        const std::vector<std::string> fields = split(run, '|');
        const double count = parseNumber(fields.front());
        // Negated so that a NaN count is refused as well.
        if (fields.size() != 2 || !(count >= 0)) {
            Log::warn("Skipping the malformed run \"{}\" of a room's map", run);
            continue;
        }
        written += count;
        map.resize(std::min(size, map.size() + static_cast<std::size_t>(toInt(count))), parseInt(fields.back()));
    }
    if (written != static_cast<double>(size)) {
        Log::warn("A room's map holds {} tiles instead of {}", written, size);
    }
    map.resize(size, 0);
    return map;
}

} // namespace nl
