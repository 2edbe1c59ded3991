#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace nl {

/// Time since this machine started, which no one can set, and the start that it counts from. A device's writes are
/// aged by it, so that setting the wall clock between a write and its sending changes nothing.
struct BootClock {
    /// Names this start of the machine. Where the system does not tell it, this run of the program stands for it,
    /// as the clock cannot restart while the program runs; two readings compare only when their starts are equal.
    static std::string boot();
    /// Milliseconds since the start, sleep included.
    static std::int64_t now();

    /// What `boot` reads from `file`, the system's name for this start.
    static std::string bootOf(const std::filesystem::path& file);
};

} // namespace nl
