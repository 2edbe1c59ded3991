#pragma once

namespace nl {

/// Aborts the process when, during its life, too much processor time or memory is used. It counts no time spent
/// waiting, so a busy machine does not set it off.
class Watchdog {
public:
    Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();
};

} // namespace nl
