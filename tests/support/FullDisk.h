#pragma once

#include <sys/resource.h>

#include <csignal>

namespace nl {

/// While it lives, no file of this process can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(rlim_t size = 0) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{size, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    sighandler_t oldHandler_;
    rlimit oldLimit_{};
};

} // namespace nl
