#pragma once

#include "platform/controls/FileDialogs.h"

#include <sys/types.h>

namespace nl {

/// The desktop's own file dialogs, shown by zenity in a process of its own.
class DesktopDialogs : public FileDialogs {
public:
    explicit DesktopDialogs(std::string program = "zenity") : program_(std::move(program)) {}
    DesktopDialogs(const DesktopDialogs&) = delete;
    DesktopDialogs& operator=(const DesktopDialogs&) = delete;
    /// Closes a dialog that is still open.
    ~DesktopDialogs() override;

private:
    void show(const Request& request) override;
    std::optional<Choice> poll() override;

    void readOutput();
    Choice failure(std::string_view reason) const;

    std::string program_;
    pid_t process_ = 0;
    /// Why the process did not start, as an `errno`.
    int startError_ = 0;
    int output_ = -1;
    std::string printed_;
};

} // namespace nl
