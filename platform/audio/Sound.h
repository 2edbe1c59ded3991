#pragma once

#include <filesystem>
#include <string>

namespace nl {

/// A track or an effect: an Ogg Vorbis file that is decoded only when it is played.
struct Sound {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;
    /// Why the file cannot be played, such as a cut; empty when it can. Such a sound is never played.
    std::string fault;

    /// Checks the file's first and last pages, and takes the length from them. A sound that cannot be played does not
    /// stop the game, so a fault is answered in `fault`, not thrown.
    static Sound open(const std::filesystem::path& file);
};

} // namespace nl
