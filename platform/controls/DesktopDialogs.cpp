/*
 * Runs the dialog program as a child process and reads the chosen path from its standard output
 * through a pipe. show() starts the child, and poll() then looks in without blocking until it has
 * ended, turning its exit status and output into a Choice. process_ is nonzero just while there is
 * a child to reap and output_ to close. A failed start is kept in startError_ and reported by the
 * next poll().
 */
#include "platform/controls/DesktopDialogs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>
#include <vector>

namespace nl {
namespace {

// Status 0 means that a file was chosen and 1 a cancel; poll() takes anything higher as a failure.
constexpr int EXIT_CANCELLED = 1;

/// Each value is joined to its option, so that no name can pass for an option itself.
std::vector<std::string> commandLine(const std::string& program, const FileDialogs::Request& request) {
    // An empty name leaves a trailing slash, as in /home/, so the option then names the folder
    // itself.
    std::vector<std::string> words{program, "--file-selection",
                                   "--filename=" + (request.folder / request.name).string()};
    if (request.purpose == FileDialogs::Request::Purpose::Save) {
        words.insert(words.end(), {"--save", "--confirm-overwrite", "--title=Save " + request.name});
    }
    if (!request.pattern.empty()) {
        words.push_back(fmt::format("--file-filter={} | {}", request.filterName, request.pattern));
    }
    return words;
}

/// Starts a program, with no shell, whose standard output is `output`. Answers 0 or an `errno`.
int spawn(pid_t& process, std::vector<std::string> words, int output) {
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy that dup2 makes lacks O_CLOEXEC, so the child keeps it while both original ends of
    // the pipe close in it.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

DesktopDialogs::~DesktopDialogs() {
    if (process_ != 0) {
        kill(process_, SIGKILL);
        // Reaped at once, so that no zombie stays behind.
        waitpid(process_, nullptr, 0);
        close(output_);
    }
}

void DesktopDialogs::show(const Request& request) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        startError_ = errno;
        return;
    }
    const auto [reading, writing] = ends;
    pid_t started = 0;
    startError_ = spawn(started, commandLine(program_, request), writing);
    close(writing);
    if (startError_ != 0) {
        close(reading);
        return;
    }
    process_ = started;
    output_ = reading;
}

std::optional<FileDialogs::Choice> DesktopDialogs::poll() {
    if (process_ == 0) {
        return failure(std::generic_category().message(startError_));
    }
    int status = 0;
    const pid_t ended = waitpid(process_, &status, WNOHANG);
    // Read after waitpid: once the child is known to have ended, all that it printed is already in
    // the pipe. The other order could miss text printed between the two calls.
    readOutput();
    if (ended == 0) {
        return std::nullopt;
    }
    process_ = 0;
    close(output_);

    std::string file = std::exchange(printed_, {});
    if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) > EXIT_CANCELLED) {
        return failure("it ended without an answer");
    }
    if (file.ends_with('\n')) {
        file.pop_back();
    }
    return WEXITSTATUS(status) == EXIT_CANCELLED ? Choice{} : Choice{.file = file};
}

void DesktopDialogs::readOutput() {
    std::array<char, 4096> block{};
    // Ends with 0 at the end of the output, or with -1 when the pipe is empty for now.
    for (ssize_t count = 0; (count = read(output_, block.data(), block.size())) > 0;) {
        printed_.append(block.data(), static_cast<std::size_t>(count));
    }
}

FileDialogs::Choice DesktopDialogs::failure(std::string_view reason) const {
    return {.fault = fmt::format("The file dialog ({}) failed: {}", program_, reason)};
}

} // namespace nl
