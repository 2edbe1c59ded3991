/*
 * Keeps one logger and one optional listener in a single object made on first use. Each line goes
 * to the logger and then to the listener under the same lock, so lines from different threads do
 * not mix.
 */
#include "platform/runtime/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace nl {
namespace {

struct Output {
    std::mutex mutex;
    // This kind of sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"nightloom", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Listener listener;

    Output() { logger.set_pattern("[%T] %l: %v"); }
};

Output& output() {
    static Output instance;
    return instance;
}

spdlog::level::level_enum severity(Log::Level level) {
    switch (level) {
    case Log::Level::Debug: return spdlog::level::debug;
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warning: return spdlog::level::warn;
    case Log::Level::Error: break;
    }
    return spdlog::level::err;
}

} // namespace

void Log::setVerbose(bool verbose) {
    output().logger.set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void Log::listen(Listener listener) {
    const std::scoped_lock lock(output().mutex);
    output().listener = std::move(listener);
}

void Log::write(Level level, std::string_view line) {
    Output& out = output();
    const std::scoped_lock lock(out.mutex);
    out.logger.log(severity(level), line);
    if (out.listener) {
        // The lock is still held here and is not recursive, so a listener must not log or call
        // `listen`.
        out.listener(level, line);
    }
}

} // namespace nl
