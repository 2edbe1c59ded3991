/*
 * Both answers come from macros set at build time, not the environment.
 */
#include "tests/support/Paths.h"

namespace nl {

std::filesystem::path sourceDir() {
    return NIGHTLOOM_SOURCE_DIR;
}

std::filesystem::path programPath(std::string_view name) {
    return std::filesystem::path(NIGHTLOOM_PROGRAM_DIR) / name;
}

} // namespace nl
