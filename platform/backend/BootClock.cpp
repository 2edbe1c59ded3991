#include "platform/backend/BootClock.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace nl {

std::string BootClock::boot() {
    static const std::string boot = [] {
        std::string id;
        std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), id);
        return id;
    }();
    return boot;
}

std::int64_t BootClock::now() {
    using namespace std::chrono;
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return duration_cast<milliseconds>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec)).count();
}

} // namespace nl
