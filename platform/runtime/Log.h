#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace nl {

/// The program's log, on standard error. Safe to call from any thread.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    /// The running commentary, shown only with `setVerbose`.
    template <class... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// A fault in the data that the game steps over.
    template <class... Args>
    static void warn(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void setVerbose(bool verbose);

    /// Also hands every line, of any level, to `listener`; an empty one stops that.
    static void listen(Listener listener);

private:
    static void write(Level level, std::string_view line);
};

} // namespace nl
