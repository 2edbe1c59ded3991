/*
 * Counts the process's own computing time with a timer signal each second, and aborts on the
 * sixtieth or when peak memory reaches the limit. Timer and counter are shared by the whole
 * process, so two watchdogs cannot overlap.
 */
#include "tests/fuzz/Watchdog.h"

#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace nl {
namespace {

// Both leave room for the sanitizers.
constexpr int MAX_SECONDS = 60;
constexpr long MAX_KILOBYTES = 1'500'000;

std::atomic<int> secondsUsed;

void require(bool holds, std::string_view orElse) {
    if (!holds) {
        // Plain `write` and `abort` may be called inside a signal handler, unlike buffered output.
        [[maybe_unused]] const auto written = write(STDERR_FILENO, orElse.data(), orElse.size());
        std::abort();
    }
}

void checkMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    require(usage.ru_maxrss < MAX_KILOBYTES, "The game fills the memory\n");
}

void onSecond(int /*signal*/) {
    checkMemory();
    require(++secondsUsed < MAX_SECONDS, "The game hangs\n");
}

void tickEvery(long seconds) {
    const itimerval timer{.it_interval = {.tv_sec = seconds}, .it_value = {.tv_sec = seconds}};
    setitimer(ITIMER_VIRTUAL, &timer, nullptr);
}

} // namespace

Watchdog::Watchdog() {
    secondsUsed = 0;
    std::signal(SIGVTALRM, onSecond);
    tickEvery(1);
}

Watchdog::~Watchdog() {
    tickEvery(0);
    // Catches a peak reached since the last tick.
    checkMemory();
}

} // namespace nl
