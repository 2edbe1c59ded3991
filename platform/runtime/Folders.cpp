/*
 * Asks SDL for the program's folder and the environment for the data folder: XDG_DATA_HOME unless
 * unset or empty, then `.local/share` under HOME, or under the current folder without HOME.
 */
#include "platform/runtime/Folders.h"

#include "platform/runtime/Sdl.h"

#include <cstdlib>

namespace nl {

std::filesystem::path programFolder() {
    return sdlChecked(SDL_GetBasePath()).get();
}

std::filesystem::path userDataFolder() {
    if (const char* chosen = std::getenv("XDG_DATA_HOME"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share";
}

} // namespace nl
