#pragma once

#include <cstdint>
#include <string>

namespace nl {

/// Time since this machine started, which no one can set, and the start that it counts from. A device's writes are
/// aged by it, so that setting the wall clock between a write and its sending changes nothing.
struct BootClock {
    /// Names this start of the machine; empty when it cannot be told, and then no two readings can be compared.
    static std::string boot();
    /// Milliseconds since the start, sleep included.
    static std::int64_t now();
};

} // namespace nl
