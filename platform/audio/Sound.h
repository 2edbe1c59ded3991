#pragma once

#include <filesystem>

namespace nl {

/// A track or an effect: an Ogg Vorbis file that is decoded only when it is played.
struct Sound {
    std::string name;
    std::filesystem::path file;
    double seconds = 0;

    /// Checks the file's first and last pages, and takes the length from them. Throws `FileError`.
    static Sound open(const std::filesystem::path& file);
};

} // namespace nl
