#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace nl {

/// A program run by a test. It is killed when this goes, or when the test's process dies.
class ChildProcess {
public:
    /// The program is looked for on the path. Its standard output and error are appended to `output`.
    ChildProcess(std::vector<std::string> command, const std::filesystem::path& output);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// The exit status, or -1 when a signal ended it or it had to be killed for taking too long.
    int wait();
    /// Sends the signal, then waits.
    int stop(int signal);

private:
    pid_t id_ = 0;
};

} // namespace nl
