/*
 * Takes a speaker string apart into its fields and joins them again.
 */
#include "code/conv/Speaker.h"

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Strings.h"

#include <fmt/core.h>

namespace nl {

Speaker Speaker::parse(std::string_view text) {
    constexpr std::size_t FIELDS = 5;
    auto fields = split(text, '_');
    // Missing fields become empty and extra ones are dropped, so "enki" gets the pose "0" and no
    // side.
    fields.resize(FIELDS);
    return {.id = fields[0],
            .variation = parseInt(fields[1]),
            .pose = fields[2].empty() ? "0" : fields[2],
            .face = parseInt(fields[3]),
            .side = fields[4] == "L"   ? Side::Left
                    : fields[4] == "R" ? Side::Right
                                       : Side::None};
}

std::string Speaker::toString() const {
    const char* letter = side == Side::Left ? "L" : side == Side::Right ? "R" : "";
    // With no side the string ends in "_".
    return fmt::format("{}_{}_{}_{}_{}", id, variation, pose, face, letter);
}

} // namespace nl
