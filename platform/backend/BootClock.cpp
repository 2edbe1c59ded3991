/*
 * Reads the kernel's name for this boot and the clock that counts from it, for use as a pair.
 */
#include "platform/backend/BootClock.h"

#include "platform/backend/Tokens.h"
#include "platform/runtime/Log.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace nl {

std::string BootClock::bootOf(const std::filesystem::path& file) {
    std::string id;
    std::getline(std::ifstream(file), id);
    // A missing file and an empty first line end alike, with a made-up name.
    return id.empty() ? "run-" + tokens::newPlayerId() : id;
}

std::string BootClock::boot() {
    // Kept for the whole run, since a made-up name must not change between calls.
    static const std::string boot = [] {
        std::string id = bootOf("/proc/sys/kernel/random/boot_id");
        if (id.starts_with("run-")) {
            Log::info("This system does not tell when it started: saves sent after the game restarts are aged by "
                      "the wall clock");
        }
        return id;
    }();
    return boot;
}

std::int64_t BootClock::now() {
    using namespace std::chrono;
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    // Drops the part below a millisecond: 12 s and 345678901 ns give 12345.
    return duration_cast<milliseconds>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec)).count();
}

} // namespace nl
