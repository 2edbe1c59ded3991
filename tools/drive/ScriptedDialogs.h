#pragma once

#include "platform/controls/FileDialogs.h"

#include <deque>
#include <vector>

namespace nl {

/// File dialogs that show nothing and stay open until a script answers them.
class ScriptedDialogs : public FileDialogs {
public:
    /// Everything that was asked, oldest first.
    std::vector<Request> requests;

    /// Answers the open dialog, or else the next to open. An empty path cancels it.
    void answer(std::filesystem::path file) { answers_.push_back({.file = std::move(file)}); }

private:
    void show(const Request& request) override { requests.push_back(request); }

    std::optional<Choice> poll() override {
        if (answers_.empty()) {
            return std::nullopt;
        }
        Choice next = std::move(answers_.front());
        answers_.pop_front();
        return next;
    }

    std::deque<Choice> answers_;
};

} // namespace nl
